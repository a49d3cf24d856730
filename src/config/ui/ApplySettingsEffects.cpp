/*
 * Carries out lists of UiChange on a widget tree. The name of each change is looked up both as an
 * object name (the root included) and as a DataGrid column name, and the change is applied to
 * every match; names that nothing accepted are returned. Visibility takes one path that knows
 * tool-bar actions, menus and tab pages, and it honours a "feature missing" mark kept in dynamic
 * properties. While a control is marked, a visibility request is stored rather than carried out,
 * and it is replayed when the mark is cleared. applySettingsEffects picks the read, page and
 * client parts of a SettingsEffects by bit mask and adds timers, the window title, the status text
 * and the default inner pages.
 */
#include "config/ui/ApplySettingsEffects.h"

#include "common/ui/DataGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace {

// findChildren never returns the object it is called on, so the root is checked by hand. Searching
// QObject lets actions, menus and timers match as well as widgets.
QList<QObject *> objectsNamed(QWidget *root, const QString &name)
{
    QList<QObject *> found;
    if (root->objectName() == name)
        found << root;
    found << root->findChildren<QObject *>(name);
    return found;
}

struct GridColumnRef
{
    DataGrid *grid;
    int column;
};

// The root itself may be a grid; it is put first in the list. A negative columnIndex means that
// grid has no such column.
QList<GridColumnRef> columnsNamed(QWidget *root, const QString &name)
{
    QList<DataGrid *> grids = root->findChildren<DataGrid *>();
    if (auto *self = qobject_cast<DataGrid *>(root))
        grids.prepend(self);
    QList<GridColumnRef> found;
    for (DataGrid *grid : grids) {
        const int column = grid->columnIndex(name);
        if (column >= 0)
            found << GridColumnRef{grid, column};
    }
    return found;
}

// The action behind a tool button of a tool bar, if it is one.
QAction *toolBarAction(QWidget *widget)
{
    // Changing the button's action rather than the button itself leaves the tool bar to lay out
    // the result.
    auto *bar = qobject_cast<QToolBar *>(widget->parentWidget());
    if (!bar)
        return nullptr;
    for (QAction *action : bar->actions()) {
        if (bar->widgetForAction(action) == widget)
            return action;
    }
    return nullptr;
}

// The tab widget holding the widget as a page, and its index there.
QTabWidget *tabOf(QWidget *widget, int *index)
{
    // A QTabWidget holds its pages in an inner QStackedWidget, so the page's grandparent is the
    // tab widget. A widget that is not among its tabs gives index -1 and null.
    auto *stack = qobject_cast<QStackedWidget *>(widget->parentWidget());
    auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return nullptr;
    *index = tabs->indexOf(widget);
    return *index >= 0 ? tabs : nullptr;
}

// Dynamic property names: kMissing marks a control as missing, and kWanted holds the visibility
// asked for while it is marked.
constexpr char kMissing[] = "featureMissing";
constexpr char kWanted[] = "featureWantedVisible";

void setVisible(QObject *object, bool shown);

// While the control is marked missing, only the wanted visibility is recorded; setFeatureMissing
// applies it later.
void setShown(QObject *object, bool shown)
{
    if (featureMissing(object)) {
        object->setProperty(kWanted, shown);
        return;
    }
    setVisible(object, shown);
}

// The order matters: a tool button is reached through its action and a tab page through its tab,
// and a plain widget is set directly only if it is not a top-level window, because showing one
// would open it. Objects of any other kind are left as they are.
void setVisible(QObject *object, bool shown)
{
    if (auto *action = qobject_cast<QAction *>(object)) {
        action->setVisible(shown);
    } else if (auto *menu = qobject_cast<QMenu *>(object)) {
        menu->menuAction()->setVisible(shown);
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        int index = -1;
        if (QAction *action = toolBarAction(widget))
            action->setVisible(shown);
        else if (QTabWidget *tabs = tabOf(widget, &index))
            tabs->setTabVisible(index, shown);
        else if (!widget->isWindow()) // never opens a window of its own
            widget->setVisible(shown);
    }
}

// Follows the same order as setVisible. isHidden reports the widget's own flag, so a child of a
// window that is not yet shown still reads as shown. Objects of other kinds give no value.
std::optional<bool> visibilityOf(QObject *object)
{
    if (auto *action = qobject_cast<QAction *>(object))
        return action->isVisible();
    if (auto *menu = qobject_cast<QMenu *>(object))
        return menu->menuAction()->isVisible();
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        int index = -1;
        if (QAction *action = toolBarAction(widget))
            return action->isVisible();
        if (QTabWidget *tabs = tabOf(widget, &index))
            return tabs->isTabVisible(index);
        return !widget->isHidden();
    }
    return std::nullopt;
}

