/*
 * Reads one invoice for the detail dialog: its header joined with the customer's card, its stock
 * lines and its extra texts. header runs the invoice query and the e-document count inside one
 * read-only transaction, then reshapes each row so amounts are Money text and dates are QDate
 * values or null. lines derives the movement kind and direction from the document kind through
 * lineKind, binds them with the rest of the key and computes the line totals in Money. extras
 * returns its query result unchanged.
 */
#include "account/InvoiceDetail.h"

#include "account/AccountProcedures.h"
#include "common/Money.h"
#include "data/Database.h"
#include "data/StoredTime.h"

namespace {

// Columns whose stored value is turned into a QDate; matched by name regardless of case.
const char *const kDateColumns[] = {"TARIH", "ODEMETARIHI"};

} // namespace

namespace InvoiceDetail {

LineKind lineKind(const QString &ftirsip)
{
    // Example: "3" gives gcKod "C" and bgTip "I"; anything else, an empty kind included, gives two
    // empty strings, which lines then binds as they are.
    if (ftirsip == QLatin1String("1"))
        return {QStringLiteral("C"), QStringLiteral("F")};
    if (ftirsip == QLatin1String("2"))
        return {QStringLiteral("G"), QStringLiteral("F")};
    if (ftirsip == QLatin1String("3"))
        return {QStringLiteral("C"), QStringLiteral("I")};
    if (ftirsip == QLatin1String("4"))
        return {QStringLiteral("G"), QStringLiteral("I")};
    return {QStringLiteral(""), QStringLiteral("")};
}

RowSet header(Database &db, const QString &fatirsNo, const QString &cariKod, const QDate &tarih,
              const QString &ftirsip)
{
    QVariantMap params{{QStringLiteral("no"), fatirsNo}, {QStringLiteral("kod"), cariKod},
                       {QStringLiteral("tarih"), tarih}};
    // The kind filter is appended only when a kind is given, so its parameter is bound only then.
    QString kind;
    if (!ftirsip.isEmpty()) {
        kind = QStringLiteral(" AND f.FTIRSIP = :ftirsip");
        params.insert(QStringLiteral("ftirsip"), ftirsip);
    }
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet found = db.query(
        QStringLiteral("SELECT c.cari_kod AS CARI_KOD, c.cari_isim AS CARI_ISIM, c.ADRES1 AS ADRES1, c.IL AS IL, "
                       "c.ILCE AS ILCE, f.GENELTOPLAM - f.KDV AS ARATOPLAM, f.* FROM TBLFATUIRS f "
                       "JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU "
                       "WHERE f.FATIRS_NO = :no AND f.CARI_KODU = :kod AND f.TARIH = :tarih")
            + kind + QStringLiteral(" ORDER BY f.FTIRSIP, f.SUBE_KODU"),
        params);
    // The count is asked only when an invoice was found and is put on every returned row, since it
    // depends on number and customer, not on kind or branch.
    const int eBelge = found.isEmpty() ? 0
                                       : db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_EBELGE WHERE FATIRS_NO = :no "
                                                                  "AND CARI_KOD = :kod"),
                                                   {{QStringLiteral("no"), fatirsNo}, {QStringLiteral("kod"), cariKod}})
                                             .toInt();
    // Committed only after both reads, so the header and its count come from the same transaction.
    tx.commit();

    QStringList columns = found.columns();
    // EBELGEMI goes at position 5, right after the five customer-card columns and before
    // ARATOPLAM; row.insert below uses the same index, so both must change together.
    columns.insert(5, QStringLiteral("EBELGEMI"));
    RowSet out(columns);
    const QStringList moneyColumns = {QStringLiteral("ARATOPLAM"), QStringLiteral("BRUTTUTAR"),
                                      QStringLiteral("SAT_ISKT"),  QStringLiteral("GEN_ISK1T"),
                                      QStringLiteral("GEN_ISK2T"), QStringLiteral("GEN_ISK3T"),
                                      QStringLiteral("FAT_ALTM1"), QStringLiteral("FAT_ALTM2"),
                                      QStringLiteral("KDV"),       QStringLiteral("GENELTOPLAM")};
    for (int r = 0; r < found.rowCount(); ++r) {
        RowSet::Row row = found.row(r);
        for (int c = 0; c < found.columnCount(); ++c) {
            const QString &name = found.columns().at(c);
            // Null amounts stay null instead of becoming zero; column names match regardless of
            // case.
            if (moneyColumns.contains(name, Qt::CaseInsensitive) && !row.at(c).isNull())
                row[c] = Money::orZero(row.at(c)).toVariant();
            for (const char *d : kDateColumns) {
                if (name.compare(QLatin1String(d), Qt::CaseInsensitive) == 0) {
                    const QDate value = storedDate(row.at(c));
                    // A stored value that storedDate cannot read becomes null instead of an
                    // invalid date.
                    row[c] = value.isValid() ? QVariant(value) : QVariant();
                }
            }
        }
        row.insert(5, eBelge);
        out.addRow(row);
    }
    return out;
}

