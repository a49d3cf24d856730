#pragma once

#include "search/ui/SearchController.h"
#include "search/ui/SearchGrid.h"

#include <QWidget>

#include <QHash>

#include <functional>
#include <memory>

class DataGrid;
class Database;
class Money;
class QMenu;
class QTabWidget;
class SearchLegend;
class StockInfoPanel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The search page tabArama: the criteria panel over the result grid
// grdAramaView.  The store work goes through SearchController and the search
// library; the page only shows.
class SearchPage : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<SearchUser()> user;
        std::function<int()> activeMinutes;
        // kind 1: attention; MesajGoster when not set.
        std::function<void(const QString &text, int kind)> message;
        std::function<bool()> muadilVarYok;
        // MuadilUygulama: a double-click on the equivalents marker opens the
        // equivalents-order dialog (RowAction::EquivalentsOrder) instead of
        // searching the group.
        std::function<bool()> muadilUygulama;
    };

    // What the grid's menu and double-click hand to other windows.  An
    // action without a handler stays disabled.
    enum class RowAction {
        FollowUp,              // "Takip Listesine Ekle"
        FieldSettings,         // "Alan Ayarları"
        Picture,               // "Resim Göster", double-click on the picture
        Equivalents,           // "Muadillerini Göster"; without a handler the group is searched
        EquivalentsOrder,      // double-click on the marker with MuadilUygulama on
        Complements,           // "Tamamlayıcı Ürünleri Göster", double-click on "T"
        CustomerMovements,     // "Cari Bazda Stok Hareket"
        StockMovements,        // "Stok Hareket"
        StockOrderBalances,    // "Stok Bazında Sipariş Bakiyelerini Göster"
        CustomerOrderBalances, // "Cari Bazında Sipariş Bakiyelerini Göster"
    };
    using RowHandler = std::function<void(const RowSet &rows, int row)>;

    SearchPage(Database &db, Hooks hooks, QWidget *parent = nullptr);
    ~SearchPage() override;

    // actTedarikciLoad, actMarkaLoad, actAnaKategoriLoad in this order.
    void loadLists();

    // actBul and actTemizle.
    void actBul();
    void actTemizle();
    // btnOnceki.
    void stepBack();

    // vrtkontrol over the panel.
    bool hasCriteria() const;
    SearchCriteria criteria() const;

    // GetGridValues applied; `stokDurum` is STOKBAKIYECOLON.
    void applyGridValues(const GridValues &values, int stokDurum);
    // The points columns follow the settings PuanUygulamasi ("Puan") and
    // PuanDeger ("Stok puan Değeri").
    void setPointColumns(bool puan, bool puanDeger);
    // The colours of the RENK1 classes 1 to 3 (invalid: default look) and of
    // the campaign rows.
    void setRowColours(const QColor &renk1, const QColor &renk2, const QColor &renk3);

    // The campaign rows' colour, also shown in the legend.
    void setCampaignColour(const QColor &colour);
    // The legend's equivalents entries: two (in stock, not in stock) or one.
    void setTwoEquivalentEntries(bool two);
    // The euro and dollar rates of the legend (pnlDoviz is shown by the
    // settings).
    void setRates(const Money &euro, const Money &dollar);

    // List view (ap_Liste, camera icons) or catalogue view (ap_ListeNew, the
    // pictures themselves).
    void setCatalogueView(bool on);
    bool catalogueView() const;
    // btnGorunum: the minimum-criteria rule, then the other view and a search.
    void toggleView();

    // The products of an equivalence group: the criteria cleared, the key
    // put into edtMuadil for one search and taken out again.
    void searchEquivalents(const QString &key);
    // The products of a complementary group: the criteria cleared, the
    // TAMAMLAYICI text (SearchProceduresDetail::complementText) put into
    // edtTamamlayici for one search and taken out again.
    void searchComplements(const QString &listText);

    // A search another area asks for: the text into edtHizliArama, the brand
    // into cmbMarka, then "Bul".  The criteria stay until clearTextAndBrand.
    void searchTextAndBrand(const QString &text, const QString &brand);
    // Empties edtHizliArama and cmbMarka.
    void clearTextAndBrand();
    // A band of another area across the top of the page, below the bands
    // added before it (the banners and the scrolling line).
    void addBand(QWidget *band);

    // A click on "Tedarikçi": the supplier picker TfrmTedarikci, then
    // chooseSupplier with what was chosen, also when the picker fails.
    void showSupplierList();
    // A brand chosen in the picker goes into cmbMarka; then, when cmbMarka
    // is not empty, the search runs (also after "İptal" with a brand there).
    void chooseSupplier(const QString &chosen);

    void setRowAction(RowAction action, RowHandler handler);
    QAction *menuAction(RowAction action) const;
    // F12: shows or hides the product-information panel.
    void toggleStockInfo();
    // "Stok Kodu Kopyala": the focused cell's text to the clipboard.
    void copyCell();

    // actTemizle ("Temizle", F3); the main window adds it to itself.
    QAction *clearAction() const { return m_actTemizle; }

    SearchController &controller() { return *m_controller; }
    DataGrid *grid() const { return m_grid; }
    QLineEdit *quickSearch() const { return m_edtHizliArama; }
    QLineEdit *equivalenceKey() const { return m_edtMuadil; }
    StockInfoPanel *stockInfo() const { return m_stockInfo; }
    SearchLegend *legend() const { return m_legend; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Double-click or Enter on a row: the product for the order-line entry.
    void productChosen(const QString &stokKodu);
    // A click on "Tedarikçi": the list of all suppliers.
    void supplierListRequested();

private:
    // The text of cmbMarka; a text naming a list entry in another case
    // stands for that entry.
    QString supplierBrand() const;
    // Widens the columns whose caption does not fit their width.
    void loadModels();
    void loadSubGroups();
    void showRows(const RowSet &rows, std::unique_ptr<RowFeed> rest = nullptr);
    void onDoubleClick(int row, int column);
    void buildMenu();
    bool runAction(RowAction action, int row);
    void currentRowChanged();
    void message(const QString &text, int kind);

    Database &m_db;
    Hooks m_hooks;
    std::unique_ptr<SearchController> m_controller;
    QLineEdit *m_edtHizliArama;
    QLabel *m_lblTedarikci;
    QComboBox *m_cmbMarka;
    QComboBox *m_cmbAracMarka;
    QComboBox *m_cmbModel;
    QComboBox *m_cmbDurum;
    QComboBox *m_cmbAna;
    QComboBox *m_cmbAlt1;
    QComboBox *m_cmbAlt2;
    QCheckBox *m_chkKmp;
    QCheckBox *m_chkYeni;
    QCheckBox *m_chkLDYedek;
    QLineEdit *m_edtMuadil;
    QLineEdit *m_edtTamamlayici;
    QLineEdit *m_edtOrjinalKodu;
    QLineEdit *m_edtGrupKodu;
    QPushButton *m_btnBul;
    QPushButton *m_btnTemizle;
    QPushButton *m_btnOnceki;
    QPushButton *m_btnGorunum;
    QTabWidget *m_pgcAna;
    QAction *m_actBul;
    QAction *m_actTemizle;
    DataGrid *m_grid;
    StockInfoPanel *m_stockInfo;
    SearchLegend *m_legend;
    QHash<int, RowHandler> m_handlers;
    QHash<int, QAction *> m_menuActions;
    QColor m_renk[3];
    QColor m_campaign = QColor(255, 220, 240);
    int m_listRowHeight = 0;
    bool m_opening = false;
    int m_bands = 0; // bands of other areas above the criteria
    QList<QObject *> m_enterSearches;
};
