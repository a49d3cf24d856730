#pragma once

#include "aging/DueDateCalculator.h"

#include <QDialog>

class DataGrid;
class QAction;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Vade Tarihi Hesaplama": the average due date of amounts entered with their
// due dates, from a base date.  Leaving the amount box adds a line when the
// amount is greater than 0; the grid shows every line with its running
// total, average days and average due date, the boxes below the latest ones.
// Enter in a box moves on like Tab.  Nothing is read from or written to a
// database.
class TFrmVade : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmVade(QWidget *parent = nullptr);

    const DueDateCalculator &calculator() const { return m_calculator; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Leaving the amount box: adds the line, locks the base date, starts the
    // next line.
    void amountExit();
    // Leaving the base date box after "Baz Tarih Değiştir": evaluates every
    // line from the new base date.
    void baseDateExit();
    void changeBaseDate();
    void clear();
    void deleteLine();
    void showLines();
    void resetEntry();
    void focusDueDate();

    DueDateCalculator m_calculator;
    bool m_baseChanging = false;

    QDateEdit *dtBAZ;
    QDateEdit *dtVade;
    QLineEdit *numTutar;
    QLineEdit *numOrtGun;
    QDateEdit *dtOrtVade;
    QLineEdit *numToplam;
    QPushButton *btnAdatDegistir;
    QPushButton *btnTemizle;
    QPushButton *btnKapat;
    DataGrid *grdVadeView;
    QAction *mnuSatirSil;
};
