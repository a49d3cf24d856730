/*
 * Lays a Report out on pages and paints them. The constructor maps each report column to its
 * row-set column, sizes the columns to their texts and measures the label widths. It then turns
 * the report into a flat list of blocks (flow) and cuts that list into pages by measured height
 * (paginate). A block holds only its kind, index, height and top. cells() rebuilds its text from
 * the report each time it is measured or painted, so the same widths give the same wrapped heights
 * both times. paint draws one stored page plus its footer.
 */
#include "reports/ReportPages.h"

#include "common/Format.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

// Text wrapped into a width: each line break of the text starts a new
// paragraph, long words break anywhere.  The text is never read as markup.
class WrappedText
{
public:
    // Carriage returns become line feeds first, so "\r\n" starts one paragraph, not two. Each
    // paragraph gets its own QTextLayout, and its lines are stacked under the lines of the
    // paragraphs before it. So height() is the sum of all line heights, and draw() needs only one
    // origin.
    WrappedText(const QString &text, const QFont &font, QPaintDevice *device, qreal width, Qt::Alignment alignment)
    {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (const QString &paragraph : plain.split(u'\n')) {
            auto layout = std::make_unique<QTextLayout>(paragraph, font, device);
            layout->setTextOption(option);
            layout->beginLayout();
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                // The width is held at 1 or more, since a cell narrower than its padding would
                // otherwise pass zero or a negative width.
                line.setLineWidth(qMax<qreal>(width, 1));
                // Lines are placed by the running height across all paragraphs, not within their
                // own layout.
                line.setPosition(QPointF(0, m_height));
                m_height += line.height();
            }
            layout->endLayout();
            m_layouts.push_back(std::move(layout));
        }
    }

    qreal height() const { return m_height; }

    void draw(QPainter &painter, const QPointF &topLeft) const
    {
        for (const auto &layout : m_layouts)
            layout->draw(&painter, topLeft);
    }

private:
    // The layouts are owned and kept alive so that draw() can paint them after construction.
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    qreal m_height = 0;
};

// The style hint lets Qt fall back to another sans-serif font when DejaVu Sans is missing.
QFont font(qreal points, bool bold)
{
    QFont result(QStringLiteral("DejaVu Sans"));
    result.setStyleHint(QFont::SansSerif);
    result.setPointSizeF(points);
    result.setBold(bold);
    return result;
}

// A total whose underColumn lies past the last column counts as a free total, the same way in
// flow, labelWidth and columnTotalsText. It then gets a line of its own below the rows.
bool underAColumn(const ReportField &field, const Report &report)
{
    return field.underColumn >= 0 && field.underColumn < report.columns.size();
}

} // namespace

// m_mm is the logical dots per inch over 25.4. At 1200 dpi one millimetre is about 47.2 units, and
// the 0.8 mm padding is about 37.8 units.
ReportPages::ReportPages(const Report &report, QPaintDevice *device, qreal pageWidth, qreal pageHeight)
    : m_report(report)
    , m_device(device)
    , m_width(pageWidth)
    , m_pageHeight(pageHeight)
    , m_mm(device->logicalDpiY() / 25.4)
    , m_padding(0.8 * m_mm)
    , m_body(font(8.5, false))
    , m_bold(font(8.5, true))
    , m_firmFont(font(12, true))
    , m_titleFont(font(11, true))
{
    // The area for blocks stops above one body-text line for the footer plus a 3 mm gap; paint
    // clips to this area.
    m_height = m_pageHeight - QFontMetricsF(m_body, m_device).height() - 3 * m_mm;

    for (const ReportColumn &column : m_report.columns) {
        const int index = m_report.rows.columnIndex(column.field);
        // A field missing from the row set is an error only when the row set has columns. With no
        // columns at all, every index stays -1 and the cells print empty. On error the constructor
        // returns before any page exists, so count() is 0.
        if (index < 0 && m_report.rows.columnCount() > 0) {
            m_error = QStringLiteral("Raporun satırlarında \"%1\" alanı yok.").arg(column.field);
            return;
        }
        m_fieldIndex << index;
    }
    // This must come before flow and paginate, because measuring a block reads m_columnX and
    // m_columnWidth through cells().
    sizeColumns();
    m_headerLabelWidth = labelWidth(m_report.header, false);
    m_totalLabelWidth = labelWidth(m_report.totals, true);
    paginate(flow());
}

