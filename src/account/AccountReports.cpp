/*
 * Turns rows already read from the store into Report values for the customer statement and the
 * invoice printout; nothing here queries the database. The invoice reads its header fields from
 * the first header row through small helpers that fall back to empty text or a default Money, so a
 * missing row or column prints blanks instead of failing. Every amount uses one shared amount
 * pattern, while discount rates and quantities use their own.
 */
#include "account/AccountReports.h"

#include "common/AmountInWords.h"
#include "common/Format.h"
#include "data/StoredTime.h"

namespace {

const QString kAmount = QStringLiteral(",0.00;-,0.00");
const QString kDate = QStringLiteral("dd/mm/yyyy");

// Text of a column in the first header row; empty when there is no row, no such column or the
// value is null.
QString headerText(const RowSet &header, const char *column)
{
    if (header.isEmpty() || !header.hasColumn(QLatin1String(column)))
        return {};
    const QVariant v = header.value(0, QLatin1String(column));
    return v.isNull() ? QString() : v.toString();
}

// Amount of a column in the first header row; a default Money when the row or column is missing or
// Money::fromVariant cannot read the value.
Money headerAmount(const RowSet &header, const char *column)
{
    if (header.isEmpty() || !header.hasColumn(QLatin1String(column)))
        return {};
    return Money::fromVariant(header.value(0, QLatin1String(column))).value_or(Money());
}

QString amountText(const Money &m)
{
    return Format::number(m, kAmount);
}

} // namespace

