#pragma once

#include <QWidget>

class DataGrid;
class Database;
class WebPage;

// The catalogue page of the work area: the list "Katalog Adresleri" beside a
// web page.  actKatalog reads the list again; a double-click (or Enter) on a
// catalogue opens its address in the page.
class CataloguePage : public QWidget
{
    Q_OBJECT
public:
    explicit CataloguePage(Database &db, QWidget *parent = nullptr);

    // actKatalog: ap_KatalogListesi into the list.
    void actKatalog();
    // Opens the catalogue of a row of the list in the page.
    void openCatalogue(int row);

    DataGrid *list() const { return m_list; }
    WebPage *web() const { return m_web; }

private:
    Database &m_db;
    DataGrid *m_list;
    WebPage *m_web;
};
