/*
 * Builds the order-tab and salesman-page lists as RowSets with fixed column names, and copies a
 * stored order request into the basket. Each list procedure builds its WHERE text from fixed
 * fragments and named parameters, then reads the rows. It then maps each column by position
 * through dateValue, textValue, moneyValue or storedDateTimeValue, so a column carries the same
 * kind of value on either database. The balance lists also need product facts from ProductRows,
 * which are read in the same read-only transaction as the lines and looked up by stock code
 * through ProductFacts. ap_SiparisToSepet is the only procedure here that writes.
 */
#include "orders/OrderFollowUp.h"

#include "common/Money.h"
#include "data/Database.h"
#include "data/StoredTime.h"
#include "orders/BasketProcedures.h"
#include "search/OpenOrderLines.h"
#include "search/ProductRows.h"

#include <QDateTime>
#include <QHash>

#include <stdexcept>

namespace {

// SQLite hands dates and times back as text, PostgreSQL as dates and time
// stamps: the lists give QDate and QDateTime on both.
QVariant dateValue(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value;
    // A time stamp loses its time of day, so lists built with dateValue show dates only.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    // Only the first ten characters are parsed, so text with a time after the date still parses.
    // Anything that is not a valid ISO date there becomes a null QVariant, never an invalid QDate.
    const QDate d = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant textValue(const QVariant &value)
{
    // Null becomes an empty string, so text columns never hold null. Any other value is turned
    // into its string form.
    return value.isNull() ? QVariant(QString()) : QVariant(value.toString());
}

QVariant moneyValue(const QVariant &value)
{
    return Money::orZero(value).toVariant();
}

// The order states of a list: "H" waiting (a failed transfer waits again),
// "E" transferred.
QString stateCondition(const QString &onay)
{
    // The returned text is pasted into SQL, so it comes only from these fixed literals. Any other
    // onay throws before a query runs.
    if (onay == QLatin1String("H"))
        return QStringLiteral("h.onaylanmis IN ('H', 'X')");
    if (onay == QLatin1String("E"))
        return QStringLiteral("h.onaylanmis = 'E'");
    throw std::invalid_argument("ONAY must be H or E");
}

// A customer order line in the ERP whose header is not one the open-line
// lists leave out (UPDATE_KODU 'Y', TIPI 1 or 3).
const QString kCustomerLine = QStringLiteral(
    "l.STHAR_GCKOD = 'C' AND NOT EXISTS (SELECT 1 FROM TBLSIPAMAS m WHERE m.FATIRS_NO = l.FISNO "
    "AND m.FTIRSIP = l.STHAR_FTIRSIP AND (COALESCE(m.UPDATE_KODU, '') = 'Y' OR m.TIPI IN (1, 3)))");

// The product facts of the balance lists, as the search shows them, for the
// products of the lines that pass `condition` (over alias l), by stock code.
struct ProductFacts
{
    // The rows as ProductRows::run returned them. A default ProductFacts has none.
    RowSet rows;
    // Maps a stock code to its row number in rows. When a code repeats, insert keeps the last row.
    QHash<QString, int> index;
    // Column positions in rows, found by name. Each is -1 where the ProductRows result has no such
    // column.
    int adi = -1, uretici = -1, marka = -1, muadil = -1, durum = -1, bakiye = -1;

    QVariant value(const QString &code, int column) const
    {
        // Gives a null QVariant for a code missing from index or for a column of -1. A line whose
        // product has no facts still gets a row, with empty text from textValue.
        const int r = index.value(code, -1);
        return r < 0 || column < 0 ? QVariant() : rows.value(r, column);
    }
};

// The line condition is reused inside a subquery over TBLSIPATRA, so it must use alias l, and
// params must carry every name it binds. The product query is then limited to the products of
// those lines.
ProductFacts productFacts(Database &db, const QString &condition, const QVariantMap &params)
{
    ProductRows::Query q;
    q.conditions << QStringLiteral("s.STOK_KODU IN (SELECT l.STOK_KODU FROM TBLSIPATRA l WHERE ") + condition
            + QStringLiteral(")");
    q.params = params;
    ProductFacts f;
    f.rows = ProductRows::run(db, q);
    const int code = f.rows.columnIndex(QStringLiteral("stok_kodu"));
    for (int r = 0; r < f.rows.rowCount(); ++r)
        f.index.insert(f.rows.value(r, code).toString(), r);
    f.adi = f.rows.columnIndex(QStringLiteral("stok_adi"));
    f.uretici = f.rows.columnIndex(QStringLiteral("uretici_kodu"));
    f.marka = f.rows.columnIndex(QStringLiteral("Marka"));
    f.muadil = f.rows.columnIndex(QStringLiteral("muadil"));
    f.durum = f.rows.columnIndex(QStringLiteral("stok_durum"));
    f.bakiye = f.rows.columnIndex(QStringLiteral("stok_bakiye"));
    return f;
}

} // namespace

namespace Procedures {

// Runs one readOnly call. Each output column takes the found column at the same position, so the
// SELECT list and the header list must stay in step.
RowSet ap_Siparis(Database &db, const QString &cariKod, const QString &onay)
{
    const QString state = stateCondition(onay);
    const RowSet found = db.readOnly(
        QStringLiteral("SELECT h.siparis_no, h.tarih, h.genel_toplam, h.siparis_not, h.entegre_no, h.onaylayan, "
                       "h.aktaran, h.onay_tarih, h.siparis_yanit FROM TB_SIPARIS h WHERE h.cari_kodu = :cari AND ")
            + state + QStringLiteral(" ORDER BY h.siparis_no DESC"),
        {{QStringLiteral("cari"), cariKod}});
    RowSet out({QStringLiteral("siparis_no"), QStringLiteral("tarih"), QStringLiteral("genel_toplam"),
                QStringLiteral("siparis_not"), QStringLiteral("entegre_no"), QStringLiteral("onaylayan"),
                QStringLiteral("AKTARAN"), QStringLiteral("onay_tarih"), QStringLiteral("siparis_yanit")});
    out.reserve(found.rowCount());
    for (int r = 0; r < found.rowCount(); ++r) {
        // siparis_no becomes a qlonglong. The two time columns go through storedDateTimeValue
        // rather than dateValue.
        out.addRow({found.value(r, 0).toLongLong(), storedDateTimeValue(found.value(r, 1)), moneyValue(found.value(r, 2)),
                    textValue(found.value(r, 3)), textValue(found.value(r, 4)), textValue(found.value(r, 5)),
                    textValue(found.value(r, 6)), storedDateTimeValue(found.value(r, 7)), textValue(found.value(r, 8))});
    }
    return out;
}

RowSet ap_SiparisDetay(Database &db, const QString &cariKod, const QString &onay)
{
    const QString state = stateCondition(onay);
    // The LEFT JOIN keeps a line whose product is no longer in TBLSTSABIT; its URETICI_KODU then
    // reads as empty text.
    const RowSet found = db.readOnly(
        QStringLiteral("SELECT d.siparis_no, d.stok_kodu, d.stok_adi, s.URETICI_KODU, d.miktar, d.netfiyat, "
                       "d.nettoplam, d.kdvtoplam, d.KAYIT_ID, d.GONDEREN_ID FROM TB_SIPARIS h "
                       "JOIN tb_siparisdetay d ON d.siparis_no = h.siparis_no "
                       "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = d.stok_kodu WHERE h.cari_kodu = :cari AND ")
            + state + QStringLiteral(" ORDER BY d.siparis_no DESC, d.SIRA"),
        {{QStringLiteral("cari"), cariKod}});
    RowSet out({QStringLiteral("siparis_no"), QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"),
                QStringLiteral("URETICI_KODU"), QStringLiteral("miktar"), QStringLiteral("net_fiat"),
                QStringLiteral("nettutar"), QStringLiteral("kdvnettutar"), QStringLiteral("KAYIT_ID"),
                QStringLiteral("GONDEREN_ID")});
    out.reserve(found.rowCount());
    for (int r = 0; r < found.rowCount(); ++r) {
        out.addRow({found.value(r, 0).toLongLong(), textValue(found.value(r, 1)), textValue(found.value(r, 2)),
                    textValue(found.value(r, 3)), moneyValue(found.value(r, 4)), moneyValue(found.value(r, 5)),
                    moneyValue(found.value(r, 6)), moneyValue(found.value(r, 7)), textValue(found.value(r, 8)),
                    textValue(found.value(r, 9))});
    }
    return out;
}

// cariKods is bound as one value and compared with =, so it names a single customer.
RowSet ap_MSiparisBak(Database &db, const QString &cariKods, const QDate &ilk, const QDate &son)
{
    // Besides the date range, a line must pass kCustomerLine and OpenOrderLines::condition(). It
    // must also have no record with islem 'IPTAL' and durum 'A' for the same customer, product and
    // order.
    const QString condition = QStringLiteral("l.STHAR_ACIKLAMA = :cari AND l.STHAR_TARIH >= :ilk AND l.STHAR_TARIH <= :son AND ")
        + kCustomerLine + QStringLiteral(" AND ") + OpenOrderLines::condition()
        + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM TB_SIPARISBAKIYEISLEM i WHERE i.cari_kod = l.STHAR_ACIKLAMA "
                         "AND i.stok_kodu = l.STOK_KODU AND i.siparis_no = l.FISNO AND i.islem = 'IPTAL' "
                         "AND i.durum = 'A')");
    const QVariantMap params = {{QStringLiteral("cari"), cariKods}, {QStringLiteral("ilk"), ilk},
                                {QStringLiteral("son"), son}};

