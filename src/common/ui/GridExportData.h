#pragma once

#include "data/RowSet.h"

#include <QList>
#include <QString>

// What a grid hands to the export: its columns in their order, as they are
// now (hidden ones included, with visible false), and all rows of its row set.
struct GridExportColumn {
    enum class Kind { Text, CheckBox, Picture, Icon };
    enum class Footer { None, Sum, Average, Count };

    QString name = {};
    QString caption = {};
    QString field = {};  // column of rows; empty when the column is not bound
    QString format = {}; // number or date pattern (Format::value)
    Qt::Alignment alignment = {};
    int width = 0;       // pixels
    bool visible = true;
    Kind kind = Kind::Text;
    Footer footer = Footer::None;
    QString footerFormat = {};
    QString footerLabel = {};
};

struct GridExportData {
    QList<GridExportColumn> columns = {};
    RowSet rows = {};
};
