/*
 * Presents a RowSetModel as the grid's declared columns: each GridColumn is bound by its field
 * name to a source column index, and every role is answered from that column's declaration and the
 * bound value. A cell's look is built in layers, the alternating row colour first, then the
 * column's fixed style, the row rule and the per-cell rule, each later layer winning. Row looks
 * and footer totals are computed on demand and cached; rebinding, inserted rows and layout changes
 * clear both caches. Source resets, inserts and sort layout changes are passed on as this model's
 * own signals, so views and persistent indexes follow the source.
 */
#include "common/ui/GridModel.h"

#include "common/Format.h"
#include "data/RowSetModel.h"

#include <QBrush>
#include <QFont>

#include <stdexcept>

namespace {

// Valid colours of the upper layer replace those below, while bold can only be added by a layer
// and never taken away.
void layOver(CellStyle &look, const CellStyle &over)
{
    if (over.background.isValid())
        look.background = over.background;
    if (over.foreground.isValid())
        look.foreground = over.foreground;
    look.bold = look.bold || over.bold;
}

// A rule that fails leaves the cell as it was.
CellStyle ask(const std::function<CellStyle(const RowSet &, int)> &rule, const RowSet &rows, int row)
{
    if (!rule)
        return {};
    // Any exception from a rule is swallowed and yields an empty look, so one failing row or cell
    // never stops painting.
    try {
        return rule(rows, row);
    } catch (...) {
        return {};
    }
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        // Money values count as numbers as well, so money columns also align right when no format
        // is given.
        return value.metaType() == QMetaType::fromType<Money>();
    }
}

Qt::Alignment alignmentOf(const GridColumn &column, const QVariant &value)
{
    Qt::Alignment alignment = column.alignment;
    // A horizontal default is chosen only when the column gives none: e.g. a Text column with
    // format ",0.00" and no alignment gets right and vertically centred.
    if (!(alignment & Qt::AlignHorizontal_Mask)) {
        if (column.editor != GridColumn::Editor::Text)
            alignment |= Qt::AlignHCenter;
        else if (Format::isNumberPattern(column.format) || isNumber(value))
            alignment |= Qt::AlignRight;
        else
            alignment |= Qt::AlignLeft;
    }
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    return alignment;
}

const RowSet &emptyRows()
{
    // Lets rowSet() always return a valid reference, even with no source model.
    static const RowSet rows;
    return rows;
}

} // namespace

GridModel::GridModel(QObject *parent)
    : QAbstractProxyModel(parent)
{
}

void GridModel::setSourceModel(QAbstractItemModel *model)
{
    beginResetModel();
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    // A model that is not a RowSetModel becomes no source at all, and the grid then shows no rows.
    m_source = qobject_cast<RowSetModel *>(model);
    QAbstractProxyModel::setSourceModel(m_source);
    if (m_source) {
        connect(m_source, &QAbstractItemModel::modelAboutToBeReset, this, &GridModel::sourceAboutToBeReset);
        connect(m_source, &QAbstractItemModel::modelReset, this, &GridModel::sourceReset);
        connect(m_source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) { beginInsertRows(QModelIndex(), first, last); });
        connect(m_source, &QAbstractItemModel::rowsInserted, this, &GridModel::sourceRowsInserted);
        connect(m_source, &QAbstractItemModel::layoutAboutToBeChanged, this, &GridModel::sourceLayoutAboutToBeChanged);
        connect(m_source, &QAbstractItemModel::layoutChanged, this, &GridModel::sourceLayoutChanged);
        // The reset lets views drop the rows of the destroyed source and rebuilds the field
        // bindings.
        connect(m_source, &QObject::destroyed, this, [this] {
            beginResetModel();
            bindFields();
            endResetModel();
        });
    }
    bindFields();
    endResetModel();
}

RowSetModel *GridModel::rowSetModel() const
{
    return m_source.data();
}

const RowSet &GridModel::rowSet() const
{
    return m_source ? m_source->rowSet() : emptyRows();
}

void GridModel::setColumns(QList<GridColumn> columns)
{
    // A reset is needed because the column count and every field binding can change together.
    beginResetModel();
    m_columns = std::move(columns);
    bindFields();
    endResetModel();
}

