/*
 * Carries out the office's changes to a waiting order request, each write in a transaction that
 * first holds the order through OrderState::holdForChange. Line changes and deletions call
 * recalculate inside that same transaction before committing, so the header totals go in with the
 * line. recalculate and grade sum the amounts in Exact, an unbounded decimal, so a total is
 * rounded only once, when it is turned back into Money. Line amounts come from
 * CustomerPricing::line through lineAmounts. An early return skips the commit.
 */
#include "orders/OrderDetail.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "orders/OrderState.h"
#include "orders/OrderWriter.h"
#include "search/CustomerPricing.h"

#include <stdexcept>
#include <vector>

namespace {

// An exact decimal: sign, magnitude (32-bit limbs, least significant first)
// and the number of decimals.  Products of amounts, quantities and the
// factors (1 - rate / 100) keep every digit, so a total is rounded once, at
// the end.
class Exact
{
public:
    // The default value is zero: no limbs, scale 0, not negative.
    Exact() = default;

    // Starting from magnitude 1 at scale 0 and multiplying by the raw value gives that raw value
    // at Money's scale: 12.5, raw 125000, becomes limbs {125000} at scale 4.
    static Exact of(Money m)
    {
        Exact e;
        e.m_limbs = {1};
        return e.times(m);
    }

    // x value x 10^-decimals of `factor`.
    Exact times(qint64 factor, int decimals) const
    {
        // The sign flips for a negative factor and the magnitude takes its absolute value; 0 -
        // factor in unsigned arithmetic also works for the most negative qint64.
        Exact out = *this;
        out.m_negative = factor < 0 ? !m_negative : m_negative;
        multiply(out.m_limbs, factor < 0 ? quint64(0) - quint64(factor) : quint64(factor));
        out.m_scale += decimals;
        out.normalise();
        return out;
    }
    // Multiplies by the raw integer and adds four decimals to the scale, so nothing is rounded.
    Exact times(Money m) const { return times(m.raw(), Money::decimals); }
    // x (1 - rate / 100); a rate's raw value has four decimals, so the
    // factor is (10^6 - raw) / 10^6.
    Exact lessRate(Money rate) const { return times(1000000 - rate.raw(), 6); }
    // x rate / 100.
    Exact percent(Money rate) const { return times(rate.raw(), 6); }

    // Both operators align the scales first; subtraction is addition with b's sign flipped.
    friend Exact operator+(const Exact &a, const Exact &b) { return add(a, b, false); }
    friend Exact operator-(const Exact &a, const Exact &b) { return add(a, b, true); }

    // Empty limbs mean zero whatever the flag says, and normalise also clears the flag then.
    int sign() const { return m_limbs.empty() ? 0 : (m_negative ? -1 : 1); }

    // Rounded half away from zero to Money's four decimals; too large a
    // value throws std::overflow_error.
    Money toMoney() const
    {
        std::vector<quint32> mag = m_limbs;
        int scale = m_scale;
        // A value with fewer than four decimals is scaled up, one factor of 10 for each missing
        // decimal.
        for (; scale < Money::decimals; ++scale)
            multiply(mag, 10);
        // Drop the surplus digits; the last one dropped is the first decimal
        // beyond the fourth and decides the rounding.
        quint32 first = 0;
        for (; scale > Money::decimals; --scale)
            first = divide(mag, 10);
        // The one is added to the magnitude and the sign is applied afterwards, so the rounding is
        // half away from zero: 1.23456 at scale 5 drops the 6, gives 12345 + 1 = 12346, that is
        // 1.2346, and -1.23456 gives -1.2346.
        if (first >= 5)
            addOne(mag);
        // The magnitude must fit in 63 bits, at most two limbs with the top bit of the upper one
        // clear, so both the value and its negation fit in a qint64.
        if (mag.size() > 2 || (mag.size() == 2 && mag[1] > 0x7fffffffu))
            throw std::overflow_error("amount too large");
        quint64 units = 0;
        // The limbs are joined most significant first into one 64-bit count of units.
        for (size_t i = mag.size(); i-- > 0;)
            units = (units << 32) | mag[i];
        const qint64 value = qint64(units);
        return Money::fromRaw(m_negative ? -value : value);
    }

private:
    using Limbs = std::vector<quint32>;