    // The lines and their product facts are read under one read-only transaction, which is
    // committed before the output rows are built.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // The selected positions are 0 FISNO, 1 date, 2 stock code, 3 STHAR_GCMIK, 4 FIRMA_DOVTUT, 5
    // the OpenOrderLines::quantity() expression and 6 STHAR_NF. The loop below reads them by these
    // numbers.
    const RowSet lines = db.query(QStringLiteral("SELECT l.FISNO, l.STHAR_TARIH, l.STOK_KODU, l.STHAR_GCMIK, "
                                                 "l.FIRMA_DOVTUT, ")
                                      + OpenOrderLines::quantity()
                                      + QStringLiteral(", l.STHAR_NF FROM TBLSIPATRA l WHERE ") + condition
                                      + QStringLiteral(" ORDER BY l.STHAR_TARIH, l.FISNO, l.INCKEYNO"),
                                  params);
    // With no lines, the product query is skipped and the empty ProductFacts answers every lookup
    // with null.
    const ProductFacts facts = lines.isEmpty() ? ProductFacts() : productFacts(db, condition, params);
    tx.commit();

    RowSet out({QStringLiteral("FISNO"), QStringLiteral("sthar_tarih"), QStringLiteral("stok_kodu"),
                QStringLiteral("stok_Adi"), QStringLiteral("URETICI_KODU"), QStringLiteral("MARKA"),
                QStringLiteral("muadil"), QStringLiteral("STOK_DURUM"), QStringLiteral("STOK_BAKIYE"),
                QStringLiteral("STHAR_GCMIK"), QStringLiteral("TESLIMMIK"), QStringLiteral("KALANMIK"),
                QStringLiteral("NETTUTAR")});
    out.reserve(lines.rowCount());
    for (int r = 0; r < lines.rowCount(); ++r) {
        const QString code = lines.value(r, 2).toString();
        const Money kalan = Money::orZero(lines.value(r, 5));
        // NETTUTAR is KALANMIK times STHAR_NF, rounded to two decimals: 3 left at 12.50 gives
        // 37.50. muadil becomes an int, which is 0 when the product has no facts.
        out.addRow({textValue(lines.value(r, 0)), dateValue(lines.value(r, 1)), code,
                    textValue(facts.value(code, facts.adi)), textValue(facts.value(code, facts.uretici)),
                    textValue(facts.value(code, facts.marka)), facts.value(code, facts.muadil).toInt(),
                    textValue(facts.value(code, facts.durum)), moneyValue(facts.value(code, facts.bakiye)),
                    moneyValue(lines.value(r, 3)), moneyValue(lines.value(r, 4)), kalan.toVariant(),
                    (kalan * Money::orZero(lines.value(r, 6))).roundTo(2).toVariant()});
    }
    return out;
}

RowSet ap_StokMusteriSiparis(Database &db, const QString &stokKodu, const std::optional<int> &subeKodu,
                             const BalanceReader &reader)
{
    QString condition = QStringLiteral("l.STOK_KODU = :stok AND ") + kCustomerLine + QStringLiteral(" AND ")
        + OpenOrderLines::condition();
    QVariantMap params = {{QStringLiteral("stok"), stokKodu}};
    // With ownCustomer set, only that customer's lines pass, on top of whatever the restrictions
    // admit.
    if (reader.ownCustomer) {
        condition += QStringLiteral(" AND l.STHAR_ACIKLAMA = :own");
        params.insert(QStringLiteral("own"), *reader.ownCustomer);
    }
    // The clause is built from params along with the column, so the query must run with this same
    // map.
    condition += restrictedCustomerCondition(reader.customers, QStringLiteral("l.STHAR_ACIKLAMA"), params);
    if (subeKodu) {
        condition += QStringLiteral(" AND l.SUBE_KODU = :sube");
        params.insert(QStringLiteral("sube"), *subeKodu);
    }
    // The customer name falls back from TB_CARISABIT's cari_isim to TBLCASABIT's CARI_ISIM and
    // then to the code itself, so a customer in neither table still shows its code.
    const RowSet lines = db.readOnly(
        QStringLiteral("SELECT l.STHAR_TARIH, l.FISNO, l.STOK_KODU, l.STHAR_ACIKLAMA, "
                       "COALESCE(c.cari_isim, n.CARI_ISIM, l.STHAR_ACIKLAMA), l.STHAR_GCMIK, l.FIRMA_DOVTUT, ")
            + OpenOrderLines::quantity()
            + QStringLiteral(" FROM TBLSIPATRA l LEFT JOIN TB_CARISABIT c ON c.cari_kod = l.STHAR_ACIKLAMA "
                             "LEFT JOIN TBLCASABIT n ON n.CARI_KOD = l.STHAR_ACIKLAMA WHERE ")
            + condition + QStringLiteral(" ORDER BY l.STHAR_TARIH, l.FISNO, l.INCKEYNO"),
        params);
    RowSet out({QStringLiteral("STHAR_TARIH"), QStringLiteral("FISNO"), QStringLiteral("STOK_KODU"),
                QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("STHAR_GCMIK"),
                QStringLiteral("TESLIMMIK"), QStringLiteral("KALANMIK")});
    out.reserve(lines.rowCount());
    for (int r = 0; r < lines.rowCount(); ++r) {
        out.addRow({dateValue(lines.value(r, 0)), textValue(lines.value(r, 1)), textValue(lines.value(r, 2)),
                    textValue(lines.value(r, 3)), textValue(lines.value(r, 4)), moneyValue(lines.value(r, 5)),
                    moneyValue(lines.value(r, 6)), moneyValue(lines.value(r, 7))});
    }
    return out;
}

// The order must belong to caller.cariKodu before anything is written.
OrderCopyResult ap_SiparisToSepet(Database &db, qint64 sipNo, const OrderCopyCaller &caller)
{
    OrderCopyResult result;
    // One read-write transaction spans the ownership check, the line read and every insert, and it
    // is committed only after the loop.
    Database::Transaction tx(db);
    // Only an order request of the customer whose basket it goes into.
    const RowSet order = db.query(QStringLiteral("SELECT siparis_no FROM TB_SIPARIS WHERE siparis_no = :no "
                                                 "AND cari_kodu = :cari"),
                                  {{QStringLiteral("no"), sipNo}, {QStringLiteral("cari"), caller.cariKodu}});
    // Returns without a commit, and result keeps its defaults: status NotFound and zero lines.
    if (order.isEmpty())
        return result;
    // s.STOK_KODU is null when the product is not in TBLSTSABIT, which marks the line to skip.
    // Lines follow SIRA, then inckeyno.
    const RowSet lines = db.query(QStringLiteral("SELECT d.stok_kodu, d.miktar, s.STOK_KODU FROM tb_siparisdetay d "
                                                 "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = d.stok_kodu "
                                                 "WHERE d.siparis_no = :no ORDER BY d.SIRA, d.inckeyno"),
                                  {{QStringLiteral("no"), sipNo}});
    // Basket::MaxQuantity as Money: each copied quantity is clipped to it before the line is
    // checked.
    const Money most = Money::fromInteger(Basket::MaxQuantity);
    for (int r = 0; r < lines.rowCount(); ++r) {
        const QString code = lines.value(r, 0).toString();
        // A product missing from the catalogue is named once in skipped, however many lines carry
        // it, and nothing is written for it.
        if (lines.value(r, 2).isNull()) {
            if (!result.skipped.contains(code))
                result.skipped << code;
            continue;
        }
        BasketLine line;
        line.cariKodu = caller.cariKodu;
        line.stokKodu = code;
        // The stored quantity goes through Money::orZero, and anything above the basket's largest
        // quantity is cut down to it.
        line.miktar = qMin(Money::orZero(lines.value(r, 1)), most);
        line.plasiyermi = caller.plasiyermi;
        line.plasiyerKodu = caller.plasiyerKodu;
        line.terminalNo = caller.terminalNo;
        line.kayitId = caller.kayitId;
        // A line that Basket::checkLine objects to is dropped without a trace: it is not written,
        // not listed in skipped and not counted in lines.
        if (!Basket::checkLine(line).isEmpty())
            continue; // a line of no quantity
        // The map starts from Basket::addedQuantityCap() and then takes the row's own values, so
        // the clause Basket::AddToExistingRow appends to the INSERT is run with this same map.
        QVariantMap values = Basket::addedQuantityCap();
        values.insert(QStringLiteral("cari"), line.cariKodu);
        values.insert(QStringLiteral("stok"), line.stokKodu);
        values.insert(QStringLiteral("miktar"), line.miktar.toVariant());
        values.insert(QStringLiteral("pm"), line.plasiyermi);
        // A null salesman code is written as an empty string, not as NULL.
        values.insert(QStringLiteral("pk"), line.plasiyerKodu.isNull() ? QStringLiteral("") : line.plasiyerKodu);
        values.insert(QStringLiteral("tn"), line.terminalNo);
        values.insert(QStringLiteral("kayit"), line.kayitId);
        db.exec(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                               "terminal_no, kayit_id) VALUES (:cari, :stok, :miktar, :pm, :pk, :tn, :kayit)")
                    + Basket::AddToExistingRow,
                values);
        ++result.lines;
    }
    // Reached only after every insert has run; if an exec throws, the commit and the Copied status
    // are never reached.
    tx.commit();
    result.status = OrderCopyResult::Copied;
    return result;
}

