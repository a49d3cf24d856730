/*
 * Specialises StockMovementWindow for one stock's movements with a single customer, picked in a
 * combo box filled by StockMovements::customerCodes. The constructor adds the customer rows to the
 * base header, defines the columns with sum footers, adds a Tamam button, and only then calls
 * start. query is the base's override point: it reads the combo's current text on every call, and
 * changing the combo's selection calls refresh.
 */
#include "productinfo/ui/TfrmStokHareket.h"

#include "common/ui/DataGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmStokHareket::TfrmStokHareket(Database &db, MovementSession session, const QString &fStokKodu,
                                 const QString &fStokAdi, QWidget *parent)
    : StockMovementWindow(db, std::move(session), fStokKodu, fStokAdi, parent)
{
    setObjectName(QStringLiteral("TfrmStokHareket"));
    setWindowTitle(QStringLiteral("Cari Bazda Stok Hareket"));

    m_cmbCariKod = new QComboBox(this);
    m_cmbCariKod->setObjectName(QStringLiteral("cmbCariKod"));
    // The list comes from the session's ayniCari and its own customer code.
    m_cmbCariKod->addItems(StockMovements::customerCodes(m_db, m_session.ayniCari, m_session.cariKodu));
    // The first entry, then the session's own code where the group lists it.
    m_cmbCariKod->setCurrentIndex(0);
    // findText gives -1 when the code is not listed, and index 0 is kept. On an empty list the
    // index stays -1 and query passes an empty customer code.
    const int own = m_cmbCariKod->findText(m_session.cariKodu);
    if (own >= 0)
        m_cmbCariKod->setCurrentIndex(own);
    auto *edtCariAdi = new QLineEdit(m_session.cariIsim, this);
    edtCariAdi->setObjectName(QStringLiteral("edtCariAdi"));
    edtCariAdi->setReadOnly(true);
    addHeaderRow(QStringLiteral("Cari Kodu"), m_cmbCariKod);
    addHeaderRow(QStringLiteral("Cari Adı"), edtCariAdi);
    // The customer rows are added before the base's common header rows, so they appear first.
    addCommonHeader();

    const QString price = QStringLiteral(",0.00;-,0.00");
    // The same pattern formats the cells and the footer sums of the three amount columns.
    const QString sum = QStringLiteral("#,##0.00");
    using F = GridColumn::FooterKind;
    grid()->setColumns({
        {.name = "grdStokHareketTarih", .field = "STHAR_TARIH", .caption = "Tarih", .width = 80},
        {.name = "grdStokHareketBelgeNo", .field = "FISNO", .caption = "Belge No", .width = 100},
        {.name = "grdStokHareketTip", .field = "STHAR_HTUR", .caption = "Tip", .width = 40},
        {.name = "grdStokHareketFiyat", .field = "STHAR_NF", .caption = "Fiyat", .width = 80, .format = price},
        {.name = "grdStokHareketKdvliFiyat", .field = "KDVLI", .caption = QStringLiteral("Kdv'li Fiyat"), .width = 80,
         .format = price},
        {.name = "grdStokHareketDovizTipi", .field = "STHAR_DOVTIP", .caption = QStringLiteral("Döviz Tipi"),
         .width = 60},
        {.name = "grdStokHareketDovizFiyat", .field = "STHAR_DOVFIAT", .caption = QStringLiteral("Döviz Fiyat"),
         .width = 80, .format = price},
        {.name = "grdStokHareketSubeKodu", .field = "SUBE_KODU", .caption = QStringLiteral("Şube Kodu"), .width = 60},
        {.name = "grdStokHareketDepoKodu", .field = "DEPO_KODU", .caption = "Depo Kodu", .width = 60},
        {.name = "grdStokHareketGiris", .field = "CLC_GIRIS_MIK", .caption = QStringLiteral("Giriş Miktarı"),
         .width = 80, .format = ",0;-,0"},
        {.name = "grdStokHareketCikis", .field = "CLC_CIKIS_MIK", .caption = QStringLiteral("Çıkış Miktarı"),
         .width = 80, .format = ",0;-,0"},
        // The sums of the list stand under these three.
        {.name = "grdStokHareketTutar", .field = "tutar", .caption = "Tutar", .width = 90, .format = sum,
         .footer = F::Sum, .footerFormat = sum},
        {.name = "grdStokHareketIskontoluTutar", .field = "iskonto_yapilmis_tutar",
         .caption = QStringLiteral("İskontolu Tutar"), .width = 100, .format = sum, .footer = F::Sum,
         .footerFormat = sum},
        {.name = "grdStokHareketKdvTutar", .field = "kdv_tutar", .caption = "KDV Tutar", .width = 90, .format = sum,
         .footer = F::Sum, .footerFormat = sum},
    });

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setAutoDefault(false);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTamam);
    // The base window must have installed a QBoxLayout as this dialog's layout; static_cast does
    // not check it.
    static_cast<QBoxLayout *>(layout())->addLayout(buttons);

    // Connected only after the initial selection, because setCurrentIndex emits
    // currentIndexChanged, which would otherwise call refresh before start.
    connect(m_cmbCariKod, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    // Comes last because query reads the combo box and the grid needs its columns.
    start();
}

RowSet TfrmStokHareket::query(const QString &stokKodu, const QString &sirket, const std::optional<QString> &plasiyerKodu)
{
    // The stock code, sirket and plasiyer come from the base unchanged; only the customer code
    // comes from the combo box.
    return Procedures::ap_GetCariStokHareket(m_db, stokKodu, m_cmbCariKod->currentText(), sirket, plasiyerKodu);
}
