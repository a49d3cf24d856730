#pragma once

#include "common/Calculator.h"

#include <QWidget>

class QLineEdit;

// "Hesap Makinası": the desk calculator in a small window that stays on top
// of the program.  The keys of the keyboard work as its buttons (digits, the
// comma or point, + - * /, Enter or = , %, Backspace, Delete for "CE", Escape
// for "C").
class TfrmCalculator : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget *parent = nullptr);

    QString display() const;
    // A button by its caption ("7", ",", "+", "=", "C", ...).
    void press(const QString &caption);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    Calculator m_calculator;
    QLineEdit *edtSonuc;
};
