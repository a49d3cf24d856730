/*
 * Shows the catalogue list beside a web page. actKatalog fills the grid from ap_KatalogListesi. A
 * double-click or Enter on a row reads that row's hidden katalogadres field and opens it in the
 * page. The list and the page sit in a splitter that gives extra width to the page.
 */
#include "productinfo/ui/CataloguePage.h"

#include "common/ui/DataGrid.h"
#include "common/web/WebPage.h"
#include "search/CatalogueProcedures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>

CataloguePage::CataloguePage(Database &db, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("tabKatalog"));
    m_list = new DataGrid(this);
    m_list->setObjectName(QStringLiteral("grdKatalog"));
    // The address column stays hidden, but it must remain in the row set, because openCatalogue
    // reads it by field name.
    m_list->setColumns({
        {.name = QStringLiteral("grdKatalogIsim"), .field = QStringLiteral("katalogisim"),
         .caption = QStringLiteral("Katalog Adresleri"), .width = 220},
        {.name = QStringLiteral("grdKatalogAdres"), .field = QStringLiteral("katalogadres"), .visible = false},
    });
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->exportAction()->setVisible(false);
    m_web = new WebPage(this);
    m_web->setObjectName(QStringLiteral("webKatalog"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_list);
    splitter->addWidget(m_web);
    // Only the web page grows when the window widens; the list keeps its 240-pixel start.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 760});
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // The double-click passes its column too, which is dropped; Enter already gives just the row.
    connect(m_list, &DataGrid::rowDoubleClicked, this, [this](int row, int) { openCatalogue(row); });
    connect(m_list, &DataGrid::rowEntered, this, &CataloguePage::openCatalogue);
}

void CataloguePage::actKatalog()
{
    m_list->setRowSet(Procedures::ap_KatalogListesi(m_db));
}

void CataloguePage::openCatalogue(int row)
{
    const RowSet &rows = m_list->rowSet();
    // A row of -1, or one beyond the current list after a reload, opens nothing.
    if (row < 0 || row >= rows.rowCount())
        return;
    m_web->open(rows.value(row, QStringLiteral("katalogadres")).toString());
}