// For each column, measures its widest line and its longest piece that must not break. It does
// this over the caption (bold), the column totals line (bold, kept whole) and every row's
// formatted value. It then applies one of three width rules, each of which makes the widths add up
// to m_width.
void ReportPages::sizeColumns()
{
    const qsizetype count = m_report.columns.size();
    QList<qreal> widest(count, 0); // the widest line of each column
    QList<qreal> word(count, 0);   // its longest word
    const QFontMetricsF body(m_body, m_device);
    const QFontMetricsF bold(m_bold, m_device);
    // `whole`: a line that must not break at all (a total with its label).
    const auto fit = [&](qsizetype column, const QString &text, const QFontMetricsF &metrics, bool whole) {
        // Lines split at '\n' as WrappedText does; words split only at blanks, so a value without
        // blanks counts wholly as one word.
        for (const QString &line : text.split(u'\n')) {
            const qreal advance = metrics.horizontalAdvance(line);
            widest[column] = qMax(widest[column], advance);
            if (whole) {
                word[column] = qMax(word[column], advance);
                continue;
            }
            for (const QString &part : line.split(u' ', Qt::SkipEmptyParts))
                word[column] = qMax(word[column], metrics.horizontalAdvance(part));
        }
    };
    for (qsizetype c = 0; c < count; ++c) {
        fit(c, m_report.columns.at(c).caption, bold, false);
        fit(c, columnTotalsText(int(c)), bold, true);
        for (int row = 0; row < m_report.rows.rowCount(); ++row)
            fit(c, valueText(row, int(c)), body, false);
    }

    // A little more than the padding: a text exactly as wide as its room may
    // still be broken by rounding in the layout.
    const qreal room = 2 * m_padding + 0.5 * m_mm;
    qreal natural = 0;
    qreal least = 0;
    qreal shares = 0;
    for (qsizetype c = 0; c < count; ++c) {
        widest[c] += room;
        word[c] += room;
        natural += widest[c];
        least += word[c];
        // A share of zero or less counts as 1, so shares is never zero and no column gets a
        // negative cut.
        shares += qMax(m_report.columns.at(c).width, 1);
    }
    for (qsizetype c = 0; c < count; ++c) {
        qreal width;
        // Take page width 1000. With natural 800, the spare 200 goes by shares: shares 10 and 30
        // add 50 and 150. With natural 1200 and least 600, each column gets its word width plus
        // (widest − word) × 400 / 600. With least 1500, each word width is scaled by 1000 / 1500.
        // The middle rule is reached only when natural > m_width >= least, so natural − least is
        // positive.
        if (natural <= m_width)
            width = widest[c] + (m_width - natural) * qMax(m_report.columns.at(c).width, 1) / shares;
        else if (least <= m_width)
            width = word[c] + (widest[c] - word[c]) * (m_width - least) / (natural - least);
        else
            width = word[c] * m_width / least;
        m_columnWidth << width;
    }
    // Each column starts where the one before it ends, so the last column ends at the page width.
    qreal x = 0;
    for (qsizetype c = 0; c < count; ++c) {
        m_columnX << x;
        x += m_columnWidth.at(c);
    }
}

// Stacks every total placed under this column, one per line, as "label value", or as the value
// alone when the label is empty. sizeColumns measures this same text, so the line fits its column
// whole.
QString ReportPages::columnTotalsText(int column) const
{
    QStringList lines;
    for (const ReportField &field : m_report.totals) {
        if (underAColumn(field, m_report) && field.underColumn == column)
            lines << (field.label.isEmpty() ? field.value : field.label + u' ' + field.value);
    }
    return lines.join(u'\n');
}

// The label column is the widest label plus padding on both sides and a 1 mm gap, capped at 45% of
// the page width. For totals, only the free ones count, in bold, because column totals print their
// label inside the column.
qreal ReportPages::labelWidth(const QList<ReportField> &fields, bool totals) const
{
    const QFontMetricsF metrics(totals ? m_bold : m_body, m_device);
    qreal widest = 0;
    for (const ReportField &field : fields) {
        if (!totals || !underAColumn(field, m_report))
            widest = qMax(widest, metrics.horizontalAdvance(field.label));
    }
    return qMin(widest + 2 * m_padding + m_mm, m_width * 0.45);
}

