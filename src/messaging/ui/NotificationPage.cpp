/*
 * A page whose two-column grid (title, description) is filled from ap_PlasiyerBildirim each time
 * load is called; the last column stretches to the page's width.
 */
#include "messaging/ui/NotificationPage.h"

#include "common/ui/DataGrid.h"
#include "messaging/MessageProcedures.h"

#include <QHeaderView>
#include <QVBoxLayout>

const QString NotificationPage::Title = QStringLiteral("Plasiyer Bildirim Ekranı");

NotificationPage::NotificationPage(Database &db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("tabPlasiyerBildirim"));
    setWindowTitle(Title);
    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdPlasiyerBildirim"));
    // 260 and 600 are starting widths; the stretch below widens the second column.
    m_grid->setColumns({
        {.name = QStringLiteral("grdPlasiyerBildirimBaslik"), .field = QStringLiteral("BASLIK"),
         .caption = QStringLiteral("Başlık"), .width = 260},
        {.name = QStringLiteral("grdPlasiyerBildirimAciklama"), .field = QStringLiteral("ACIKLAMA"),
         .caption = QStringLiteral("Açıklama"), .width = 600},
    });
    m_grid->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void NotificationPage::load()
{
    // Each call replaces every row with a fresh result set; the caller decides when to read again.
    m_grid->setRowSet(Procedures::ap_PlasiyerBildirim(m_db));
}
