/*
 * DataGrid is a table view that shows a RowSet through a GridModel. The model's source is either
 * the grid's own RowSetModel or one set from outside, and the model's GridColumn list drives
 * widths, visibility, captions and footer totals. A GridFooter child sits in a bottom viewport
 * margin that updateGeometries reserves; resizing, scrolling and model changes repaint it. A
 * context menu offers export through a per-grid handler, or else a default shared by all grids. A
 * master grid can feed a detail grid: whenever its current row changes or its model resets, it
 * filters its detail rows by the key columns and hands the result over.
 */
#include "common/ui/DataGrid.h"

#include "common/ui/GridDelegate.h"
#include "common/ui/GridModel.h"
#include "data/RowSetModel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>

namespace {

// The Text editor, like any value not listed, exports as plain text.
GridExportColumn::Kind exportKind(GridColumn::Editor editor)
{
    switch (editor) {
    case GridColumn::Editor::CheckBox:
        return GridExportColumn::Kind::CheckBox;
    case GridColumn::Editor::Picture:
        return GridExportColumn::Kind::Picture;
    case GridColumn::Editor::Icon:
        return GridExportColumn::Kind::Icon;
    case GridColumn::Editor::Text:
        break;
    }
    return GridExportColumn::Kind::Text;
}

// A function-local static holds one default handler shared by every grid. It starts empty, so the
// export action stays hidden until a handler is set.
std::function<void(const GridExportData &)> &defaultExportHandler()
{
    static std::function<void(const GridExportData &)> handler;
    return handler;
}

GridExportColumn::Footer exportFooter(GridColumn::FooterKind footer)
{
    switch (footer) {
    case GridColumn::FooterKind::Sum:
        return GridExportColumn::Footer::Sum;
    case GridColumn::FooterKind::Average:
        return GridExportColumn::Footer::Average;
    case GridColumn::FooterKind::Count:
        return GridExportColumn::Footer::Count;
    case GridColumn::FooterKind::None:
        break;
    }
    return GridExportColumn::Footer::None;
}

// The footer line: each footer value under its column, following the
// columns' widths and the horizontal scrolling.
class GridFooter : public QWidget
{
public:
    // Parenting to the grid makes the grid own the footer. Its place comes from
    // DataGrid::updateGeometries, not from a layout.
    explicit GridFooter(DataGrid *grid)
        : QWidget(grid)
        , m_grid(grid)
    {
        setObjectName(QStringLiteral("gridFooter"));
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Button);
    }

    // The width is 0 because the grid sets it. The height is one text line plus 8 pixels.
    QSize sizeHint() const override { return {0, fontMetrics().height() + 8}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, width(), 0);
        painter.setPen(palette().color(QPalette::ButtonText));
        const QHeaderView *header = m_grid->horizontalHeader();
        const GridModel *model = m_grid->gridModel();
        // Totals of a result that is still loading wait for its last rows.
        if (model->isLoading())
            return;
        for (int column = 0; column < model->columnCount(); ++column) {
            const GridColumn &c = model->columns().at(column);
            if (c.footer == GridColumn::FooterKind::None || header->isSectionHidden(column))
                continue;
            // sectionViewportPosition follows the horizontal scrolling, so x is negative for
            // columns scrolled to the left. Columns lying wholly outside 0 ... width are skipped.
            const int x = header->sectionViewportPosition(column);
            const int w = header->sectionSize(column);
            if (x + w < 0 || x > width())
                continue;
            // The footer takes the column's horizontal alignment; a column without one is
            // right-aligned.
            Qt::Alignment alignment = c.alignment & Qt::AlignHorizontal_Mask;
            if (!alignment)
                alignment = Qt::AlignRight;
            // The cell is inset by 3 pixels on each side, so a 100-pixel column gets 94 pixels and
            // longer text is elided to fit.
            const QRect cell(x + 3, 1, w - 6, height() - 1);
            const QString text = fontMetrics().elidedText(model->footerText(column), Qt::ElideRight, cell.width());
            painter.drawText(cell, int(alignment | Qt::AlignVCenter), text);
        }
    }

