#pragma once

#include "search/GridValues.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Ayarlar": the column switches of the search and basket grids that the
// user may change, and the caption and multipliers of his own price column.
// A switch the administrator locked (2) has no row and keeps its 2 when the
// dialog saves.
class TfrmKolonAyar : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Writes the values (GridValues::write); the dialog closes afterwards.
        std::function<void(const GridValues &values)> save;
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
    };

    // `discountCaptions` are IskKolon1 ... IskKolon7.
    TfrmKolonAyar(const GridValues &loaded, const QStringList &discountCaptions, Hooks hooks, QWidget *parent = nullptr);

    // The rows in their order: switch name and caption.
    static QList<std::pair<QString, QString>> rows(const QStringList &discountCaptions);

    // The values as the dialog would save them now.  False with a message
    // when a multiplier is not a number in range.
    bool values(GridValues &out);
    // "Kaydet".
    bool save();

    QTableWidget *grid() const { return grdAyarlar; }

private:
    void message(const QString &text, int kind);

    GridValues m_loaded;
    Hooks m_hooks;
    QStringList m_switches; // switch of each row
    QString m_shownCarpan;   // the multipliers as the boxes first showed them
    QString m_shownIskCarpan;
    QTableWidget *grdAyarlar;
    QLineEdit *edtBaslik;
    QLineEdit *edtCarpan;
    QLineEdit *edtIskCarpan;
    QPushButton *btnKaydet;
    QPushButton *btnIptal;
};
