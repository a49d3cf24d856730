/*
 * Builds the printable control form for one saved delivery note of one customer. build reads the
 * note's head, its lines and the orders it delivered from the company store, all in one read-only
 * transaction. It then lays them into a Report: a labelled header, fixed columns over the line
 * rows, and the note texts. It returns nothing when the customer has no such note.
 */
#include "orders/DeliveryNoteReport.h"

#include "common/Format.h"
#include "data/Database.h"
#include "data/StoredTime.h"

namespace DeliveryNoteReport {

std::optional<Report> build(Database &erp, const QString &fatirsNo, const QString &cariKodu, const QString &yazdiran,
                            const QString &firmaUnvan, const QDateTime &printedAt)
{
    // The same note number and customer bind all three queries below.
    const QVariantMap key{{QStringLiteral("no"), fatirsNo}, {QStringLiteral("cari"), cariKodu}};
    Database::Transaction tx(erp, Database::Transaction::ReadOnly);
    const RowSet head = erp.query(
        QStringLiteral("SELECT f.FATIRS_NO, f.CARI_KODU, f.TARIH, c.CARI_ISIM, c.CARI_ADRES, c.CARI_TEL, "
                       "c.CARI_ILCE, c.CARI_IL, f.PLA_KODU, e.ACIK4, e.ACIK8, e.ACIK9, e.ACIK10 "
                       "FROM TBLFATUIRS f LEFT JOIN TBLCASABIT c ON c.CARI_KOD = f.CARI_KODU "
                       "LEFT JOIN TBLFATUEK e ON e.FKOD = '3' AND e.FATIRSNO = f.FATIRS_NO AND e.CKOD = f.CARI_KODU "
                       "AND e.SUBE_KODU = f.SUBE_KODU "
                       "WHERE f.FTIRSIP = '3' AND f.FATIRS_NO = :no AND f.CARI_KODU = :cari"),
        key);
    // The customer has no delivery note of that number; the caller shows NotFound.
    if (head.isEmpty())
        return std::nullopt;
    // BAKIYE adds the line's own quantity back to the warehouse balance, which gives the stock
    // before the note: a balance of 4 after delivering 6 prints 10. Rows are sorted by shelf, then
    // by stock code.
    const RowSet lines = erp.query(
        QStringLiteral("SELECT l.STOK_KODU, s.URETICI_KODU, s.STOK_ADI, s.GRUP_KODU, l.STHAR_GCMIK, "
                       "l.EKALAN AS SATIRNOT, COALESCE(d.BAKIYE, 0) + l.STHAR_GCMIK AS BAKIYE, s.KULL1S AS RAF_KODU "
                       "FROM TBLSTHAR l LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = l.STOK_KODU "
                       "LEFT JOIN TBLSTOKDEPO d ON d.STOK_KODU = l.STOK_KODU AND d.DEPO_KODU = l.DEPO_KODU "
                       "WHERE l.STHAR_FTIRSIP = '3' AND l.FISNO = :no AND l.STHAR_CARIKOD = :cari "
                       "ORDER BY s.KULL1S, l.STOK_KODU"),
        key);
    // This yields one row per distinct order number named by the lines, in ascending order. Lines
    // without an order number are left out.
    const RowSet orders = erp.query(QStringLiteral("SELECT STHAR_SIPNUM FROM TBLSTHAR WHERE STHAR_FTIRSIP = '3' "
                                                   "AND FISNO = :no AND STHAR_CARIKOD = :cari "
                                                   "AND STHAR_SIPNUM IS NOT NULL GROUP BY STHAR_SIPNUM ORDER BY STHAR_SIPNUM"),
                                    key);
    QString siparisNumaralari;
    QString lastOrder;
    // Each number gets a leading space, so orders A and B read " A B". lastOrder ends as the last
    // number in that order.
    for (int r = 0; r < orders.rowCount(); ++r) {
        lastOrder = orders.value(r, 0).toString();
        siparisNumaralari += QLatin1Char(' ') + lastOrder;
    }
    QString siparisTarihi;
    // Only the date of the last order is printed. With no order numbers, or no such order head,
    // the date stays empty.
    if (!lastOrder.isEmpty()) {
        const QVariant when = erp.scalar(QStringLiteral("SELECT TARIH FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = :no"),
                                         {{QStringLiteral("no"), lastOrder}});
        if (!when.isNull())
            siparisTarihi = Format::date(storedDateTime(when), Format::shortDatePattern + QStringLiteral(" hh:nn"));
    }
    tx.commit();

    // Reads a text from the single head row. A missing customer card or extra-text row in the LEFT
    // JOINs gives empty text.
    const auto text = [&](const char *column) { return head.value(0, QString::fromLatin1(column)).toString(); };
    QStringList place;
    // Empty parts are skipped, so a card with only one of the two shows it without a dangling " /
    // ".
    for (const QString &part : {text("CARI_ILCE"), text("CARI_IL")})
        if (!part.isEmpty())
            place << part;

    Report r;
    r.name = QStringLiteral("SiparisKontrolFisi");
    r.firmaUnvan = firmaUnvan;
    r.title = Title;
    // The note's date is printed without its time. The printed time is printedAt, the moment of
    // printing.
    r.header = {{QStringLiteral("Cari Kodu    :"), text("CARI_KODU")},
                {QStringLiteral("Ünvan        :"), text("CARI_ISIM")},
                {QStringLiteral("Adres        :"), text("CARI_ADRES")},
                {QStringLiteral("İlçe / İl    :"), place.join(QStringLiteral(" / "))},
                {QStringLiteral("Telefon      :"), text("CARI_TEL")},
                {QStringLiteral("Tarih        :"),
                 Format::date(storedDateTime(head.value(0, QStringLiteral("TARIH"))).date(), Format::shortDatePattern)},
                {QStringLiteral("Saat         :"), Format::date(printedAt, Format::longTimePattern)},
                {QStringLiteral("PLASİYER   :  "), text("PLA_KODU")},
                {QStringLiteral("Siparişler   :"), siparisNumaralari},
                {QStringLiteral("Sipariş Tar. :"), siparisTarihi},
                {QStringLiteral("Yazdıran     :"), yazdiran}};
    r.columns = {{.field = QStringLiteral("STOK_KODU"), .caption = QStringLiteral("Stok Kodu"), .width = 15},
                 {.field = QStringLiteral("URETICI_KODU"), .caption = QStringLiteral("Üretici Kodu"), .width = 13},
                 {.field = QStringLiteral("STOK_ADI"), .caption = QStringLiteral("Stok Adı"), .width = 26},
                 {.field = QStringLiteral("GRUP_KODU"), .caption = QStringLiteral("Marka"), .width = 9},
                 {.field = QStringLiteral("STHAR_GCMIK"), .caption = QStringLiteral("Miktar"), .width = 8,
                  .rightAligned = true, .format = QStringLiteral(",0.##")},
                 {.field = QStringLiteral("SATIRNOT"), .caption = QStringLiteral("Not"), .width = 14},
                 {.field = QStringLiteral("BAKIYE"), .caption = QStringLiteral("Stok"), .width = 8, .rightAligned = true,
                  .format = QStringLiteral(",0.##")},
                 {.field = QStringLiteral("RAF_KODU"), .caption = QStringLiteral("Raf"), .width = 8}};
    r.rows = lines;
    // Extra text 4 comes first, then the "NOTLAR:" heading and texts 8 to 10.
    r.notes = {text("ACIK4"), QStringLiteral("NOTLAR:"), text("ACIK8"), text("ACIK9"), text("ACIK10")};
    return r;
}

} // namespace DeliveryNoteReport
