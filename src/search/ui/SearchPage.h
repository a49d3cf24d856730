#pragma once

#include "search/ui/SearchController.h"
#include "search/ui/SearchGrid.h"

#include <QWidget>

#include <functional>
#include <memory>

class DataGrid;
class Database;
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
    };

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
    // The colours of the RENK1 classes 1 to 3 (invalid: default look) and of
    // the campaign rows.
    void setRowColours(const QColor &renk1, const QColor &renk2, const QColor &renk3);

    SearchController &controller() { return *m_controller; }
    DataGrid *grid() const { return m_grid; }
    QLineEdit *quickSearch() const { return m_edtHizliArama; }
    QLineEdit *equivalenceKey() const { return m_edtMuadil; }

signals:
    // Double-click or Enter on a row: the product for the order-line entry.
    void productChosen(const QString &stokKodu);

private:
    void loadModels();
    void loadSubGroups();
    void showRows(const RowSet &rows);
    void onDoubleClick(int row, int column);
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
    QAction *m_actBul;
    QAction *m_actTemizle;
    DataGrid *m_grid;
    QColor m_renk[3];
};
