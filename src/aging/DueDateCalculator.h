#pragma once

#include "common/Money.h"
#include "data/RowSet.h"

#include <QDate>
#include <QList>

// One line of the average due date calculator, with the running results
// after it.
struct DueDateLine {
    int key = 0;             // INC_KEYNO: 1, 2, ... in the order the lines were added
    QDate due = {};          // VD_VADE
    Money amount = {};       // VD_TUTAR, always greater than 0
    Money total = {};        // VD_TOPLAM: the amounts up to and including this line
    qint64 averageDays = 0;  // VD_GUN: amount-weighted average days from the base date
    QDate averageDue = {};   // VD_ORTVADE: the base date + averageDays
};

// The average due date of amounts due on different dates, line by line.
// Each line adds its amount to the running total T and days x amount to the
// interest-days sum S ("adat"), days counted from the base date to its due
// date (negative before the base date); its average days are S / T rounded to
// the nearest whole day, an exact half to the even day, and its average due
// date lies that many days after the base date.  Deleting a line or moving
// the base date evaluates all lines again from the first.
//
// All arithmetic is exact: amounts in ten-thousandths, S as a 128-bit whole
// number of ten-thousandth-days.
class DueDateCalculator
{
public:
    // The base date the next evaluation counts from; the lines keep their
    // results until they are evaluated again.
    void setBaseDate(const QDate &base) { m_base = base; }
    QDate baseDate() const { return m_base; }

    // Appends a line numbered with the next line number and evaluates it.
    // An amount of 0 or less, or an invalid date, adds nothing: false.  A
    // total too large for a Money throws std::overflow_error and changes
    // nothing.
    bool add(const QDate &due, Money amount);
    // Deletes the line at the index (in line order) and evaluates the rest
    // again from the first.
    void removeAt(int index);
    // Evaluates every line again from the first with the current base date.
    void reevaluate();
    // Deletes every line and zeroes the sums; the line numbering goes on.
    void clear();

    const QList<DueDateLine> &lines() const { return m_lines; }
    // T and S after the last evaluated line.
    Money total() const { return m_total; }
    // S in amount-days; throws std::overflow_error when it does not fit in a Money.
    Money interestDays() const;
    // The number of the last line added.
    int lineCounter() const { return m_counter; }

    // The lines as the grid shows them: INC_KEYNO, VD_VADE, VD_TUTAR,
    // VD_TOPLAM, VD_GUN, VD_ORTVADE.
    RowSet rows() const;

private:
    __extension__ using Wide = __int128;

    void evaluate(DueDateLine &line);

    QDate m_base;
    QList<DueDateLine> m_lines;
    Money m_total;
    Wide m_interestDays = 0; // ten-thousandths x days
    int m_counter = 0;
};