namespace AccountReports {

QString amountInWords(const Money &amount)
{
    return QStringLiteral("YALNIZ : ") + TutarYaziyla(0, amount.toDouble());
}

Report cariHareketReport(const CariHareketDokumu &s, const QString &cariKod, const QString &firmaUnvan)
{
    Report r;
    r.name = QStringLiteral("CariHareketReport");
    r.firmaUnvan = firmaUnvan;
    r.title = QStringLiteral("Cari Hesap Ekstresi");
    // District and city are joined with "/" even when both are empty, so that line then shows a
    // lone slash.
    r.header = {
        {QStringLiteral("Kod        :"), cariKod},
        {QStringLiteral("Sayın     :"), s.cariIsim},
        {QStringLiteral("Adres    :"), s.cariAdres},
        {QString(), s.cariIlce + QStringLiteral("/") + s.cariIl},
        {QStringLiteral("Tel  :"), s.cariTel},
    };
    // Each column gives the key it reads from the rows, then a caption, a width, a flag and a
    // format; tarih and aciklama are lower case because the statement rows carry them that way.
    r.columns = {
        {QStringLiteral("tarih"), QStringLiteral("Tarih"), 10, false, kDate},
        {QStringLiteral("BELGE_NO"), QStringLiteral("Fiş No"), 12, false, {}},
        {QStringLiteral("aciklama"), QStringLiteral("Açıklama"), 30, false, {}},
        {QStringLiteral("VADE_TARIHI"), QStringLiteral("Vade Tarihi"), 10, false, kDate},
        {QStringLiteral("BORC"), QStringLiteral("Borç"), 12, true, kAmount},
        {QStringLiteral("ALACAK"), QStringLiteral("Alacak"), 12, true, kAmount},
        {QStringLiteral("BAKIYE"), QStringLiteral("Bakiye"), 12, true, kAmount},
    };
    r.rows = s.rows;
    // The three totals in one format, the amount format of the rows above
    // them; Bakiye is debit minus credit.
    r.totals = {
        {QStringLiteral("Toplam"), amountText(s.tBorc), 4},
        {QString(), amountText(s.tAlacak), 5},
        {QString(), amountText(s.tBorc - s.tAlacak), 6},
    };
    return r;
}

Report faturaReport(const RowSet &header, const RowSet &lines, const QString &cariIsim, const QString &firmaUnvan)
{
    Report r;
    r.name = QStringLiteral("FaturaReport");
    r.firmaUnvan = firmaUnvan;
    r.title = QStringLiteral("Fatura");
    r.marginMm = 10;
    r.landscape = false;
    // With no header row storedDate gets a null QVariant, and the header texts below fall back to
    // blanks through headerText.
    const QDate tarih = storedDate(header.isEmpty() ? QVariant() : header.value(0, QStringLiteral("TARIH")));
    r.header = {
        {QStringLiteral("Numara :"), headerText(header, "FATIRS_NO")},
        {QStringLiteral("Tarih :"), Format::date(tarih, kDate)},
        {QStringLiteral("Cari Kod :"), headerText(header, "CARI_KODU")},
        {QStringLiteral("Cari İsim :"), cariIsim},
        {QStringLiteral("Adres :"), headerText(header, "ADRES1")},
        {QString(), headerText(header, "ILCE") + QStringLiteral(" / ") + headerText(header, "IL")},
    };
    // The keys match the column names InvoiceDetail::lines builds, ISK1 and BRUT_TUTAR included;
    // the discounts use a plain two-decimal pattern instead of kAmount.
    r.columns = {
        {QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 14, false, {}},
        {QStringLiteral("STOK_ADI"), QStringLiteral("Stok Adı"), 28, false, {}},
        {QStringLiteral("STHAR_GCMIK"), QStringLiteral("Miktar"), 8, true, QStringLiteral(",0.##")},
        {QStringLiteral("ISK1"), QStringLiteral("1.İsk."), 6, true, QStringLiteral(",0.00")},
        {QStringLiteral("STHAR_SATISK2"), QStringLiteral("2.İsk."), 6, true, QStringLiteral(",0.00")},
        {QStringLiteral("STRA_SATISK3"), QStringLiteral("3.İsk."), 6, true, QStringLiteral(",0.00")},
        {QStringLiteral("STRA_SATISK4"), QStringLiteral("İsk 4"), 6, true, QStringLiteral(",0.00")},
        {QStringLiteral("STHAR_BF"), QStringLiteral("Brüt Fiyat"), 10, true, kAmount},
        {QStringLiteral("BRUT_TUTAR"), QStringLiteral("Tutar"), 12, true, kAmount},
    };
    r.rows = lines;
    // Each discount rate becomes part of its caption, e.g. a GEN_ISK1O of 5 gives "İSKONTO %"
    // followed by 5 in the ",0.00" pattern.
    const auto rate = [&header](const char *column) {
        return Format::number(headerAmount(header, column), QStringLiteral(",0.00"));
    };
    r.totals = {
        {QStringLiteral("BRÜT TOPLAM"), amountText(headerAmount(header, "BRUTTUTAR"))},
        {QStringLiteral("SATIR İSKONTO"), amountText(headerAmount(header, "SAT_ISKT"))},
        {QStringLiteral("İSKONTO %") + rate("GEN_ISK1O"), amountText(headerAmount(header, "GEN_ISK1T"))},
        {QStringLiteral("İSKONTO %") + rate("GEN_ISK2O"), amountText(headerAmount(header, "GEN_ISK2T"))},
        {QStringLiteral("İSKONTO %") + rate("GEN_ISK3O"), amountText(headerAmount(header, "GEN_ISK3T"))},
        {QStringLiteral("ARA TOPLAM"), amountText(headerAmount(header, "ARATOPLAM"))},
        {QStringLiteral("K.D.V.   "), amountText(headerAmount(header, "KDV"))},
        {QStringLiteral("GENEL TOPLAM"), amountText(headerAmount(header, "GENELTOPLAM"))},
    };
    // The words come from the same GENELTOPLAM as the last total, so both show one amount; a
    // missing header gives the default Money.
    r.notes = {amountInWords(headerAmount(header, "GENELTOPLAM"))};
    return r;
}

} // namespace AccountReports