// The first object whose visibility is known decides; only when none is known does the first
// matching grid column decide.
std::optional<bool> visibilityOf(QWidget *root, const QString &name)
{
    for (QObject *object : objectsNamed(root, name)) {
        if (const auto shown = visibilityOf(object))
            return shown;
    }
    for (const GridColumnRef &ref : columnsNamed(root, name))
        return !ref.grid->isColumnHidden(ref.column);
    return std::nullopt;
}

// The visibility a SameVisibilityAs change copies: of the name below the
// root, else anywhere in the root's window.
std::optional<bool> referenceVisibility(QWidget *root, const QString &name)
{
    // Falls back to the whole window when the name is not found below the root, for example when
    // the root is a single page.
    auto shown = visibilityOf(root, name);
    if (!shown && root->window() != root)
        shown = visibilityOf(root->window(), name);
    return shown;
}

// Tool buttons are also QAbstractButtons, so the tool-bar check has to come first; otherwise the
// button text would drift from its action's text. A widget of no listed kind gets the text as its
// window title.
void setCaption(QObject *object, const QString &text)
{
    if (auto *action = qobject_cast<QAction *>(object)) {
        action->setText(text);
    } else if (auto *menu = qobject_cast<QMenu *>(object)) {
        menu->setTitle(text);
    } else if (auto *widget = qobject_cast<QWidget *>(object)) {
        int index = -1;
        if (QAction *action = toolBarAction(widget))
            action->setText(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(widget))
            label->setText(text);
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            box->setTitle(text);
        else if (QTabWidget *tabs = tabOf(widget, &index))
            tabs->setTabText(index, text);
        else
            widget->setWindowTitle(text);
    }
}

// Applies one change to one object; false when the object is of a kind the
// change does not apply to.
bool applyToObject(QWidget *root, QObject *object, const UiChange &change)
{
    // Visible, SameVisibilityAs, Enabled, Caption and Property count as applied for any object
    // kind, so their names are reported missing only when nothing at all carries the name.
    auto *widget = qobject_cast<QWidget *>(object);
    switch (change.kind) {
    case UiChange::Kind::Visible:
        setShown(object, change.flag);
        return true;
    case UiChange::Kind::SameVisibilityAs: {
        const auto shown = referenceVisibility(root, change.text);
        // When the reference name is found nowhere, nothing changes, yet the change still counts
        // as applied.
        if (shown)
            setShown(object, *shown);
        return true;
    }
    case UiChange::Kind::Enabled:
        if (auto *action = qobject_cast<QAction *>(object))
            action->setEnabled(change.flag);
        else if (widget)
            widget->setEnabled(change.flag);
        return true;
    case UiChange::Kind::Caption:
        setCaption(object, change.text);
        return true;
    case UiChange::Kind::Width:
        if (!widget)
            return false;
        // setFixedWidth pins both the minimum and the maximum width.
        widget->setFixedWidth(change.number);
        return true;
    case UiChange::Kind::Background: {
        if (!widget)
            return false;
        // Without setAutoFillBackground, a child widget does not paint the Window colour of its
        // palette.
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Window, change.value.value<QColor>());
        widget->setPalette(colours);
        widget->setAutoFillBackground(true);
        return true;
    }
    case UiChange::Kind::Date:
        if (auto *edit = qobject_cast<QDateTimeEdit *>(object)) {
            edit->setDate(change.value.toDate());
            return true;
        }
        return false;
    case UiChange::Kind::Picture:
        if (auto *label = qobject_cast<QLabel *>(object)) {
            QPixmap picture;
            // Bytes that do not decode leave the old pixmap in place, and the change still counts
            // as applied.
            if (picture.loadFromData(change.value.toByteArray()))
                label->setPixmap(picture);
            return true;
        }
        return false;
    case UiChange::Kind::Property:
        // A name the class does not declare becomes a dynamic property on the object.
        object->setProperty(change.text.toUtf8().constData(), change.value);
        return true;
    case UiChange::Kind::Field:
        return false; // only grid columns have a field
    }
    return false;
}

bool applyToColumn(QWidget *root, const GridColumnRef &ref, const UiChange &change)
{
    DataGrid *grid = ref.grid;
    // The name-based grid setters are given the name exactly as the grid stores it for that index.
    const QString name = grid->columns().at(ref.column).name;
    switch (change.kind) {
    case UiChange::Kind::Visible:
        grid->setColumnVisible(name, change.flag);
        return true;
    case UiChange::Kind::SameVisibilityAs: {
        const auto shown = referenceVisibility(root, change.text);
        if (shown)
            grid->setColumnVisible(name, *shown);
        return true;
    }
    case UiChange::Kind::Caption:
        grid->setColumnCaption(name, change.text);
        return true;
    // Enabled, Background, Date, Picture and Property fall to the default branch and are not
    // applied to columns.
    case UiChange::Kind::Width:
        grid->setColumnWidth(ref.column, change.number);
        return true;
    case UiChange::Kind::Field: {
        // The column list is copied, one field is changed and the whole list is set back, because
        // only the complete list is replaced.
        QList<GridColumn> columns = grid->columns();
        columns[ref.column].field = change.text;
        grid->setColumns(columns);
        return true;
    }
    default:
        return false;
    }
}