    // Each limb times the factor plus the carry fits in 128 bits; the low 32 bits stay in the limb
    // and the rest carries on, and any carry left over appends limbs.
    static void multiply(Limbs &limbs, quint64 factor)
    {
        __extension__ typedef unsigned __int128 Wide;
        Wide carry = 0;
        for (quint32 &limb : limbs) {
            const Wide v = Wide(limb) * factor + carry;
            limb = quint32(v);
            carry = v >> 32;
        }
        for (; carry != 0; carry >>= 32)
            limbs.push_back(quint32(carry));
        // Trimming keeps the top limb non-zero, which compare relies on.
        trim(limbs);
    }

    // Divides in place and returns the remainder.
    static quint32 divide(Limbs &limbs, quint32 divisor)
    {
        // Long division from the top limb down; the remainder stays below the divisor, so (rest <<
        // 32) | limb fits in 64 bits.
        quint64 rest = 0;
        for (size_t i = limbs.size(); i-- > 0;) {
            const quint64 v = (rest << 32) | limbs[i];
            limbs[i] = quint32(v / divisor);
            rest = v % divisor;
        }
        trim(limbs);
        return quint32(rest);
    }

    // The carry runs through limbs that wrap to 0, and a limb is appended only when all of them
    // wrapped: {0xffffffff} becomes {0, 1}, and an empty magnitude becomes {1}.
    static void addOne(Limbs &limbs)
    {
        for (quint32 &limb : limbs) {
            if (++limb != 0)
                return;
        }
        limbs.push_back(1);
    }

    static void trim(Limbs &limbs)
    {
        while (!limbs.empty() && limbs.back() == 0)
            limbs.pop_back();
    }

    // Compares magnitudes only; on trimmed vectors more limbs means a larger value.
    static int compare(const Limbs &a, const Limbs &b)
    {
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
        for (size_t i = a.size(); i-- > 0;) {
            if (a[i] != b[i])
                return a[i] < b[i] ? -1 : 1;
        }
        return 0;
    }

    // Adds limb by limb with a 64-bit carry; add normalises the result afterwards.
    static Limbs sum(const Limbs &a, const Limbs &b)
    {
        Limbs out;
        quint64 carry = 0;
        for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const quint64 v = quint64(i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
            out.push_back(quint32(v));
            carry = v >> 32;
        }
        if (carry)
            out.push_back(quint32(carry));
        return out;
    }

    // a - b for a >= b.
    static Limbs difference(const Limbs &a, const Limbs &b)
    {
        Limbs out;
        qint64 borrow = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            qint64 v = qint64(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
            borrow = v < 0 ? 1 : 0;
            if (v < 0)
                v += qint64(1) << 32;
            out.push_back(quint32(v));
        }
        trim(out);
        return out;
    }

    // Both operands are copies, so aligning them may change them: 1.5 (15, scale 1) + 0.25 (25,
    // scale 2) becomes 150 + 25 = 175 at scale 2, that is 1.75.
    static Exact add(Exact a, Exact b, bool subtract)
    {
        if (subtract)
            b.m_negative = !b.m_negative;
        for (; a.m_scale < b.m_scale; ++a.m_scale)
            multiply(a.m_limbs, 10);
        for (; b.m_scale < a.m_scale; ++b.m_scale)
            multiply(b.m_limbs, 10);
        Exact out;
        out.m_scale = a.m_scale;
        // With equal signs the magnitudes add; with opposite signs the smaller is taken from the
        // larger and the larger one's sign is kept.
        if (a.m_negative == b.m_negative) {
            out.m_limbs = sum(a.m_limbs, b.m_limbs);
            out.m_negative = a.m_negative;
        } else if (compare(a.m_limbs, b.m_limbs) >= 0) {
            out.m_limbs = difference(a.m_limbs, b.m_limbs);
            out.m_negative = a.m_negative;
        } else {
            out.m_limbs = difference(b.m_limbs, a.m_limbs);
            out.m_negative = b.m_negative;
        }
        out.normalise();
        return out;
    }

