/*
 * Shows one search result row in a fixed-width side panel: a list price, seven discount rates and
 * two net-cost fields, each a read-only line edit, plus an information memo that cannot be copied
 * from. The fields are created in the order of kFields, so a field's index in m_fields and
 * m_labels is also its row in kFields, and showRow reads each field's column by that index. The
 * memo text comes from the NoteReader given to the constructor.
 */
#include "search/ui/StockInfoPanel.h"

#include "common/Format.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Field name, search column.
const char *const kFields[][2] = {
    {"edtListeFiat", "LISTE_FIAT"}, {"edtIsk1", "oran1"},        {"edtIsk2", "oran2"},
    {"edtIsk3", "oran3"},           {"edtIsk4", "oran4"},        {"edtIsk5", "ORAN5"},
    {"edtIsk6", "ORAN6"},           {"edtIsk7", "ORAN7"},        {"edtNetMaliyet", "netmaliyet"},
    {"edtKdvliNetMaliyet", "KDVNETMALIYET"},
};

} // namespace

ProtectedMemo::ProtectedMemo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void ProtectedMemo::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+C is caught by its keys directly, and the copy and cut key sequences are checked as
    // well, so layouts that map those actions elsewhere are also swallowed.
    if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier)) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ProtectedMemo::keyReleaseEvent(QKeyEvent *event)
{
    // The clipboard is cleared on every key release in the memo, not only after a copy, so text
    // copied elsewhere is also dropped while the user types here.
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard->text().isEmpty())
        clipboard->clear();
    QPlainTextEdit::keyReleaseEvent(event);
}

void ProtectedMemo::contextMenuEvent(QContextMenuEvent *event)
{
    // The standard menu would offer "Copy".
    event->accept();
}

StockInfoPanel::StockInfoPanel(NoteReader readNote, QWidget *parent)
    : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent)
    , m_readNote(std::move(readNote))
{
    setObjectName(QStringLiteral("pnlIskonto"));
    setFixedWidth(230);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // The label and field order here must match kFields: index 0 is the list price, 1 to 7 the
    // discounts, 8 and 9 the net costs.
    addField(form, "lblListeFiat", QStringLiteral("Liste Fiyatı"), kFields[0][0]);
    for (int i = 0; i < 3; ++i)
        addField(form, nullptr, QStringLiteral("İsk. %1").arg(i + 1), kFields[1 + i][0]);
    for (int i = 3; i < 7; ++i)
        addField(form, nullptr, QStringLiteral("İsk. %1").arg(i + 1), kFields[1 + i][0]);
    // The captions follow the discount settings IskKolon1..7 by these names.
    for (int i = 0; i < 3; ++i)
        m_labels[1 + i]->setObjectName(QStringLiteral("lblGenel%1").arg(i + 1));
    for (int i = 0; i < 4; ++i)
        m_labels[4 + i]->setObjectName(QStringLiteral("lblSatir%1").arg(i + 1));
    addField(form, "lblNetMaliyet", QStringLiteral("Net Maliyet"), kFields[8][0]);
    addField(form, "lblKdvliNetMaliyet", QStringLiteral("Kdvli Net Maliyet"), kFields[9][0]);

    m_memo = new ProtectedMemo(this);
    m_memo->setObjectName(QStringLiteral("mmBilgi"));
    layout->addWidget(m_memo, 1);
}

QLineEdit *StockInfoPanel::addField(QFormLayout *form, const char *labelName, const QString &caption, const char *name)
{
    auto *label = new QLabel(caption, this);
    if (labelName)
        label->setObjectName(QLatin1String(labelName));
    auto *field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFocusPolicy(Qt::ClickFocus);
    form->addRow(label, field);
    m_labels << label;
    m_fields << field;
    return field;
}

void StockInfoPanel::showRow(const RowSet &rows, int row, bool loadNote)
{
    const bool valid = row >= 0 && row < rows.rowCount();
    for (int i = 0; i < m_fields.size(); ++i) {
        // Each field takes the column paired with it in kFields and shows it with two decimals; an
        // invalid row blanks every field.
        m_fields[i]->setText(valid ? Format::number(rows.value(row, QLatin1String(kFields[i][1])),
                                                    QStringLiteral(",0.00;-,0.00"))
                                   : QString());
    }
    // Without loadNote, or while the panel is hidden, the memo keeps whatever text it showed
    // before.
    if (!loadNote || !isVisible())
        return;
    const QString code = valid ? rows.value(row, QStringLiteral("stok_kodu")).toString() : QString();
    // An empty stock code or a missing reader empties the memo instead of calling the reader.
    m_memo->setPlainText(code.isEmpty() || !m_readNote ? QString() : m_readNote(code));
}

void StockInfoPanel::setDiscountsVisible(const QList<bool> &visible)
{
    // Each field has a row of its own, so a group without a visible field
    // leaves no row behind.
    for (int i = 0; i < 7; ++i) {
        // A list shorter than seven hides the missing discounts: value(i, false) returns false
        // past the end.
        m_labels[1 + i]->setVisible(visible.value(i, false));
        m_fields[1 + i]->setVisible(visible.value(i, false));
    }
}

QString StockInfoPanel::fieldText(const QString &name) const
{
    // Fields are matched by object name, the first column of kFields, such as "edtIsk3"; an
    // unknown name returns an empty string.
    for (const QLineEdit *field : m_fields) {
        if (field->objectName() == name)
            return field->text();
    }
    return {};
}
