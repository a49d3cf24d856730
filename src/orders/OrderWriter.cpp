/*
 * Turns the ticked basket rows of a view into an order request. It deletes them from TB_SEPET and
 * takes them back, prices each line with CustomerPricing, and writes a TB_SIPARIS header and its
 * tb_siparisdetay lines in one transaction. write wraps attempt and retries PostgreSQL
 * serialization failures and deadlocks. When the connection drops during the commit, it reconnects
 * and looks for the order's first line to tell whether the commit went through. m_committing holds
 * the finished result only while the commit is running, and that separates a lost commit from an
 * ordinary failure.
 */
#include "orders/OrderWriter.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "search/CustomerPricing.h"

#include <QHash>

#include <algorithm>

namespace {

// Null columns become QString() instead of whatever toString makes of a null value.
QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// One claimed basket row.
struct Claimed
{
    // The basket row's inckeyno sorts the lines and is stored as SEPET_INCKEYNO, which committed()
    // uses to find the order's first line.
    qint64 key = 0;
    QString stokKodu;
    Money miktar;
    Money cepIsk;
    Money ozelFiyat;
    QString spNot;
    QString kayitId;
};

// The product facts the price of a line depends on, read in the order's
// transaction.
struct ProductFacts
{
    CustomerPricing::Product product;
    QString stokAdi;
};

// Only on PostgreSQL, and only for serialization failure (40001) and deadlock detected (40P01);
// every other error goes straight to the caller.
bool retryable(const DbError &e, Backend backend)
{
    return backend == Backend::Postgres
        && (e.nativeCode() == QLatin1String("40001") || e.nativeCode() == QLatin1String("40P01"));
}

// The six line rates: the customer's rates 1 to 5 as they are, and the rest of
// the way from there down to the unit price as rate 6 (4 decimals; below 0
// when a special price lies above the net price, kept within the range the
// ERP's rate columns hold).  The rates describe the line's price; its unit
// price netfiyat is the price itself.
std::array<Money, 6> lineRates(const CustomerPricing::Product &product, const CustomerPricing::Price &price,
                               Money unitNet)
{
    // Rate 6 stays zero when the discounted price is zero or less.
    std::array<Money, 6> rates{};
    Money step = product.listPrice;
    // The list price is taken down by each nonzero customer rate in turn; zero rates are still
    // copied as zero.
    for (size_t i = 0; i < 5; ++i) {
        rates[i] = price.rates[i];
        if (!rates[i].isZero())
            step = step.discounted(rates[i]);
    }
    if (step > Money()) {
        const Money hundred = Money::fromInteger(100);
        // Example: if the rates bring a list price of 100 down to 90 and the unit price is 81,
        // rest = 100 − 81 × 100 / 90 = 10. A special price of 99 would give −10.
        Money rest = hundred - Money::mulDiv(unitNet, hundred, step, 4);
        // The clamp keeps rate 6 at 100 at most and no lower than the bound given as a raw Money
        // value.
        rates[5] = std::clamp(rest, Money::fromRaw(-9999999), hundred);
    }
    return rates;
}

// Counts the columns after the first one. Each row binds LineColumns + 1 = 28 values, matching the
// 28 columns named in the insert and the values attempt appends per line.
constexpr int LineColumns = 27;

QString lineInsert(int rows)
{
    QString sql = QStringLiteral(
        "INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, stok_adi, marka, miktar, brutfiyat, "
        "isk1, isk2, isk3, isk4, isk5, isk6, genel_isk1, genel_isk2, genel_isk3, cep_isk, OZELFIYAT, kdv_orani, "
        "netfiyat, nettoplam, kdvtoplam, sp_not, DEPO_KODU, KAYIT_ID, GONDEREN_ID, SEPET_INCKEYNO) VALUES ");
    // One row is "(?" plus 27 ",?", which makes 28 placeholders. Rows are joined with commas, so
    // lineInsert(2) ends "(?,…),(?,…)".
    QString one = QStringLiteral("(?");
    for (int c = 0; c < LineColumns; ++c)
        one += QStringLiteral(",?");
    one += u')';
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            sql += u',';
        sql += one;
    }
    return sql;
}

} // namespace

OrderWriter::OrderWriter(Database &db)
    : m_db(db)
{
}

