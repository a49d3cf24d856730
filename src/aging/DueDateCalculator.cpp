/*
 * Works out the amount-weighted average due date line by line. add() numbers and evaluates one new
 * line against the running total and interest-days sum. removeAt() and reevaluate() zero both sums
 * and evaluate every line again in list order, so each line's results depend on all lines before
 * it. roundedHalfEven() turns the 128-bit sum into whole days, and rows() hands the lines to the
 * grid.
 */
#include "aging/DueDateCalculator.h"

#include <limits>
#include <stdexcept>

namespace {

// numerator / denominator (denominator > 0) rounded to the nearest whole
// number, an exact half to the even one.
template<typename Wide>
qint64 roundedHalfEven(Wide numerator, Wide denominator)
{
    // Worked example: 7 / 2 gives quotient 3, remainder 1, twice 2 == denominator and 3 is odd, so
    // 4; -7 / 2 goes to -4; 5 / 2 stays 2.
    Wide quotient = numerator / denominator; // toward zero
    const Wide remainder = numerator % denominator;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    const int direction = numerator < 0 ? -1 : 1;
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        quotient += direction;
    return qint64(quotient);
}

} // namespace

bool DueDateCalculator::add(const QDate &due, Money amount)
{
    if (amount <= Money() || !due.isValid())
        return false;
    DueDateLine line;
    // The counter moves only after evaluate() has succeeded, so an overflowing total leaves the
    // numbering as it was.
    line.key = m_counter + 1;
    line.due = due;
    line.amount = amount;
    evaluate(line);
    m_counter = line.key;
    m_lines << line;
    return true;
}

void DueDateCalculator::removeAt(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_lines.removeAt(index);
    // The later lines keep their keys, but their totals and averages must be rebuilt without the
    // deleted amount.
    reevaluate();
}

void DueDateCalculator::reevaluate()
{
    // Without this reset every line would be added on top of the old sums.
    m_total = Money();
    m_interestDays = 0;
    for (DueDateLine &line : m_lines)
        evaluate(line);
}

void DueDateCalculator::clear()
{
    // m_counter is left alone, so keys keep counting up.
    m_lines.clear();
    m_total = Money();
    m_interestDays = 0;
}

void DueDateCalculator::evaluate(DueDateLine &line)
{
    // The total first: it is the one step that can throw, and nothing has
    // changed yet when it does.
    m_total = m_total + line.amount;
    line.total = m_total;
    m_interestDays += Wide(m_base.daysTo(line.due)) * line.amount.raw();
    // The divisor is positive because every accepted amount is above zero.
    line.averageDays = roundedHalfEven<Wide>(m_interestDays, m_total.raw());
    line.averageDue = m_base.addDays(line.averageDays);
}

Money DueDateCalculator::interestDays() const
{
    // The 128-bit sum can outgrow a Money's 64-bit raw value.
    if (m_interestDays > std::numeric_limits<qint64>::max() || m_interestDays < std::numeric_limits<qint64>::min())
        throw std::overflow_error("interest-days sum too large");
    return Money::fromRaw(qint64(m_interestDays));
}

RowSet DueDateCalculator::rows() const
{
    RowSet rows({QStringLiteral("INC_KEYNO"), QStringLiteral("VD_VADE"), QStringLiteral("VD_TUTAR"),
                 QStringLiteral("VD_TOPLAM"), QStringLiteral("VD_GUN"), QStringLiteral("VD_ORTVADE")});
    rows.reserve(int(m_lines.size()));
    for (const DueDateLine &line : m_lines) {
        rows.addRow({line.key, line.due, QVariant::fromValue(line.amount), QVariant::fromValue(line.total),
                     line.averageDays, line.averageDue});
    }
    return rows;
}
