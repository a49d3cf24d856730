#pragma once

#include <QObject>
#include <QPointer>

class CataloguePage;
class Database;
class TfrmListeMain;

// Brings the catalogue page tabKatalog to the main window: the tool button
// btnKatalog ("Kataloglar") shows it and reads the catalogue list again.
class CatalogueWiring : public QObject
{
    Q_OBJECT
public:
    CatalogueWiring(TfrmListeMain &window, Database &db);

    // Creates the page and connects the tool button.  Once; later calls do
    // nothing.
    void install();
    // btnKatalog: the page to the front, actKatalog.
    void showCatalogues();

    CataloguePage *page() const;

private:
    TfrmListeMain &m_window;
    Database &m_db;
    QPointer<CataloguePage> m_page;
};