// Appended to the written order's message once a lost commit is found to have gone through; the
// leading newline puts it on a line of its own.
const QString OrderWriter::CommitLostWritten =
    QStringLiteral("\nSipariş kaydedilirken bağlantı koptu; yeniden bağlanılıp siparişin kaydedildiği görüldü.");
// Carried by the Connection error that is thrown when the outcome of the commit could not be
// checked.
const QString OrderWriter::CommitLostUnknown =
    QStringLiteral("Sipariş kaydedilirken bağlantı koptu ve yeniden bağlanılamadı; sipariş kaydedilmiş olabilir. "
                   "Sepeti göndermeden önce sipariş listesini kontrol ediniz.");

OrderResult OrderWriter::write(const OrderRequest &request)
{
    // attemptNo counts from 1, so at most Attempts tries are made; only retryable errors raised
    // outside the commit loop back.
    for (int attemptNo = 1;; ++attemptNo) {
        // Cleared before each attempt so that a value left by an earlier attempt cannot make a
        // failure before this attempt's commit look like a lost commit.
        m_committing.reset();
        try {
            return attempt(request);
        } catch (const DbError &e) {
            // A lost connection while m_committing is set means the commit's outcome is unknown,
            // so committed() decides. When it finds no line, the original error is rethrown and
            // not retried.
            if (m_committing && e.isConnectionLost()) {
                const auto [pending, firstKey] = *m_committing;
                m_committing.reset();
                if (!committed(pending, firstKey))
                    throw;
                OrderResult written = pending;
                written.mesaj += CommitLostWritten;
                return written;
            }
            // Any other error is rethrown after the last attempt or when it is not retryable; a
            // retryable one starts a fresh attempt with a new transaction.
            if (attemptNo >= Attempts || !retryable(e, m_db.backend()))
                throw;
        }
    }
}

bool OrderWriter::committed(const OrderResult &pending, qint64 firstBasketKey)
{
    // A failed reconnection and a failing check both end as a Connection error carrying
    // CommitLostUnknown, so the caller learns that the order may exist.
    if (!m_db.reopen())
        throw DbError(DbError::Kind::Connection, CommitLostUnknown);
    try {
        // The header and the lines were written in one transaction, so the line with the first
        // claimed basket key under the returned order number exists only if that transaction
        // committed.
        return m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :n "
                                          "AND SEPET_INCKEYNO = :k"),
                           {{QStringLiteral("n"), pending.siparisNo}, {QStringLiteral("k"), firstBasketKey}})
                   .toInt()
            > 0;
    } catch (const DbError &) {
        throw DbError(DbError::Kind::Connection, CommitLostUnknown);
    }
}

namespace {

// first is the column of STOK_KODU: 1 for the basket read, whose column 0 is the basket's own
// stok_kodu, and 0 for the product read. The facts follow in the next eight columns, in
// kProductColumns order.
ProductFacts factsOf(const RowSet &rows, int r, int first)
{
    ProductFacts f;
    f.stokAdi = text(rows.value(r, first + 1));
    f.product.brand = rows.value(r, first + 2).toString().trimmed();
    f.product.group = rows.value(r, first + 3).toString().trimmed();
    f.product.listPrice = Money::orZero(rows.value(r, first + 4));
    f.product.vatRate = Money::orZero(rows.value(r, first + 5));
    f.product.campaign = rows.value(r, first + 6).toInt();
    f.product.campaignPrice = Money::orZero(rows.value(r, first + 7));
    f.product.campaignRate = Money::orZero(rows.value(r, first + 8));
    return f;
}

// Both product reads select these columns in this order, and factsOf depends on it.
const QString kProductColumns = QStringLiteral("s.STOK_KODU, s.STOK_ADI, s.MARKA, s.GRUP_KODU, s.LISTE_FIAT, "
                                               "s.KDV_ORANI, o.KAMPANYA, o.KAMPANYA_FIAT, o.KAMPANYA_ORAN");

} // namespace