QString ReportPages::valueText(int row, int column) const
{
    // A column with no row-set field (-1) prints empty.
    const int field = m_fieldIndex.at(column);
    return field < 0 ? QString() : Format::value(m_report.rows.value(row, field), m_report.columns.at(column).format);
}

// The fonts in the cells point at this object's members, so a Cell is valid only while these pages
// live. A Space block yields no cells.
QList<ReportPages::Cell> ReportPages::cells(const Block &block) const
{
    const auto columnAlignment = [this](int column) {
        return m_report.columns.at(column).rightAligned ? Qt::AlignRight : Qt::AlignLeft;
    };
    // The label takes the first labelWidth units of the line and the value takes the rest.
    const auto labelled = [this](const ReportField &field, qreal labelWidth, const QFont *labelFont) {
        return QList<Cell>{{0, labelWidth, field.label, labelFont, Qt::AlignLeft},
                           {labelWidth, m_width - labelWidth, field.value, &m_body, Qt::AlignLeft}};
    };

    QList<Cell> result;
    switch (block.kind) {
    case Kind::FirmTitle:
        result << Cell{0, m_width, m_report.firmaUnvan, &m_firmFont, Qt::AlignHCenter};
        break;
    case Kind::Title:
        result << Cell{0, m_width, m_report.title, &m_titleFont, Qt::AlignHCenter};
        break;
    case Kind::HeaderField:
        result = labelled(m_report.header.at(block.index), m_headerLabelWidth, &m_body);
        break;
    case Kind::Space:
        break;
    case Kind::Heads:
        for (int column = 0; column < m_report.columns.size(); ++column) {
            result << Cell{m_columnX.at(column), m_columnWidth.at(column), m_report.columns.at(column).caption,
                           &m_bold, columnAlignment(column)};
        }
        break;
    case Kind::Row:
        for (int column = 0; column < m_report.columns.size(); ++column) {
            result << Cell{m_columnX.at(column), m_columnWidth.at(column), valueText(block.index, column), &m_body,
                           columnAlignment(column)};
        }
        break;
    case Kind::ColumnTotals:
        for (int column = 0; column < m_report.columns.size(); ++column) {
            const QString text = columnTotalsText(column);
            if (!text.isEmpty())
                result << Cell{m_columnX.at(column), m_columnWidth.at(column), text, &m_bold, columnAlignment(column)};
        }
        break;
    case Kind::TotalField:
        result = labelled(m_report.totals.at(block.index), m_totalLabelWidth, &m_bold);
        break;
    case Kind::Note:
        result << Cell{0, m_width, m_report.notes.at(block.index), &m_body, Qt::AlignLeft};
        break;
    }
    return result;
}

qreal ReportPages::measure(const Block &block) const
{
    // A Space block has a fixed height of 2.5 mm and nothing to measure.
    if (block.kind == Kind::Space)
        return 2.5 * m_mm;
    qreal height = 0;
    for (const Cell &cell : cells(block)) {
        // Uses the same text width as paint, so the measured height is the painted one.
        const WrappedText text(cell.text, *cell.font, m_device, cell.width - 2 * m_padding, cell.alignment);
        height = qMax(height, text.height());
    }
    return height + 2 * m_padding;
}

