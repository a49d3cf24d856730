#pragma once

#include <QDialog>
#include <QStringList>

class Database;
class DataGrid;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Muadil Stok Tanımlama": finds products (ap_HizliStok) and joins the
// selected ones into a new equivalence group or takes them out of theirs
// (EquivalentGroups).  Frees itself when closed.
class TfrmStokMuadil : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmStokMuadil(Database &db, QWidget *parent = nullptr);

    QLineEdit *quickText() const { return edtHizliArama; }
    QComboBox *brand() const { return cmbMarka; }
    QLineEdit *groupKey() const { return edtMuadilId; }
    DataGrid *grid() const { return grdStok; }

    // "Bul".
    void search();
    // The stock codes of the selected rows, in row order.
    QStringList selectedCodes() const;
    // "Seçilenleri Muadil yap" and "Seçilenleri Muadilden Çıkar": ask, write,
    // tell, search again.
    void joinSelected();
    void separateSelected();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Database &m_db;
    QLineEdit *edtHizliArama;
    QComboBox *cmbMarka;
    QLineEdit *edtMuadilId;
    QPushButton *btnBul;
    DataGrid *grdStok;
    bool m_shown = false;
};
