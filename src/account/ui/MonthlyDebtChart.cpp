/*
 * Draws the monthly debit rows as one bar series with category labels below and a value axis on
 * the left. setRows keeps the labels and values it drew for callers to read, then rebuilds the
 * chart's series and axes from scratch on each call.
 */
#include "account/ui/MonthlyDebtChart.h"

#include "common/Money.h"
#include "common/ui/ChartValueAxis.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>

MonthlyDebtChart::MonthlyDebtChart(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("chtAylikBorc"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumWidth(320);
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    setChart(chart);
}

void MonthlyDebtChart::setRows(const RowSet &rows)
{
    m_categories.clear();
    m_values.clear();
    const int sure = rows.columnIndex(QStringLiteral("SURE"));
    const int borct = rows.columnIndex(QStringLiteral("BORCT"));
    // Walks the rows from last to first, so the last row becomes the leftmost bar. A missing SURE
    // or BORCT column stops the loop at once, and the chart is left empty.
    for (int r = rows.rowCount() - 1; r >= 0 && sure >= 0 && borct >= 0; --r) {
        m_categories << rows.value(r, sure).toString();
        // Doubles only to draw the bars.
        m_values << Money::fromVariant(rows.value(r, borct)).value_or(Money()).toDouble();
    }

    QChart *c = chart();
    // The old series and axes are removed first; otherwise every call would stack another series
    // and pair of axes.
    c->removeAllSeries();
    for (QAbstractAxis *axis : c->axes())
        c->removeAxis(axis);
    auto *set = new QBarSet(QStringLiteral("Borç"));
    double top = 0;
    for (double v : std::as_const(m_values)) {
        *set << v;
        top = std::max(top, v);
    }
    auto *series = new QBarSeries;
    series->append(set);
    c->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(m_categories);
    x->setLabelsAngle(-60);
    QCategoryAxis *y = ChartValueAxis::create();
    // The value axis is scaled to the largest bar, and to 0 when no bar is positive.
    ChartValueAxis::setLargest(y, top);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}