RowSet lines(Database &db, const LinesKey &key)
{
    const LineKind kind = lineKind(key.ftirsip);
    // The values are read by position below, 0 to 12, so the SELECT order and those indices must
    // stay in step; the LEFT JOIN keeps lines whose product card is gone.
    const RowSet found = db.readOnly(QStringLiteral("SELECT h.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, h.STHAR_GCMIK, h.STHAR_BF, h.STHAR_NF, "
                       "h.STHAR_SATISK, h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4, h.STRA_SATISK5, "
                       "h.STRA_SATISK6, h.STHAR_SATISK * 100000 FROM TBLSTHAR h "
                       "LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU "
                       "WHERE h.STHAR_FTIRSIP = :ftirsip AND h.STHAR_GCKOD = :gckod AND h.STHAR_BGTIP = :bgtip "
                       "AND h.FISNO = :fatirs_no AND h.SUBE_KODU = :subekodu AND h.STHAR_ACIKLAMA = :carikod "
                       "ORDER BY h.SIRA, h.INCKEYNO"),
        {{QStringLiteral("ftirsip"), key.ftirsip},
         {QStringLiteral("gckod"), kind.gcKod},
         {QStringLiteral("bgtip"), kind.bgTip},
         {QStringLiteral("fatirs_no"), key.fatirsNo},
         {QStringLiteral("subekodu"), key.subeKodu},
         {QStringLiteral("carikod"), key.cariKod}});

    RowSet out({QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("URETICI_KODU"),
                QStringLiteral("STHAR_GCMIK"), QStringLiteral("STHAR_BF"), QStringLiteral("STHAR_NF"),
                QStringLiteral("STHAR_SATISK"), QStringLiteral("STHAR_SATISK2"), QStringLiteral("STRA_SATISK3"),
                QStringLiteral("STRA_SATISK4"), QStringLiteral("STRA_SATISK5"), QStringLiteral("STRA_SATISK6"),
                QStringLiteral("BRUT_TUTAR"), QStringLiteral("NETTUTAR"), QStringLiteral("ISK1")});
    out.reserve(found.rowCount());
    for (int r = 0; r < found.rowCount(); ++r) {
        // Example: STHAR_GCMIK 3 and STHAR_BF 12.50 give BRUT_TUTAR 37.50; NETTUTAR multiplies the
        // quantity by STHAR_NF the same way.
        const Money quantity = Money::orZero(found.value(r, 3));
        const Money gross = Money::orZero(found.value(r, 4));
        const Money net = Money::orZero(found.value(r, 5));
        RowSet::Row row;
        row << found.value(r, 0).toString() << found.value(r, 1).toString() << found.value(r, 2).toString()
            << quantity.toVariant() << gross.toVariant() << net.toVariant();
        // The first discount keeps its six decimals as the store gives it.
        row << found.value(r, 6);
        // Columns 7 to 11 are STHAR_SATISK2 through STRA_SATISK6, each turned into Money text.
        for (int c = 7; c <= 11; ++c)
            row << Money::orZero(found.value(r, c)).toVariant();
        row << (quantity * gross).toVariant() << (quantity * net).toVariant()
            << Money::orZero(found.value(r, 12)).toVariant();
        out.addRow(row);
    }
    return out;
}

RowSet extras(Database &db, int subeKodu, const QString &fkod, const QString &fatirsNo, const QString &cKod)
{
    // One read-only query with bound parameters; a document without extra texts gives an empty
    // RowSet.
    return db.readOnly(QStringLiteral("SELECT ACIK1, ACIK2, ACIK3, ACIK4 FROM TBLFATUEK WHERE SUBE_KODU = :sube_kodu "
                                   "AND FKOD = :fkod AND FATIRSNO = :fatirsno AND CKOD = :ckod"),
                    {{QStringLiteral("sube_kodu"), subeKodu},
                     {QStringLiteral("fkod"), fkod},
                     {QStringLiteral("fatirsno"), fatirsNo},
                     {QStringLiteral("ckod"), cKod}});
}

} // namespace InvoiceDetail
