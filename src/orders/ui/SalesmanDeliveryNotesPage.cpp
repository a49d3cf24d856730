/*
 * Builds the salesman's delivery-note page: a "Yenile" button made by SalesmanListParts sits above
 * one DataGrid, and the grid's footers count the notes and sum their grand totals. A click on the
 * button runs refresh, which asks the salesman callback for the current scope, calls
 * ap_PlsIrsaliye with it and replaces the grid's rows. A double-click reads four fields of that
 * row from the grid's own row set and passes them to the open-note callback. The grid stays empty
 * until the first refresh, because the constructor does not call it.
 */
#include "orders/ui/SalesmanDeliveryNotesPage.h"

#include "common/ui/DataGrid.h"
#include "orders/OrderFollowUp.h"
#include "orders/ui/SalesmanListParts.h"

using namespace SalesmanListParts;

const QString SalesmanDeliveryNotesPage::Title = QStringLiteral("İrsaliyeler");

SalesmanDeliveryNotesPage::SalesmanDeliveryNotesPage(Database &db, Salesman salesman, OpenNote openNote,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_salesman(std::move(salesman))
    , m_openNote(std::move(openNote))
{
    setObjectName(QStringLiteral("tabPlsIrsaliye"));
    auto *layout = new QVBoxLayout(this);
    btnYenile = refreshButton(this, layout);
    // The prefix starts every column's object name, so the date column is named
    // "grdPlsIrsaliyeTARIH".
    const QString p = QStringLiteral("grdPlsIrsaliye");
    const QString format = QStringLiteral("#,###.##");
    grdPlsIrsaliye = new DataGrid(this);
    grdPlsIrsaliye->setObjectName(p);
    using F = GridColumn::FooterKind;
    // Only two columns get footers: Belge No counts the rows and Genel toplam sums the amounts,
    // both in the `format` defined above.
    grdPlsIrsaliye->setColumns({
        column(p, "TARIH", "Tarih", 80, QStringLiteral("dd/mm/yyyy")),
        total(column(p, "FATIRS_NO", "Belge No", 110), F::Count, format),
        column(p, "ACIK4", "Sevk Tipi", 120),
        column(p, "CARI_KODU", "Cari Kod", 100),
        column(p, "CARI_ISIM", "Cari İsim", 220),
        column(p, "ACIKLAMA", "Sevk No", 110),
        column(p, "FATKALEM_ADEDI", "Kalem Adedi", 80, kQuantity),
        total(column(p, "GENELTOPLAM", "Genel toplam", 110, format), F::Sum, format),
    });
    layout->addWidget(grdPlsIrsaliye, 1);
    connect(btnYenile, &QPushButton::clicked, this, &SalesmanDeliveryNotesPage::refresh);
    connect(grdPlsIrsaliye, &DataGrid::rowDoubleClicked, this, [this](int row, int) { openRow(row); });
}

void SalesmanDeliveryNotesPage::refresh()
{
    // The callback runs on every click, so a scope that changed in the session applies on the next
    // refresh; without a callback a default-constructed SalesmanScope is passed.
    grdPlsIrsaliye->setRowSet(Procedures::ap_PlsIrsaliye(m_db, m_salesman ? m_salesman() : SalesmanScope()));
}

void SalesmanDeliveryNotesPage::openRow(int row)
{
    const RowSet &rows = grdPlsIrsaliye->rowSet();
    // Rows outside the current row set, and a page built without an open-note callback, do
    // nothing.
    if (row < 0 || row >= rows.rowCount() || !m_openNote)
        return;
    // The values come from the rows of the last refresh, so they match what the user
    // double-clicked.
    m_openNote(rows.value(row, QStringLiteral("FATIRS_NO")).toString(),
               rows.value(row, QStringLiteral("CARI_KODU")).toString(),
               rows.value(row, QStringLiteral("TARIH")).toDate(), rows.value(row, QStringLiteral("CARI_ISIM")).toString());
}
