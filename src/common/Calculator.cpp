/*
 * The calculator keeps typed text in m_entry while m_typing is true, and a computed result in
 * m_value otherwise. An operation key runs apply, which folds the current number into m_pending
 * with the stored operator, so evaluation is strictly left to right. After an error every key does
 * nothing, except digit, comma and clearEntry, which clear first.
 */
#include "common/Calculator.h"

#include <QLocale>

#include <cmath>

// After a result, the next digit or comma starts a fresh entry of "0" instead of appending to the
// result.
void Calculator::startEntry()
{
    if (m_error)
        clear();
    if (!m_typing) {
        m_entry = QStringLiteral("0");
        m_typing = true;
    }
}

void Calculator::digit(int d)
{
    if (d < 0 || d > 9)
        return;
    startEntry();
    // Only digits count towards MaxDigits, so a sign or the point never blocks typing.
    int digits = 0;
    for (const QChar c : std::as_const(m_entry))
        digits += c.isDigit() ? 1 : 0;
    if (digits >= MaxDigits)
        return;
    // A lone zero is replaced, so "0" then 7 gives "7", not "07"; "-0" keeps its sign.
    if (m_entry == QLatin1String("0"))
        m_entry = QString::number(d);
    else if (m_entry == QLatin1String("-0"))
        m_entry = QStringLiteral("-") + QString::number(d);
    else
        m_entry += QString::number(d);
}

void Calculator::comma()
{
    startEntry();
    if (!m_entry.contains(u'.'))
        m_entry += u'.';
}

double Calculator::entryValue() const
{
    return m_typing ? m_entry.toDouble() : m_value;
}

void Calculator::apply()
{
    const double x = entryValue();
    switch (m_op) {
    case Op::None:
        m_value = x;
        break;
    case Op::Add:
        m_value = m_pending + x;
        break;
    case Op::Subtract:
        m_value = m_pending - x;
        break;
    case Op::Multiply:
        m_value = m_pending * x;
        break;
    case Op::Divide:
        if (x == 0) {
            m_error = true;
            m_value = 0;
        } else {
            m_value = m_pending / x;
        }
        break;
    }
    // Overflow, such as 1e308 × 10, gives infinity and is treated like division by zero.
    if (!std::isfinite(m_value)) {
        m_error = true;
        m_value = 0;
    }
    m_typing = false;
}

// Example: "2 + 3 ×" applies the pending "+", so 5 becomes the pending value for "×".
void Calculator::operation(Op op)
{
    if (m_error)
        return;
    // A second operation key in a row only replaces the first.
    if (m_typing || m_op == Op::None)
        apply();
    // apply may have just set the error (division by zero), and then the new operator must not be
    // stored.
    if (m_error)
        return;
    m_pending = m_value;
    m_op = op;
}

void Calculator::equals()
{
    if (m_error)
        return;
    // With no operation pending, apply just takes the entry as the value, so "=" never repeats the
    // last step.
    apply();
    m_op = Op::None;
}

void Calculator::percent()
{
    if (m_error)
        return;
    // Example: 200 + 10 % sets the value to 20 and stops typing, so "=" then gives 220.
    const double base = m_op == Op::None ? 1.0 : m_pending;
    m_value = base * entryValue() / 100.0;
    m_typing = false;
}

void Calculator::toggleSign()
{
    if (m_error)
        return;
    if (m_typing)
        m_entry = m_entry.startsWith(u'-') ? m_entry.mid(1) : QStringLiteral("-") + m_entry;
    else
        m_value = -m_value;
}

void Calculator::backspace()
{
    if (m_error || !m_typing)
        return;
    m_entry.chop(1);
    if (m_entry.isEmpty() || m_entry == QLatin1String("-"))
        m_entry = QStringLiteral("0");
}

void Calculator::clearEntry()
{
    if (m_error) {
        clear();
        return;
    }
    m_entry = QStringLiteral("0");
    m_typing = true;
}

void Calculator::clear()
{
    *this = Calculator();
}

QString Calculator::display() const
{
    if (m_error)
        return DivisionByZero;
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    if (m_typing) {
        QString shown = m_entry;
        shown.replace(u'.', turkish.decimalPoint());
        return shown;
    }
    QLocale plain = turkish;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Negative zero compares equal to 0, so this turns -0 into +0 before printing.
    const double shown = m_value == 0 ? 0.0 : m_value; // no "-0"
    // The 'g' format keeps 12 significant digits and may switch to exponent form for very large or
    // very small results.
    return plain.toString(shown, 'g', 12);
}
