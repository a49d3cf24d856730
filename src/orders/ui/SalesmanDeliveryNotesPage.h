#pragma once

#include "orders/ui/SalesmanOrderBalancesPage.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class DataGrid;
class Database;
class QPushButton;

// The salesman's delivery notes (tabPlsIrsaliye), read again by "Yenile"; a
// double-click opens the delivery note in the invoice detail.
class SalesmanDeliveryNotesPage : public QWidget
{
    Q_OBJECT
public:
    using Salesman = SalesmanOrderBalancesPage::Salesman;
    // FATIRS_NO, CARI_KODU, TARIH, CARI_ISIM of the double-clicked note.
    using OpenNote = std::function<void(const QString &fatirsNo, const QString &cariKodu, const QDate &tarih,
                                        const QString &cariIsim)>;

    SalesmanDeliveryNotesPage(Database &db, Salesman salesman, OpenNote openNote, QWidget *parent = nullptr);

    static const QString Title; // "İrsaliyeler"

    // "Yenile": ap_PlsIrsaliye.
    void refresh();
    // The double-click on a row.
    void openRow(int row);

    DataGrid *grid() const { return grdPlsIrsaliye; }

private:
    Database &m_db;
    Salesman m_salesman;
    OpenNote m_openNote;
    QPushButton *btnYenile;
    DataGrid *grdPlsIrsaliye;
};