    // Zero is always held as empty limbs and not negative, so a zero from a subtraction has sign
    // 0.
    void normalise()
    {
        trim(m_limbs);
        if (m_limbs.empty())
            m_negative = false;
    }

    bool m_negative = false;
    Limbs m_limbs;
    // Decimals of the value: it is magnitude x 10^-m_scale.
    int m_scale = 0;
};

QVariantMap orderParam(qint64 siparisNo)
{
    return {{QStringLiteral("siparis_no"), siparisNo}};
}

Money money(const RowSet &rows, int row, const char *column)
{
    return Money::orZero(rows.value(row, QLatin1String(column)));
}

// Keeps at most `length` characters; a null text would stay null after left(), so it is replaced
// by an empty string and stored as '' rather than NULL.
QString stored(const QString &text, int length)
{
    const QString cut = text.left(length);
    return cut.isNull() ? QStringLiteral("") : cut;
}

// The line's six rate columns in order, indexed like LineChange::isk.
const char *const RateColumns[6] = {"isk1", "isk2", "isk3", "isk4", "isk5", "isk6"};

// A line's amounts from its unit prices, as the basket and the order writer
// work them out (CustomerPricing::line).
struct LineAmounts
{
    Money gross, total, vat;
};

// Only the list price, VAT rate, unit net price and quantity are set; the other inputs keep their
// defaults, and CustomerPricing::line does the rounding.
LineAmounts lineAmounts(Money listPrice, Money unitNet, Money quantity, Money vatRate)
{
    CustomerPricing::Product product;
    product.listPrice = listPrice;
    product.vatRate = vatRate;
    CustomerPricing::Price price;
    price.net = unitNet;
    CustomerPricing::LineInput input;
    input.quantity = quantity;
    const CustomerPricing::Line line = CustomerPricing::line(product, price, input);
    return {line.gross, line.total, line.vat()};
}

} // namespace

// The std::invalid_argument text is the UTF-8 form of the message, so what() and message() carry
// the same words.
OrderDetail::Refused::Refused(const QString &message)
    : std::invalid_argument(message.toStdString())
    , m_message(message)
{
}

OrderDetail::Balance OrderDetail::balance(Database &db, const QString &cariKod)
{
    // Negative sums are clamped to 0 in SQL; with no movements SUM is NULL, which fails the > 0
    // test and also gives 0.
    const RowSet rows = db.readOnly(QStringLiteral("SELECT CASE WHEN SUM(BORC) > 0 THEN SUM(BORC) ELSE 0 END AS TBORC, "
                                                   "CASE WHEN SUM(ALACAK) > 0 THEN SUM(ALACAK) ELSE 0 END AS TALACAK "
                                                   "FROM TBLCAHAR WHERE CARI_KOD = :cari_kod"),
                                    {{QStringLiteral("cari_kod"), cariKod}});
    Balance b;
    if (rows.isEmpty())
        return b;
    b.borc = money(rows, 0, "TBORC");
    b.alacak = money(rows, 0, "TALACAK");
    // Borc 150 and alacak 200 give bakiye 50; which side is larger is not kept.
    b.bakiye = (b.borc - b.alacak).abs();
    return b;
}

QString OrderDetail::grade(Database &db, qint64 siparisNo)
{
    // The inner join leaves lines whose product is missing from TB_STOKSABIT out of both sums.
    const RowSet rows = db.readOnly(QStringLiteral("SELECT d.netfiyat, d.miktar, s.alis_fiat1 FROM tb_siparisdetay d "
                                                   "JOIN TB_STOKSABIT s ON s.STOK_KODU = d.stok_kodu "
                                                   "WHERE d.siparis_no = :siparis_no"),
                                    orderParam(siparisNo));
    Exact net;
    Exact purchase;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const Money miktar = money(rows, r, "miktar");
        net = net + Exact::of(money(rows, r, "netfiyat")).times(miktar);
        purchase = purchase + Exact::of(money(rows, r, "alis_fiat1")).times(miktar);
    }
    // A zero net total would leave the margin undefined, so the grade is empty.
    if (net.sign() == 0)
        return QString();
    // m <= limit  <=>  (net - purchase) x 100 - limit x net has the sign
    // opposite to net's (or is 0).
    const Exact margin = (net - purchase).times(100, 0);
    static const char *const letters = "HGFEDCB";
    for (int step = 0; step < 7; ++step) {
        // Step s tests m <= 5s. With net 1000 and purchase 880 the margin is 12000: at step 2
        // 12000 - 10000 > 0 fails, at step 3 12000 - 15000 < 0 holds, so the grade is "E".
        // Multiplying by net's sign keeps the test right for a negative net.
        if ((margin - net.times(5 * step, 0)).sign() * net.sign() <= 0)
            return QString(QLatin1Char(letters[step]));
    }
    // Reached only when all seven tests fail, that is when the margin is above 30.
    return QStringLiteral("A");
}