// Every timer with that object name is switched. An interval of zero or less keeps the current
// one. tickAtOnce invokes timeout right away rather than waiting for the first interval.
void applyTimers(QWidget *root, const QList<TimerSwitch> &timers)
{
    for (const TimerSwitch &t : timers) {
        for (QTimer *timer : root->findChildren<QTimer *>(t.name)) {
            if (t.intervalMs > 0)
                timer->setInterval(t.intervalMs);
            if (t.enabled)
                timer->start();
            else
                timer->stop();
            if (t.tickAtOnce)
                QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
        }
    }
}

// In each tab widget, the first tab in tab order whose text is exactly one of the captions becomes
// current. Tabs A, B and C with captions {C, B} select B.
void showDefaultInnerPages(QWidget *root, const QStringList &captions)
{
    QList<QTabWidget *> tabWidgets = root->findChildren<QTabWidget *>();
    if (auto *self = qobject_cast<QTabWidget *>(root))
        tabWidgets.prepend(self);
    for (QTabWidget *tabs : tabWidgets) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (captions.contains(tabs->tabText(i))) {
                tabs->setCurrentIndex(i);
                break;
            }
        }
    }
}

// Only the first status bar found is used. Its last direct-child label gets the text, and a bar
// without labels is left as it is.
void setStatusText(QWidget *root, const QString &text)
{
    auto *bar = root->findChild<QStatusBar *>();
    if (!bar)
        return;
    const QList<QLabel *> labels = bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    if (!labels.isEmpty())
        labels.last()->setText(text);
}

} // namespace

void setFeatureMissing(QObject *control, bool missing)
{
    // Marking an already-marked control does nothing, so its stored visibility is not overwritten
    // by the hidden state.
    if (!control || missing == featureMissing(control))
        return;
    if (missing) {
        // The current visibility is saved before hiding; an object of unknown kind counts as
        // visible.
        control->setProperty(kWanted, visibilityOf(control).value_or(true));
        setVisible(control, false);
        control->setProperty(kMissing, true);
        return;
    }
    // The mark is removed first, then the saved visibility is applied and cleared.
    control->setProperty(kMissing, QVariant());
    setVisible(control, control->property(kWanted).toBool());
    control->setProperty(kWanted, QVariant());
}

bool featureMissing(const QObject *control)
{
    return control && control->property(kMissing).toBool();
}

// Changes run in list order, so a later change to the same name and kind overrides an earlier one.
// Writing the call before "|| applied" makes it run for every match, not only until the first
// success. Each missing name is listed once.
QStringList applyUiChanges(QWidget *root, const QList<UiChange> &changes)
{
    QStringList missing;
    if (!root)
        return missing;
    for (const UiChange &change : changes) {
        bool applied = false;
        for (QObject *object : objectsNamed(root, change.name))
            applied = applyToObject(root, object, change) || applied;
        for (const GridColumnRef &ref : columnsNamed(root, change.name))
            applied = applyToColumn(root, ref, change) || applied;
        if (!applied && !missing.contains(change.name))
            missing << change.name;
    }
    return missing;
}

QStringList applySettingsEffects(QWidget *mainWindow, const SettingsEffects &effects, int parts)
{
    QStringList missing;
    if (!mainWindow)
        return missing;
    // parts is a bit mask; each part is applied only when its bit is set. The title goes to the
    // top-level window of mainWindow.
    if (parts & SettingsEffects::ReadPart) {
        missing << applyUiChanges(mainWindow, effects.readChanges);
        applyTimers(mainWindow, effects.timers);
        mainWindow->window()->setWindowTitle(effects.windowCaption);
        setStatusText(mainWindow, effects.statusText);
    }
    if (parts & SettingsEffects::PagePart) {
        missing << applyUiChanges(mainWindow, effects.pageChanges);
        showDefaultInnerPages(mainWindow, effects.defaultInnerPages);
    }
    if (parts & SettingsEffects::ClientPart)
        missing << applyUiChanges(mainWindow, effects.clientChanges);
    missing.removeDuplicates();
    return missing;
}

// All selected parts are merged into one list by allChanges. Timers, the window title and the
// status text are not applied to a page.
QStringList applySettingsEffectsToPage(QWidget *page, const SettingsEffects &effects, int parts)
{
    if (!page)
        return {};
    QStringList missing = applyUiChanges(page, effects.allChanges(parts));
    if (parts & SettingsEffects::PagePart)
        showDefaultInnerPages(page, effects.defaultInnerPages);
    missing.removeDuplicates();
    return missing;
}

// Applies every part of the current effects, typically to a page created after the main window was
// set up.
QStringList honourSettingsEffects(QWidget *page)
{
    return applySettingsEffectsToPage(page, currentSettingsEffects(), SettingsEffects::AllParts);
}