private:
    DataGrid *m_grid;
};

} // namespace

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
    , m_ownRows(new RowSetModel(this))
    , m_model(new GridModel(this))
    , m_delegate(new GridDelegate(this))
    , m_menu(new QMenu(this))
    , m_exportAction(new QAction(QStringLiteral("Excel'e Aktar"), this))
    , m_footer(new GridFooter(this))
{
    // The grid's own rows are the fallback source. setModel must come before the selectionModel()
    // connection further down, because setModel creates that selection model.
    m_model->setSourceModel(m_ownRows);
    setModel(m_model);
    setItemDelegate(m_delegate);

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Rows get a fixed height of one text line plus 6 pixels.
    setFixedRowHeight(fontMetrics().height() + 6);

    m_exportAction->setObjectName(QStringLiteral("exportToExcel"));
    // At construction the action is visible only if a default handler already exists.
    // setExportHandler decides this again later.
    m_exportAction->setVisible(bool(defaultExportHandler()));
    m_menu->addAction(m_exportAction);
    // The grid's own handler takes precedence over the shared default.
    connect(m_exportAction, &QAction::triggered, this, [this] {
        if (m_exportHandler)
            m_exportHandler(exportData());
        else if (defaultExportHandler())
            defaultExportHandler()(exportData());
    });

    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit rowDoubleClicked(index.row(), index.column()); });
    // A width changed by dragging is written back into the column definition, so a column hidden
    // and shown again returns to it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        m_model->setColumnWidth(column, size);
        m_footer->update();
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &QAbstractItemModel::modelReset, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &QAbstractItemModel::rowsInserted, m_footer, qOverload<>(&QWidget::update));
    connect(m_model, &QAbstractItemModel::layoutChanged, m_footer, qOverload<>(&QWidget::update));
    // New rows come in their own order: no column is marked as sorted.
    QHeaderView *header = horizontalHeader();
    // Sorting a reset result would be misleading, so the indicator is cleared, but only where one
    // is shown.
    connect(m_model, &QAbstractItemModel::modelReset, header, [header] {
        if (header->isSortIndicatorShown())
            header->setSortIndicator(-1, Qt::AscendingOrder);
    });
    m_footer->hide();

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showDetail(); });
    // After a reset, a master selects its first row so that the detail shows matching rows; an
    // empty master empties the detail.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_detail)
            return;
        if (m_model->rowCount() > 0)
            setCurrentRow(0);
        showDetail();
    });
    // A layout change such as sorting can put another row under the current index, so the detail
    // is filtered again.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { showDetail(); });
}

DataGrid::~DataGrid()
{
    // The models' last signals while the children go must reach no detail
    // grid any more.
    m_detail = nullptr;
}

// The whole column list is replaced. applyColumns pushes widths and visibility into the view, and
// caption fitting may then widen columns.
void DataGrid::setColumns(QList<GridColumn> columns)
{
    m_model->setColumns(std::move(columns));
    applyColumns();
    if (m_fitCaptions)
        fitColumnsToCaptions();
}

void DataGrid::addDataColumn(const QString &caption, const QString &field, int width, GridColumn::Editor editor,
                             const QString &format)
{
    QList<GridColumn> list = columns();
    // The name equals the field, so columnIndex(field) finds the new column.
    list << GridColumn{.name = field, .field = field, .caption = caption, .width = width, .format = format,
                       .editor = editor, .headerAlignment = Qt::AlignCenter};
    setColumns(std::move(list));
}

// Kind codes: 1 is sum, 3 average, 4 count; any other code, 2 included, returns false. Only the
// first column whose field matches without regard to case is changed, and false comes back when
// none matches.
bool DataGrid::addFooterTotal(const QString &field, const QString &label, int kind, const QString &format)
{
    GridColumn::FooterKind footer;
    switch (kind) {
    case 1:
        footer = GridColumn::FooterKind::Sum;
        break;
    case 3:
        footer = GridColumn::FooterKind::Average;
        break;
    case 4:
        footer = GridColumn::FooterKind::Count;
        break;
    default:
        return false;
    }
    QList<GridColumn> list = columns();
    for (GridColumn &c : list) {
        if (c.field.compare(field, Qt::CaseInsensitive) == 0) {
            c.footer = footer;
            c.footerLabel = label;
            c.footerFormat = format;
            setColumns(std::move(list));
            return true;
        }
    }
    return false;
}

void DataGrid::keepCaptionsReadable()
{
    m_fitCaptions = true;
    fitColumnsToCaptions();
    // UniqueConnection keeps repeated calls from connecting the slot twice.
    connect(m_model, &QAbstractItemModel::headerDataChanged, this, &DataGrid::fitColumnsToCaptions,
            Qt::UniqueConnection);
}