// Lists the blocks in print order. A Space follows only a group that printed something: the
// titles, the title block, before the free totals and before the notes. The heads appear whenever
// there are columns, even with no rows, and all column totals share one block.
QList<ReportPages::Block> ReportPages::flow() const
{
    QList<Block> blocks;
    if (!m_report.firmaUnvan.isEmpty())
        blocks << Block{Kind::FirmTitle};
    if (!m_report.title.isEmpty())
        blocks << Block{Kind::Title};
    if (!blocks.isEmpty())
        blocks << Block{Kind::Space};
    for (int i = 0; i < m_report.header.size(); ++i)
        blocks << Block{Kind::HeaderField, i};
    if (!m_report.header.isEmpty())
        blocks << Block{Kind::Space};
    if (!m_report.columns.isEmpty())
        blocks << Block{Kind::Heads};
    for (int row = 0; row < m_report.rows.rowCount(); ++row)
        blocks << Block{Kind::Row, row};
    bool columnTotals = false;
    bool freeTotals = false;
    for (const ReportField &field : m_report.totals)
        (underAColumn(field, m_report) ? columnTotals : freeTotals) = true;
    if (columnTotals)
        blocks << Block{Kind::ColumnTotals};
    if (freeTotals)
        blocks << Block{Kind::Space};
    for (int i = 0; i < m_report.totals.size(); ++i) {
        if (!underAColumn(m_report.totals.at(i), m_report))
            blocks << Block{Kind::TotalField, i};
    }
    if (!m_report.notes.isEmpty())
        blocks << Block{Kind::Space};
    for (int i = 0; i < m_report.notes.size(); ++i)
        blocks << Block{Kind::Note, i};
    return blocks;
}

void ReportPages::paginate(const QList<Block> &blocks)
{
    // The heads are measured once. This copy, with index -1, is placed again on each page that
    // starts with rows or column totals.
    const Block heads{Kind::Heads, -1, m_report.columns.isEmpty() ? 0 : measure(Block{Kind::Heads})};
    const auto tabular = [](const Block &block) { return block.kind == Kind::Row || block.kind == Kind::ColumnTotals; };

    // A first page exists even when there are no blocks, so an empty report still prints one page
    // with its footer.
    m_pages.append(QList<Block>{});
    qreal y = 0;
    const auto place = [&](Block block) {
        block.y = y;
        y += block.height;
        m_pages.last() << block;
    };
    for (int i = 0; i < blocks.size(); ++i) {
        Block block = blocks.at(i);
        block.height = block.kind == Kind::Heads ? heads.height : measure(block);
        // The heads stay with the first row below them.
        qreal needed = block.height;
        // The heads also need room for the block under them, so they never end a page alone.
        if (block.kind == Kind::Heads && i + 1 < blocks.size() && tabular(blocks.at(i + 1)))
            needed += measure(blocks.at(i + 1));
        // A new page is started only when the current page already holds something. So a block
        // taller than the whole area is placed alone (and clipped when painted) rather than
        // opening empty pages without end.
        if (y + needed > m_height && !m_pages.last().isEmpty()) {
            m_pages.append(QList<Block>{});
            y = 0;
            // A Space that would open a page is dropped.
            if (block.kind == Kind::Space)
                continue;
            // Rows or column totals that open a page get the heads above them again.
            if (tabular(block))
                place(heads);
        }
        place(block);
    }
}

void ReportPages::paint(QPainter &painter, int page) const
{
    // Rules are 0.2 mm thick, and at least one device unit.
    const qreal line = qMax<qreal>(0.2 * m_mm, 1);
    painter.save();
    // Blocks are clipped to the area above the footer, so an over-tall block cannot run into it.
    painter.setClipRect(QRectF(0, 0, m_width, m_height));
    for (const Block &block : m_pages.at(page)) {
        for (const Cell &cell : cells(block)) {
            const WrappedText text(cell.text, *cell.font, m_device, cell.width - 2 * m_padding, cell.alignment);
            text.draw(painter, QPointF(cell.x + m_padding, block.y + m_padding));
        }
        painter.setPen(QPen(Qt::black, line));
        // The heads get a rule below them, and the column totals get a rule above them.
        if (block.kind == Kind::Heads)
            painter.drawLine(QPointF(0, block.y + block.height), QPointF(m_width, block.y + block.height));
        else if (block.kind == Kind::ColumnTotals)
            painter.drawLine(QPointF(0, block.y), QPointF(m_width, block.y));
    }
    // The footer is painted after the clip is lifted, at the foot of the full page height.
    painter.restore();

    const QString footer = QStringLiteral("Sayfa %1 / %2").arg(page + 1).arg(count());
    const WrappedText text(footer, m_body, m_device, m_width, Qt::AlignHCenter);
    text.draw(painter, QPointF(0, m_pageHeight - text.height()));
}
