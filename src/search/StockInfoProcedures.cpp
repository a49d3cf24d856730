/*
 * Runs the single-product look-ups behind order entry and the product panels as parameterised SQL,
 * each returning a RowSet or a plain value. The Procedures functions build result sets in fixed
 * column shapes. The StockInfo functions mostly call them and take the first cell as text through
 * firstText, with a fallback for no row. Open order quantities come from TBLSIPATRA, filtered by
 * the shared OpenOrderLines condition and quantity expressions, which openOrders combines with a
 * direction and an optional branch filter. ap_StokBilgiGetir and ap_TedarikciStokAciklama open a
 * read-only Transaction and commit it before each return; the others call db.readOnly directly.
 */
#include "search/StockInfoProcedures.h"

#include "common/Format.h"
#include "data/Database.h"
#include "search/OpenOrderLines.h"
#include "search/ProductRows.h"

namespace {

// Both expressions are built once at static initialisation and spliced into the SQL text, so only
// the product code, direction and customer travel as bound parameters.
const QString kOpenLine = OpenOrderLines::condition();
const QString kOpenQuantity = OpenOrderLines::quantity();

// All sums every branch, and MainOnly adds SUBE_KODU = 0. The StockInfo text helpers use MainOnly,
// while ap_TedarikciStokAciklama counts all branches.
enum class Branches { All, MainOnly };

// The open quantity of one direction ('G' supplier orders, 'C' customer
// orders) of a product, with the date of the latest such order.
RowSet openOrders(Database &db, const QString &stokKodu, const QString &direction, Branches branches)
{
    // An aggregate without GROUP BY yields exactly one row even when no line matches. Both columns
    // are then NULL, which callers detect with isNull or turn into 0 through Money::orZero.
    QString sql = QStringLiteral("SELECT MAX(l.STHAR_TARIH), SUM(") + kOpenQuantity
        + QStringLiteral(") FROM TBLSIPATRA l WHERE l.STOK_KODU = :kod AND l.STHAR_GCKOD = :yon AND ") + kOpenLine;
    if (branches == Branches::MainOnly)
        sql += QStringLiteral(" AND l.SUBE_KODU = 0");
    return db.readOnly(sql, {{QStringLiteral("kod"), stokKodu}, {QStringLiteral("yon"), direction}});
}

// Gives the first cell of the first row as text, or `none` when the set has no rows. A row whose
// cell is NULL gives the cell's text, not `none`.
QString firstText(const RowSet &rows, const QString &none)
{
    return rows.isEmpty() ? none : rows.value(0, 0).toString();
}

} // namespace

