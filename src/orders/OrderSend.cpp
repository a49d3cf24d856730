/*
 * Drives the send-order action of the basket screen. actHemenSiparis runs a fixed order of checks
 * on the user, the settings and the basket total. It then either records a card payment request
 * (payFirst) or asks the shipping dialog and writes the order (writeOrder). The screen is reached
 * only through optional hooks: an absent hook is skipped, an absent question counts as a refusal,
 * and absent value hooks give defaults. Each early stop is reported as an Outcome, mostly after a
 * message.
 */
#include "orders/OrderSend.h"

#include "common/Format.h"
#include "common/WebAddress.h"
#include "config/ServerSettings.h"
#include "data/Database.h"

#include <QUrlQuery>

#include <exception>

// Copies the server settings field by field, turning the two limit amounts from double into Money.
OrderSendSettings OrderSendSettings::from(const ServerSettings &s)
{
    OrderSendSettings o;
    o.siparisLimitAktif = s.SiparisLimitAktif;
    o.siparisLimitTutar = Money::fromDouble(s.SiparisLimitTutar);
    o.siparisLimitMesaj = s.SiparisLimitMesaj;
    o.kargoLimitTutar = Money::fromDouble(s.KargoLimitTutar);
    o.kargoLimitMesaj = s.KargoLimitMesaj;
    o.cokluSube = s.IsCokluSube;
    o.faturaKilit = s.FaturaKilit;
    o.faturaMesaj = s.FaturaMesaj;
    o.tumKilit = s.TumKilit;
    o.tumMesaj = s.TumMesaj;
    o.bakiyeTakibi = s.BakiyeTakibi;
    o.sanalPosUrl = s.SanalPosUrl;
    o.sanalPosExternal = s.PosExternal;
    return o;
}

QUrl paymentAddress(const QString &base, qint64 odemeNo)
{
    QUrl url = webBaseAddress(base);
    if (url.isEmpty())
        return {};
    // The page name is appended to the base path with no separator added here; for payment number
    // 42 the query is SiparisOnNo=42.
    url.setPath(url.path() + QStringLiteral("Home/IndexNewLite"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("SiparisOnNo"), QString::number(odemeNo));
    url.setQuery(query);
    return url;
}

OrderSend::OrderSend(Database &db, Hooks hooks)
    : m_db(db)
    , m_hooks(std::move(hooks))
{
}

void OrderSend::message(const QString &text, int kind)
{
    if (m_hooks.message)
        m_hooks.message(text, kind);
}

bool OrderSend::question(const QString &text)
{
    // Without a question hook every question counts as answered no, so each step that asks ends
    // the send.
    return m_hooks.question && m_hooks.question(text);
}

void OrderSend::call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

OrderSend::Outcome OrderSend::actHemenSiparis()
{
    // 1. The pending tick, then the customer and his basket afresh.
    call(m_hooks.postTick);
    call(m_hooks.reloadCustomer);
    const OrderUser user = m_hooks.user ? m_hooks.user() : OrderUser();
    const OrderSendSettings settings = m_hooks.settings ? m_hooks.settings() : OrderSendSettings();

    // 2. The order right, whatever the basket holds.
    if (!user.siparisGecebilme) {
        message(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."), 1);
        return Outcome::NoRight;
    }

    // 3. The limits, on "Genel Toplam".
    const Money total = m_hooks.genelToplam ? m_hooks.genelToplam() : Money();
    // Salesmen skip the order limit; with an active limit of 500, a customer total of 300 stops
    // here.
    if (!user.salesman() && settings.siparisLimitAktif && total < settings.siparisLimitTutar) {
        message(settings.siparisLimitMesaj, 1);
        return Outcome::BelowOrderLimit;
    }
    bool nakliye = false;
    // The cargo limit applies to any user with kargoLimitAktif. Accepting the question marks the
    // order as carrying freight (nakliye), and refusing ends the send.
    if (user.kargoLimitAktif && total < settings.kargoLimitTutar) {
        nakliye = true;
        if (!question(settings.kargoLimitMesaj))
            return Outcome::CargoRefused;
    }

    // 4. The branch the order goes to.
    const std::optional<ShippingLocation> location = m_hooks.location ? m_hooks.location() : std::nullopt;
    // Asked only with several branches; without a location the caption is empty and the question
    // still appears.
    if (settings.cokluSube) {
        const QString caption = location ? location->caption : QString();
        if (!question(QStringLiteral("Sipariş ") + caption + QStringLiteral(" geçilecek eminmisiniz?")))
            return Outcome::BranchRefused;
    }

    // 5. The pending tick again; the overdue warning only informs.
    call(m_hooks.postTick);
    call(m_hooks.overdueWarning);

    // 6. The customer's locks.
    if (settings.faturaKilit && user.durumu == QLatin1String("B")) {
        message(settings.faturaMesaj, 1);
        return Outcome::Locked;
    }
    if (settings.tumKilit && user.durumu == QLatin1String("C")) {
        message(settings.tumMesaj, 1);
        return Outcome::Locked;
    }

    // 7. Something ticked.
    if (total.isZero()) {
        message(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), 1);
        return Outcome::NothingTicked;
    }

    // 8. Paid by card first?
    const PaymentCheck check = Procedures::ap_OdemeyeYonlendir(m_db, user.cariKodu, total, nakliye, user.salesman());
    // The payment path takes the amount from the check, which equals the total here. It skips the
    // basket-rows test and the shipping dialog.
    if (check.payFirst)
        return payFirst(user, settings, total, nakliye, location, check.amount);

    // 9. The order.
    if (!(m_hooks.basketHasRows && m_hooks.basketHasRows()))
        return Outcome::NoBasket;
    return writeOrder(user, settings, total, nakliye, location);
}

OrderSend::Outcome OrderSend::payFirst(const OrderUser &user, const OrderSendSettings &settings, Money total,
                                       bool nakliye, const std::optional<ShippingLocation> &location, Money amount)
{
    Q_UNUSED(total);
    call(m_hooks.showPaymentPage);
    PaymentRequest r;
    r.cariKodu = user.cariKodu;
    r.plasiyermi = user.plasiyermi;
    r.plasiyerKodu = user.plasiyerKodu;
    r.terminalNo = user.terminalNo;
    r.tumu = m_hooks.tumu ? m_hooks.tumu() : true;
    r.siparisNot = m_hooks.notes ? m_hooks.notes() : QString();
    r.gonderenId = user.gonderenId();
    r.nakliye = nakliye;
    // The branch is the first character of the location value and the warehouse is its tag as
    // text; with no location both stay empty. Shipping type and firm are not set on this path.
    r.subeKodu = location ? location->branch() : QString();
    r.depoKodu = location ? QString::number(location->tag) : QString();
    r.tutar = amount;
    // The number is kept in m_lastPayment and built into the payment address.
    m_lastPayment = Procedures::ap_OdemeIstekKaydet(m_db, r);
    message(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), 0);
    if (m_hooks.openPayment)
        m_hooks.openPayment(paymentAddress(settings.sanalPosUrl, m_lastPayment), settings.sanalPosExternal);
    return Outcome::PaymentRequested;
}

