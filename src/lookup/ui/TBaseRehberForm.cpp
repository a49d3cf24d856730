/*
 * Builds the lookup dialog and runs its search-and-choose cycle. The constructor lays out the
 * filter panel, the grid and the buttons, and each TextEditCreate call then adds one filter box
 * and one grid column in step. search() turns the boxes' texts into a RehberQuery, hands it to the
 * searcher and shows the returned rows. choose() reads the kind's return field from the current
 * row and accepts. The export handler is one process-wide slot shared by every form, and the event
 * filter moves the default button between "Bul" and the grid.
 */
#include "lookup/ui/TBaseRehberForm.h"

#include "common/ui/DataGrid.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A function-local static, so all forms share one handler and it exists before the first form is
// built.
std::function<void(const GridExportData &)> &exportHandler()
{
    static std::function<void(const GridExportData &)> handler;
    return handler;
}

} // namespace

void TBaseRehberForm::setExportHandler(std::function<void(const GridExportData &)> handler)
{
    exportHandler() = std::move(handler);
}

TBaseRehberForm::TBaseRehberForm(TRehberListType kind, Searcher searcher, QWidget *parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_searcher(std::move(searcher))
{
    setObjectName(QStringLiteral("TBaseRehberForm"));
    setWindowTitle(rehberKind(kind).caption);
    resize(DesignWidth, DesignHeight);
    if (parent) {
        // Takes only the window colour of the opener's top-level window, so the dialog matches it
        // even when the parent is a child widget.
        QPalette colours = palette();
        colours.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(colours);
    }

    pnlFilters = new QWidget(this);
    pnlFilters->setObjectName(QStringLiteral("pnlFilters"));
    pnlFilters->setFixedWidth(PanelWidth);

    btnSearch = new QPushButton(QStringLiteral("Bul"), pnlFilters);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setGeometry(2, 6, 173, 28);
    // "Bul" starts as the default button so that Enter in a filter box searches; the event filter
    // clears this while the grid has the focus.
    btnSearch->setDefault(true);

    grdRehber = new DataGrid(this);
    grdRehber->setObjectName(QStringLiteral("grdRehber"));
    // The lambda reads the shared handler at the moment of export, so a handler set after this
    // form was built still applies; with none set the export does nothing.
    grdRehber->setExportHandler([](const GridExportData &data) {
        if (exportHandler())
            exportHandler()(data);
    });
    grdRehber->installEventFilter(this);

    btnOk = new QPushButton(QStringLiteral("Tamam"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("İptal"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *pnlButtons = new QWidget(this);
    pnlButtons->setObjectName(QStringLiteral("pnlButtons"));
    auto *buttons = new QHBoxLayout(pnlButtons);
    buttons->setContentsMargins(6, 6, 6, 6);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(grdRehber, 1);
    right->addWidget(pnlButtons);

    auto *main = new QHBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(pnlFilters);
    main->addLayout(right, 1);

    connect(btnSearch, &QPushButton::clicked, this, &TBaseRehberForm::search);
    connect(btnOk, &QPushButton::clicked, this, &TBaseRehberForm::choose);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        // Clears any value so that returnValue() is empty after cancelling.
        m_returnValue.clear();
        reject();
    });
    connect(grdRehber, &DataGrid::rowDoubleClicked, this, [this](int row, int) {
        // The double-clicked row is made current first because choose() reads the current row.
        grdRehber->setCurrentRow(row);
        choose();
    });
    connect(grdRehber, &DataGrid::rowEntered, this, [this](int) { choose(); });
}

TBaseRehberForm::~TBaseRehberForm() = default;

void TBaseRehberForm::TextEditCreate(const QString &field, const QString &caption, int width, const QString &format)
{
    // Each call takes the next slot, and the slot number places the label and box 44 pixels below
    // the previous pair.
    const int n = m_pos++;

    auto *label = new QLabel(QStringLiteral("  ") + caption, pnlFilters);
    label->setObjectName(QStringLiteral("Label") + field);
    label->setGeometry(1, n * 44 + 40, 175, 22);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    QPalette look = label->palette();
    look.setColor(QPalette::Window, QColor(128, 128, 128));
    look.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(look);
    label->show();

    auto *box = new QLineEdit(pnlFilters);
    box->setObjectName(field);
    box->setGeometry(2, n * 44 + 58, 173, 25);
    box->show();
    m_boxes.append(box);

    // Grows the panel to fit the last box plus a 6-pixel margin: for n = 2 the box sits at y 146
    // with height 25, giving a minimum height of 177.
    pnlFilters->setMinimumHeight(n * 44 + 58 + 25 + 6);

    // Copies the grid's columns, appends one and sets them back, so the columns keep the order of
    // the calls.
    QList<GridColumn> columns = grdRehber->columns();
    GridColumn column;
    column.name = QStringLiteral("grdRehberView") + field;
    column.field = field;
    column.caption = caption;
    column.width = width;
    column.format = format;
    columns.append(column);
    grdRehber->setColumns(columns);
}

QString TBaseRehberForm::returnField() const
{
    return rehberKind(m_kind).returnField;
}

QLineEdit *TBaseRehberForm::filterBox(const QString &field) const
{
    // Searches linearly on the object name, which TextEditCreate sets to the field; it returns the
    // first match or null.
    for (QLineEdit *box : m_boxes) {
        if (box->objectName() == field)
            return box;
    }
    return nullptr;
}

void TBaseRehberForm::search()
{
    RehberQuery query;
    query.type = m_kind;
    query.kisit = m_kisit;
    // Adds one filter per box in creation order, named by its field, empty texts included.
    for (const QLineEdit *box : std::as_const(m_boxes))
        query.filters.append({box->objectName(), box->text()});
    // Without a searcher the grid is emptied; if the searcher throws, setRowSet is not reached and
    // the grid keeps its rows.
    RowSet rows = m_searcher ? m_searcher(query) : RowSet();
    grdRehber->setRowSet(std::move(rows));
    grdRehber->setFocus(Qt::OtherFocusReason);
    // Selects the first row so that Enter in the grid chooses it at once.
    if (grdRehber->rowSet().rowCount() > 0)
        grdRehber->setCurrentRow(0);
}

void TBaseRehberForm::choose()
{
    const RowSet &rows = grdRehber->rowSet();
    const int row = grdRehber->currentRow();
    // With no rows or a current row out of range nothing is chosen and the dialog stays open.
    if (rows.rowCount() == 0 || row < 0 || row >= rows.rowCount())
        return;
    const int column = rows.columnIndex(returnField());
    // A return field missing from the result columns also leaves the dialog open with no value.
    if (column < 0)
        return;
    m_returnValue = rows.value(row, column).toString();
    accept();
}

void TBaseRehberForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Placement and the initial focus happen on the first show only, so hiding and showing again
    // keeps the position.
    if (m_placed)
        return;
    m_placed = true;
    // Centred on the main window (the opener's window) when it is on the
    // screen, else on the screen (the start of the run chooses the customer
    // before the main window appears).
    QRect area;
    if (parentWidget() && parentWidget()->window()->isVisible())
        area = parentWidget()->window()->frameGeometry();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) {
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
    // An unset or unknown focus name finds no box, which leaves Qt's default focus.
    if (QLineEdit *box = filterBox(m_focusControlName))
        box->setFocus(Qt::OtherFocusReason);
}

bool TBaseRehberForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdRehber) {
        // While the grid has the focus, Enter belongs to the grid, not to "Bul".
        if (event->type() == QEvent::FocusIn)
            btnSearch->setDefault(false);
        else if (event->type() == QEvent::FocusOut)
            btnSearch->setDefault(true);
    }
    // Passes every event on; the filter only watches and never consumes.
    return QDialog::eventFilter(watched, event);
}
