/*
 * Turns one row of the customer's card-receipt rows into a printable receipt report. The report
 * has a header of label and value pairs, then the filled-in consent paragraph, a blank line and
 * the signature caption. Column reads go through helpers that tolerate a missing column or an
 * unparsable time, so an incomplete row still gives a report, only with blank fields.
 */
#include "pos/PosReceiptReport.h"

#include "common/Format.h"

#include <QDateTime>

namespace PosReceiptReport {

namespace {

const QString AmountPattern = QStringLiteral(",0.00");

// Looks the column up by name on each call. An absent column gives an empty string instead of a
// read at a negative index, and values are trimmed so padded database text prints flush.
QString text(const RowSet &rows, int row, const char *column)
{
    const int c = rows.columnIndex(QLatin1String(column));
    return c < 0 ? QString() : rows.value(row, c).toString().trimmed();
}

QString timeText(const QVariant &value)
{
    const QDateTime t = value.toDateTime();
    // A value that does not parse as a date-time is printed as its raw text instead of being
    // dropped.
    if (!t.isValid())
        return value.toString();
    return Format::date(t.date(), QStringLiteral("dd.mm.yyyy")) + u' ' + t.time().toString(QStringLiteral("HH:mm"));
}

} // namespace

QString consentText(const QString &cariIsim, const QString &tutar, const QString &taksit, const QString &ipAdres,
                    const QString &firmaUnvan)
{
    // The multi-argument arg fills %1 to %5 in one pass, so a customer name containing something
    // like "%2" is not substituted again. The order is IP address, instalments, amount, customer,
    // title.
    return QStringLiteral("Yukarıda bilgileri yazılı kredi kartının sahibi olarak, %1 IP adresinden %2 taksitle "
                          "ödenen %3 TL tutarın, ünvanı yukarıda yazılı %4 cari hesabına karşılık kartımdan "
                          "tahsil edilmesini kabul ederim. Bu ödeme nedeniyle %5 firmasından herhangi bir hak ve "
                          "alacak talebim olmadığını, kendisini her türlü talepten ibra ettiğimi beyan ederim.")
        .arg(ipAdres, taksit, tutar, cariIsim, firmaUnvan);
}

Report makbuz(const RowSet &receipts, int row, const QString &firmaUnvan)
{
    Report r;
    if (row < 0 || row >= receipts.rowCount())
        return r;
    // The amount is formatted once and reused in the header and in the consent text, so both show
    // the same figure.
    const QString tutar = Format::number(receipts.value(row, QStringLiteral("TUTAR")), AmountPattern);
    const QString cariIsim = text(receipts, row, "CARI_ISIM");
    r.name = QStringLiteral("Makbuz");
    r.firmaUnvan = firmaUnvan;
    r.title = QStringLiteral("Kredi Kartı Makbuzu");
    r.header = {
        {QStringLiteral("CARİ KOD"), text(receipts, row, "CARI_KOD")},
        {QStringLiteral("CARİ ÜNVAN"), cariIsim},
        {QStringLiteral("K.KART SAHİBİ"), text(receipts, row, "KARTUZERINDEKIISIM")},
        {QStringLiteral("K.KART NO"), text(receipts, row, "KARTNO")},
        {QStringLiteral("TUTAR "), tutar + QStringLiteral(" TL")},
        {QStringLiteral("TARİH"), timeText(receipts.value(row, QStringLiteral("ISLEMTARIHI")))},
        {QStringLiteral("İŞLEM NO"), text(receipts, row, "ISLEMNO")},
        {QStringLiteral("PROVİZYON NO"), text(receipts, row, "ONAYKODU")},
    };
    r.notes = {consentText(cariIsim, tutar, text(receipts, row, "TAKSITSAYISI"), text(receipts, row, "IPADRES"),
                           firmaUnvan),
               QString(), QStringLiteral("Kart Sahibi Adı Soyadı / İmza")};
    return r;
}

} // namespace PosReceiptReport
