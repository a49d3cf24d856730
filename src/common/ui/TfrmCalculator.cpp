/*
 * A desk-calculator window. Both the grid of caption buttons and the keyboard feed into press(),
 * which turns a caption into one call on m_calculator. refresh() then copies
 * m_calculator.display() into the read-only line edit. Nothing is computed here, and the line edit
 * only mirrors the calculator as of the last press. For example, typing 1, 2, +, 3 and Enter calls
 * digit(1), digit(2), operation(Add), digit(3) and equals(), refreshing after each.
 */
#include "common/ui/TfrmCalculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The buttons, row by row.
const char *const Keys[5][4] = {
    {"C", "CE", "←", "/"},
    {"7", "8", "9", "*"},
    {"4", "5", "6", "-"},
    {"1", "2", "3", "+"},
    {"±", "0", ",", "="},
};

} // namespace

TfrmCalculator::TfrmCalculator(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmCalculator"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    auto *layout = new QVBoxLayout(this);
    edtSonuc = new QLineEdit(this);
    edtSonuc->setObjectName(QStringLiteral("edtSonuc"));
    edtSonuc->setReadOnly(true);
    edtSonuc->setAlignment(Qt::AlignRight);
    // No child takes keyboard focus, so key presses reach keyPressEvent of this window instead of
    // clicking a focused button or landing in the field.
    edtSonuc->setFocusPolicy(Qt::NoFocus);
    QFont big = edtSonuc->font();
    big.setPointSize(big.pointSize() + 4);
    edtSonuc->setFont(big);
    layout->addWidget(edtSonuc);
    auto *grid = new QGridLayout;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Each button carries its caption by value into its click lambda, so a click calls
            // press() with exactly the text it shows; the captions must match the strings press()
            // compares against.
            const QString caption = QString::fromUtf8(Keys[r][c]);
            auto *button = new QPushButton(caption, this);
            button->setFocusPolicy(Qt::NoFocus);
            button->setMinimumSize(44, 34);
            connect(button, &QPushButton::clicked, this, [this, caption] { press(caption); });
            grid->addWidget(button, r, c);
        }
    }
    // The % key sits outside the table, in a sixth row under the = column.
    auto *percent = new QPushButton(QStringLiteral("%"), this);
    percent->setFocusPolicy(Qt::NoFocus);
    connect(percent, &QPushButton::clicked, this, [this] { press(QStringLiteral("%")); });
    grid->addWidget(percent, 5, 3);
    layout->addLayout(grid);
    // Fills the display from the calculator's initial state before any press.
    refresh();
}

// Returns the text last written by refresh(), not a fresh reading of m_calculator.
QString TfrmCalculator::display() const
{
    return edtSonuc->text();
}

void TfrmCalculator::press(const QString &caption)
{
    using Op = Calculator::Op;
    // Only a one-character digit caption goes to digit(). Comma and point both mean the decimal
    // comma, so the keyboard's '.' works too. A caption matching none of the branches changes
    // nothing but still refreshes.
    if (caption.size() == 1 && caption.at(0).isDigit())
        m_calculator.digit(caption.at(0).digitValue());
    else if (caption == QLatin1String(",") || caption == QLatin1String("."))
        m_calculator.comma();
    else if (caption == QLatin1String("+"))
        m_calculator.operation(Op::Add);
    else if (caption == QLatin1String("-"))
        m_calculator.operation(Op::Subtract);
    else if (caption == QLatin1String("*"))
        m_calculator.operation(Op::Multiply);
    else if (caption == QLatin1String("/"))
        m_calculator.operation(Op::Divide);
    else if (caption == QLatin1String("="))
        m_calculator.equals();
    else if (caption == QLatin1String("%"))
        m_calculator.percent();
    else if (caption == QStringLiteral("±"))
        m_calculator.toggleSign();
    else if (caption == QStringLiteral("←"))
        m_calculator.backspace();
    else if (caption == QLatin1String("CE"))
        m_calculator.clearEntry();
    else if (caption == QLatin1String("C"))
        m_calculator.clear();
    refresh();
}

void TfrmCalculator::keyPressEvent(QKeyEvent *event)
{
    // Named keys are mapped to the captions of their buttons and consumed; returning without
    // calling the base keeps the event from going on to the parent.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press(QStringLiteral("="));
        return;
    case Qt::Key_Backspace:
        press(QStringLiteral("←"));
        return;
    case Qt::Key_Delete:
        press(QStringLiteral("CE"));
        return;
    case Qt::Key_Escape:
        press(QStringLiteral("C"));
        return;
    default:
        break;
    }
    // Other keys are judged by the one character they type: a character from the set goes straight
    // to press(), so '*' on the numeric pad gives Multiply. Anything else goes to
    // QWidget::keyPressEvent, which ignores it.
    const QString text = event->text();
    if (text.size() == 1 && QStringLiteral("0123456789,.+-*/=%").contains(text)) {
        press(text);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TfrmCalculator::refresh()
{
    edtSonuc->setText(m_calculator.display());
}
