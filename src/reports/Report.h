#pragma once

#include "data/RowSet.h"

#include <QList>
#include <QString>
#include <QStringList>

// A printed report as data: header values, a row set, totals and a layout.
// Every value is plain text or a row-set value; the renderer never reads any
// of them as markup, so a customer name holding "<", "&" or quotes prints as
// written.  ReportRenderer (reports) turns it into pages for the preview, the
// printer and PDF; reports/ui/ReportPreview shows it.

// One printed column of the rows.
struct ReportColumn
{
    QString field = {};   // column of the row set
    QString caption = {}; // column head
    int width = 10;     // share of the line width, relative to the other columns
    bool rightAligned = false;
    QString format = {};  // pattern of Format::value (",0.00;-,0.00", "dd/mm/yyyy", ...); empty: the value as text
};

// A labelled value of the title block or of the totals ("Kod        :", code).
struct ReportField
{
    QString label = {};
    QString value = {};
    // Totals only: the index of the column the value stands under; -1 puts the
    // label and value on a line of their own below the rows.
    int underColumn = -1;
};

struct Report
{
    // The report's own name ("CariHareketReport"), also the suggested PDF name.
    QString name;
    // Printed at the top of the first page: the distributor's legal title
    // (FirmaUnvan) and the report's title.
    QString firmaUnvan;
    QString title;
    // The title block, one line per field, in this order.
    QList<ReportField> header;
    QList<ReportColumn> columns;
    RowSet rows;
    // Totals under the rows: fields with underColumn >= 0 share one line under
    // their columns, the others follow one per line.
    QList<ReportField> totals;
    // Free lines after the totals (e.g. the amount in words).
    QStringList notes;
    bool landscape = false;
    int marginMm = 10;
    // The page footer is "Sayfa N / M" on every page.
};