OrderResult OrderWriter::attempt(const OrderRequest &request)
{
    OrderResult result;
    // Every statement below runs in this transaction; the early returns skip commit() and roll it
    // back.
    Database::Transaction tx(m_db);

    // The ticked rows of the view with their products: those without a price
    // (or without a product) stay in the basket.
    QVariantMap params;
    // The same view condition is built twice: without a prefix for the DELETE on TB_SEPET alone,
    // and with "b." for the joined read, each with its own parameter map.
    const QString view = Basket::viewCondition(request.view, QString(), params);
    QVariantMap readParams;
    const QString readView = Basket::viewCondition(request.view, QStringLiteral("b."), readParams);
    const RowSet ticked = m_db.query(QStringLiteral("SELECT b.stok_kodu, ") + kProductColumns
                                         + QStringLiteral(" FROM TB_SEPET b LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = "
                                                          "b.stok_kodu LEFT JOIN TB_STOKSABIT o ON o.STOK_KODU = "
                                                          "b.stok_kodu WHERE ")
                                         + readView + QStringLiteral(" AND b.sp_onay = 1 ORDER BY b.inckeyno"),
                                     readParams);
    QHash<QString, ProductFacts> facts;
    for (int r = 0; r < ticked.rowCount(); ++r) {
        const QString code = ticked.value(r, 0).toString();
        // Column 1 is s.STOK_KODU, which is null when the product is missing, and column 5 is
        // LISTE_FIAT. Rows that Basket::orderable refuses are only reported in leftInBasket; the
        // DELETE below does not take them because it requires a product with LISTE_FIAT > 0.
        if (!Basket::orderable(!ticked.value(r, 1).isNull(), Money::orZero(ticked.value(r, 5))))
            result.leftInBasket << code;
        else
            facts.insert(code, factsOf(ticked, r, 1));
    }

    // Claim the ticked rows of the view that can be sold: only the rows this
    // statement deletes become lines.
    const RowSet claimedRows = m_db.query(
        QStringLiteral("DELETE FROM TB_SEPET WHERE ") + view
            + QStringLiteral(" AND sp_onay = 1 AND EXISTS (SELECT 1 FROM TBLSTSABIT s WHERE s.STOK_KODU = "
                             "TB_SEPET.stok_kodu AND s.LISTE_FIAT > 0) RETURNING inckeyno, stok_kodu, miktar, cep_isk, "
                             "OZELFIYAT, sp_not, kayit_id"),
        params);
    std::vector<Claimed> claimed;
    claimed.reserve(size_t(claimedRows.rowCount()));
    QStringList unread;
    for (int r = 0; r < claimedRows.rowCount(); ++r) {
        Claimed c;
        c.key = claimedRows.value(r, 0).toLongLong();
        c.stokKodu = claimedRows.value(r, 1).toString();
        c.miktar = Money::orZero(claimedRows.value(r, 2));
        c.cepIsk = Money::orZero(claimedRows.value(r, 3));
        c.ozelFiyat = Money::orZero(claimedRows.value(r, 4));
        c.spNot = text(claimedRows.value(r, 5));
        c.kayitId = text(claimedRows.value(r, 6));
        // A claimed row with no facts was added or ticked after the first read; its product is
        // read below.
        if (!facts.contains(c.stokKodu))
            unread << c.stokKodu;
        claimed.push_back(std::move(c));
    }
    if (claimed.empty()) {
        result.status = OrderResult::NothingTicked;
        return result; // rolled back: the basket stays as it was
    }
    // The order the rows were put in, as the basket shows them.
    std::sort(claimed.begin(), claimed.end(), [](const Claimed &a, const Claimed &b) { return a.key < b.key; });

    // m_afterClaim runs after the rows are deleted, while the transaction is still open.
    if (m_afterClaim)
        m_afterClaim();

    // Rows another terminal put in (or ticked) after the first read.
    if (!unread.isEmpty()) {
        QStringList placeholders;
        QVariantMap productParams;
        for (int i = 0; i < unread.size(); ++i) {
            // One placeholder per unread code builds the IN list; two codes give IN (:k0,:k1).
            const QString name = QStringLiteral("k%1").arg(i);
            placeholders << u':' + name;
            productParams.insert(name, unread.at(i));
        }
        const RowSet products = m_db.query(QStringLiteral("SELECT ") + kProductColumns
                                               + QStringLiteral(" FROM TBLSTSABIT s LEFT JOIN TB_STOKSABIT o "
                                                                "ON o.STOK_KODU = s.STOK_KODU WHERE s.STOK_KODU IN (")
                                               + placeholders.join(u',') + u')',
                                           productParams);
        for (int r = 0; r < products.rowCount(); ++r)
            facts.insert(products.value(r, 0).toString(), factsOf(products, r, 0));
    }

    const QString customer = request.view.cariKodu;
    // Pricing is loaded for the view's customer inside the same transaction as the products.
    const CustomerPricing pricing = CustomerPricing::load(m_db, customer);

    // Price every line as the basket does.
    struct Priced
    {
        const Claimed *row;
        const ProductFacts *facts;
        CustomerPricing::Price price;
        CustomerPricing::Line line;
    };
    std::vector<Priced> lines;
    lines.reserve(claimed.size());
    for (const Claimed &c : claimed) {
        const auto found = facts.constFind(c.stokKodu);
        if (found == facts.cend()) {
            // Removed from the catalogue by another transaction meanwhile.
            throw DbError(DbError::Kind::Statement, QStringLiteral("Ürün bulunamadı: ") + c.stokKodu);
        }
        const ProductFacts &f = found.value();
        // pricing.price gives the customer's price for the product. line() then applies the row's
        // quantity, pocket rate and special price, and each line's amounts are added to the
        // result's totals.
        Priced p{&c, &f, pricing.price(f.product), {}};
        CustomerPricing::LineInput input;
        input.quantity = c.miktar;
        input.pocketRate = c.cepIsk;
        input.specialPrice = c.ozelFiyat;
        p.line = CustomerPricing::line(f.product, p.price, input);
        result.totals.add(p.line);
        lines.push_back(p);
    }
    result.lines = int(lines.size());
    // If an expected total differs from the Genel Toplam just computed, TotalChanged is returned
    // before any header is written; without an expected total the check is skipped.
    if (request.expectedTotal && *request.expectedTotal != result.totals.genelToplam()) {
        result.status = OrderResult::TotalChanged;
        return result; // rolled back
    }

    // Branch and warehouse: the chosen location, else the settings row's.
    const QVariant nullInt(QMetaType::fromType<int>());
    const QVariant sube = request.subeKodu.isEmpty() ? nullInt : QVariant(request.subeKodu.toInt());
    const QVariant depoGiven = request.depoKodu ? QVariant(*request.depoKodu) : nullInt;
    // On PostgreSQL the notification goes with the header; it is delivered
    // only when the transaction commits.
    const bool notify = m_db.backend() == Backend::Postgres;

    const BasketTotals &t = result.totals;
    // Each named parameter appears once in the SQL, so the customer is bound as cari, cari2 and
    // cari3, and the freight flag as nakliye and nakliye2. Null texts are sent as empty strings
    // and cut to their limits.
    QVariantMap header = {
        {QStringLiteral("cari"), customer},
        {QStringLiteral("cari2"), customer},
        {QStringLiteral("cari3"), customer},
        {QStringLiteral("pm"), request.view.plasiyermi},
        {QStringLiteral("pk"), request.view.plasiyerKodu.isNull() ? QStringLiteral("") : request.view.plasiyerKodu},
        {QStringLiteral("not"), request.siparisNot.isNull() ? QStringLiteral("") : request.siparisNot.left(MaxNote)},
        {QStringLiteral("sevktipi"), request.sevkTipi.isNull() ? QStringLiteral("") : request.sevkTipi.left(10)},
        {QStringLiteral("sevkfirma"), request.sevkFirma.isNull() ? QStringLiteral("") : request.sevkFirma.left(MaxShippingText)},
        {QStringLiteral("nakliye"), request.nakliye ? 1 : 0},
        {QStringLiteral("nakliye2"), request.nakliye ? 1 : 0},
        {QStringLiteral("sube"), sube},
        {QStringLiteral("depo"), depoGiven},
        {QStringLiteral("brut"), t.brutTutar.toVariant()},
        {QStringLiteral("isk"), t.toplamIsk.toVariant()},
        {QStringLiteral("kdv"), t.kdv.toVariant()},
        {QStringLiteral("genel"), t.genelToplam().toVariant()},
        {QStringLiteral("gonderen"), request.gonderenId},
        {QStringLiteral("terminal"), request.view.terminalNo},
        {QStringLiteral("tumu"), request.view.tumu ? 1 : 0}};
    if (notify)
        header.insert(QStringLiteral("channel"), QString::fromLatin1(NotifyChannel));
    // NAKLIYE_TUTAR is the smallest KARGO_TUTAR in tb_ayarlar when freight is requested, otherwise
    // 0, and kosul_kodu is the customer's smallest KOSUL_KODU. RETURNING gives the new number and
    // the resolved warehouse; on PostgreSQL it also calls pg_notify with the number as text.
    const RowSet inserted = m_db.query(
        QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu, plasiyermi, plasiyer_kodu, kosul_kodu, "
                       "siparis_not, SEVKTIPI, SEVKFIRMA, ISNAKLIYE, NAKLIYE_TUTAR, SUBE_KODU, DEPO_KODU, brut_toplam, iskonto, "
                       "kdv, genel_toplam, GONDEREN_ID, TERMINAL_NO, TUMU) VALUES (:cari, :cari2, :pm, :pk, "
                       "(SELECT MIN(KOSUL_KODU) FROM TB_CARISABIT WHERE cari_kod = :cari3), :not, :sevktipi, "
                       ":sevkfirma, :nakliye, CASE WHEN :nakliye2 = 1 THEN COALESCE((SELECT MIN(KARGO_TUTAR) "
                       "FROM tb_ayarlar), 0) ELSE 0 END, COALESCE(:sube, (SELECT MIN(SUBE_KODU) FROM tb_ayarlar), 0), "
                       "COALESCE(:depo, (SELECT MIN(DEPO_KODU) FROM tb_ayarlar), 0), :brut, :isk, :kdv, :genel, "
                       ":gonderen, :terminal, :tumu) RETURNING siparis_no, DEPO_KODU")
            + (notify ? QStringLiteral(", pg_notify(:channel, CAST(siparis_no AS TEXT))") : QString()),
        header);
    const QVariant no = inserted.value(0, 0);
    // Every line takes this resolved DEPO_KODU of the header, not depoGiven.
    const QVariant depo = inserted.value(0, 1).toInt();
    result.siparisNo = no.toLongLong();

    // The lines, many to a statement.
    constexpr int PerStatement = 100;
    // Example: 250 lines go in three statements of 100, 100 and 50 rows. SIRA is i + 1 over the
    // whole order, so it runs from 1 to 250 across them.
    for (size_t first = 0; first < lines.size(); first += PerStatement) {
        const size_t count = std::min<size_t>(PerStatement, lines.size() - first);
        QVariantList values;
        values.reserve(int(count) * (LineColumns + 1));
        for (size_t i = first; i < first + count; ++i) {
            const Priced &p = lines[i];
            // Rate 6 is derived from the line's unit net price, so the six rates describe the
            // price that netfiyat holds.
            const std::array<Money, 6> rates = lineRates(p.facts->product, p.price, p.line.unitNet);
            values << result.siparisNo << int(i + 1) << customer << p.row->stokKodu << p.facts->stokAdi
                   << p.facts->product.brand << p.row->miktar.toVariant() << p.facts->product.listPrice.toVariant();
            for (const Money &rate : rates)
                values << rate.toVariant();
            // genel_isk1 to genel_isk3 are always written as zero.
            values << Money().toVariant() << Money().toVariant() << Money().toVariant() << p.row->cepIsk.toVariant()
                   << p.row->ozelFiyat.toVariant() << p.facts->product.vatRate.toVariant()
                   << p.line.unitNet.toVariant() << p.line.total.toVariant() << p.line.totalWithVat.toVariant()
                   << p.row->spNot << depo << p.row->kayitId << request.gonderenId << p.row->key;
        }
        // A statement is prepared for each batch because the last batch may have fewer rows.
        Database::Statement insert(m_db, lineInsert(int(count)));
        insert.exec(values);
    }

    result.status = OrderResult::Written;
    result.mesaj = QStringLiteral("\nSipariş No : %1").arg(result.siparisNo);
    if (!result.leftInBasket.isEmpty())
        result.mesaj += QStringLiteral("\nFiyatı olmayan ürünler sepette bırakıldı: ") + result.leftInBasket.join(QStringLiteral(", "));

    // From here until the reset, write treats a lost connection as a commit with an unknown
    // outcome. After sorting, the first claimed key is the smallest inckeyno.
    m_committing.emplace(result, claimed.front().key);
    // m_aroundCommit is called with false just before the commit and with true just after it.
    if (m_aroundCommit)
        m_aroundCommit(false);
    tx.commit();
    if (m_aroundCommit)
        m_aroundCommit(true);
    m_committing.reset();
    return result;
}
