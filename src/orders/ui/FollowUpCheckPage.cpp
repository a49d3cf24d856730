/*
 * Builds the follow-up check tab: a "Yenile" button over a grid with ten fixed columns. Clicking
 * the button runs refresh(), which reads ap_TakipListesiTum with the salesman code from the
 * Salesman callback. When no callback is set, it passes nothing. The grid stays empty until the
 * first refresh.
 */
#include "orders/ui/FollowUpCheckPage.h"

#include "common/ui/DataGrid.h"
#include "orders/FollowUpList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

const QString FollowUpCheckPage::Name = QStringLiteral("tabTakipKontrol");
const QString FollowUpCheckPage::Title = QStringLiteral("Takip Listesi Kontrol");

FollowUpCheckPage::FollowUpCheckPage(Database &db, Salesman salesman, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_salesman(std::move(salesman))
{
    setObjectName(Name);
    setWindowTitle(Title);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYenile->setObjectName(QStringLiteral("btnYenile"));
    top->addWidget(btnYenile);
    top->addStretch();
    layout->addLayout(top);

    grdTakipKontrol = new DataGrid(this);
    grdTakipKontrol->setObjectName(QStringLiteral("grdTakipKontrol"));
    // Builds one column from C strings; the caption goes through fromUtf8 because captions hold
    // Turkish letters, and the other texts are read as Latin-1. The format defaults to empty.
    const auto column = [](const char *name, const char *field, const char *caption, int width,
                           const char *format = "") {
        return GridColumn{.name = QLatin1String(name), .field = QLatin1String(field),
                          .caption = QString::fromUtf8(caption), .width = width, .format = QLatin1String(format)};
    };
    // ",0.;-,0." shows the stock balance with no decimals and ",0.00;-,0.00" shows the list price
    // with two.
    grdTakipKontrol->setColumns({
        column("grdTakipKontrolCariKod", "CARI_KOD", "Cari Kod", 90),
        column("grdTakipKontrolCariIsim", "CARI_ISIM", "Cari İsim", 200),
        column("grdTakipKontrolStokKodu", "STOK_KODU", "Stok Kodu", 110),
        column("grdTakipKontrolStokAdi", "STOK_ADI", "Stok Adı", 220),
        column("grdTakipKontrolUreticiKodu", "URETICI_KODU", "Üretici Kodu", 110),
        column("grdTakipKontrolPlasiyerKodu", "PLASIYER_KODU", "Plasiyer Kodu", 80),
        column("grdTakipKontrolKayitZamani", "KAYIT_ZAMANI", "Kayıt Zamanı", 130),
        column("grdTakipKontrolMarka", "MARKA", "Marka", 100),
        column("grdTakipKontrolStokBakiye", "STOK_BAKIYE", "Stok Bakiye", 80, ",0.;-,0."),
        column("grdTakipKontrolListeFiyati", "LISTE_FIAT", "Liste Fiyatı", 90, ",0.00;-,0.00"),
    });
    layout->addWidget(grdTakipKontrol, 1);
    // The constructor reads nothing; data appears only after a refresh.
    connect(btnYenile, &QPushButton::clicked, this, &FollowUpCheckPage::refresh);
}

void FollowUpCheckPage::refresh()
{
    // When the callback returns nullopt, that nullopt is passed on unchanged.
    grdTakipKontrol->setRowSet(Procedures::ap_TakipListesiTum(m_db, m_salesman ? m_salesman() : std::nullopt));
}
