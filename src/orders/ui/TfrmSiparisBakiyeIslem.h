#pragma once

#include "data/RowSet.h"
#include "orders/BalanceOperations.h"

#include <QDialog>

#include <functional>

class DataGrid;
class Database;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Sipariş Bakiye İşlemleri": a copy of the order balances loaded on the
// order tab, where each line may be marked "İptal Et" or "Sevk Et" with a
// note; "Kaydet" writes a log row for every marked line.  The label adds up
// the net amounts of the lines to ship.
class TfrmSiparisBakiyeIslem : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
        std::function<bool(const QString &text)> question;        // SoruSor when not set
    };

    // `balances` are the rows of ap_MSiparisBak; `balanceVisible` whether the
    // order tab shows its balance column.
    TfrmSiparisBakiyeIslem(Database &db, const RowSet &balances, bool balanceVisible,
                           BalanceOperations::Recorder recorder, Hooks hooks = {}, QWidget *parent = nullptr);

    // "Kaydet": true when the rows were written and the dialog closed.
    bool save();

    DataGrid *grid() const { return grdBakiyeIslem; }
    QComboBox *operationBox(int row) const;
    QLineEdit *noteBox(int row) const;
    QLabel *totalLabel() const { return lblSecilenTutar; }
    // The rows as the user has marked them, in grid order.
    QList<BalanceOperations::Row> rows() const;

private:
    void showTotal();
    void message(const QString &text, int kind);
    bool question(const QString &text);

    Database &m_db;
    BalanceOperations::Recorder m_recorder;
    Hooks m_hooks;
    DataGrid *grdBakiyeIslem;
    QLabel *lblSecilenTutar;
    QPushButton *btnKaydet;
    QPushButton *btnIptal;
};
