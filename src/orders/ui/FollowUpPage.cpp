/*
 * Builds the follow-up list tab for the current customer. refresh() reads ap_TakipListesi only
 * when the customer hook returns a non-empty code, and enables "Satır Sil" only when rows came
 * back. deleteRow() asks, removes the focused row by its INCKEYNO and reads the list again. A
 * double-click passes the row's stok_kodu to productChosen.
 */
#include "orders/ui/FollowUpPage.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "orders/FollowUpList.h"
#include "orders/ui/FollowUpGrid.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

const QString FollowUpPage::Name = QStringLiteral("tab_stoktakibi");

FollowUpPage::FollowUpPage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setWindowTitle(QStringLiteral("Takip Edilecek Stok Listesi"));
    auto *layout = new QVBoxLayout(this);
    grdStokTakip = new DataGrid(this);
    grdStokTakip->setObjectName(QStringLiteral("grdStokTakip"));
    // The quantity is shown with no decimals.
    grdStokTakip->setColumns(FollowUpGrid::columns(QStringLiteral("grdStokTakip"), QStringLiteral(",0.;-,0.")));
    layout->addWidget(grdStokTakip);

    mnSatirSil = new QAction(QStringLiteral("Satır Sil"), grdStokTakip);
    mnSatirSil->setObjectName(QStringLiteral("mnSatirSil"));
    // Disabled until a refresh returns rows.
    mnSatirSil->setEnabled(false);
    // Puts "Satır Sil" before the menu's first entry; value(0) gives null for an empty menu, and
    // insertAction() then appends it.
    grdStokTakip->contextMenu()->insertAction(grdStokTakip->contextMenu()->actions().value(0), mnSatirSil);
    connect(mnSatirSil, &QAction::triggered, this, &FollowUpPage::deleteRow);
    connect(grdStokTakip, &DataGrid::rowDoubleClicked, this, [this](int row, int) {
        // The row is checked against the current rows before its stok_kodu is read.
        if (m_hooks.productChosen && row >= 0 && row < grdStokTakip->rowSet().rowCount())
            m_hooks.productChosen(grdStokTakip->rowSet().value(row, QStringLiteral("stok_kodu")).toString());
    });
}

void FollowUpPage::refresh()
{
    const QString customer = m_hooks.customer ? m_hooks.customer() : QString();
    // Without a customer no query runs and the grid is emptied.
    grdStokTakip->setRowSet(customer.isEmpty() ? RowSet() : Procedures::ap_TakipListesi(m_db, customer));
    mnSatirSil->setEnabled(grdStokTakip->rowSet().rowCount() > 0);
}

void FollowUpPage::deleteRow()
{
    const RowSet &rows = grdStokTakip->rowSet();
    const int row = grdStokTakip->currentRow();
    // Nothing happens without rows or a focused row inside them.
    if (rows.isEmpty() || row < 0 || row >= rows.rowCount())
        return;
    const QString text = QStringLiteral("Satır silinecek eminmisiniz...");
    if (!(m_hooks.question ? m_hooks.question(text) : SoruSor(text)))
        return;
    const QString customer = m_hooks.customer ? m_hooks.customer() : QString();
    // The customer is read again at deletion time, then the list is reloaded so the grid and the
    // menu state match the store.
    FollowUp::remove(m_db, rows.value(row, QStringLiteral("INCKEYNO")).toLongLong(), customer);
    refresh();
}
