#pragma once

#include "aging/AgingProcedures.h"
#include "common/ui/GridColumn.h"

#include <QWidget>

#include <functional>

class DataGrid;
class QBarSet;
class QChartView;
class QLabel;
class QLineEdit;

// The aging page tabYaslandirma ("Yaşlandırma Hesaplama") of the finance
// area: the red caption, the read-only header panel pnlYaslandirma with the
// customer's fields and the delay, the grid grdYaslandirmaHesapView of the
// open documents (documents whose due date has come drawn red), and beside it
// a bar chart of the open amount per aging bucket.  The rows come from a
// loader (ap_GetYaslandirmaRNK for a customer code).
class AgingPage : public QWidget
{
    Q_OBJECT

public:
    using Loader = std::function<YaslandirmaResult(const QString &cariKod)>;

    static const QString Caption;     // the red text above the header
    static const QColor StyleVade;    // background of a row whose due date has come
    static const QStringList BucketCaptions; // "[-60..0]" ... "[91..360]", "[361..]"

    explicit AgingPage(Loader loader, QWidget *parent = nullptr);
    ~AgingPage() override;

    // tabYaslandirmaShow: the customer the page shows whenever it is shown.
    void setCurrentCustomer(std::function<QString()> customer) { m_customer = std::move(customer); }

    // Fills the page for the customer.  Without rows the header keeps what it
    // showed and the result is false; otherwise the result is the first row's
    // KirmiziMi.
    bool YaslandirmaRaporu2(const QString &cariKod);

    DataGrid *grid() const { return grdYaslandirmaHesapView; }
    // The open amount of each bucket as the chart shows it.
    QList<double> chartValues() const;

    // The row style of the grid: StyleVade where KirmiziMi is true.
    static CellStyle rowStyle(const RowSet &rows, int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLineEdit *addBox(const QString &name);
    void fillHeader(const QString &cariKod, const YaslandirmaResult &r);
    void fillChart(const Aging::Buckets &buckets);

    Loader m_loader;
    std::function<QString()> m_customer;
    QLabel *lblCaption;
    QWidget *pnlYaslandirma;
    DataGrid *grdYaslandirmaHesapView;
    QChartView *m_chartView;
    QBarSet *m_bars;
};
