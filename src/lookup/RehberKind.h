#pragma once

#include <QList>
#include <QString>

// The kinds of lookup the program builds (TRehberListType).
enum class TRehberListType {
    rbCari,
    rbStok,
    rbPlsAcikSepet,
    rbTumAcikSepet,
    rbMusteriAcikSepet,
    rbMusteriSiparis,
    rbTamamlayici,
    rbMusteri,
    rbMarka,
};

// One column of a lookup: its filter box and its grid column.
struct RehberColumn
{
    QString field;
    QString caption;
    int width = 0;
    QString format; // display pattern of the grid column (amounts, dates)
};

// Everything fixed about a lookup kind.  The source, the fields and the sort
// are the only identifiers a lookup statement ever contains.
struct RehberKind
{
    TRehberListType type;
    QString caption;      // window title
    QString source;       // view or table
    QString returnField;  // field whose value the lookup answers with
    QList<RehberColumn> columns;
    QString sort;         // ORDER BY text; empty: no order
    QString focusField;   // filter box focused on show; empty: none
    int dialogWidth = 0;
    // Columns the salesman's customer restrictions compare (empty when the
    // source has no such column and the kind takes no restrictions).
    QString salesmanColumn;
    QString groupColumn;
    // The source has the same-group key AYNICARI.
    bool hasSameGroupKey = false;
    // The source has the basket writer's salesman code (plasiyer_kodu).
    bool hasBasketSalesman = false;
};

// The fixed description of a kind.
const RehberKind &rehberKind(TRehberListType type);
// All kinds, in the order of the enumeration.
const QList<RehberKind> &rehberKinds();
