#pragma once

#include "reports/Report.h"

#include <QFont>
#include <QList>
#include <QString>

class QPaintDevice;
class QPainter;

// A report laid out on pages of a given size (the page inside its margins),
// in the units of the paint device it is printed on.  The first page opens with the firm title, the report title and the
// title block; the column heads stand above the rows on every page that holds
// rows or the column totals; the totals and the notes follow the rows.  Text
// wraps inside its column, a line break in a value starts a new line, and a
// row is never split over two pages.  Every page ends with the footer
// "Sayfa N / M".
//
// The columns are sized to their content (heads, values and the totals under
// them) and fill the line: when everything fits on one line each column gets
// its widest text and the room left over is shared by the columns' width
// shares; otherwise each column keeps at least its longest word (a code, a
// number, a word of a head) and its totals line whole, so that only text
// with blanks in it wraps, and
// the rest is shared by how much wider each column's text would be.  Only
// when even the longest words do not fit side by side do they break.
class ReportPages
{
public:
    // The report must outlive the pages.  Columns whose field the row set
    // does not have leave error() set and no pages.
    ReportPages(const Report &report, QPaintDevice *device, qreal pageWidth, qreal pageHeight);

    QString error() const { return m_error; }
    int count() const { return int(m_pages.size()); }
    // The width of each column, in device units; together the page width.
    const QList<qreal> &columnWidths() const { return m_columnWidth; }
    // Paints page `page` (from 0), footer included, with its top left corner
    // at the painter's origin.
    void paint(QPainter &painter, int page) const;

private:
    enum class Kind { FirmTitle, Title, HeaderField, Space, Heads, Row, ColumnTotals, TotalField, Note };
    struct Block {
        Kind kind;
        int index = -1; // header field, row, total field or note
        qreal height = 0;
        qreal y = 0;    // top on its page, set when paginated
    };
    struct Cell {
        qreal x;
        qreal width;
        QString text;
        const QFont *font;
        Qt::Alignment alignment;
    };

    void sizeColumns();
    QString columnTotalsText(int column) const;
    QList<Cell> cells(const Block &block) const;
    qreal measure(const Block &block) const;
    QList<Block> flow() const;
    void paginate(const QList<Block> &blocks);
    qreal labelWidth(const QList<ReportField> &fields, bool columnTotals) const;
    QString valueText(int row, int column) const;

    const Report &m_report;
    QPaintDevice *m_device;
    qreal m_width;
    qreal m_height;     // above the footer
    qreal m_pageHeight;
    qreal m_mm;        // device units per millimetre
    qreal m_padding;   // left and right inside a cell, above and below a line
    QFont m_body;
    QFont m_bold;
    QFont m_firmFont;
    QFont m_titleFont;
    QList<qreal> m_columnX;
    QList<qreal> m_columnWidth;
    QList<int> m_fieldIndex; // row-set column of each report column
    qreal m_headerLabelWidth = 0;
    qreal m_totalLabelWidth = 0;
    QList<QList<Block>> m_pages;
    QString m_error;
};
