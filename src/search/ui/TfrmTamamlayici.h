#pragma once

#include <QDialog>

class Database;
class DataGrid;
class QLineEdit;
class QToolButton;
class RecordQuery;

// "Tamamlayıcı Grup Stok Tanımlama": the complementary groups and, for the
// selected group, its products (ComplementGroups).  Each grid has a record
// query; the current row is edited in the line under the grid (the group name,
// the stock code with an ellipsis button for the lookup), and the changed
// values show in the grid's row at once.  Frees itself when closed.
class TfrmTamamlayici : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTamamlayici(Database &db, QWidget *parent = nullptr);

    RecordQuery *groups() const { return m_groups; }
    RecordQuery *lines() const { return m_lines; }
    DataGrid *groupGrid() const { return grdGrup; }
    DataGrid *lineGrid() const { return grdDetay; }
    QLineEdit *groupName() const { return edtAciklama; }
    QLineEdit *stockCode() const { return edtStokKodu; }

    // The buttons of the two grids.
    void appendGroup();
    void deleteGroup();
    void appendLine();
    void deleteLine();
    // The ellipsis buttons: the group lookup locates the chosen group; the
    // stock lookup writes the chosen code into the current line.
    void chooseGroup();
    void chooseStock();

protected:
    void showEvent(QShowEvent *event) override;

private:
    qint64 currentGroup() const;
    void showGroups();
    void showLines();

    Database &m_db;
    RecordQuery *m_groups;
    RecordQuery *m_lines;
    DataGrid *grdGrup;
    DataGrid *grdDetay;
    QLineEdit *edtAciklama;
    QLineEdit *edtStokKodu;
    bool m_shown = false;
};