// Builds the same kind of line condition as ap_StokMusteriSiparis but for every product, narrowed
// by salesman code, restrictions and branch, in that order.
RowSet ap_PlsSiparisBakiye(Database &db, const SalesmanScope &salesman, const std::optional<int> &subeKodu)
{
    QString condition = kCustomerLine + QStringLiteral(" AND ") + OpenOrderLines::condition();
    QVariantMap params;
    // An unset or empty code adds no clause. Otherwise only customers whose TB_CARISABIT row
    // carries that PLASIYER_KODU pass.
    if (salesman.code && !salesman.code->isEmpty()) {
        condition += QStringLiteral(" AND l.STHAR_ACIKLAMA IN (SELECT k.cari_kod FROM TB_CARISABIT k "
                                    "WHERE k.PLASIYER_KODU = :pls)");
        params.insert(QStringLiteral("pls"), *salesman.code);
    }
    condition += restrictedCustomerCondition(salesman.customers, QStringLiteral("l.STHAR_ACIKLAMA"), params);
    if (subeKodu) {
        condition += QStringLiteral(" AND l.SUBE_KODU = :sube");
        params.insert(QStringLiteral("sube"), *subeKodu);
    }

    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // Positions 9 and 10 are the OpenOrderLines::quantity() expression and STHAR_NF.
    // PLASIYER_KODU, IL and ILCE are null for a customer absent from TB_CARISABIT and show as
    // empty text.
    const RowSet lines = db.query(
        QStringLiteral("SELECT c.PLASIYER_KODU, COALESCE(c.cari_isim, l.STHAR_ACIKLAMA), c.IL, c.ILCE, l.FISNO, "
                       "l.STHAR_TARIH, l.STOK_KODU, l.STHAR_GCMIK, l.FIRMA_DOVTUT, ")
            + OpenOrderLines::quantity()
            + QStringLiteral(", l.STHAR_NF FROM TBLSIPATRA l LEFT JOIN TB_CARISABIT c ON c.cari_kod = l.STHAR_ACIKLAMA "
                             "WHERE ")
            + condition + QStringLiteral(" ORDER BY l.STHAR_ACIKLAMA, l.FISNO, l.STOK_KODU, l.INCKEYNO"),
        params);
    const ProductFacts facts = lines.isEmpty() ? ProductFacts() : productFacts(db, condition, params);
    tx.commit();

    RowSet out({QStringLiteral("PLASIYER_KODU"), QStringLiteral("cari_isim"), QStringLiteral("IL"),
                QStringLiteral("ILCE"), QStringLiteral("fisno"), QStringLiteral("tarih"), QStringLiteral("STOK_KODU"),
                QStringLiteral("stok_adi"), QStringLiteral("URETICI_KODU"), QStringLiteral("MARKA"),
                QStringLiteral("STOK_BAKIYE"), QStringLiteral("miktar"), QStringLiteral("TESLIMMIK"),
                QStringLiteral("KALANMIK"), QStringLiteral("kalantutar")});
    out.reserve(lines.rowCount());
    for (int r = 0; r < lines.rowCount(); ++r) {
        const QString code = lines.value(r, 6).toString();
        // kalan feeds both KALANMIK and kalantutar. kalantutar is kalan times STHAR_NF rounded to
        // two decimals: 4 left at 2.25 gives 9.00.
        const Money kalan = Money::orZero(lines.value(r, 9));
        out.addRow({textValue(lines.value(r, 0)), textValue(lines.value(r, 1)), textValue(lines.value(r, 2)),
                    textValue(lines.value(r, 3)), textValue(lines.value(r, 4)), dateValue(lines.value(r, 5)), code,
                    textValue(facts.value(code, facts.adi)), textValue(facts.value(code, facts.uretici)),
                    textValue(facts.value(code, facts.marka)), moneyValue(facts.value(code, facts.bakiye)),
                    moneyValue(lines.value(r, 7)), moneyValue(lines.value(r, 8)), kalan.toVariant(),
                    (kalan * Money::orZero(lines.value(r, 10))).roundTo(2).toVariant()});
    }
    return out;
}