int GridModel::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        // The first column whose name matches wins, with case ignored.
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void GridModel::setColumnCaption(int column, const QString &caption)
{
    if (column < 0 || column >= m_columns.size())
        return;
    m_columns[column].caption = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridModel::setColumnVisible(int column, bool visible)
{
    // Visibility and width are only recorded for columns() and the export; nothing is signalled,
    // because the view itself hides and sizes sections.
    if (column >= 0 && column < m_columns.size())
        m_columns[column].visible = visible;
}

void GridModel::setColumnWidth(int column, int width)
{
    // Zero or negative widths are ignored, so a stored width is always positive.
    if (column >= 0 && column < m_columns.size() && width > 0)
        m_columns[column].width = width;
}

void GridModel::setGridStyle(const GridStyle &style)
{
    m_style = style;
    // The header is repainted because headerTextColor may have changed.
    if (!m_columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    refreshStyles();
}

void GridModel::setRowStyleRule(std::function<CellStyle(const RowSet &, int)> rule)
{
    m_rowRule = std::move(rule);
    refreshStyles();
}

void GridModel::refreshStyles()
{
    m_rowStyles.clear();
    // Only the three style roles are signalled, over the whole table; the row looks are asked
    // again when next painted.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole, Qt::FontRole});
}

CellStyle GridModel::rowStyle(int row) const
{
    if (!m_rowRule)
        return {};
    // Any change in row count throws away every kept look: e.g. growing from 100 to 150 rows asks
    // the rule again for all 150.
    if (m_rowStyles.size() != size_t(rowCount()))
        m_rowStyles.assign(size_t(rowCount()), std::nullopt);
    auto &kept = m_rowStyles[size_t(row)];
    // The row rule runs once per row until the cache is cleared.
    if (!kept)
        kept = ask(m_rowRule, rowSet(), row);
    return *kept;
}

CellStyle GridModel::cellStyle(int row, int column) const
{
    CellStyle look;
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns.size())
        return look;
    // Row index 0, the first row on screen, takes firstRowColor and row index 1 takes
    // nextRowColor.
    look.background = row % 2 == 0 ? m_style.firstRowColor : m_style.nextRowColor;
    const GridColumn &c = m_columns.at(column);
    layOver(look, c.style);
    layOver(look, rowStyle(row));
    layOver(look, ask(c.cellStyle, rowSet(), row));
    return look;
}

bool GridModel::hasFooter() const
{
    for (const GridColumn &c : m_columns) {
        if (c.footer != GridColumn::FooterKind::None)
            return true;
    }
    return false;
}

std::optional<Money> GridModel::footerValue(int column) const
{
    if (column < 0 || column >= m_columns.size())
        return std::nullopt;
    const GridColumn &c = m_columns.at(column);
    if (c.footer == GridColumn::FooterKind::None)
        return std::nullopt;
    // The rest of a loading result first: its rows clear the kept values.
    if (m_source && m_source->isLoading())
        m_source->loadAll();
    if (m_footers.size() != size_t(m_columns.size()))
        m_footers.assign(size_t(m_columns.size()), std::nullopt);
    auto &kept = m_footers[size_t(column)];
    if (kept)
        return *kept;

    const RowSet &rows = rowSet();
    const int field = m_fields.at(column);
    std::optional<Money> result;
    try {
        Money sum;
        qint64 count = 0;
        qint64 numbers = 0;
        // With an unbound column the loop does not run: Sum gives zero, Count gives zero and
        // Average gives no value.
        for (int row = 0; field >= 0 && row < rows.rowCount(); ++row) {
            const QVariant v = rows.value(row, field);
            // Null values are skipped entirely. Count counts the non-null values; Average divides
            // only by the values Money accepts: e.g. 10, null and 20 give count 2, sum 30 and
            // average 15.
            if (v.isNull())
                continue;
            ++count;
            if (c.footer == GridColumn::FooterKind::Count)
                continue;
            if (const auto amount = Money::fromVariant(v)) {
                sum += *amount;
                ++numbers;
            }
        }
        switch (c.footer) {
        case GridColumn::FooterKind::Sum:
            result = sum;
            break;
        case GridColumn::FooterKind::Average:
            if (numbers > 0)
                result = sum.dividedBy(numbers);
            break;
        case GridColumn::FooterKind::Count:
            result = Money::fromInteger(count);
            break;
        case GridColumn::FooterKind::None:
            break;
        }
    } catch (const std::overflow_error &) {
        result = std::nullopt;
    }
    kept = result;
    return result;
}

QString GridModel::footerText(int column) const
{
    const auto value = footerValue(column);
    if (!value)
        return QString();
    const GridColumn &c = m_columns.at(column);
    const QString number = Format::number(*value, c.footerFormat);
    if (c.footerLabel.isEmpty())
        return number;
    // Label and number are joined by one space; an empty formatted number leaves the label alone.
    return number.isEmpty() ? c.footerLabel : c.footerLabel + u' ' + number;
}

QModelIndex GridModel::index(int row, int column, const QModelIndex &parent) const
{
    // Rejects child indexes and anything outside the current row and column counts.
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GridModel::parent(const QModelIndex &) const
{
    return {};
}

QModelIndex GridModel::sibling(int row, int column, const QModelIndex &) const
{
    return index(row, column);
}

bool GridModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && rowCount() > 0 && columnCount() > 0;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->rowCount();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QModelIndex GridModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !m_source || proxyIndex.model() != this)
        return {};
    // Unbound columns map to no source index.
    const int field = m_fields.value(proxyIndex.column(), -1);
    return field < 0 ? QModelIndex() : m_source->index(proxyIndex.row(), field);
}

