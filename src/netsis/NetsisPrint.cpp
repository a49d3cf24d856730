/*
 * Builds printable Report objects for two stored ERP documents, a customer order and a delivery
 * note, read from the company store of the given NetsisCompany. Each function reads one head row
 * and the document's lines inside one read-only transaction, turns a store failure into
 * NetsisError, and throws NetsisError when the head row is missing. The head row feeds the header
 * block and the totals. The line rows go into the report as read, and the columns pick which of
 * their fields are shown, with what width and format. Nothing is written.
 */
#include "netsis/NetsisPrint.h"

#include "common/AmountInWords.h"
#include "common/Format.h"
#include "common/Money.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/StoredTime.h"
#include "netsis/Netsis.h"

// The order is looked up by its number alone. cariKodu is not used in either query; it only
// appears on the form as the customer, beside the account the stored head row is booked to.
Report NetsisPrint::SiparisBas(NetsisCompany &company, const QString &cariKodu, const QString &fatirsNo,
                               const QString &firmaUnvan)
{
    Database &db = company.store();
    RowSet head;
    RowSet lines;
    try {
        // Both reads run inside this one read-only transaction, which is committed only after both
        // succeed. A DbError from either query or from the commit leaves the block and is rethrown
        // below.
        Database::Transaction tx(db, Database::Transaction::ReadOnly);
        // Both joins are LEFT JOINs, one to the customer card and one to the extra-text row of the
        // same kind code, number and account. A missing card or extra-text row still yields the
        // head row, with those columns null.
        head = db.readOnly(QStringLiteral("SELECT m.FATIRS_NO, m.TARIH, m.CARI_KODU, c.CARI_ISIM, m.PLA_KODU, "
                                          "m.ACIKLAMA, m.BRUTTUTAR, m.SAT_ISKT, m.KDV, m.GENELTOPLAM, e.ACIK3, e.ACIK4, "
                                          "e.ACIK8, e.ACIK9, e.ACIK10, e.ACIK14 FROM TBLSIPAMAS m "
                                          "LEFT JOIN TBLCASABIT c ON c.CARI_KOD = m.CARI_KODU "
                                          "LEFT JOIN TBLFATUEK e ON e.FKOD = '6' AND e.FATIRSNO = m.FATIRS_NO "
                                          "AND e.CKOD = m.CARI_KODU "
                                          "WHERE m.FTIRSIP = '6' AND m.FATIRS_NO = :no"),
                           {{QStringLiteral("no"), fatirsNo}});
        // The query computes TUTAR as quantity times net price, unrounded, so 3 × 12.50 gives
        // 37.50. Rows are ordered by STRA_SIPKONT, which is also the first printed column.
        lines = db.readOnly(QStringLiteral("SELECT l.STRA_SIPKONT, l.STOK_KODU, s.STOK_ADI, l.STHAR_GCMIK, l.STHAR_BF, "
                                           "l.STHAR_NF, l.STHAR_GCMIK * l.STHAR_NF AS TUTAR, l.DEPO_KODU, l.EKALAN1 "
                                           "FROM TBLSIPATRA l LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = l.STOK_KODU "
                                           "WHERE l.STHAR_FTIRSIP = '6' AND l.FISNO = :no ORDER BY l.STRA_SIPKONT"),
                            {{QStringLiteral("no"), fatirsNo}});
        tx.commit();
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
    // An order that has a head row but no lines still prints, with no rows.
    if (head.isEmpty())
        throw NetsisError(QStringLiteral("%1 numaralı sipariş bulunamadı.").arg(fatirsNo));

    // Every header value comes from the head's first row. A null column, such as one from an
    // unmatched LEFT JOIN, reads as an empty string.
    const auto text = [&](const char *column) { return head.value(0, QString::fromLatin1(column)).toString(); };
    const auto amount = [&](const char *column) {
        return Money::orZero(head.value(0, QString::fromLatin1(column)));
    };

    Report r;
    r.name = QStringLiteral("SiparisBas");
    r.firmaUnvan = firmaUnvan;
    // "Sevk" joins extra texts 3 and 4 with a space and then trims, so with only text 3 set to "X"
    // it prints "X", and with both empty it prints nothing. "Not" runs texts 8, 9 and 10 together
    // with no separator.
    r.title = QStringLiteral("MÜŞTERİ SİPARİŞİ");
    // The customer the order was placed for heads the form; the account it is
    // booked to stands beside it when another.
    r.header = {{QStringLiteral("Sipariş No   :"), text("FATIRS_NO")},
                {QStringLiteral("Tarih        :"), Format::date(storedDateTime(head.value(0, QStringLiteral("TARIH"))).date(), Format::shortDatePattern)},
                {QStringLiteral("Müşteri      :"), cariKodu},
                {QStringLiteral("Hesap        :"), text("CARI_KODU") + QStringLiteral(" ") + text("CARI_ISIM")},
                {QStringLiteral("Plasiyer     :"), text("PLA_KODU")},
                {QStringLiteral("Talep No     :"), text("ACIKLAMA")},
                {QStringLiteral("Sevk         :"), (text("ACIK3") + QStringLiteral(" ") + text("ACIK4")).trimmed()},
                {QStringLiteral("Not          :"), text("ACIK8") + text("ACIK9") + text("ACIK10")}};
    // The freight line is added only when extra text 14 holds something, so an order without it
    // prints one header line fewer.
    if (!text("ACIK14").isEmpty())
        r.header.append({QStringLiteral("Nakliye      :"), text("ACIK14")});
    // Each field must match a column name the line query returns, including the computed TUTAR.
    r.columns = {{.field = QStringLiteral("STRA_SIPKONT"), .caption = QStringLiteral("Sıra"), .width = 5, .rightAligned = true},
                 {.field = QStringLiteral("STOK_KODU"), .caption = QStringLiteral("Stok Kodu"), .width = 16},
                 {.field = QStringLiteral("STOK_ADI"), .caption = QStringLiteral("Stok Adı"), .width = 30},
                 {.field = QStringLiteral("STHAR_GCMIK"), .caption = QStringLiteral("Miktar"), .width = 9, .rightAligned = true, .format = QStringLiteral(",0.##")},
                 {.field = QStringLiteral("STHAR_BF"), .caption = QStringLiteral("Brüt Fiyat"), .width = 11, .rightAligned = true, .format = QStringLiteral(",0.00")},
                 {.field = QStringLiteral("STHAR_NF"), .caption = QStringLiteral("Net Fiyat"), .width = 11, .rightAligned = true, .format = QStringLiteral(",0.00")},
                 {.field = QStringLiteral("TUTAR"), .caption = QStringLiteral("Tutar"), .width = 12, .rightAligned = true, .format = QStringLiteral(",0.00")},
                 {.field = QStringLiteral("DEPO_KODU"), .caption = QStringLiteral("Depo"), .width = 5, .rightAligned = true}};
    r.rows = lines;
    const auto formatted = [](Money m) { return Format::number(m, QStringLiteral(",0.00")); };
    // The totals are the sums stored on the head row, not re-added from the printed lines.
    r.totals = {{QStringLiteral("Brüt Toplam :"), formatted(amount("BRUTTUTAR"))},
                {QStringLiteral("İskonto     :"), formatted(amount("SAT_ISKT"))},
                {QStringLiteral("KDV         :"), formatted(amount("KDV"))},
                {QStringLiteral("Genel Toplam:"), formatted(amount("GENELTOPLAM"))}};
    // The note spells out the grand total in words after "Yalnız", using the same head amount
    // converted to double.
    r.notes = {QStringLiteral("Yalnız ") + TutarYaziyla(0, amount("GENELTOPLAM").toDouble())};
    return r;
}

// The delivery note is looked up by number and customer together. The head must have that
// CARI_KODU, and its lines must carry that customer code in STHAR_ACIKLAMA, so a note number used
// only for another customer is reported as not found.
Report NetsisPrint::IrsaliyeBas(NetsisCompany &company, const QString &cariKodu, const QString &fatirsNo,
                                const QString &firmaUnvan)
{
    Database &db = company.store();
    RowSet head;
    RowSet lines;
    // One parameter map serves both queries, and each query uses both names.
    const QVariantMap key{{QStringLiteral("no"), fatirsNo}, {QStringLiteral("cari"), cariKodu}};
    try {
        Database::Transaction tx(db, Database::Transaction::ReadOnly);
        head = db.query(QStringLiteral("SELECT f.FATIRS_NO, f.TARIH, f.CARI_KODU, c.CARI_ISIM, f.PLA_KODU, f.BRUTTUTAR, "
                                       "f.SAT_ISKT, f.KDV, f.GENELTOPLAM, e.ACIK4, e.ACIK8, e.ACIK9, e.ACIK10 "
                                       "FROM TBLFATUIRS f LEFT JOIN TBLCASABIT c ON c.CARI_KOD = f.CARI_KODU "
                                       "LEFT JOIN TBLFATUEK e ON e.FKOD = '3' AND e.FATIRSNO = f.FATIRS_NO "
                                       "AND e.CKOD = f.CARI_KODU "
                                       "WHERE f.FTIRSIP = '3' AND f.FATIRS_NO = :no AND f.CARI_KODU = :cari"),
                        key);
        // Each line brings STHAR_SIPNUM, the order number it delivers, printed as the last column.
        // TUTAR is again quantity times net price, and there is no gross price column.
        lines = db.query(QStringLiteral("SELECT l.SIRA, l.STOK_KODU, s.STOK_ADI, l.STHAR_GCMIK, l.STHAR_NF, "
                                        "l.STHAR_GCMIK * l.STHAR_NF AS TUTAR, l.DEPO_KODU, l.STHAR_SIPNUM "
                                        "FROM TBLSTHAR l LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = l.STOK_KODU "
                                        "WHERE l.STHAR_FTIRSIP = '3' AND l.FISNO = :no AND l.STHAR_ACIKLAMA = :cari "
                                        "ORDER BY l.SIRA"),
                         key);
        tx.commit();
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
    if (head.isEmpty())
        throw NetsisError(QStringLiteral("%1 numaralı irsaliye bulunamadı.").arg(fatirsNo));
    const auto text = [&](const char *column) { return head.value(0, QString::fromLatin1(column)).toString(); };
    // Here the helper formats the amount at once, so the totals below take its strings directly.
    // The delivery note carries no amount-in-words note.
    const auto amount = [&](const char *column) {
        return Format::number(Money::orZero(head.value(0, QString::fromLatin1(column))), QStringLiteral(",0.00"));
    };

    Report r;
    r.name = QStringLiteral("IrsaliyeBas");
    r.firmaUnvan = firmaUnvan;
    r.title = QStringLiteral("SEVK İRSALİYESİ");
    r.header = {{QStringLiteral("İrsaliye No  :"), text("FATIRS_NO")},
                {QStringLiteral("Tarih        :"), Format::date(storedDateTime(head.value(0, QStringLiteral("TARIH"))).date(), Format::shortDatePattern)},
                {QStringLiteral("Müşteri      :"), text("CARI_KODU") + QStringLiteral(" ") + text("CARI_ISIM")},
                {QStringLiteral("Plasiyer     :"), text("PLA_KODU")},
                {QStringLiteral("Sevk         :"), text("ACIK4")},
                {QStringLiteral("Not          :"), text("ACIK8") + text("ACIK9") + text("ACIK10")}};
    r.columns = {{.field = QStringLiteral("SIRA"), .caption = QStringLiteral("Sıra"), .width = 5, .rightAligned = true},
                 {.field = QStringLiteral("STOK_KODU"), .caption = QStringLiteral("Stok Kodu"), .width = 16},
                 {.field = QStringLiteral("STOK_ADI"), .caption = QStringLiteral("Stok Adı"), .width = 28},
                 {.field = QStringLiteral("STHAR_GCMIK"), .caption = QStringLiteral("Miktar"), .width = 9, .rightAligned = true, .format = QStringLiteral(",0.##")},
                 {.field = QStringLiteral("STHAR_NF"), .caption = QStringLiteral("Net Fiyat"), .width = 11, .rightAligned = true, .format = QStringLiteral(",0.00")},
                 {.field = QStringLiteral("TUTAR"), .caption = QStringLiteral("Tutar"), .width = 12, .rightAligned = true, .format = QStringLiteral(",0.00")},
                 {.field = QStringLiteral("DEPO_KODU"), .caption = QStringLiteral("Depo"), .width = 5, .rightAligned = true},
                 {.field = QStringLiteral("STHAR_SIPNUM"), .caption = QStringLiteral("Sipariş No"), .width = 15}};
    r.rows = lines;
    r.totals = {{QStringLiteral("Brüt Toplam :"), amount("BRUTTUTAR")},
                {QStringLiteral("İskonto     :"), amount("SAT_ISKT")},
                {QStringLiteral("KDV         :"), amount("KDV")},
                {QStringLiteral("Genel Toplam:"), amount("GENELTOPLAM")}};
    return r;
}
