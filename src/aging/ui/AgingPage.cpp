/*
 * Shows one customer's aging in three parts: a read-only header of customer fields, a grid of open
 * documents with rows flagged KirmiziMi painted red, and a bar chart of the bucket amounts.
 * YaslandirmaRaporu2() gets the data from the injected loader and fills the header, the chart and
 * then the grid. showEvent() runs it again for the customer from m_customer each time the page is
 * shown. The header boxes are found again by object name, so the names given in the constructor
 * and in fillHeader() must match.
 */
#include "aging/ui/AgingPage.h"

#include "common/Format.h"
#include "common/ui/ChartValueAxis.h"
#include "common/ui/DataGrid.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QVBoxLayout>

const QString AgingPage::Caption =
    QStringLiteral("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR.");
// The red background that rowStyle() gives flagged rows.
const QColor AgingPage::StyleVade = QColor(255, 119, 119);
// One caption per bar, in bucket index order; they become the chart's bottom categories.
const QStringList AgingPage::BucketCaptions = {QStringLiteral("[-60..0]"),  QStringLiteral("[1..15]"),
                                               QStringLiteral("[16..30]"),  QStringLiteral("[31..45]"),
                                               QStringLiteral("[46..90]"),  QStringLiteral("[91..360]"),
                                               QStringLiteral("[361..]")};

namespace {
// A positive section and a negative section, separated by the semicolon.
const QString Currency = QStringLiteral(",0.00 TL;-,0.00 TL");
}