// Each caption is measured with the header's style as a lone header section. A column narrower
// than that measure is widened through restoreColumnWidths, so the model and the view both take
// the width: a caption needing 120 pixels in an 80-pixel column gives "name=120". Columns are
// never narrowed.
void DataGrid::fitColumnsToCaptions()
{
    QHeaderView *header = horizontalHeader();
    QStringList widths;
    const QList<GridColumn> &list = columns();
    for (int i = 0; i < list.size(); ++i) {
        const GridColumn &c = list.at(i);
        if (c.caption.isEmpty())
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = i;
        option.text = c.caption;
        option.textAlignment = header->defaultAlignment();
        const int needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
        if (c.width < needed)
            widths << c.name + u'=' + QString::number(needed);
    }
    if (!widths.isEmpty())
        restoreColumnWidths(widths.join(u';').toUtf8());
}

void DataGrid::applyColumns()
{
    const QList<GridColumn> &columns = m_model->columns();
    const int standard = horizontalHeader()->defaultSectionSize();
    for (int i = 0; i < columns.size(); ++i) {
        const GridColumn &c = columns.at(i);
        // The section is shown before its width is set and hidden again afterwards, so a hidden
        // column still receives its width.
        setColumnHidden(i, false);
        // A width of 0 or less takes the header's default section size.
        setColumnWidth(i, c.width > 0 ? c.width : standard);
        setColumnHidden(i, !c.visible);
    }
    updateFooter();
}

const QList<GridColumn> &DataGrid::columns() const
{
    return m_model->columns();
}

int DataGrid::columnIndex(const QString &name) const
{
    return m_model->columnIndex(name);
}

void DataGrid::setColumnVisible(const QString &name, bool visible)
{
    const int column = columnIndex(name);
    // Unknown names are ignored.
    if (column < 0)
        return;
    m_model->setColumnVisible(column, visible);
    setColumnHidden(column, !visible);
    // A column shown again takes the width kept in its definition. Its view width reads 0 while it
    // is hidden.
    const int width = m_model->columns().at(column).width;
    if (visible && width > 0)
        setColumnWidth(column, width);
    m_footer->update();
}

bool DataGrid::isColumnVisible(const QString &name) const
{
    const int column = columnIndex(name);
    return column >= 0 && !isColumnHidden(column);
}

void DataGrid::setColumnCaption(const QString &name, const QString &caption)
{
    m_model->setColumnCaption(columnIndex(name), caption);
}

void DataGrid::setRowSet(RowSet rows)
{
    // Handing over rows detaches any outside model, so the grid shows its own rows again.
    if (m_model->rowSetModel() != m_ownRows)
        setRowSetModel(nullptr);
    m_ownRows->setRowSet(std::move(rows));
}

void DataGrid::setRows(RowSet first, std::unique_ptr<RowFeed> rest)
{
    if (m_model->rowSetModel() != m_ownRows)
        setRowSetModel(nullptr);
    // The first rows show at once; the RowFeed supplies the rest later, and isLoading stays true
    // until it is used up.
    m_ownRows->setRows(std::move(first), std::move(rest));
}

const RowSet &DataGrid::rowSet() const
{
    return m_model->rowSet();
}

bool DataGrid::isLoading() const
{
    return m_model->isLoading();
}

void DataGrid::loadAll()
{
    if (RowSetModel *rows = m_model->rowSetModel())
        rows->loadAll();
}

void DataGrid::setSortable(bool on)
{
    // Nothing is done when the state is already the requested one.
    if (on == isSortingEnabled())
        return;
    // Enabling sorts by the indicator's column at once: there is none yet.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(on);
    horizontalHeader()->setSortIndicatorShown(on);
}

void DataGrid::setRowSetModel(RowSetModel *model)
{
    // Null returns the grid to its own rows.
    m_model->setSourceModel(model ? model : m_ownRows);
}

RowSetModel *DataGrid::rowSetModel() const
{
    return m_model->rowSetModel();
}

void DataGrid::setGridStyle(const GridStyle &style)
{
    m_model->setGridStyle(style);
    m_delegate->setFocusColor(style.focusColor);
    QPalette colours = palette();
    // Setting both the Active and Inactive groups keeps the selection colours when the grid loses
    // focus. An invalid colour leaves the palette entry as it is.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (style.selectionColor.isValid())
            colours.setColor(group, QPalette::Highlight, style.selectionColor);
        if (style.selectionTextColor.isValid())
            colours.setColor(group, QPalette::HighlightedText, style.selectionTextColor);
    }
    setPalette(colours);
    viewport()->update();
}