OrderSend::Outcome OrderSend::writeOrder(const OrderUser &user, const OrderSendSettings &settings, Money total,
                                         bool nakliye, const std::optional<ShippingLocation> &location)
{
    // a. The shipping dialog; its errors go to the program's error handling.
    ShippingDialogInput input;
    input.cariKodu = user.cariKodu;
    input.tip = user.salesman();
    input.bakiyeTakibi = settings.bakiyeTakibi;
    const ShippingChoice choice = m_hooks.siparisBilgiAl ? m_hooks.siparisBilgiAl(input) : ShippingChoice();
    if (!choice.ok)
        return Outcome::DialogCancelled;

    // b. and c.: the order, the message, the memo and the basket.
    OrderRequest request;
    request.view.cariKodu = user.cariKodu;
    request.view.plasiyermi = user.plasiyermi;
    request.view.plasiyerKodu = user.plasiyerKodu;
    request.view.terminalNo = user.terminalNo;
    request.view.tumu = m_hooks.tumu ? m_hooks.tumu() : true;
    request.siparisNot = m_hooks.notes ? m_hooks.notes() : QString();
    // The shipping type from the dialog is sent only when balance tracking is on; otherwise it
    // stays empty.
    request.sevkTipi = settings.bakiyeTakibi ? choice.sevkTipi : QString();
    request.sevkFirma = choice.sevkFirma;
    request.nakliye = nakliye;
    if (location) {
        request.subeKodu = location->branch();
        request.depoKodu = location->tag;
    }
    request.gonderenId = user.gonderenId();
    // The confirmed total lets the writer refuse with TotalChanged when the rows now cost
    // something else.
    request.expectedTotal = total;
    Outcome outcome = Outcome::Failed;
    try {
        const OrderResult result = Procedures::ap_SiparisKaydetDepo(m_db, request);
        switch (result.status) {
        case OrderResult::Written:
            m_lastOrder = result.siparisNo;
            message(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + result.mesaj, 0);
            call(m_hooks.clearNotes);
            outcome = Outcome::Ordered;
            break;
        case OrderResult::NothingTicked:
            // Another terminal (or a second press) sent these rows already.
            message(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), 1);
            outcome = Outcome::NothingTicked;
            break;
        case OrderResult::TotalChanged:
            message(QStringLiteral("Sepetteki tutar değişti, yeni Genel Toplam: ")
                        + Format::number(result.totals.genelToplam(), QStringLiteral(",0.00;-,0.00"))
                        + QStringLiteral(". Sepeti kontrol edip siparişi tekrar gönderiniz."),
                    1);
            outcome = Outcome::TotalChanged;
            break;
        }
        // This call is inside the try, so an exception thrown while refreshing goes to the catch
        // below and the call returns Failed.
        call(m_hooks.refreshBasket);
    } catch (const std::exception &e) {
        // Only exceptions derived from std::exception are caught. The refresh inside is wrapped
        // again, so an error there leaves the message and the Failed result as they are.
        message(QStringLiteral("Sipariş Kaydedilemedi ") + QString::fromUtf8(e.what()), 1);
        // The basket shows what is really in it (all of it, after a failure).
        try {
            call(m_hooks.refreshBasket);
        } catch (const std::exception &) {
        }
        return Outcome::Failed;
    }
    return outcome;
}