AgingPage::AgingPage(Loader loader, QWidget *parent)
    : QWidget(parent)
    , m_loader(std::move(loader))
{
    setObjectName(QStringLiteral("tabYaslandirma"));
    setWindowTitle(QStringLiteral("Yaşlandırma Hesaplama"));

    lblCaption = new QLabel(Caption, this);
    lblCaption->setObjectName(QStringLiteral("lblYaslandirmaBaslik"));
    lblCaption->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    pnlYaslandirma = new QWidget(this);
    pnlYaslandirma->setObjectName(QStringLiteral("pnlYaslandirma"));
    auto *form = new QGridLayout(pnlYaslandirma);
    form->setContentsMargins(4, 4, 4, 4);
    // Labels are parented to the panel, so they are deleted with it.
    const auto label = [this](const QString &text) { return new QLabel(text, pnlYaslandirma); };
    // Left: the customer; right: the free-use fields and the delay.
    form->addWidget(label(QStringLiteral("Kod:")), 0, 0);
    // Each box's object name is the key fillHeader() later searches for; renaming one here without
    // renaming it there leaves that box empty.
    form->addWidget(addBox(QStringLiteral("edtYCariKod")), 0, 1, 1, 2);
    form->addWidget(label(QStringLiteral("Ünvanı :")), 1, 0);
    form->addWidget(addBox(QStringLiteral("edtYCariisim")), 1, 1, 1, 2);
    form->addWidget(label(QStringLiteral("Adres :")), 2, 0);
    form->addWidget(addBox(QStringLiteral("edtYAdres")), 2, 1, 1, 2);
    form->addWidget(label(QStringLiteral("İl / İlçe")), 3, 0);
    form->addWidget(addBox(QStringLiteral("edtYIL")), 3, 1);
    form->addWidget(addBox(QStringLiteral("edtYIlce")), 3, 2);
    form->addWidget(label(QStringLiteral("Telefon :")), 4, 0);
    form->addWidget(addBox(QStringLiteral("edtYTel")), 4, 1, 1, 2);
    form->addWidget(label(QStringLiteral("MKÖ:")), 0, 3);
    form->addWidget(addBox(QStringLiteral("edtYKull6s")), 0, 4, 1, 2);
    form->addWidget(label(QStringLiteral("OPS:")), 1, 3);
    form->addWidget(addBox(QStringLiteral("edtYKull2S")), 1, 4, 1, 2);
    form->addWidget(label(QStringLiteral("SCL:")), 2, 3);
    form->addWidget(addBox(QStringLiteral("edtYKull3S")), 2, 4, 1, 2);
    form->addWidget(label(QStringLiteral("NOT:")), 3, 3);
    form->addWidget(addBox(QStringLiteral("edtYKull4S")), 3, 4, 1, 2);
    form->addWidget(label(QStringLiteral("Vade Kontrol  :")), 4, 3);
    form->addWidget(addBox(QStringLiteral("edtYKull8S")), 4, 4);
    form->addWidget(addBox(QStringLiteral("edtYKull8N")), 4, 5);
    form->addWidget(label(QStringLiteral("Toplam Gecikme Günü")), 0, 6);
    form->addWidget(addBox(QStringLiteral("edtYGun")), 0, 7);
    form->addWidget(label(QStringLiteral("Kabuledilebilir Gecikme Günü :")), 1, 6);
    form->addWidget(addBox(QStringLiteral("edtYOdemeGun")), 1, 7);

    grdYaslandirmaHesapView = new DataGrid(this);
    grdYaslandirmaHesapView->setObjectName(QStringLiteral("grdYaslandirmaHesapView"));
    // Every column gets a centred header; format stays empty for columns shown as they come.
    const auto column = [](const char *name, const char *field, const char *caption, int width,
                           const QString &format = {}) {
        GridColumn c;
        c.name = QLatin1String(name);
        c.field = QLatin1String(field);
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        c.format = format;
        c.headerAlignment = Qt::AlignCenter;
        return c;
    };
    QList<GridColumn> columns = {
        column("grdYaslandirmaHesapViewtarih", "tarih", "Tarih", 80, Format::shortDatePattern),
        column("grdYaslandirmaHesapViewfisno", "fisno", "Fiş No", 120),
        column("grdYaslandirmaHesapViewaciklama", "aciklama", "Açıklama", 400),
        column("grdYaslandirmaHesapViewvade", "vade", "Vade Tarihi", 80, Format::shortDatePattern),
        column("grdYaslandirmaHesapViewtutar", "tutar", "Tutar", 120, Currency),
        column("grdYaslandirmaHesapViewgun", "gun", "Gün", 60),
        column("grdYaslandirmaHesapViewTOPLAM", "TOPLAM", "Bakiye", 120, Currency),
        column("grdYaslandirmaHesapViewORTALAMA", "ORTALAMA", "Ortalama", 60, QStringLiteral(",0.00;-,0.00")),
        column("grdYaslandirmaHesapViewKirmiziMi", "KirmiziMi", "KirmiziMi", 40),
    };
    // Index 4 is the tutar column, so reordering the list above moves the sum footer to another
    // column.
    columns[4].footer = GridColumn::FooterKind::Sum;
    columns[4].footerFormat = QStringLiteral("#,###.##");
    // KirmiziMi stays in the row set because rowStyle() reads it, but it is not shown.
    columns.last().visible = false;
    grdYaslandirmaHesapView->setColumns(columns);
    grdYaslandirmaHesapView->setRowStyleRule(&AgingPage::rowStyle);

    m_bars = new QBarSet(QString());
    // Pre-filling one zero per bucket gives fillChart()'s replace(i, ...) an existing value at
    // every index.
    for (int i = 0; i < Aging::BucketCount; ++i)
        *m_bars << 0.0;
    auto *series = new QBarSeries;
    series->append(m_bars);
    auto *chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    auto *categories = new QBarCategoryAxis;
    categories->append(BucketCaptions);
    categories->setLabelsAngle(-90);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    // fillChart() finds this axis again as the chart's first vertical axis.
    QCategoryAxis *values = ChartValueAxis::create();
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    m_chartView = new QChartView(chart, this);
    m_chartView->setObjectName(QStringLiteral("chtYaslandirma"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumWidth(280);

    auto *split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(grdYaslandirmaHesapView);
    split->addWidget(m_chartView);
    // The grid takes three parts of the width and the chart one.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblCaption);
    layout->addWidget(pnlYaslandirma);
    layout->addWidget(split, 1);
}

AgingPage::~AgingPage() = default;

QLineEdit *AgingPage::addBox(const QString &name)
{
    auto *box = new QLineEdit(pnlYaslandirma);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

CellStyle AgingPage::rowStyle(const RowSet &rows, int row)
{
    CellStyle look;
    // Rows without a true KirmiziMi keep the default look.
    if (rows.value(row, QStringLiteral("KirmiziMi")).toBool())
        look.background = StyleVade;
    return look;
}

bool AgingPage::YaslandirmaRaporu2(const QString &cariKod)
{
    // Without a loader nothing is read and the page keeps its current content.
    if (!m_loader)
        return false;
    YaslandirmaResult r = m_loader(cariKod);
    // Only the first row's flag decides the return value, and it must be read before the rows are
    // moved into the grid below.
    const bool red = !r.rows.isEmpty() && r.rows.value(0, QStringLiteral("KirmiziMi")).toBool();
    // An empty result leaves the header as it was, while the chart and grid are still replaced.
    if (!r.rows.isEmpty())
        fillHeader(cariKod, r);
    fillChart(r.buckets);
    grdYaslandirmaHesapView->setRowSet(std::move(r.rows));
    return red;
}

void AgingPage::fillHeader(const QString &cariKod, const YaslandirmaResult &r)
{
    const auto set = [this](const char *name, const QString &text) {
        // A box missing under that name is skipped without notice.
        if (auto *box = pnlYaslandirma->findChild<QLineEdit *>(QLatin1String(name)))
            box->setText(text);
    };
    const AgingCustomer &c = r.cari;
    set("edtYCariKod", cariKod);
    set("edtYCariisim", c.isim);
    set("edtYAdres", c.adres);
    set("edtYIL", c.il);
    set("edtYIlce", c.ilce);
    set("edtYTel", c.tel);
    set("edtYKull6s", c.kull6s);
    set("edtYKull2S", c.kull2s);
    set("edtYKull3S", c.kull3s);
    set("edtYKull4S", c.kull4s);
    set("edtYGun", QString::number(r.gecikmeGun));
    set("edtYOdemeGun", Format::date(r.odemeVade, Format::shortDatePattern));
    set("edtYKull8S", c.kull8s);
    set("edtYKull8N", Format::number(c.kull8n, QStringLiteral(",0.00;-,0.00")));
}

void AgingPage::fillChart(const Aging::Buckets &buckets)
{
    // Starting at 0 means negative bucket amounts never lower the axis top below 0.
    double top = 0;
    for (int i = 0; i < Aging::BucketCount; ++i) {
        const double v = buckets[size_t(i)].toDouble();
        m_bars->replace(i, v);
        top = std::max(top, v);
    }
    // The value axis is found as the first vertical axis and cast back; setLargest() gets the
    // tallest bar.
    ChartValueAxis::setLargest(qobject_cast<QCategoryAxis *>(m_chartView->chart()->axes(Qt::Vertical).value(0)), top);
}

QList<double> AgingPage::chartValues() const
{
    // The values read back are the ones fillChart() last stored, one per bar.
    QList<double> out;
    for (int i = 0; i < m_bars->count(); ++i)
        out << m_bars->at(i);
    return out;
}

void AgingPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With no customer source set, showing the page reloads nothing.
    if (m_customer)
        YaslandirmaRaporu2(m_customer());
}
