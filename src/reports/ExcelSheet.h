#pragma once

#include "common/ui/GridExportData.h"
#include "data/RowSet.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One column of a sheet: its caption, where its values come from and how
// they are written.
struct ExcelColumn {
    enum class Kind {
        Value,    // numbers, dates and text by the value's type
        CheckBox, // a boolean cell: "E"/"H", 1/0 or true/false
        Picture,  // written as an empty column: pictures do not go into the sheet
    };

    QString caption = {};
    int field = -1;           // column of the rows; -1 leaves the column empty
    Kind kind = Kind::Value;
    bool numberPattern = false; // the pattern is a number pattern: numeric text of any form is a number
    int numberFormat = 0;     // index into ExcelSheet::formats() for numbers
    int dateFormat = 0;       // ... for dates; 0 chooses the date or date-time default
    double width = 0;         // in characters; 0 keeps the sheet's default
};

// A value as it goes into a cell.
struct ExcelCell {
    enum class Type { Empty, Number, Text, Boolean, Date };

    Type type = Type::Empty;
    double number = 0; // Number; Date: the serial day number (days since 1899-12-30, as the 1900 system counts)
    QString text = {}; // Text
    int format = 0;    // index into ExcelSheet::formats(), 0 the general format
};

// What both workbook writers write: a sheet with the captions in its first
// row and then one row for every row of the row set.  Cells are classified
// when asked, from the row set shared (not copied) with the grid.
//
// Values become cells this way: numbers and Money numbers; text that is a
// decimal number as the stores deliver NUMERIC ("1234.5000", "-0.5") a number,
// in a column with a number pattern any numeric text; dates and date-times,
// and ISO date text ("2024-03-05", "2024-03-05 10:20:30"), dates from
// 1900-03-01 on; booleans and check-box columns booleans; everything else
// text.  Whole-number text ("0986452041") stays text: codes keep their zeros.
// Picture columns and binary fields are written as empty cells, so that the
// columns stay where the grid shows them; icon columns write the value the
// icon stands for.
class ExcelSheet
{
public:
    // The columns a grid shows, in their order; hidden columns are left out.
    static ExcelSheet fromGrid(const GridExportData &data);
    // Every field of the rows in their order, hidden or not, captioned with
    // the field name.
    static ExcelSheet allFields(const RowSet &rows);

    const QList<ExcelColumn> &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_rows.rowCount(); }
    // The workbook formats the cells use; the first one is "" (general).
    const QStringList &formats() const { return m_formats; }

    ExcelCell cell(int row, int column) const;

    // Excel's serial day number of a date and time; below 1 (before 1900-03-01
    // does not count) for what a sheet cannot hold as a date.
    static double serial(const QDate &date, const QTime &time = {});

private:
    int addFormat(const QString &format);

    QList<ExcelColumn> m_columns;
    QStringList m_formats{QString()};
    RowSet m_rows;
    int m_dateFormat = 0;
    int m_dateTimeFormat = 0;
};