QModelIndex GridModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.model() != m_source)
        return {};
    // When two grid columns bind the same field, only the first of them maps back from the source.
    const int column = int(m_fields.indexOf(sourceIndex.column()));
    return column < 0 ? QModelIndex() : index(sourceIndex.row(), column);
}

QVariant GridModel::value(int row, int column) const
{
    const int field = m_fields.value(column, -1);
    return field < 0 ? QVariant() : rowSet().value(row, field);
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    return roleData(index, role, nullptr);
}

void GridModel::multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const
{
    // The look is computed at most once per call and shared by the background, foreground and font
    // roles.
    std::optional<CellStyle> look;
    for (QModelRoleData &roleData : roleDataSpan) {
        const int role = roleData.role();
        if (!look && index.isValid()
            && (role == Qt::BackgroundRole || role == Qt::ForegroundRole || role == Qt::FontRole))
            look = cellStyle(index.row(), index.column());
        roleData.setData(this->roleData(index, role, look ? &*look : nullptr));
    }
}

QVariant GridModel::roleData(const QModelIndex &index, int role, const CellStyle *look) const
{
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const GridColumn &c = m_columns.at(index.column());
    using Editor = GridColumn::Editor;

    switch (role) {
    case Qt::DisplayRole:
        // Only Text columns have display text; the delegate draws the other kinds itself.
        if (c.editor != Editor::Text)
            return {};
        return Format::value(value(row, index.column()), c.format);
    case Qt::EditRole:
    case RawValueRole:
        return value(row, index.column());
    case EditorRole:
        return int(c.editor);
    case Qt::DecorationRole:
        // An icon column shows only the icon; a text column with an icon
        // callback shows the icon before its text.
        if ((c.editor == Editor::Icon || c.editor == Editor::Text) && c.icon) {
            const QIcon icon = c.icon(value(row, index.column()));
            if (!icon.isNull())
                return icon;
        }
        return {};
    case Qt::CheckStateRole:
        if (c.editor != Editor::CheckBox)
            return {};
        // Format::isChecked decides what counts as checked, so the column's raw values are read as
        // Checked or Unchecked only.
        return Format::isChecked(value(row, index.column())) ? Qt::Checked : Qt::Unchecked;
    case Qt::ToolTipRole: {
        if (!c.hint)
            return {};
        const QString hint = c.hint(rowSet(), row);
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(c, value(row, index.column())));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        // Single-role calls through data() compute the full layered look for each role.
        const CellStyle style = look ? *look : cellStyle(row, index.column());
        if (role == Qt::BackgroundRole)
            return style.background.isValid() ? QVariant(QBrush(style.background)) : QVariant();
        if (role == Qt::ForegroundRole)
            return style.foreground.isValid() ? QVariant(QBrush(style.foreground)) : QVariant();
        if (!style.bold)
            return {};
        QFont font;
        font.setBold(true);
        return font;
    }
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header shows 1-based row numbers.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= m_columns.size())
        return {};
    const GridColumn &c = m_columns.at(section);
    switch (role) {
    case Qt::DisplayRole:
        return c.caption;
    case Qt::ToolTipRole:
        return c.headerHint.isEmpty() ? QVariant() : QVariant(c.headerHint);
    case Qt::TextAlignmentRole:
        // No header alignment gives no value, so the style's default alignment applies.
        return c.headerAlignment ? QVariant(int(c.headerAlignment)) : QVariant();
    case Qt::ForegroundRole:
        return m_style.headerTextColor.isValid() ? QVariant(QBrush(m_style.headerTextColor)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without ItemIsEditable every cell is read-only.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    // A column with no bound field, or a grid with no source, ignores the sort request.
    const int field = m_fields.value(column, -1);
    if (field >= 0 && m_source)
        m_source->sort(field, order);
}

bool GridModel::isLoading() const
{
    return m_source && m_source->isLoading();
}

void GridModel::sourceRowsInserted()
{
    m_rowStyles.clear();
    m_footers.clear();
    endInsertRows();
}

void GridModel::sourceLayoutAboutToBeChanged()
{
    // The layout change is announced before persistent indexes are saved, as the model contract
    // requires.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_layoutIndexes = persistentIndexList();
}

void GridModel::sourceLayoutChanged()
{
    QModelIndexList moved;
    moved.reserve(m_layoutIndexes.size());
    for (const QModelIndex &index : std::as_const(m_layoutIndexes))
        moved << createIndex(m_source ? m_source->movedRow(index.row()) : index.row(), index.column());
    changePersistentIndexList(m_layoutIndexes, moved);
    m_layoutIndexes.clear();
    m_rowStyles.clear();
    m_footers.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridModel::sourceAboutToBeReset()
{
    beginResetModel();
}

void GridModel::sourceReset()
{
    bindFields();
    endResetModel();
}

void GridModel::bindFields()
{
    m_fields.clear();
    const RowSet &rows = rowSet();
    for (const GridColumn &c : m_columns)
        m_fields.append(c.field.isEmpty() ? -1 : rows.columnIndex(c.field));
    m_rowStyles.clear();
    m_footers.clear();
}
