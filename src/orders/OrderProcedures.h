#pragma once

#include "common/Money.h"
#include "data/RowSet.h"
#include "orders/BasketProcedures.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Database;

// What "Sipariş Gönder" sends: the basket view (customer, writer, view flag)
// and the order's own values.
struct OrderRequest
{
    BasketView view;        // @CARIKOD, @PLASIYERMI, @PLASIYERKODU, @TERMINALNO, @TUMU
    QString siparisNot;     // @SIPARISNOT, cut to 280 characters
    QString sevkTipi;       // @SEVKTIPI: "BVAR", "BYOK" or ""
    QString sevkFirma;      // @SEVKFIRMA, cut to 100 characters
    bool nakliye = false;   // @NAKLIYE
    QString subeKodu;       // @SUBEKODU: one digit; empty: the settings row's branch
    std::optional<int> depoKodu; // @DEPOKODU; empty: the settings row's warehouse
    QString gonderenId;     // @GONDERENID
    // The "Genel Toplam" the user confirmed (the limits and the payment check
    // ran on it).  When set, an order whose rows now cost something else is
    // not written (TotalChanged): the user sees the basket again first.
    std::optional<Money> expectedTotal;
};

struct OrderResult
{
    enum Status {
        Written,       // the order request and its lines are in, the rows out of the basket
        NothingTicked, // no ticked row of the view (left): nothing written
        TotalChanged,  // the rows no longer cost the confirmed total: nothing written
    };
    Status status = NothingTicked;
    qint64 siparisNo = 0;
    int lines = 0;
    BasketTotals totals; // the order's totals (also for TotalChanged)
    // Ticked rows whose product has no price or has left the catalogue: they
    // stay in the basket.
    QStringList leftInBasket;
    QString mesaj; // @MESAJ
};

// A shipping location: caption SUBE_ADI, value SUBE_KODU followed by
// DEPO_KODU, tag DEPO_KODU.
struct ShippingLocation
{
    QString caption;
    QString value;
    int tag = 0;

    // The branch the order sends: the first character of the value.
    QString branch() const { return value.left(1); }
};

// ap_CariSepetSevkTipiGetir's answer, and ap_OdemeyeYonlendir's.
struct PaymentCheck
{
    bool payFirst = false;
    Money amount; // 0 when payFirst is false
};

// The request a payment-first order leaves instead of an order (also the
// direct payment of the payment page).
struct PaymentRequest
{
    QString cariKodu;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminalNo = 1;
    bool tumu = true;
    QString siparisNot;
    QString sevkTipi;
    QString sevkFirma;
    QString gonderenId;
    bool nakliye = false;
    QString subeKodu;
    QString depoKodu;
    Money tutar;
};

namespace Procedures {

// ap_SiparisKaydetDepo: turns the ticked rows of the view into an order
// request, in one transaction (OrderWriter).  Store errors throw DbError.
OrderResult ap_SiparisKaydetDepo(Database &db, const OrderRequest &request);

// ap_OdemeyeYonlendir: payment first when the virtual POS is switched on
// (SANALPOS_ISACTIVE), the customer's card asks for it (ONODEME), the sender
// is the customer himself (salesmen and staff are never sent to the payment
// site) and the amount is above 0; the amount to pay is then the order's
// total.  One read transaction.
PaymentCheck ap_OdemeyeYonlendir(Database &db, const QString &cariKod, Money tutar, bool nakliye, bool plasiyermi);

// ap_OdemeIstekKaydet: stores the payment request and returns its number
// (@ODEMENO).  A waiting order payment (amount above 0) of the same customer,
// sender and terminal is brought up to date and keeps its number; a direct
// payment (amount 0) is always a request of its own.
qint64 ap_OdemeIstekKaydet(Database &db, const PaymentRequest &request);

// ap_CariSepetSevkTipiGetir: SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY of the
// types for every customer and for this one (those for salesmen only when
// `tip`), in SIRA order.  When there is any, a first row "SEÇİNİZ" stands for
// no choice yet (the dialog refuses it), so that every real type can be
// chosen.
RowSet ap_CariSepetSevkTipiGetir(Database &db, const QString &cariKod, bool tip);

} // namespace Procedures

namespace Orders {

// The placeholder first row of ap_CariSepetSevkTipiGetir.
QString noShippingChoice();

// SevkiyatYerleriYukle: the branches of TB_SUBELER with the multi-branch
// setting on, else the single branch of the settings row, in the order read.
QList<ShippingLocation> SevkiyatYerleriYukle(Database &db, bool cokluSube);

} // namespace Orders