namespace Procedures {

RowSet ap_StokBilgiGetir(Database &db, const QString &stokKodu, const QString &cariKod)
{
    // Reuses the product-grid query restricted to one code, so prices and status codes come from
    // the same ProductRows logic; the trimmed customer code goes into the query's customer slot.
    ProductRows::Query q;
    q.conditions << QStringLiteral("s.STOK_KODU = :kod");
    q.params.insert(QStringLiteral("kod"), stokKodu);
    q.customer = cariKod.trimmed();

    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet found = ProductRows::run(db, q);
    tx.commit();

    // Result name, then the search column it is taken from.
    static const char *const map[][2] = {
        {"LISTE_FIAT", "LISTE_FIAT"}, {"NETMALIYET", "netmaliyet"}, {"KDVNETMALIYET", "KDVNETMALIYET"},
        {"STOK_DURUM", "stok_durum"}, {"STOK_DURUM1", "stok_durum1"}, {"STOK_DURUM2", "stok_durum2"},
        {"TSTOKDURUM", "TSTOKDURUM"}, {"STOK_ADI", "stok_adi"},       {"BR1_PAYDA", "br1_payda"},
        {"KISIT", "KISIT"},           {"OLCU_BR1", "olcu_br1"},       {"BR2_PAYDA", "br2_payda"},
        {"IMG", "IMG"},               {"UYARI", "UYARI"},
    };
    // Each output column's position in found is resolved once, in map order, so the row loop
    // copies by index and out has exactly the fourteen columns of map, in that order.
    QStringList columns;
    QList<int> from;
    for (const auto &m : map) {
        columns << QLatin1String(m[0]);
        from << found.columnIndex(QLatin1String(m[1]));
    }
    RowSet out(columns);
    // Every found row is copied. An unknown code therefore gives an out with its column names but
    // no rows.
    for (int r = 0; r < found.rowCount(); ++r) {
        RowSet::Row row;
        row.reserve(from.size());
        for (int c : std::as_const(from))
            row << found.value(r, c);
        out.addRow(row);
    }
    return out;
}

RowSet ap_BekleyenSiparisMiktar(Database &db, const QString &stokKodu, const QString &cariKodu)
{
    // Sums customer-order ('C') lines whose STHAR_ACIKLAMA equals the customer code, across all
    // branches. The aggregate returns one row, NULL when nothing is open.
    const RowSet sum = db.readOnly(QStringLiteral("SELECT SUM(") + kOpenQuantity
                                    + QStringLiteral(") FROM TBLSIPATRA l WHERE l.STOK_KODU = :kod "
                                                     "AND l.STHAR_ACIKLAMA = :cari AND l.STHAR_GCKOD = 'C' AND ")
                                    + kOpenLine,
                                {{QStringLiteral("kod"), stokKodu}, {QStringLiteral("cari"), cariKodu}});
    RowSet out(QStringList{QStringLiteral("MIKTAR")});
    // NULL becomes 0, so the result has exactly one row. The value stays numeric here, unlike
    // ap_StokDigerSepetMiktar, which formats it as text.
    out.addRow({Money::orZero(sum.value(0, 0)).toVariant()});
    return out;
}

RowSet ap_GetStokBilgi(Database &db, const QString &stokKodu)
{
    return db.readOnly(QStringLiteral("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = :kod"),
                    {{QStringLiteral("kod"), stokKodu}});
}

RowSet ap_TedarikciStokAciklama(Database &db, const QString &stokKodu, bool plasiyermi)
{
    // The master read and the open-order sum both run inside this one read-only transaction, which
    // is committed on both return paths.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet product = db.query(QStringLiteral("SELECT FABRIKA_STOK, MARKA FROM TBLSTSABIT WHERE STOK_KODU = :kod"),
                                    {{QStringLiteral("kod"), stokKodu}});
    RowSet out(QStringList{QStringLiteral("ACIKLAMA")});
    // Only FABRIKA_STOK equal to 1 counts as supplier stock. An unknown code or any other value
    // returns out with no rows.
    if (product.isEmpty() || product.value(0, 0).toInt() != 1) {
        tx.commit();
        return out;
    }
    QString text = QStringLiteral("Tedarikçi stoğunda mevcut.");
    if (plasiyermi) {
        // The brand is added only when it is non-blank after trimming. The open supplier-order sum
        // here covers all branches, unlike supplierOrderText.
        const QString brand = product.value(0, 1).toString().trimmed();
        if (!brand.isEmpty())
            text += QStringLiteral(" Tedarikçi: ") + brand + u'.';
        const RowSet open = openOrders(db, stokKodu, QStringLiteral("G"), Branches::All);
        const Money coming = Money::orZero(open.value(0, 1));
        // Nothing about open orders is appended when the sum is NULL or zero. With open units, the
        // text adds the quantity as Format::number renders it, then the latest order date in the
        // short date pattern.
        if (coming > Money()) {
            const QDate last = open.value(0, 0).toDate();
            text += QStringLiteral(" Açık tedarikçi siparişi: ") + Format::number(coming, QString())
                + QStringLiteral(" adet, son sipariş ") + Format::date(last, Format::shortDatePattern) + u'.';
        }
    }
    tx.commit();
    out.addRow({text});
    return out;
}

