/*
 * Builds the legend row under the search grid: one small entry per icon meaning, laid out left to
 * right, then a stretch and a hidden box with the euro and dollar rates. addEntry creates each
 * entry and appends it to the widget's own horizontal layout, so the constructor must create that
 * layout before its first addEntry call. The campaign entry and the three equivalents entries are
 * kept as members, so setCampaignColour and setTwoEquivalentEntries can restyle or swap them
 * later. setRates writes only the two rate labels and leaves the box's visibility to its caller.
 */
#include "search/ui/SearchLegend.h"

#include "common/Format.h"
#include "common/Money.h"
#include "search/StockStatus.h"
#include "search/ui/SearchGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

SearchLegend::SearchLegend(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlLegend"));
    // Must exist before the first addEntry, which reaches it through layout() with a static_cast;
    // without it that call would have no layout to append to.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    addEntry("pnlTamamlayici", SearchGrid::complementIcon(), QStringLiteral("Tamamlayıcısı var"));
    addEntry("pnlTedarik", SearchGrid::stockStatusIcon(StockStatus::Yolda), QStringLiteral("Tedarik Sürecinde"));
    addEntry("pnlKritik", SearchGrid::stockStatusIcon(StockStatus::Kritik), QStringLiteral("Kritik Miktar"));
    addEntry("pnlYok", SearchGrid::stockStatusIcon(StockStatus::Yok), QStringLiteral("Stok Yok"));
    addEntry("pnlVar", SearchGrid::stockStatusIcon(StockStatus::Var), QStringLiteral("Stok Var"));
    addEntry("pnlSiparisIle", SearchGrid::stockStatusIcon(StockStatus::SiparisIle), QStringLiteral("Sipariş İle"));
    // The entry's caption label, found by the object name "caption" that addEntry gives every
    // caption, is renamed so it can be reached by its own name; after this, a search for "caption"
    // no longer finds it.
    addEntry("pnlArayiniz", SearchGrid::stockStatusIcon(StockStatus::Arayiniz), QStringLiteral("Arayınız.."))
        ->findChild<QLabel *>(QStringLiteral("caption"))
        ->setObjectName(QStringLiteral("lblStokDurumInfoArayiniz"));
    // Caption only, with no picture; setCampaignColour paints its background through the palette's
    // Window role, which shows only because autoFillBackground is on.
    m_kampanya = addEntry("pnlKampanya", QIcon(), QStringLiteral("Kampanyalı ürünler"));
    m_kampanya->setAutoFillBackground(true);
    m_muadilT = addEntry("pnlMuadilT", SearchGrid::equivalentIcon(1), QStringLiteral("Muadili var"),
                         QStringLiteral("Muadili var"));
    m_muadilK = addEntry("pnlMuadilK", SearchGrid::equivalentIcon(1), QStringLiteral("Stokta mevcut"),
                         QStringLiteral("Muadili var Stokta mevcut"));
    m_muadilY = addEntry("pnlMuadilY", SearchGrid::equivalentIcon(2), QStringLiteral("Stokta mevcut değil"),
                         QStringLiteral("Muadili var Stokta mevcut değil"));
    // Starts in the two-entry form: "Stokta mevcut" and "Stokta mevcut değil" shown, the single
    // "Muadili var" hidden.
    setTwoEquivalentEntries(true);
    // The stretch pushes the rates box to the right edge.
    layout->addStretch(1);

    auto *rates = new QGroupBox(QStringLiteral("Döviz Kurları"), this);
    rates->setObjectName(QStringLiteral("pnlDoviz"));
    auto *ratesLayout = new QHBoxLayout(rates);
    ratesLayout->setContentsMargins(4, 0, 4, 0);
    m_euro = new QLabel(rates);
    m_euro->setObjectName(QStringLiteral("pnlEuro"));
    m_dollar = new QLabel(rates);
    m_dollar->setObjectName(QStringLiteral("pnlDolar"));
    ratesLayout->addWidget(new QLabel(QStringLiteral("EUR"), rates));
    ratesLayout->addWidget(m_euro);
    ratesLayout->addWidget(new QLabel(QStringLiteral("USD"), rates));
    ratesLayout->addWidget(m_dollar);
    // setRates fills the labels whether or not the box is shown.
    rates->setVisible(false);
    layout->addWidget(rates);
}

// A null icon adds no picture label, so the caption sits alone; the hint becomes the tooltip of
// the whole entry, picture and caption together.
QWidget *SearchLegend::addEntry(const char *name, const QIcon &icon, const QString &caption, const QString &hint)
{
    auto *entry = new QWidget(this);
    entry->setObjectName(QLatin1String(name));
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(3);
    if (!icon.isNull()) {
        auto *picture = new QLabel(entry);
        picture->setPixmap(icon.pixmap(16, 16));
        row->addWidget(picture);
    }
    auto *label = new QLabel(caption, entry);
    label->setObjectName(QStringLiteral("caption"));
    row->addWidget(label);
    entry->setToolTip(hint);
    // Appends to the legend's own row; this depends on the constructor having installed a
    // QHBoxLayout first.
    static_cast<QHBoxLayout *>(layout())->addWidget(entry);
    return entry;
}

// Exactly one of the two forms is visible: the single entry when two is false, the pair when it is
// true.
void SearchLegend::setTwoEquivalentEntries(bool two)
{
    m_muadilT->setVisible(!two);
    m_muadilK->setVisible(two);
    m_muadilY->setVisible(two);
}

void SearchLegend::setCampaignColour(const QColor &colour)
{
    QPalette palette = m_kampanya->palette();
    palette.setColor(QPalette::Window, colour);
    m_kampanya->setPalette(palette);
}

void SearchLegend::setRates(const Money &euro, const Money &dollar)
{
    // The same pattern is used for both rates, so the two labels read alike.
    const QString pattern = QStringLiteral("##.0000");
    m_euro->setText(Format::number(euro, pattern));
    m_dollar->setText(Format::number(dollar, pattern));
}
