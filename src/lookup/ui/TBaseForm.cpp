/*
 * A dialog frame with a work area and a side column of record buttons: Vazgeç, Kaydet, Kayıt Sil
 * and Kayıt Ekle. Which buttons are enabled follows m_state. With a RecordQuery attached, the
 * buttons call the query and its stateChanged signal sets the state; without one, they switch the
 * state directly. Enter in the form's own controls moves the focus to the next control.
 */
#include "lookup/ui/TBaseForm.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TBaseForm::TBaseForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TBaseForm"));
    // The dialog deletes itself when it is closed.
    setAttribute(Qt::WA_DeleteOnClose);

    m_workArea = new QWidget(this);
    m_workArea->setObjectName(QStringLiteral("pnlWork"));

    auto *actions = new QWidget(this);
    actions->setObjectName(QStringLiteral("pnlActions"));
    lblActions = new QLabel(QStringLiteral("İşlemler"), actions);
    lblActions->setObjectName(QStringLiteral("lblActions"));
    lblActions->setAlignment(Qt::AlignCenter);

    auto makeButton = [actions](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, actions);
        b->setObjectName(name);
        b->setFixedSize(ButtonWidth, ButtonHeight);
        // No button becomes the default, so Enter never presses one of them.
        b->setAutoDefault(false);
        return b;
    };
    btnCancel = makeButton(QStringLiteral("btnCancel"), QStringLiteral("Vazgeç"));
    btnSave = makeButton(QStringLiteral("btnSave"), QStringLiteral("Kaydet"));
    btnDelete = makeButton(QStringLiteral("btnDelete"), QStringLiteral("Kayıt Sil"));
    btnInsert = makeButton(QStringLiteral("btnInsert"), QStringLiteral("Kayıt Ekle"));

    auto *column = new QVBoxLayout(actions);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(lblActions);
    for (QPushButton *b : {btnCancel, btnSave, btnDelete, btnInsert})
        column->addWidget(b, 0, Qt::AlignHCenter);
    column->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_workArea, 1);
    layout->addWidget(actions);

    connect(btnInsert, &QPushButton::clicked, this, [this] { insertRecord(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { postRecord(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { cancelRecord(); });
    // Delete runs only when an attached query has a record; without a query, it does nothing.
    connect(btnDelete, &QPushButton::clicked, this, [this] {
        if (hasCurrentRecord())
            deleteRecord();
    });

    // The form sees Enter before its controls do.
    qApp->installEventFilter(this);
    updateButtons();
}

TBaseForm::~TBaseForm() = default;

void TBaseForm::setState(State state)
{
    m_state = state;
    updateButtons();
}

void TBaseForm::setRecordQuery(RecordQuery *query)
{
    // Drops every connection from the previous query to this form, so that query's stateChanged no
    // longer reaches it.
    if (m_query)
        disconnect(m_query, nullptr, this, nullptr);
    m_query = query;
    if (query) {
        connect(query, &RecordQuery::stateChanged, this, [this](RecordQuery::State s) { setState(s); });
        // The form takes the new query's current state at once. Passing null detaches the query
        // and keeps the last state.
        setState(query->state());
    }
}

void TBaseForm::updateButtons()
{
    // Browse enables insert and delete, Edit and Insert enable save and cancel, and any other
    // state disables all four.
    const bool browsing = m_state == State::Browse;
    const bool editing = m_state == State::Edit || m_state == State::Insert;
    btnInsert->setEnabled(browsing);
    btnDelete->setEnabled(browsing);
    btnSave->setEnabled(editing);
    btnCancel->setEnabled(editing);
}

void TBaseForm::insertRecord()
{
    if (m_query)
        m_query->append();
    else
        setState(State::Insert);
}

void TBaseForm::postRecord()
{
    if (m_query)
        m_query->post();
    else
        setState(State::Browse);
}

void TBaseForm::cancelRecord()
{
    if (m_query)
        m_query->cancel();
    else
        setState(State::Browse);
}

void TBaseForm::deleteRecord()
{
    // Without a query, nothing is deleted.
    if (m_query)
        m_query->remove();
}

bool TBaseForm::hasCurrentRecord() const
{
    return m_query && m_query->hasRecord();
}

bool TBaseForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        // Both the main Return key and keypad Enter count; with Ctrl or Alt held, the key passes
        // through untouched.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Only keys aimed at this window's own controls; text areas keep
        // their line breaks.
        if (enter && widget && widget != this && widget->window() == this && isAncestorOf(widget)
            && !qobject_cast<QPlainTextEdit *>(widget) && !qobject_cast<QTextEdit *>(widget)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextChild();
            // Returning true consumes the key, so the control never receives it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBaseForm::keyPressEvent(QKeyEvent *event)
{
    // Enter that reaches the dialog itself also moves the focus, and QDialog's own Enter handling
    // is never run for it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
