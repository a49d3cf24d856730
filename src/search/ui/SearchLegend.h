#pragma once

#include <QWidget>

class Money;
class QLabel;

// The panel under the search grid: what the icons and the campaign colour
// mean, and the euro and dollar rates (pnlDoviz, hidden until the settings
// show it).
class SearchLegend : public QWidget
{
    Q_OBJECT
public:
    explicit SearchLegend(QWidget *parent = nullptr);

    // One equivalents entry "Muadili var", or the two entries "in stock" and
    // "not in stock".
    void setTwoEquivalentEntries(bool two);
    void setCampaignColour(const QColor &colour);
    // The rates, formatted "##.0000".
    void setRates(const Money &euro, const Money &dollar);

    QLabel *euroLabel() const { return m_euro; }
    QLabel *dollarLabel() const { return m_dollar; }

private:
    QWidget *addEntry(const char *name, const QIcon &icon, const QString &caption, const QString &hint = {});

    QWidget *m_kampanya = nullptr;
    QWidget *m_muadilT = nullptr;
    QWidget *m_muadilK = nullptr;
    QWidget *m_muadilY = nullptr;
    QLabel *m_euro = nullptr;
    QLabel *m_dollar = nullptr;
};
