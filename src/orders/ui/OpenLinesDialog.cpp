/*
 * Base dialog for the windows over the ERP's open order lines, built in a fixed order by
 * subclasses. The constructor puts an empty form into a vertical layout. addLookupField adds rows
 * to that form, addListPart adds the branch row, "Stokları Getir" and the grid below the form, and
 * addActionButton adds rows under the grid. The event filter installed on those fields turns Enter
 * into a move to the next field and runs the leave checks stored by setLeaveCheck. showRows and
 * closeList keep m_listOpen in step with the grid, and loadRows, supplied by the subclass, is what
 * "Stokları Getir" calls.
 */
#include "orders/ui/OpenLinesDialog.h"

#include "common/ui/DataGrid.h"
#include "lookup/ui/RehberCreate.h"
#include "orders/OrderDeskLookups.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

OpenLinesDialog::OpenLinesDialog(ErpDesk desk, OrderDeskOptions options, QWidget *parent)
    : QDialog(parent)
    , m_desk(std::move(desk))
    , m_options(std::move(options))
{
    // The window colour is copied only when there is a parent, so a parentless dialog keeps its
    // default palette.
    if (parent) {
        QPalette p = palette();
        p.setColor(QPalette::Window, parent->window()->palette().color(QPalette::Window));
        setPalette(p);
    }
    auto *layout = new QVBoxLayout(this);
    m_form = new QFormLayout;
    layout->addLayout(m_form);
}

Database &OpenLinesDialog::erp()
{
    return m_desk.companyStore();
}

int OpenLinesDialog::branch() const
{
    // The combo's items are branch numbers written as text by addListPart, so "12" gives 12; an
    // empty or non-numeric text gives 0 through toInt.
    return cmbSube->currentText().toInt();
}

QLineEdit *OpenLinesDialog::addLookupField(const char *name, const QString &caption, TRehberListType kind, int maxLength)
{
    auto *row = new QWidget(this);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit(row);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(maxLength);
    auto *lookup = new QToolButton(row);
    lookup->setObjectName(QString::fromLatin1(name) + QStringLiteral("Rehber"));
    lookup->setText(QStringLiteral("..."));
    // Keeping the button out of the focus chain lets focusNextChild, run on Enter, skip from this
    // field straight to the next field.
    lookup->setFocusPolicy(Qt::NoFocus);
    h->addWidget(edit, 1);
    h->addWidget(lookup);
    m_form->addRow(caption, row);
    // Without the filter, Enter would not move on and a leave check set for this edit would never
    // run.
    edit->installEventFilter(this);
    connect(lookup, &QToolButton::clicked, this, [this, edit, kind] {
        const QString chosen = RehberCreate(*m_desk.app, kind, {}, this);
        if (chosen.isEmpty())
            return;
        edit->setText(chosen);
        // setText does not emit textEdited, so it is emitted here to make a lookup choice behave
        // like typing, for example closing the list when closeListOnTyping is set.
        emit edit->textEdited(chosen);
        edit->setFocus();
    });
    return edit;
}

void OpenLinesDialog::addListPart(QWidget *beforeList)
{
    cmbSube = new QComboBox(this);
    cmbSube->setObjectName(QStringLiteral("cmbSube"));
    // The manyBranches option is passed through and decides which branches are listed; each
    // becomes a text item that branch() parses back.
    const QList<int> branches = OrderDeskLookups::branches(*m_desk.app, m_options.manyBranches);
    for (int b : branches)
        cmbSube->addItem(QString::number(b));
    cmbSube->setCurrentIndex(0);
    cmbSube->installEventFilter(this);
    m_form->addRow(QStringLiteral("Şube Kodu"), cmbSube);
    // The optional widget gets its own row between the branch combo and the button, and the same
    // Enter handling as the fields.
    if (beforeList) {
        m_form->addRow(beforeList);
        beforeList->installEventFilter(this);
    }
    btnStoklariGetir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    btnStoklariGetir->setObjectName(QStringLiteral("btnStoklariGetir"));
    // Without this, the button could become the dialog's default and take an Enter meant for a
    // field.
    btnStoklariGetir->setAutoDefault(false);
    m_form->addRow(btnStoklariGetir);
    connect(btnStoklariGetir, &QPushButton::clicked, this, [this] { loadRows(); });

    m_grid = new DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grdSiparis"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->keepCaptionsReadable();
    // layout() is the vertical layout made in the constructor; stretch 1 gives the grid the spare
    // height under the form.
    static_cast<QVBoxLayout *>(layout())->addWidget(m_grid, 1);
}

// Each call appends a right-aligned row at the bottom of the dialog, so it must come after
// addListPart to sit under the grid.
QPushButton *OpenLinesDialog::addActionButton(const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    return button;
}

void OpenLinesDialog::setLeaveCheck(QLineEdit *edit, std::function<bool()> check)
{
    // A second call for the same edit replaces the first check; the edit also needs this dialog as
    // event filter, which addLookupField installs.
    m_leaveChecks.insert(edit, std::move(check));
}

void OpenLinesDialog::closeListOnTyping(QLineEdit *edit)
{
    connect(edit, &QLineEdit::textEdited, this, [this] { closeList(); });
}

// Clearing the selection keeps selectedRows from picking rows by indexes that belonged to the
// previous listing; the list counts as open even with zero rows.
void OpenLinesDialog::showRows(RowSet rows)
{
    m_grid->setRowSet(std::move(rows));
    m_grid->clearSelection();
    m_listOpen = true;
}

void OpenLinesDialog::closeList()
{
    if (!m_listOpen)
        return;
    // Only the rows are dropped; the column set is kept so the grid's headers stay as they were.
    m_grid->setRowSet(RowSet(m_grid->rowSet().columns()));
    m_listOpen = false;
}

void OpenLinesDialog::backTo(QWidget *field)
{
    // After the focus change that is under way.
    QTimer::singleShot(0, field, [field] { field->setFocus(); });
}

// Selected indexes come back in click order, so they are sorted first: picking row 5 and then row
// 2 yields rows 2 and 5. Without a selection model the result is an empty set with the grid's
// columns.
RowSet OpenLinesDialog::selectedRows() const
{
    const RowSet &all = m_grid->rowSet();
    RowSet out(all.columns());
    if (!m_grid->selectionModel())
        return out;
    QList<int> rows;
    for (const QModelIndex &index : m_grid->selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    for (int r : rows)
        out.addRow(all.row(r));
    return out;
}

bool OpenLinesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Enter still moves on; only Ctrl or Alt let the key through. Returning true consumes
    // the key, so nothing else in the dialog reacts to it.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextChild();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // The check runs only for a watched line edit that has a check and non-blank text, so a
        // blank field can always be left. The focus-out itself is never consumed.
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const auto check = m_leaveChecks.constFind(watched);
        if (edit && check != m_leaveChecks.constEnd() && !edit->text().trimmed().isEmpty() && !(*check)())
            backTo(edit);
    }
    return QDialog::eventFilter(watched, event);
}