const GridStyle &DataGrid::gridStyle() const
{
    return m_model->gridStyle();
}

void DataGrid::setRowStyleRule(std::function<CellStyle(const RowSet &, int)> rule)
{
    m_model->setRowStyleRule(std::move(rule));
}

void DataGrid::refreshStyles()
{
    m_model->refreshStyles();
}

void DataGrid::setFixedRowHeight(int height)
{
    QHeaderView *rows = verticalHeader();
    // Lowering the minimum lets a height below the style's minimum take effect. The Fixed mode
    // stops users from resizing rows.
    rows->setMinimumSectionSize(qMin(height, rows->minimumSectionSize()));
    rows->setDefaultSectionSize(height);
    rows->setSectionResizeMode(QHeaderView::Fixed);
}

int DataGrid::fixedRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void DataGrid::setHeaderHeight(int height)
{
    horizontalHeader()->setFixedHeight(height);
    // Changing the header height moves the viewport, so the footer is placed again.
    updateGeometries();
}

QByteArray DataGrid::saveColumnWidths() const
{
    QStringList parts;
    const QList<GridColumn> &columns = m_model->columns();
    for (int i = 0; i < columns.size(); ++i) {
        // A hidden column reports width 0, so its kept definition width is saved instead. Zero
        // widths and nameless columns are left out, which gives for example "code=80;title=200".
        const int width = isColumnHidden(i) ? columns.at(i).width : columnWidth(i);
        if (width > 0 && !columns.at(i).name.isEmpty())
            parts << columns.at(i).name + u'=' + QString::number(width);
    }
    return parts.join(u';').toUtf8();
}

bool DataGrid::restoreColumnWidths(const QByteArray &state)
{
    bool any = false;
    const QStringList parts = QString::fromUtf8(state).split(u';', Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // The split is at the last '=', so a column name may contain '='. Entries with no name, a
        // width that is not a number, or a width of 0 or less are skipped.
        const qsizetype at = part.lastIndexOf(u'=');
        if (at <= 0)
            continue;
        bool ok = false;
        const int width = part.mid(at + 1).trimmed().toInt(&ok);
        if (!ok || width <= 0)
            continue;
        // This is set before the name lookup, so the result is true for a well-formed entry even
        // when no column has that name.
        any = true;
        const int column = columnIndex(part.left(at).trimmed());
        if (column < 0)
            continue;
        // The width is kept in the model as well as in the view, so it survives hiding and export.
        m_model->setColumnWidth(column, width);
        setColumnWidth(column, width);
    }
    return any;
}

void DataGrid::saveColumnWidths(QSettings &settings, const QString &key) const
{
    settings.setValue(key, QString::fromUtf8(saveColumnWidths()));
}

bool DataGrid::restoreColumnWidths(const QSettings &settings, const QString &key)
{
    const QVariant state = settings.value(key);
    // A missing key returns false.
    return state.isValid() && restoreColumnWidths(state.toString().toUtf8());
}

std::optional<Money> DataGrid::footerValue(const QString &name) const
{
    return m_model->footerValue(columnIndex(name));
}

QString DataGrid::footerText(const QString &name) const
{
    return m_model->footerText(columnIndex(name));
}

QWidget *DataGrid::footer() const
{
    return m_footer;
}

void DataGrid::setExportHandler(std::function<void(const GridExportData &)> handler)
{
    m_exportHandler = std::move(handler);
    m_exportAction->setVisible(m_exportHandler || defaultExportHandler());
}

void DataGrid::setDefaultExportHandler(std::function<void(const GridExportData &)> handler)
{
    defaultExportHandler() = std::move(handler);
}

GridExportData DataGrid::exportData() const
{
    // The export holds every row, also of a result that is still loading.
    if (RowSetModel *rows = m_model->rowSetModel())
        rows->loadAll();
    GridExportData data;
    const QList<GridColumn> &columns = m_model->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const GridColumn &c = columns.at(i);
        GridExportColumn e;
        e.name = c.name;
        e.caption = c.caption;
        // The field is left empty when the row set has no such column.
        e.field = m_model->rowSet().hasColumn(c.field) ? c.field : QString();
        e.format = c.format;
        e.alignment = c.alignment;
        // Hidden columns export their kept width, as in saveColumnWidths.
        e.width = isColumnHidden(i) ? c.width : columnWidth(i);
        e.visible = !isColumnHidden(i);
        e.kind = exportKind(c.editor);
        e.footer = exportFooter(c.footer);
        e.footerFormat = c.footerFormat;
        e.footerLabel = c.footerLabel;
        data.columns.append(e);
    }
    data.rows = m_model->rowSet();
    return data;
}

