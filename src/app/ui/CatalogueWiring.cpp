/*
 * Puts a CataloguePage on the main window as tabKatalog and connects the btnKatalog tool action to
 * showCatalogues, which brings that page to the front and calls its actKatalog. Until install has
 * run, showCatalogues does nothing.
 */
#include "app/ui/CatalogueWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "productinfo/ui/CataloguePage.h"

#include <QAction>

CatalogueWiring::CatalogueWiring(TfrmListeMain &window, Database &db)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
{
}

CataloguePage *CatalogueWiring::page() const
{
    return m_page;
}

void CatalogueWiring::install()
{
    // Without this guard a second install would create a second page and connect the button twice.
    if (m_page)
        return;
    m_page = new CataloguePage(m_db);
    m_window.addPage(QStringLiteral("tabKatalog"), m_page);
    if (QAction *button = m_window.toolAction(QStringLiteral("btnKatalog")))
        connect(button, &QAction::triggered, this, &CatalogueWiring::showCatalogues);
}

void CatalogueWiring::showCatalogues()
{
    if (!m_page)
        return;
    m_window.showPage(QStringLiteral("tabKatalog"));
    m_page->actKatalog();
}
