#pragma once

#include <QWidget>

class DataGrid;
class Database;

// "Plasiyer Bildirim Ekranı" (tabPlasiyerBildirim): the notices for
// salesmen, read anew each time the page is shown.
class NotificationPage : public QWidget
{
    Q_OBJECT
public:
    static const QString Title;

    explicit NotificationPage(Database &db, QWidget *parent = nullptr);

    // ap_PlasiyerBildirim into the grid.
    void load();
    DataGrid *grid() const { return m_grid; }

private:
    Database &m_db;
    DataGrid *m_grid;
};