int DataGrid::currentRow() const
{
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() : -1;
}

void DataGrid::setCurrentRow(int row)
{
    // A row outside 0 ... rowCount - 1 clears the current index, so currentRow() then gives -1.
    if (row < 0 || row >= m_model->rowCount()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    // Keep the current column; without one take the first visible column.
    int column = currentIndex().isValid() ? currentIndex().column() : -1;
    for (int i = 0; column < 0 && i < m_model->columnCount(); ++i) {
        if (!isColumnHidden(i))
            column = i;
    }
    // qMax turns -1, left when every column is hidden, into column 0.
    setCurrentIndex(m_model->index(row, qMax(column, 0)));
    scrollTo(currentIndex());
}

void DataGrid::setDetailGrid(DataGrid *detail, const QString &masterKey, const QString &detailKey)
{
    m_detail = detail;
    m_masterKey = masterKey;
    m_detailKey = detailKey;
    // Linking a detail grid selects the first row when none is current. A null detail makes
    // showDetail do nothing.
    if (m_detail && currentRow() < 0 && m_model->rowCount() > 0)
        setCurrentRow(0);
    showDetail();
}

DataGrid *DataGrid::detailGrid() const
{
    return m_detail;
}

void DataGrid::setDetailRows(RowSet rows)
{
    m_detailRows = std::move(rows);
    showDetail();
}

const RowSet &DataGrid::detailRows() const
{
    return m_detailRows;
}

RowSet DataGrid::detailRowsOf(int row) const
{
    // The result always carries the detail columns, even when it is empty.
    RowSet out(m_detailRows.columns());
    const RowSet &master = m_model->rowSet();
    const int masterColumn = master.columnIndex(m_masterKey);
    const int detailColumn = m_detailRows.columnIndex(m_detailKey);
    if (row < 0 || row >= master.rowCount() || masterColumn < 0 || detailColumn < 0)
        return out;
    // Keys are compared as text, so a master value 42 matches a detail value "42". Every detail
    // row is scanned, once for each call.
    const QString key = master.value(row, masterColumn).toString();
    for (int r = 0; r < m_detailRows.rowCount(); ++r) {
        if (m_detailRows.value(r, detailColumn).toString() == key)
            out.addRow(m_detailRows.row(r));
    }
    return out;
}

void DataGrid::showDetail()
{
    if (m_detail)
        m_detail->setRowSet(detailRowsOf(currentRow()));
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter emit rowEntered and are consumed even when no row is current, so the view's
    // own key handling never sees them. An empty grid passes them on.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_model->rowCount() > 0) {
        const int row = currentRow();
        if (row >= 0)
            emit rowEntered(row);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::contextMenuEvent(QContextMenuEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // A right-click first moves the current row, so menu actions act on the row under the mouse.
    if (index.isValid())
        setCurrentIndex(index);
    bool any = false;
    for (const QAction *action : m_menu->actions())
        any = any || (action->isVisible() && !action->isSeparator());
    // The menu opens only when it has a visible action that is not a separator.
    if (any)
        m_menu->exec(event->globalPos());
    event->accept();
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    const bool shown = m_model->hasFooter();
    const int height = shown ? m_footer->sizeHint().height() : 0;
    const QMargins margins = viewportMargins();
    // The margins change only when the footer height differs, so repeated layouts do not re-lay
    // out the scroll area.
    if (margins.bottom() != height)
        setViewportMargins(margins.left(), margins.top(), margins.right(), height);
    m_footer->setVisible(shown);
    if (shown) {
        const QRect area = viewport()->geometry();
        // The footer is placed directly below the viewport, inside the reserved bottom margin.
        m_footer->setGeometry(area.left(), area.bottom() + 1, area.width(), height);
        m_footer->update();
    }
}

void DataGrid::updateFooter()
{
    // Called after the columns change, since a footer may have appeared or gone.
    updateGeometries();
    m_footer->update();
}
