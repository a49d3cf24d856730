#pragma once

#include "data/RowSet.h"

#include <QtCharts/QChartView>

class QBarSeries;
class QBarSet;

// A bar chart of the monthly debit (the rows of ap_GetAylikBorc: SURE,
// BORCT), oldest month on the left.
class MonthlyDebtChart : public QChartView
{
    Q_OBJECT
public:
    explicit MonthlyDebtChart(QWidget *parent = nullptr);

    void setRows(const RowSet &rows);
    // The bars as shown, oldest first (for tests).
    QStringList categories() const { return m_categories; }
    QList<double> values() const { return m_values; }

private:
    QStringList m_categories;
    QList<double> m_values;
};
