/*
 * Builds the stock movement lists and the look-ups of the movement windows. Both procedures go
 * through movements, which takes the fiscal year's date range, sums each direction's quantity
 * before that range into an opening balance, and then reads the year's lines under the same
 * conditions. Each line becomes an output row in outColumns order, carrying a running balance. The
 * three look-ups each run a single read query on their own.
 */
#include "productinfo/StockMovements.h"

#include "common/Money.h"
#include "data/Database.h"

#include <QDate>

namespace {

// A null field becomes an empty string rather than a null value, so text columns always hold text.
QVariant text(const QVariant &v)
{
    return v.isNull() ? QVariant(QString()) : QVariant(v.toString());
}

// What the lines are chosen by besides the product and the year.
struct Filter
{
    QString stokKodu;
    std::optional<QString> cariKod;
    int subeKodu = 0;
    std::optional<QString> plasiyerKodu;
};

// The WHERE clause shared by the opening-balance query and the line query, with its bound values
// added to `params`, so both queries count exactly the same lines.
QString conditions(const Filter &f, QVariantMap &params)
{
    QString sql = QStringLiteral("h.STOK_KODU = :kod");
    params.insert(QStringLiteral("kod"), f.stokKodu);
    // Any customer code that is present filters the lines, an empty one included; only nullopt
    // leaves the customer out.
    if (f.cariKod) {
        sql += QStringLiteral(" AND h.STHAR_ACIKLAMA = :cari");
        params.insert(QStringLiteral("cari"), *f.cariKod);
    }
    // Branch 0 adds no condition, so every branch is listed.
    if (f.subeKodu != 0) {
        sql += QStringLiteral(" AND h.SUBE_KODU = :sube");
        params.insert(QStringLiteral("sube"), f.subeKodu);
    }
    // A blank salesman code counts as none. A set one still keeps the lines whose salesman is NULL
    // or ''.
    if (f.plasiyerKodu && !f.plasiyerKodu->trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (h.PLASIYER_KODU = :pls OR h.PLASIYER_KODU IS NULL OR h.PLASIYER_KODU = '')");
        params.insert(QStringLiteral("pls"), f.plasiyerKodu->trimmed());
    }
    return sql;
}

// The order here must match the order in which movements appends values to each row: 33 columns.
const QStringList &outColumns()
{
    static const QStringList list = {
        QStringLiteral("STHAR_TARIH"),   QStringLiteral("FISNO"),         QStringLiteral("STHAR_HTUR"),
        QStringLiteral("STHAR_NF"),      QStringLiteral("KDVLI"),         QStringLiteral("STHAR_DOVTIP"),
        QStringLiteral("STHAR_DOVFIAT"), QStringLiteral("SUBE_KODU"),     QStringLiteral("DEPO_KODU"),
        QStringLiteral("CLC_GIRIS_MIK"), QStringLiteral("CLC_CIKIS_MIK"), QStringLiteral("tutar"),
        QStringLiteral("iskonto_yapilmis_tutar"), QStringLiteral("kdv_tutar"), QStringLiteral("YBAKIYE"),
        QStringLiteral("BAKIYE"),        QStringLiteral("ACIKLAMA"),      QStringLiteral("STHAR_GCKOD"),
        QStringLiteral("STHAR_BF"),      QStringLiteral("STHAR_KDV"),     QStringLiteral("PLASIYER_KODU"),
        QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("IRSALIYE_NO"),  QStringLiteral("IRSALIYE_TARIH"),
        QStringLiteral("STHAR_SATISK1"), QStringLiteral("STHAR_SATISK2"), QStringLiteral("STRA_SATISK3"),
        QStringLiteral("STRA_SATISK4"),  QStringLiteral("STRA_SATISK5"),  QStringLiteral("STRA_SATISK6"),
        QStringLiteral("STHAR_MALFISK"), QStringLiteral("STHAR_ODEGUN"),  QStringLiteral("S_YEDEK2"),
    };
    return list;
}

// The year look-up and both queries run in one read-only transaction, so the opening balance and
// the lines see the same data.
RowSet movements(Database &db, const Filter &f, const QString &yil)
{
    RowSet out(outColumns());
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet year = db.query(QStringLiteral("SELECT BASLANGIC, BITIS FROM TB_STOKTABLO WHERE SIRKET = :sirket"),
                                 {{QStringLiteral("sirket"), yil}});
    // An unknown year key commits and returns the columns without rows.
    if (year.isEmpty()) {
        tx.commit();
        return out;
    }
    // Only the first row for the key is used.
    const QDate start = year.value(0, 0).toDate();
    const QDate end = year.value(0, 1).toDate();

    QVariantMap params;
    const QString where = conditions(f, params);

    // The opening query gets its own copy of the parameters, with only :bas added. Example: before
    // the year 50 came in and 20 went out, so the balance starts at 30; a "G" line of 5 then shows
    // YBAKIYE 35 and BAKIYE 5, and a following "C" line of 8 shows 27 and -8.
    QVariantMap before = params;
    before.insert(QStringLiteral("bas"), start);
    const RowSet opening = db.query(
        QStringLiteral("SELECT SUM(CASE WHEN h.STHAR_GCKOD = 'G' THEN h.STHAR_GCMIK ELSE 0 END), "
                       "SUM(CASE WHEN h.STHAR_GCKOD = 'C' THEN h.STHAR_GCMIK ELSE 0 END) FROM TBLSTHAR h WHERE ")
            + where + QStringLiteral(" AND h.STHAR_TARIH < :bas"),
        before);
    // With no earlier lines the SUMs are NULL, and orZero makes the starting balance zero.
    Money balance = Money::orZero(opening.value(0, 0)) - Money::orZero(opening.value(0, 1));

    params.insert(QStringLiteral("bas"), start);
    params.insert(QStringLiteral("bit"), end);
    // Result columns by index: 0 date, 1-8 document fields, 9 direction, 10 quantity, 11 gross
    // price, 12 customer name or code, 13-16 salesman to delivery date, 17-23 the seven discount
    // fields, 24 payment days, 25 S_YEDEK2. INCKEYNO keeps lines of the same date in write order.
    const RowSet lines = db.query(
        QStringLiteral("SELECT h.STHAR_TARIH, h.FISNO, h.STHAR_HTUR, h.STHAR_NF, h.STHAR_KDV, h.STHAR_DOVTIP, "
                       "h.STHAR_DOVFIAT, h.SUBE_KODU, h.DEPO_KODU, h.STHAR_GCKOD, h.STHAR_GCMIK, h.STHAR_BF, "
                       "COALESCE(c.CARI_ISIM, h.STHAR_ACIKLAMA), h.PLASIYER_KODU, h.STHAR_ACIKLAMA, h.IRSALIYE_NO, "
                       "h.IRSALIYE_TARIH, h.STHAR_SATISK * 100000, h.STHAR_SATISK2, h.STRA_SATISK3, h.STRA_SATISK4, "
                       "h.STRA_SATISK5, h.STRA_SATISK6, h.STHAR_MALFISK, h.STHAR_ODEGUN, h.S_YEDEK2 "
                       "FROM TBLSTHAR h LEFT JOIN TBLCASABIT c ON c.CARI_KOD = h.STHAR_ACIKLAMA WHERE ")
            + where + QStringLiteral(" AND h.STHAR_TARIH >= :bas AND h.STHAR_TARIH <= :bit "
                                     "ORDER BY h.STHAR_TARIH, h.INCKEYNO"),
        params);
    // The rows below are built from data already fetched, so the transaction can end here.
    tx.commit();

    const Money hundred = Money::fromInteger(100);
    out.reserve(lines.rowCount());
    for (int r = 0; r < lines.rowCount(); ++r) {
        const auto v = [&](int c) { return lines.value(r, c); };
        const Money net = Money::orZero(v(3));
        const Money vat = Money::orZero(v(4));
        // Only "G" counts as incoming; any other direction code lowers the balance.
        const bool in = v(9).toString() == QLatin1String("G");
        const Money quantity = Money::orZero(v(10));
        const Money gross = Money::orZero(v(11));
        const Money change = in ? quantity : -quantity;
        balance = balance + change;
        // Net price times quantity at two decimals. Example: net 10, quantity 3 gives 30.00, and
        // with VAT 18, kdv_tutar is 30.00 x 18 / 100 = 5.40.
        const Money discounted = Money::mulDiv(net, quantity, Money::fromInteger(1), 2);
        RowSet::Row row;
        // KDVLI is net x (100 + VAT) / 100, so net 10 at VAT 18 gives 11.80. The quantity goes to
        // CLC_GIRIS_MIK or CLC_CIKIS_MIK by direction, and the other side gets an empty Money.
        row << QVariant(v(0).toDate()) << text(v(1)) << text(v(2)) << net.toVariant()
            << Money::mulDiv(net, hundred + vat, hundred, 2).toVariant() << v(5).toInt() << Money::orZero(v(6)).toVariant()
            << v(7).toInt() << v(8).toInt() << (in ? quantity : Money()).toVariant()
            << (in ? Money() : quantity).toVariant() << Money::mulDiv(gross, quantity, Money::fromInteger(1), 2).toVariant()
            << discounted.toVariant() << Money::mulDiv(discounted, vat, hundred, 2).toVariant() << balance.toVariant()
            << change.toVariant() << text(v(12)) << v(9).toString() << gross.toVariant() << vat.toVariant()
            << text(v(13)) << text(v(14)) << text(v(15)) << (v(16).isNull() ? QVariant() : QVariant(v(16).toDate()));
        // The first discount comes scaled back to percent by the store: the
        // ERP keeps it divided by 100000 with six decimals, more than an
        // amount holds.
        for (int c = 17; c <= 23; ++c)
            row << Money::orZero(v(c)).toVariant();
        row << v(24).toInt() << text(v(25));
        out.addRow(std::move(row));
    }
    return out;
}

} // namespace

