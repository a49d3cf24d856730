/*
 * Shows a row set as a scrolling list of customer cards. CardModel holds the rows and turns each
 * of the five fixed card lines from cardRows() into display text, formatting amounts with
 * Format::number. CardDelegate paints each item as a framed box of caption and value lines, asking
 * the model for the same texts. CustomerCardList owns the model and holds it only as a
 * QAbstractListModel pointer. It answers with card texts and customer codes by card index, and a
 * double-click reports the card's row.
 */
#include "lookup/ui/CustomerCardList.h"

#include "common/Format.h"

#include <QAbstractListModel>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// One item per row of the row set; the delegate reads the cells through the
// card list.
class CardModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    void setRowSet(RowSet rows)
    {
        // Resetting the whole model makes the view drop its selection and query every card again.
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    const RowSet &rowSet() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_rows.rowCount();
    }

    // Cells are found by field name, so a row set that lacks a field shows that line empty.
    // cardRows().at(row) expects a valid row, and cardText checks this first. A line with a
    // pattern, such as BAKIYE, goes through Format::number, while CARI_KOD goes out as plain text.
    QString text(int card, int row) const
    {
        const CustomerCardList::CardRow &r = CustomerCardList::cardRows().at(row);
        const int column = m_rows.columnIndex(r.field);
        if (column < 0 || card < 0 || card >= m_rows.rowCount())
            return {};
        const QVariant value = m_rows.value(card, column);
        return r.format.isEmpty() ? value.toString() : Format::number(value, r.format);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || role != Qt::DisplayRole)
            return {};
        // The joined "caption: value" lines form the DisplayRole text. The delegate does not read
        // them; it paints from text() directly.
        QStringList lines;
        const auto &rows = CustomerCardList::cardRows();
        for (int i = 0; i < rows.size(); ++i)
            lines << rows.at(i).caption + QStringLiteral(": ") + text(index.row(), i);
        return lines.join(u'\n');
    }

private:
    RowSet m_rows;
};

// A card: a framed box with the captions on the left and the values beside.
class CardDelegate : public QStyledItemDelegate
{
public:
    CardDelegate(const CardModel *model, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_model(model)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Each card line takes one font line plus 2 pixels, and the 12 covers the 3-pixel inset
        // above and below plus the gap before the first line. Example: with a 14-pixel font, 16 *
        // 5 + 12 = 92 pixels.
        const int line = option.fontMetrics.height() + 2;
        return {option.rect.width(), line * int(CustomerCardList::cardRows().size()) + 12};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // save() and restore() keep this item's pen changes from carrying over to other items
        // painted with the same painter.
        painter->save();
        const QRect card = option.rect.adjusted(3, 3, -3, -3);
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &pal = option.palette;
        painter->fillRect(card, selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
        painter->setPen(pal.color(QPalette::Mid));
        painter->drawRect(card.adjusted(0, 0, -1, -1));
        const int line = option.fontMetrics.height() + 2;
        // The caption column fits the longest caption, "Vadesi Geçmiş", plus 8 pixels, but is
        // never wider than half the card.
        const int captionWidth = qMin(card.width() / 2, option.fontMetrics.horizontalAdvance(QStringLiteral("Vadesi Geçmiş")) + 8);
        const auto &rows = CustomerCardList::cardRows();
        for (int i = 0; i < rows.size(); ++i) {
            const QRect captionRect(card.left() + 4, card.top() + 3 + i * line, captionWidth, line);
            // The value column starts 4 pixels right of the caption and ends a few pixels inside
            // the card's right edge. Longer values are cut with an ellipsis.
            const QRect valueRect(captionRect.right() + 4, captionRect.top(), card.right() - captionRect.right() - 8, line);
            painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::PlaceholderText));
            painter->drawText(captionRect, int(Qt::AlignLeft | Qt::AlignVCenter), rows.at(i).caption);
            painter->setPen(selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
            const QString value = option.fontMetrics.elidedText(m_model->text(index.row(), i), Qt::ElideRight,
                                                                valueRect.width());
            painter->drawText(valueRect, int(Qt::AlignLeft | Qt::AlignVCenter), value);
        }
        painter->restore();
    }

private:
    const CardModel *m_model;
};

} // namespace

const QList<CustomerCardList::CardRow> &CustomerCardList::cardRows()
{
    // Sets the order of the card lines, with each line's caption, source field and number pattern.
    // The delegate's height and caption width both depend on this list.
    static const QList<CardRow> rows = {
        {QStringLiteral("Cari Kod"), QStringLiteral("CARI_KOD"), QString()},
        {QStringLiteral("Cari İsim"), QStringLiteral("CARI_ISIM"), QString()},
        {QStringLiteral("Koşul Kodu"), QStringLiteral("Kosul_Kodu"), QString()},
        {QStringLiteral("Bakiye"), QStringLiteral("BAKIYE"), QStringLiteral(",0.00;-,0.00")},
        {QStringLiteral("Vadesi Geçmiş"), QStringLiteral("GECIKME"), QStringLiteral(",0.00;-,0.00")},
    };
    return rows;
}

CustomerCardList::CustomerCardList(QWidget *parent)
    : QListView(parent)
    , m_model(new CardModel(this))
{
    setModel(m_model);
    // The delegate keeps a plain pointer to the model; both are children of this view.
    setItemDelegate(new CardDelegate(static_cast<CardModel *>(m_model), this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Uniform sizes suit the delegate, because its height depends only on the font and the fixed
    // number of lines.
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit cardDoubleClicked(index.row());
    });
}

CustomerCardList::~CustomerCardList() = default;

void CustomerCardList::setRowSet(RowSet rows)
{
    static_cast<CardModel *>(m_model)->setRowSet(std::move(rows));
}

const RowSet &CustomerCardList::rowSet() const
{
    return static_cast<const CardModel *>(m_model)->rowSet();
}

int CustomerCardList::cardCount() const
{
    return rowSet().rowCount();
}

QString CustomerCardList::cardText(int card, int row) const
{
    // The row index is checked here because CardModel::text reads cardRows() with at().
    if (row < 0 || row >= cardRows().size())
        return {};
    return static_cast<const CardModel *>(m_model)->text(card, row);
}

QString CustomerCardList::codeAt(int card) const
{
    const RowSet &rows = rowSet();
    // Reads CARI_KOD straight from the row set, so the code comes back unformatted and does not
    // depend on the card lines.
    const int column = rows.columnIndex(QStringLiteral("CARI_KOD"));
    if (column < 0 || card < 0 || card >= rows.rowCount())
        return {};
    return rows.value(card, column).toString();
}
