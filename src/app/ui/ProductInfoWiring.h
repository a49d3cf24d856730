#pragma once

#include "data/RowSet.h"
#include "productinfo/ui/StockMovementWindow.h"
#include "productinfo/ui/TfrmMuadilSiparis.h"

#include <QObject>
#include <QPointer>

class DataGrid;
class Database;
class SearchPage;
class TfrmListeMain;
struct TProgramUser;

// The windows a product opens from the search grid: the equivalents dialog
// (MuadilUygulama on; off, the group is searched), the complementary groups,
// the customer-based and all stock movements, the pictures.  Sets the grid's
// row actions.
class ProductInfoWiring : public QObject
{
    Q_OBJECT
public:
    ProductInfoWiring(TfrmListeMain &window, Database &db, TProgramUser &user);

    // Sets the handlers of the search page's menu and double-clicks.  Call
    // before the terminal rights are applied: setting the equivalents
    // handler enables "Muadillerini Göster" again.
    void install(SearchPage *page);

    // What the windows are given, from the search grid, the settings and the
    // session.
    TfrmMuadilSiparis::Setup equivalentsSetup(const QString &muadilKod) const;
    // The double-click on "M" of the basket: the equivalents dialog of the
    // group, showing the stock columns the basket grid shows, with the
    // search grid's captions.
    void basketEquivalents(const QString &muadilKod, const DataGrid &basketGrid);
    MovementSession movementSession() const;

private:
    void equivalents(const RowSet &rows, int row, bool fromMenu);
    void openEquivalents(const TfrmMuadilSiparis::Setup &setup);
    void complements(const RowSet &rows, int row);
    void customerMovements(const QString &stokKodu, const QString &stokAdi);
    void stockMovements(const QString &stokKodu, const QString &stokAdi);
    // "Resim Göster" and the double-click on the picture cell: the picture
    // window walking the search result, for a row whose IMG is "1" while the
    // search page is the page shown.
    void pictures(int row);
    bool muadilUygulama() const;
    QWidget *activeParent() const;

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    QPointer<SearchPage> m_page;
};
