#pragma once

#include "common/ui/GridColumn.h"

#include <QDialog>

#include <functional>

class DataGrid;
class Database;

// The complementary groups of one product; a double-click on a group runs the
// main search over that group's products and closes the list.
class TfrmTamamlayiciUrun : public QDialog
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Runs the main search with a TAMAMLAYICI text.
        std::function<void(const QString &listText)> search;
    };

    TfrmTamamlayiciUrun(Database &db, const QString &stokKodu, Hooks hooks, QWidget *parent = nullptr);

    DataGrid *grid() const { return m_grid; }
    // The double-click on a group: false, and the list stays open, when the
    // list is empty or the group has no products.
    bool searchGroup(int row);

private:
    Database &m_db;
    Hooks m_hooks;
    DataGrid *m_grid;
};
