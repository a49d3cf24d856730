#pragma once

#include "data/RowSet.h"
#include "productinfo/MovementCode.h"
#include "productinfo/StockMovements.h"

#include <QColor>
#include <QDialog>

#include <optional>

class DataGrid;
class Database;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

// The signed-in user as the movement windows need him.
struct MovementSession
{
    QString cariKodu;
    QString cariIsim;
    QString ayniCari;         // the customer group
    bool plasiyer = false;    // Plasiyermi "E"
    QString cariPlasiyerKodu; // empty: no salesman restriction
    QColor background;        // the main window's; invalid keeps the style's
};

// What the two stock movement windows share: the product header, the year
// list, the previous-code toggle, the grid and the salesmen's detail window.
// A window declares its columns and runs its own procedure.
class StockMovementWindow : public QDialog
{
    Q_OBJECT
public:
    DataGrid *grid() const { return m_grid; }
    QComboBox *years() const { return m_cmbYil; }
    QLineEdit *stockCodeEdit() const { return m_edtStokKodu; }
    QLineEdit *previousCodeEdit() const { return m_edtOncekiKod; }
    const MovementCode &code() const { return m_code; }

    // "Önceki kodu ile sorgula": nothing without a previous code; otherwise
    // the other code, its box shadowed, and the list anew.
    void togglePreviousCode();
    // Runs the list for the chosen year and code.
    void refresh();
    // The double-click on the list: the detail of the current row, for
    // salesmen only and only when the list has rows; false when nothing opens.
    bool openDetail();

signals:
    // Every run of the list, with the code it was run for.
    void queried(const QString &stokKodu);
    // The detail window is about to be shown.
    void detailOpening();

protected:
    StockMovementWindow(Database &db, MovementSession session, const QString &stokKodu, const QString &stokAdi,
                        QWidget *parent);

    // The window's own procedure.
    virtual RowSet query(const QString &stokKodu, const QString &sirket, const std::optional<QString> &plasiyerKodu) = 0;

    // Header rows: the window's own first, then the common ones.
    void addHeaderRow(const QString &caption, QWidget *field);
    void addCommonHeader();
    // Fills the year list (newest first) and the previous code, chooses the
    // newest year and runs the list; the window calls it once it is built.
    void start();

    Database &m_db;
    MovementSession m_session;

private:
    void markCodeInUse();

    QString m_stokKodu;
    MovementCode m_code;
    QGridLayout *m_header;
    QLineEdit *m_edtStokKodu;
    QLineEdit *m_edtStokAdi;
    QComboBox *m_cmbYil;
    QLineEdit *m_edtOncekiKod;
    QPushButton *m_btnOncekiKod;
    DataGrid *m_grid;
    bool m_started = false;
};
