#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class DataGrid;
class Database;
class QPushButton;

// "Takip Listesi Kontrol" (tabTakipKontrol): the follow-up entries of the
// salesman's customers (of every customer for a user without a salesman
// code), read again by "Yenile".
class FollowUpCheckPage : public QWidget
{
    Q_OBJECT
public:
    // The session's CariPlasiyerKodu; nothing when it is empty.
    using Salesman = std::function<std::optional<QString>()>;

    FollowUpCheckPage(Database &db, Salesman salesman, QWidget *parent = nullptr);

    static const QString Name;  // tabTakipKontrol
    static const QString Title; // "Takip Listesi Kontrol"

    // "Yenile": ap_TakipListesiTum.
    void refresh();

    DataGrid *grid() const { return grdTakipKontrol; }

private:
    Database &m_db;
    Salesman m_salesman;
    QPushButton *btnYenile;
    DataGrid *grdTakipKontrol;
};
