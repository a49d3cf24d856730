#pragma once

#include "common/ui/GridColumn.h"
#include "productinfo/EquivalentOrder.h"

#include <QDialog>

#include <functional>

class DataGrid;
class Database;
class QAction;
class QPushButton;
class QSpinBox;

// "Muadil": the products of an equivalence group with stock and price; a
// quantity of one of them goes straight into the current customer's basket.
class TfrmMuadilSiparis : public QDialog
{
    Q_OBJECT
public:
    // What the opener gives before the dialog is shown.
    struct Setup
    {
        QString fMuadilID;
        bool fStokDurumVisible = true;
        bool fStokDurum1Visible = false;
        bool fStokDurum2Visible = false;
        bool fstokDurumFVisible = false;
        bool fStokBakiyeVisible = true;
        bool fStokBakiye1Visible = false;
        bool fStokBakiye2Visible = false;
        QString fStokBakiyeCaption = QStringLiteral("Bakiye");
        QString fStokBakiye1Caption = QStringLiteral("Bakiye 1");
        QString fStokBakiye2Caption = QStringLiteral("Bakiye 2");
        // The main grid's carton column.
        bool koliVisible = true;
        // The main window's own "Stok Hareket" entry.
        bool stokHareketVisible = false;
        // The main window's alternating row styles.
        GridStyle gridStyle;
    };

    struct Hooks
    {
        // The current customer and the user who writes the line.
        std::function<BasketWriter()> writer;
        // kind 1: attention; MesajGoster when not set.
        std::function<void(const QString &text, int kind)> message;
        // The picture window, the all-movements and the customer-based
        // movements windows for a stock code and name.
        std::function<void(const QString &stokKodu, const QString &stokAdi)> picture;
        std::function<void(const QString &stokKodu, const QString &stokAdi)> stockMovements;
        std::function<void(const QString &stokKodu, const QString &stokAdi)> customerMovements;
    };

    TfrmMuadilSiparis(Database &db, Setup setup, Hooks hooks, QWidget *parent = nullptr);

    // Runs ap_MuadilStok and fills the grid with quantity 0 on every row;
    // showing the dialog does it once.
    void load();

    DataGrid *grid() const { return m_grid; }
    QSpinBox *quantityEditor(int row) const;
    QPushButton *addButton(int row) const;
    // The button of a row: the multiple rule, then the basket; true when the
    // line was written (the dialog then closes).
    bool addRow(int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildColumns();
    void applySetup();
    void onDoubleClick(int row, int column);
    void openMovements(bool all);
    void message(const QString &text, int kind);

    Database &m_db;
    Setup m_setup;
    Hooks m_hooks;
    DataGrid *m_grid;
    QAction *m_mnStokHareket;
    QAction *m_mnCariStokHareket;
    bool m_loaded = false;
};