RowSet ap_PlsIrsaliye(Database &db, const SalesmanScope &salesman)
{
    // TBLFATUEK is joined on branch, type, number and customer code together, so a note without
    // such a row keeps an empty ACIK4.
    QString sql = QStringLiteral(
        "SELECT f.TARIH, f.FATIRS_NO, e.ACIK4, f.CARI_KODU, COALESCE(c.cari_isim, n.CARI_ISIM, f.CARI_KODU), "
        "f.ACIKLAMA, f.FATKALEM_ADEDI, f.GENELTOPLAM FROM TBLFATUIRS f "
        "LEFT JOIN TBLFATUEK e ON e.SUBE_KODU = f.SUBE_KODU AND e.FKOD = f.FTIRSIP AND e.FATIRSNO = f.FATIRS_NO "
        "AND e.CKOD = f.CARI_KODU "
        "LEFT JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU "
        "LEFT JOIN TBLCASABIT n ON n.CARI_KOD = f.CARI_KODU "
        "WHERE f.FTIRSIP = '3'");
    QVariantMap params;
    // The salesman filter uses the note's own PLA_KODU, not the customer's salesman.
    if (salesman.code && !salesman.code->isEmpty()) {
        sql += QStringLiteral(" AND f.PLA_KODU = :pls");
        params.insert(QStringLiteral("pls"), *salesman.code);
    }
    // Appended after the salesman clause and before ORDER BY, so the restriction applies to the
    // note's CARI_KODU.
    sql += restrictedCustomerCondition(salesman.customers, QStringLiteral("f.CARI_KODU"), params);
    sql += QStringLiteral(" ORDER BY f.TARIH DESC, f.FATIRS_NO DESC");
    const RowSet found = db.readOnly(sql, params);
    RowSet out({QStringLiteral("TARIH"), QStringLiteral("FATIRS_NO"), QStringLiteral("ACIK4"),
                QStringLiteral("CARI_KODU"), QStringLiteral("CARI_ISIM"), QStringLiteral("ACIKLAMA"),
                QStringLiteral("FATKALEM_ADEDI"), QStringLiteral("GENELTOPLAM")});
    out.reserve(found.rowCount());
    for (int r = 0; r < found.rowCount(); ++r) {
        // FATKALEM_ADEDI goes through moneyValue, as GENELTOPLAM does.
        out.addRow({dateValue(found.value(r, 0)), textValue(found.value(r, 1)), textValue(found.value(r, 2)),
                    textValue(found.value(r, 3)), textValue(found.value(r, 4)), textValue(found.value(r, 5)),
                    moneyValue(found.value(r, 6)), moneyValue(found.value(r, 7))});
    }
    return out;
}

} // namespace Procedures
