#pragma once

#include "data/RowSet.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>

// The look of a cell or a row: an invalid colour keeps what lies beneath,
// bold adds weight.
struct CellStyle {
    QColor background = {};
    QColor foreground = {};
    bool bold = false;

    bool isEmpty() const { return !background.isValid() && !foreground.isValid() && !bold; }
};

// The colours of a grid, filled by the caller from the appearance settings.
// Invalid colours keep the style's own.
struct GridStyle {
    QColor firstRowColor = {};      // rows 1, 3, 5, ... (P_GridFirstColor)
    QColor nextRowColor = {};       // rows 2, 4, 6, ... (P_GridNextColor)
    QColor selectionColor = {};     // selected rows (P_GridActiveColor)
    QColor selectionTextColor = {}; // their text (P_GridActiveTextColor)
    QColor headerTextColor = {};    // column captions (P_HeaderTextColor)
    QColor focusColor = {};         // frame of the current cell (P_ComponentsFocusColor)
};

// One column of a DataGrid, declared by the window that shows the grid:
//
//   grid->setColumns({
//       {.name = "grdAramaViewstokkodu", .field = "stok_kodu", .caption = "STOK KODU", .width = 120},
//       {.name = "grdAramaViewListeFiyati", .field = "LISTE_FIAT", .caption = "LİSTE FİYATI",
//        .width = 90, .format = ",0.00;-,0.00"},
//       {.name = "grdAramaViewStokDurumu", .field = "stok_durum", .caption = "DURUM", .width = 40,
//        .editor = GridColumn::Editor::Icon, .icon = stockStatusIcon, .hint = stockStatusHint},
//       {.name = "grdAramaViewRenk1", .field = "RENK1", .visible = false},
//   });
struct GridColumn {
    enum class Editor {
        Text,     // the value, formatted with the column's format
        CheckBox, // "E"/"H", 1/0 or true/false shown as a check
        Picture,  // picture bytes (JPEG, PNG, ...) scaled into the cell
        Icon,     // the icon the icon callback picks for the value
    };
    enum class FooterKind { None, Sum, Average, Count };

    // Every member has a default, so a declaration names only what it needs.
    QString name = {};            // e.g. "grdAramaViewStokKodu"; found by DataGrid::columnIndex()
    QString field = {};           // column of the row set; empty or unknown: an empty column
    QString caption = {};
    int width = 0;                // pixels; 0 takes the grid's default width
    QString format = {};          // number or date pattern of Format::value()
    Qt::Alignment alignment = {}; // none: numbers right, checks, icons and pictures centred, text left
    bool visible = true;          // hidden columns stay in the model and the export
    Editor editor = Editor::Text;
    std::function<QIcon(const QVariant &value)> icon = {};                // Icon columns; beside the text of Text columns
    std::function<QString(const RowSet &rows, int row)> hint = {};       // cell tooltip, asked on demand
    std::function<CellStyle(const RowSet &rows, int row)> cellStyle = {}; // per-cell look, over the row's
    CellStyle style = {};         // fixed look of the column (e.g. a cost column)
    QString headerHint = {};      // tooltip of the column header
    FooterKind footer = FooterKind::None;
    QString footerFormat = {};    // number pattern of the footer value
    QString footerLabel = {};     // text written before the footer value, e.g. "Toplam"
    Qt::Alignment headerAlignment = {}; // none: the style's
};