OrderDetail::Totals OrderDetail::recalculate(Database &db, qint64 siparisNo)
{
    // Called from deleteLine or changeLine, this transaction nests inside theirs, so the totals go
    // in together with the line change.
    Database::Transaction tx(db);
    const RowSet header = db.query(QStringLiteral("SELECT genel_isk1o, genel_isk2o, genel_isk3o FROM TB_SIPARIS "
                                                  "WHERE siparis_no = :siparis_no"),
                                   orderParam(siparisNo));
    // Joining on cari_kodu as well counts only the lines whose customer matches the header's.
    const RowSet lines = db.query(QStringLiteral("SELECT d.brutfiyat, d.netfiyat, d.miktar, d.kdv_orani "
                                                 "FROM tb_siparisdetay d JOIN TB_SIPARIS h "
                                                 "ON h.siparis_no = d.siparis_no AND h.cari_kodu = d.cari_kodu "
                                                 "WHERE d.siparis_no = :siparis_no"),
                                  orderParam(siparisNo));
    Totals t;
    // Without a header, zero totals are returned and nothing is written.
    if (header.isEmpty())
        return t;
    const Money rate1 = money(header, 0, "genel_isk1o");
    const Money rate2 = money(header, 0, "genel_isk2o");
    const Money rate3 = money(header, 0, "genel_isk3o");

    // Each line as the order priced it; the general rates then take their
    // share of the lines' totals and VAT.
    Exact brut, net, vat;
    for (int r = 0; r < lines.rowCount(); ++r) {
        const LineAmounts a = lineAmounts(money(lines, r, "brutfiyat"), money(lines, r, "netfiyat"),
                                          money(lines, r, "miktar"), money(lines, r, "kdv_orani"));
        brut = brut + Exact::of(a.gross);
        net = net + Exact::of(a.total);
        vat = vat + Exact::of(a.vat);
    }
    // Rates 10, 5 and 0 on a net of 1000 give 1000 x 0.9 x 0.95 x 1 = 855 exactly; lessRate(0)
    // leaves the value unchanged.
    const Exact sold = net.lessRate(rate1).lessRate(rate2).lessRate(rate3);
    const Exact kdv = vat.lessRate(rate1).lessRate(rate2).lessRate(rate3);
    // Each general discount is taken from what the earlier ones left: with the same numbers isk1t
    // = 100, isk2t = 5% of 900 = 45 and isk3t = 0, and 1000 - 100 - 45 agrees with the 855 above.
    const Exact isk1t = net.percent(rate1);
    const Exact isk2t = (net - isk1t).percent(rate2);
    const Exact isk3t = (net - isk1t - isk2t).percent(rate3);

    // Each total is rounded from its own exact value, so genelToplam can differ in the last
    // decimal from the rounded kdv plus the rounded discounted total.
    t.brutToplam = brut.toMoney();
    t.iskonto = (brut - sold).toMoney();
    t.kdv = kdv.toMoney();
    t.genelToplam = (sold + kdv).toMoney();
    t.genelIsk1t = isk1t.toMoney();
    t.genelIsk2t = isk2t.toMoney();
    t.genelIsk3t = isk3t.toMoney();
    db.exec(QStringLiteral("UPDATE TB_SIPARIS SET brut_toplam = :brut, iskonto = :iskonto, kdv = :kdv, "
                           "genel_toplam = :genel, genel_isk1t = :isk1t, genel_isk2t = :isk2t, genel_isk3t = :isk3t "
                           "WHERE siparis_no = :siparis_no"),
            {{QStringLiteral("brut"), t.brutToplam.toVariant()},
             {QStringLiteral("iskonto"), t.iskonto.toVariant()},
             {QStringLiteral("kdv"), t.kdv.toVariant()},
             {QStringLiteral("genel"), t.genelToplam.toVariant()},
             {QStringLiteral("isk1t"), t.genelIsk1t.toVariant()},
             {QStringLiteral("isk2t"), t.genelIsk2t.toVariant()},
             {QStringLiteral("isk3t"), t.genelIsk3t.toVariant()},
             {QStringLiteral("siparis_no"), siparisNo}});
    tx.commit();
    return t;
}