RowSet ap_StokDigerSepetMiktar(Database &db, const QString &stokKodu, const QString &cariKodu)
{
    // Sums miktar over basket rows of this product whose cari_kodu differs from the given
    // customer. Rows with a NULL cari_kodu fail the <> test in SQL and are left out.
    const RowSet sum = db.readOnly(QStringLiteral("SELECT SUM(miktar) FROM TB_SEPET WHERE stok_kodu = :kod "
                                               "AND cari_kodu <> :cari"),
                                {{QStringLiteral("kod"), stokKodu}, {QStringLiteral("cari"), cariKodu}});
    RowSet out(QStringList{QStringLiteral("MIKTAR")});
    // The sum is returned as formatted text; a NULL sum, meaning no other basket holds the
    // product, becomes 0 first.
    out.addRow({Format::number(Money::orZero(sum.value(0, 0)), QString())});
    return out;
}

} // namespace Procedures

namespace StockInfo {

RowSet basketRow(Database &db, const QString &stokKodu, const QString &cariKodu)
{
    // Ordered by inckeyno, so when a customer has several rows for the product, the first row,
    // which TStokBilgi::SepetKotrol reads, is the one with the lowest key.
    return db.readOnly(QStringLiteral("SELECT inckeyno, miktar, cep_isk, kayit_id, sp_not, OZELFIYAT FROM TB_SEPET "
                                   "WHERE stok_kodu = :stok_kodu AND cari_kodu = :cari_kodu ORDER BY inckeyno"),
                    {{QStringLiteral("stok_kodu"), stokKodu}, {QStringLiteral("cari_kodu"), cariKodu}});
}

QString productNote(Database &db, const QString &stokKodu)
{
    // Reads the same table and column as ap_GetStokBilgi, but queries them directly; a missing row
    // gives an empty string.
    return firstText(db.readOnly(QStringLiteral("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = :STOKKODU"),
                              {{QStringLiteral("STOKKODU"), stokKodu}}),
                     QString());
}

QString informationText(Database &db, const QString &stokKodu)
{
    return firstText(Procedures::ap_GetStokBilgi(db, stokKodu), QString());
}

QString supplierStockText(Database &db, const QString &stokKodu, bool plasiyermi)
{
    return firstText(Procedures::ap_TedarikciStokAciklama(db, stokKodu, plasiyermi), QString());
}

QString otherBasketsQuantity(Database &db, const QString &stokKodu, const QString &cariKodu)
{
    // Falls back to "0" rather than empty text when there is no row.
    return firstText(Procedures::ap_StokDigerSepetMiktar(db, stokKodu, cariKodu), QStringLiteral("0"));
}

QString supplierOrderText(Database &db, const QString &stokKodu)
{
    // Counts the main branch only. A NULL sum, meaning no open line, gives empty text, while a sum
    // of exactly 0 still produces the text.
    const RowSet open = openOrders(db, stokKodu, QStringLiteral("G"), Branches::MainOnly);
    if (open.value(0, 1).isNull())
        return {};
    return QStringLiteral("Siparis Tarihi:") + Format::date(open.value(0, 0).toDate(), Format::shortDatePattern)
        + u' ' + Format::number(Money::orZero(open.value(0, 1)), QString()) + QStringLiteral(" Adet");
}

QString customerOrderText(Database &db, const QString &stokKodu, bool customer)
{
    // For a customer the query is not run at all and the text is empty.
    if (customer)
        return {};
    const RowSet open = openOrders(db, stokKodu, QStringLiteral("C"), Branches::MainOnly);
    if (open.value(0, 1).isNull())
        return {};
    return QStringLiteral("Müşteri Siparişi :") + Format::number(Money::orZero(open.value(0, 1)), QString())
        + QStringLiteral(" Adet");
}

Money exchangeRate(Database &db, int dovizId)
{
    // Takes only the row with the newest TARIH for the currency. An empty result or a NULL value
    // gives a zero Money.
    const RowSet rows = db.readOnly(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID "
                                                "ORDER BY TARIH DESC LIMIT 1"),
                                 {{QStringLiteral("DOVIZ_ID"), dovizId}});
    return rows.isEmpty() ? Money() : Money::orZero(rows.value(0, 0));
}

} // namespace StockInfo