namespace StockMovements {

// A blank group skips the query, and the SQL also excludes customers whose group is ''.
QStringList customerCodes(Database &db, const QString &ayniCari, const QString &ownCode)
{
    QStringList codes;
    if (!ayniCari.trimmed().isEmpty()) {
        const RowSet rows = db.readOnly(QStringLiteral("SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI = :AYNICARI "
                                                "ORDER BY CARI_KOD"),
                                 {{QStringLiteral("AYNICARI"), ayniCari.trimmed()}});
        for (int r = 0; r < rows.rowCount(); ++r)
            codes << rows.value(r, 0).toString();
    }
    // With no group members the list is just `ownCode`, even when that is empty, so the list
    // always has at least one entry.
    if (codes.isEmpty())
        codes << ownCode;
    return codes;
}

// Each year keeps SIRKET as the key the procedures take and YIL as the text shown.
QList<FiscalYear> fiscalYears(Database &db)
{
    const RowSet rows = db.readOnly(QStringLiteral("SELECT SIRKET, YIL FROM TB_STOKTABLO ORDER BY YIL DESC"));
    QList<FiscalYear> years;
    for (int r = 0; r < rows.rowCount(); ++r)
        years.append({rows.value(r, 0).toString(), rows.value(r, 1).toString()});
    return years;
}

// An unknown product gives an empty code, the same as a product without a previous code.
QString previousCode(Database &db, const QString &stokKodu)
{
    const RowSet rows = db.readOnly(QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"),
                             {{QStringLiteral("STKODU"), stokKodu}});
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString().trimmed();
}

} // namespace StockMovements

namespace Procedures {

// The customer code is always present here, so the lines are always limited to that customer, and
// every branch is listed.
RowSet ap_GetCariStokHareket(Database &db, const QString &stokKodu, const QString &cariKod, const QString &yil,
                             const std::optional<QString> &plasiyerKodu)
{
    return movements(db, {stokKodu, cariKod, 0, plasiyerKodu}, yil);
}

// Lines with any customer are listed; `subeKodu` alone narrows the branch.
RowSet ap_GetStokHareket(Database &db, const QString &stokKodu, int subeKodu, const QString &yil,
                         const std::optional<QString> &plasiyerKodu)
{
    return movements(db, {stokKodu, std::nullopt, subeKodu, plasiyerKodu}, yil);
}

} // namespace Procedures