bool OrderDetail::deleteLine(Database &db, qint64 siparisNo, qint64 inckeyno)
{
    Database::Transaction tx(db);
    // Holding the order first makes a transferred, rejected, missing or locked order throw before
    // anything is deleted.
    OrderState::holdForChange(db, siparisNo);
    const int deleted = db.exec(QStringLiteral("DELETE FROM tb_siparisdetay WHERE inckeyno = :inckeyno "
                                               "AND siparis_no = :siparis_no"),
                                {{QStringLiteral("inckeyno"), inckeyno}, {QStringLiteral("siparis_no"), siparisNo}});
    // No matching line: returns before recalculating and without committing.
    if (deleted == 0)
        return false;
    // The totals are worked out again in the same transaction, so once it commits the header
    // agrees with the lines that remain.
    recalculate(db, siparisNo);
    tx.commit();
    return true;
}

bool OrderDetail::changeLine(Database &db, qint64 siparisNo, const LineChange &change)
{
    // The quantity is checked before any transaction or hold begins.
    if (change.miktar <= Money())
        throw Refused(QuantityRefused);

    Database::Transaction tx(db);
    OrderState::holdForChange(db, siparisNo);
    // One key serves the read and the update, so the line must belong to this order.
    const QVariantMap key = {{QStringLiteral("inckeyno"), change.inckeyno}, {QStringLiteral("siparis_no"), siparisNo}};
    const RowSet line = db.query(QStringLiteral("SELECT brutfiyat, netfiyat, kdv_orani, isk1, isk2, isk3, isk4, isk5, "
                                                "isk6 FROM tb_siparisdetay "
                                                "WHERE inckeyno = :inckeyno AND siparis_no = :siparis_no"),
                                 key);
    if (line.isEmpty())
        return false;

    // A rate left as the order wrote it stands, whatever it is (the last one
    // may be a small markup that makes up a special price); a rate the user
    // changed must lie between 0 and 100.
    bool ratesChanged = false;
    for (size_t i = 0; i < change.isk.size(); ++i) {
        // A rate equal to the stored one is skipped before the range check: a stored -2 left as it
        // is passes, while changing it to -1 is refused.
        if (change.isk[i] == money(line, 0, RateColumns[i]))
            continue;
        if (change.isk[i] < Money() || change.isk[i] > Money::fromInteger(100))
            throw Refused(DiscountRefused);
        ratesChanged = true;
    }

    // The unit price stays as the order priced it unless the rates changed;
    // then it is the gross price less each rate in turn.
    const Money gross = money(line, 0, "brutfiyat");
    Money unitNet = money(line, 0, "netfiyat");
    if (ratesChanged) {
        // The rates apply one after another to the running price: a gross price of 100 with 10 and
        // 5 gives 90, then 85.5, not 85; zero rates are skipped.
        unitNet = gross;
        for (const Money &rate : change.isk) {
            if (!rate.isZero())
                unitNet = unitNet.discounted(rate);
        }
    }
    // The stored gross price and VAT rate are combined with the new quantity and the unit price as
    // settled above.
    const LineAmounts a = lineAmounts(gross, unitNet, change.miktar, money(line, 0, "kdv_orani"));

    QVariantMap values = key;
    values.insert(QStringLiteral("miktar"), change.miktar.toVariant());
    for (size_t i = 0; i < change.isk.size(); ++i)
        values.insert(QStringLiteral("ISK%1").arg(i + 1), change.isk[i].toVariant());
    values.insert(QStringLiteral("netfiyat"), unitNet.toVariant());
    values.insert(QStringLiteral("nettoplam"), a.total.toVariant());
    // kdvtoplam is the line total with its VAT included, not the VAT alone.
    values.insert(QStringLiteral("kdvtoplam"), (a.total + a.vat).toVariant());
    db.exec(QStringLiteral("UPDATE tb_siparisdetay SET miktar = :miktar, ISK1 = :ISK1, ISK2 = :ISK2, ISK3 = :ISK3, "
                           "ISK4 = :ISK4, ISK5 = :ISK5, ISK6 = :ISK6, netfiyat = :netfiyat, nettoplam = :nettoplam, "
                           "kdvtoplam = :kdvtoplam WHERE inckeyno = :inckeyno AND siparis_no = :siparis_no"),
            values);
    // Runs after the line update in the same transaction, so the header sums include the new
    // values.
    recalculate(db, siparisNo);
    tx.commit();
    return true;
}

