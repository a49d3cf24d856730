/*
 * Turns the result of ap_GetYaslandirma into a Report for the renderer and wraps it in a
 * preview-or-message flow. prepare runs the procedure and returns nothing when there are no rows.
 * YaslandirmaRaporu then either sends NoDebtMessage to the message handler or passes the report to
 * preview. yaslandirmaReport only maps fields and does no arithmetic of its own.
 */
#include "aging/AgingPrint.h"

#include "common/Format.h"

namespace AgingPrint {

const QString NoDebtMessage = QStringLiteral("Müşterinin borcu bulunmamaktadır.");

namespace {
// The one display pattern used for every money column and for the debt total.
const QString Amount = QStringLiteral(",0.00;-,0.00");
// These are zero-based indexes into r.columns (TUTAR is 4, GUN is 5). The first two totals are
// placed under those columns, so reordering the columns means changing these too.
constexpr int AmountColumn = 4; // "Tutar" of the document
constexpr int DaysColumn = 5;   // "Gün"
} // namespace

Report yaslandirmaReport(const QString &cariKod, const YaslandirmaResult &aging, const Context &context)
{
    const AgingCustomer &c = aging.cari;
    const QString cariGun = QString::number(aging.gecikmeGun);
    // The last row's TOPLAM is the running sum from the oldest document, so it equals the whole
    // open amount. An empty result gives an empty string instead of reading row -1.
    const QString borcToplami = aging.rows.isEmpty()
                                    ? QString()
                                    : Format::value(aging.rows.value(aging.rows.rowCount() - 1, QStringLiteral("TOPLAM")),
                                                    Amount);
    Report r;
    r.name = QStringLiteral("YaslandirmaReport");
    r.firmaUnvan = context.firmaUnvan;
    r.title = QStringLiteral("Borç Yaşlandırma Listesi");
    r.header = {
        {QStringLiteral("Kod        :"), cariKod},
        {QStringLiteral("Sayın     :"), c.isim},
        {QStringLiteral("Adres    :"), c.adres},
        {QString(), c.ilce + QStringLiteral(" / ") + c.il},
        {QStringLiteral("Tel  :"), c.tel},
        {QStringLiteral("Koşul :"), context.salesman ? c.kosulKod : QString()},
    };
    // Columns pick fields by name, so the row order of the procedure (FISNO first, TARIH last)
    // does not matter. ADAT is in the rows but is not printed.
    r.columns = {
        {QStringLiteral("TARIH"), QStringLiteral("Tarih"), 10, false, Format::shortDatePattern},
        {QStringLiteral("FISNO"), QStringLiteral("Fiş No"), 12, false, {}},
        {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 30, false, {}},
        {QStringLiteral("VADE"), QStringLiteral("Vade Tarihi"), 10, false, Format::shortDatePattern},
        {QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 12, true, Amount},
        {QStringLiteral("GUN"), QStringLiteral("Gün"), 6, true, {}},
        {QStringLiteral("TOPLAM"), QStringLiteral("Tutar"), 12, true, Amount},
    };
    r.rows = aging.rows;
    // The first two totals carry a column index and print under Tutar and Gün. The last two are
    // labelled lines. The Gün total and Toplam Gecikme Günü show the same GECIKMEGUN.
    r.totals = {
        {QString(), borcToplami, AmountColumn},
        {QString(), cariGun, DaysColumn},
        {QStringLiteral("Toplam Gecikme Günü               :"), cariGun},
        {QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"), Format::date(aging.odemeVade, Format::shortDatePattern)},
    };
    return r;
}

std::optional<Report> prepare(Database &db, const QString &cariKod, const Context &context, const QDate &today)
{
    const YaslandirmaResult aging = Procedures::ap_GetYaslandirma(db, cariKod, today);
    // No rows means no open document. Aging::age returns none for a zero or credit balance.
    if (aging.rows.isEmpty())
        return std::nullopt;
    return yaslandirmaReport(cariKod, aging, context);
}

void YaslandirmaRaporu(Database &db, const QString &cariKod, const Context &context, const QDate &today,
                       const std::function<void(const QString &, int)> &message,
                       const std::function<void(const Report &)> &preview)
{
    const std::optional<Report> report = prepare(db, cariKod, context, today);
    if (!report) {
        // A missing handler means the call shows nothing. Kind 0 is the positive icon.
        if (message)
            message(NoDebtMessage, 0);
        return;
    }
    if (preview)
        preview(*report);
}

} // namespace AgingPrint