void OrderDetail::saveHeader(Database &db, qint64 siparisNo, const HeaderEdits &edits)
{
    Database::Transaction tx(db);
    OrderState::holdForChange(db, siparisNo);
    // The texts are cut to their column lengths by stored(); branch and warehouse are written as
    // given.
    db.exec(QStringLiteral("UPDATE TB_SIPARIS SET siparis_not = :siparis_not, SEVKTIPI = :sevktipi, "
                           "SEVKFIRMA = :sevkfirma, SUBE_KODU = :sube, DEPO_KODU = :depo WHERE siparis_no = :siparis_no"),
            {{QStringLiteral("siparis_not"), stored(edits.siparisNot, OrderWriter::MaxNote)},
             {QStringLiteral("sevktipi"), stored(edits.sevkTipi, 10)},
             {QStringLiteral("sevkfirma"), stored(edits.sevkFirma, OrderWriter::MaxShippingText)},
             {QStringLiteral("sube"), edits.subeKodu},
             {QStringLiteral("depo"), edits.depoKodu},
             {QStringLiteral("siparis_no"), siparisNo}});
    tx.commit();
}

bool OrderDetail::approve(Database &db, qint64 siparisNo, const QString &onaylayan)
{
    Database::Transaction tx(db);
    OrderState::holdForChange(db, siparisNo);
    // The muhasebe_onay = 'H' condition means a second approval changes no row and so returns
    // false.
    const int changed = db.exec(QStringLiteral("UPDATE TB_SIPARIS SET muhasebe_onay = 'E', onaylayan = :onaylayan "
                                               "WHERE siparis_no = :siparis_no AND muhasebe_onay = 'H'"),
                                {{QStringLiteral("onaylayan"), onaylayan}, {QStringLiteral("siparis_no"), siparisNo}});
    tx.commit();
    return changed > 0;
}

bool OrderDetail::reject(Database &db, qint64 siparisNo, const QString &onaylayan)
{
    Database::Transaction tx(db);
    OrderState::holdForChange(db, siparisNo);
    // ONAY_TARIH takes the store's current time from Dialect::now for the backend, as part of the
    // statement; only the approver and the order number are bound.
    const int changed = db.exec(QStringLiteral("UPDATE TB_SIPARIS SET onaylanmis = 'S', ONAYLAYAN = :onaylayan, "
                                               "ONAY_TARIH = ")
                                    + Dialect::now(db.backend())
                                    + QStringLiteral(" WHERE siparis_no = :siparis_no AND onaylanmis IN ('H', 'X')"),
                                {{QStringLiteral("onaylayan"), onaylayan}, {QStringLiteral("siparis_no"), siparisNo}});
    tx.commit();
    return changed > 0;
}

RowSet Procedures::ap_GetPlasiyer(Database &db)
{
    // Grouping by code with MIN over the name gives one row per code even when several salesmen
    // share it; a null name becomes ''.
    return db.readOnly(QStringLiteral("SELECT PLSKODU AS PLASIYER_KODU, MIN(COALESCE(PLASIYER_ADI, '')) AS PLASIYER_ACIKLAMA "
                                      "FROM tb_plasiyer WHERE KULLANICITIPI = 1 AND PASIF = 0 "
                                      "AND COALESCE(PLSKODU, '') <> '' GROUP BY PLSKODU ORDER BY PLSKODU"));
}
