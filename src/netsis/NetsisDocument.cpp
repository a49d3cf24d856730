/*
 * Builds a customer order or a delivery note in memory and writes it to the company store in one
 * transaction. applyConditions reads the customer's condition code and payment days. addLine adds
 * lines priced from the stock card, and conditionedLine stamps a line with those days and its due
 * date. save validates, confirms the customer and takes a number if none was given. It then writes
 * the header and lines and, for a delivery note, counts the lines against their order lines and
 * takes them out of warehouse stock. The extra texts come last, and the document is marked saved
 * only after the commit.
 */
#include "netsis/NetsisDocument.h"

#include "common/Format.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Dialect.h"

#include <map>

namespace {

// A document number given by hand must be exactly this long, like the numbers GetFaturaNo hands
// out.
constexpr int NumberLength = 15;
// Format used for quantities in error messages.
const QString QuantityPattern = QStringLiteral(",0.##");
const Money Hundred = Money::fromInteger(100);

QVariant dateOrNull(const QDate &date)
{
    // An invalid date is stored as NULL.
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant textOrNull(const QString &text)
{
    // Empty text is stored as NULL, not as an empty string.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The ERP keeps the first discount rate divided by 100000: a rate's four
// decimals become nine, written exactly from its digits.
QString firstDiscount(Money rate)
{
    const qint64 raw = rate.raw();
    // The negation is done unsigned, so even the most negative raw value does not overflow.
    const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
    constexpr quint64 NineDecimals = 1000000000;
    // A rate of 12.5 (raw 125000) gives "0.000125000", and -12.5 gives "-0.000125000".
    return (raw < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / NineDecimals) + u'.'
        + QStringLiteral("%1").arg(magnitude % NineDecimals, 9, 10, QLatin1Char('0'));
}

Money roundedProduct(Money a, Money b)
{
    // Multiplies and rounds the product to two decimals.
    return Money::mulDiv(a, b, Money::fromInteger(1), 2);
}

} // namespace

Money NetsisLine::net() const
{
    // A net price that was set overrides the discount chain.
    if (netFiyat)
        return *netFiyat;
    Money price = brutFiyat;
    // Each rate applies to the price the previous rate left, not to the gross price.
    for (const Money rate : iskonto)
        price = price.discounted(rate);
    return price;
}

NetsisLine::Amounts NetsisLine::amounts(bool pricesIncludeVat) const
{
    Amounts a;
    // Gross uses the gross price and total uses the net price. totals() derives the discount as
    // their difference.
    a.gross = roundedProduct(brutFiyat, miktar);
    a.total = roundedProduct(net(), miktar);
    if (pricesIncludeVat)
        a.vat = a.total - Money::mulDiv(a.total, Hundred, Hundred + kdvOrani, 2);
    else
        a.vat = Money::mulDiv(a.total, Hundred + kdvOrani, Hundred, 2) - a.total;
    return a;
}

NetsisDocument::NetsisDocument(NetsisCompany &company, Netsis::DocumentKind kind)
    : m_company(company)
    , m_kind(kind)
{
}

// Needs m_header.cariKod set first. With no matching condition row the LEFT JOIN still returns the
// card, with 0 days.
void NetsisDocument::applyConditions()
{
    RowSet card;
    try {
        card = m_company.store().readOnly(
            QStringLiteral("SELECT c.KOSULKODU, COALESCE(k.ODEGUN, 0) AS ODEGUN FROM TBLCASABIT c "
                           "LEFT JOIN TBLKOSUL k ON k.KOSUL_KODU = c.KOSULKODU WHERE c.CARI_KOD = :cari"),
            {{QStringLiteral("cari"), m_header.cariKod}});
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
    if (card.isEmpty())
        throw NetsisError(QStringLiteral("Cari kart bulunamadı: %1").arg(m_header.cariKod));
    m_header.kosulKodu = card.value(0, 0).toString();
    m_conditionDays = card.value(0, 1).toInt();
    // From here on, conditionedLine applies the days.
    m_conditions = true;
}

NetsisLine &NetsisDocument::addLine(const QString &stokKodu)
{
    RowSet product;
    try {
        product = m_company.store().readOnly(
            QStringLiteral("SELECT LISTE_FIAT, KDV_ORANI FROM TBLSTSABIT WHERE STOK_KODU = :stok"),
            {{QStringLiteral("stok"), stokKodu}});
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
    if (product.isEmpty())
        throw NetsisError(QStringLiteral("Stok kartı bulunamadı: %1").arg(stokKodu));
    NetsisLine line;
    line.stokKodu = stokKodu;
    // The list price and VAT rate come from the stock card.
    line.fiyat = Money::orZero(product.value(0, 0));
    line.kdvOrani = Money::orZero(product.value(0, 1));
    // Without list pricing the gross price is left for the caller to set.
    if (m_listPricing)
        line.brutFiyat = line.fiyat;
    m_lines.append(line);
    // The reference points into m_lines, and a later addLine may reallocate the list and leave it
    // dangling.
    return m_lines.last();
}

NetsisLine &NetsisDocument::line(int index)
{
    if (index < 0 || index >= m_lines.size())
        throw NetsisError(QStringLiteral("Belgede %1. kalem yok.").arg(index + 1));
    return m_lines[index];
}

NetsisLine &NetsisDocument::conditionedLine(int index)
{
    NetsisLine &l = line(index);
    // Applies nothing before applyConditions or when conditions are switched off. It reads the
    // header date at call time, so that date must be set first.
    if (m_conditions && !m_withoutConditions) {
        l.odemeGunu = m_conditionDays;
        // A header date of the 10th with 30 condition days gives a due date 30 days later. Without
        // a header date the due date stays invalid and is stored as NULL.
        l.vadeTarihi = m_header.tarih.isValid() ? m_header.tarih.addDays(m_conditionDays) : QDate();
    }
    return l;
}

void NetsisDocument::checkBeforeSave() const
{
    // A saved document cannot be saved again.
    if (m_saved)
        throw NetsisError(QStringLiteral("Belge zaten kaydedildi."));
    if (m_lines.isEmpty())
        throw NetsisError(QStringLiteral("Belgede kalem yok."));
    // An empty number is allowed: save takes one from the counter.
    if (!m_header.fatirsNo.isEmpty() && m_header.fatirsNo.size() != NumberLength)
        throw NetsisError(QStringLiteral("Belge numarası %1 karakter olmalı: %2").arg(NumberLength).arg(m_header.fatirsNo));
    if (!m_header.tarih.isValid())
        throw NetsisError(QStringLiteral("Belge tarihi yok."));
    // Each extra text may hold up to 100 characters.
    for (std::size_t i = 0; i < m_header.ekAciklama.size(); ++i)
        if (m_header.ekAciklama.at(i).size() > 100)
            throw NetsisError(QStringLiteral("Ek açıklama %1 en fazla 100 karakter olabilir.").arg(i + 1));
    for (const NetsisLine &l : m_lines) {
        // A zero or negative quantity is refused.
        if (l.miktar <= Money())
            throw NetsisError(QStringLiteral("%1 kaleminin miktarı sıfırdan büyük olmalı.").arg(l.stokKodu));
        // A negative rate is a markup (a special price above the list);
        // more than 100 would make the price negative.
        for (const Money rate : l.iskonto)
            if (rate > Hundred)
                throw NetsisError(QStringLiteral("%1 kaleminin iskontosu 100'den büyük olamaz.").arg(l.stokKodu));
    }
}

// Sums the rounded line amounts, so the header totals match the lines exactly.
NetsisDocument::Totals NetsisDocument::totals() const
{
    Totals t;
    for (const NetsisLine &l : m_lines) {
        const NetsisLine::Amounts a = l.amounts(m_header.kdvDahil);
        t.gross += a.gross;
        t.discount += a.gross - a.total;
        t.vat += a.vat;
        t.quantity += l.miktar;
    }
    // With VAT included, the line totals already contain the VAT. Otherwise the VAT is added on
    // top.
    t.total = m_header.kdvDahil ? t.gross - t.discount : t.gross - t.discount + t.vat;
    return t;
}

void NetsisDocument::save()
{
    // Checks the in-memory document before any database work.
    checkBeforeSave();
    Database &db = m_company.store();
    try {
        Database::Transaction tx(db);
        // The customer is checked again inside the transaction the document is written in.
        if (db.readOnly(QStringLiteral("SELECT 1 FROM TBLCASABIT WHERE CARI_KOD = :cari"),
                        {{QStringLiteral("cari"), m_header.cariKod}})
                .isEmpty())
            throw NetsisError(QStringLiteral("Cari kart bulunamadı: %1").arg(m_header.cariKod));
        if (m_header.fatirsNo.isEmpty())
            m_header.fatirsNo = m_company.GetFaturaNo(QString(), m_kind);
        if (m_kind == Netsis::DocumentKind::CustomerOrder)
            writeOrder();
        else
            writeDeliveryNote();
        writeExtraTexts(Netsis::ftirsip(m_kind));
        tx.commit();
        m_saved = true;
    } catch (const DbError &e) {
        throw NetsisError(e.message());
    }
}

void NetsisDocument::writeOrder()
{
    Database &db = m_company.store();
    const QString number = m_header.fatirsNo;
    // Refuses both a number already used by an order and an order reference saved before.
    if (!db.readOnly(QStringLiteral("SELECT 1 FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = :no"),
                     {{QStringLiteral("no"), number}})
             .isEmpty())
        throw NetsisError(QStringLiteral("%1 numaralı sipariş zaten var.").arg(number));
    if (!m_header.siparisReferansi.isEmpty()
        && !db.readOnly(QStringLiteral("SELECT 1 FROM TBLSIPAMAS WHERE SIPARIS_REF = :ref"),
                        {{QStringLiteral("ref"), m_header.siparisReferansi}})
                .isEmpty())
        throw NetsisError(QStringLiteral("%1 referanslı sipariş zaten kaydedilmiş.").arg(m_header.siparisReferansi));

    const Totals t = totals();

    // The reference goes into both ACIKLAMA and SIPARIS_REF. KAYITTARIHI is the backend's current
    // time written into the SQL text.
    db.exec(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SIPARIS_REF, "
                           "SUBE_KODU, PLA_KODU, KDV_DAHILMI, KOSULKODU, TESLIM_TARIHI, ODEMETARIHI, FIYATTARIHI, "
                           "VADETARIHI, NAKLIYE_TUTAR, PROJE_KODU, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM, "
                           "KAYITYAPANKUL, KAYITTARIHI) VALUES (:no, '6', :cari, :tarih, 0, :ref, :ref2, :sube, :pla, "
                           ":kdvdahil, :kosul, :teslim, :odeme, :fiyat, :vade, :nakliye, :proje, :brut, :isk, :kdv, "
                           ":toplam, :kul, %1)")
                .arg(Dialect::now(db.backend())),
            {{QStringLiteral("no"), number},
             {QStringLiteral("cari"), m_header.cariKod},
             {QStringLiteral("tarih"), m_header.tarih},
             {QStringLiteral("ref"), textOrNull(m_header.siparisReferansi)},
             {QStringLiteral("ref2"), textOrNull(m_header.siparisReferansi)},
             {QStringLiteral("sube"), m_company.branch()},
             {QStringLiteral("pla"), textOrNull(m_header.plasiyerKodu)},
             {QStringLiteral("kdvdahil"), m_header.kdvDahil ? QStringLiteral("E") : QStringLiteral("H")},
             {QStringLiteral("kosul"), textOrNull(m_withoutConditions ? QString() : m_header.kosulKodu)},
             {QStringLiteral("teslim"), dateOrNull(m_header.teslimTarihi)},
             {QStringLiteral("odeme"), dateOrNull(m_header.odemeTarihi)},
             {QStringLiteral("fiyat"), dateOrNull(m_header.fiyatTarihi)},
             {QStringLiteral("vade"), dateOrNull(m_header.vadeTarihi)},
             {QStringLiteral("nakliye"), m_header.nakliyeTutar.toVariant()},
             {QStringLiteral("proje"), textOrNull(m_header.projeKodu)},
             {QStringLiteral("brut"), t.gross.toVariant()},
             {QStringLiteral("isk"), t.discount.toVariant()},
             {QStringLiteral("kdv"), t.vat.toVariant()},
             {QStringLiteral("toplam"), t.total.toVariant()},
             {QStringLiteral("kul"), m_company.userName()}});

    // Prepared once and run once per line, with values in column order. FIRMA_DOVTUT starts at 0
    // and STHAR_HTUR at 'H'. deliverOrderLines adds delivered quantities to FIRMA_DOVTUT, and it
    // and closeOrderLine act only on lines still 'H'.
    Database::Statement insert(
        db, QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, "
                           "STHAR_TARIH, STHAR_TESTAR, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_HTUR, STHAR_GCKOD, "
                           "SUBE_KODU, STRA_SIPKONT, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, "
                           "STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, DEPO_KODU, KOSULKODU, EKALAN1, VADE_TARIHI, "
                           "STHAR_ODEGUN, STHAR_FIAT, STHAR_KDV, PROJE_KODU, PLASIYER_KODU) VALUES (?, ?, '6', ?, ?, "
                           "?, ?, ?, ?, 0, 'H', 'C', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Lines are numbered from 1 into STRA_SIPKONT, the number that delivery lines (siparisSira)
    // and closeOrderLine (sipKont) refer to.
    int sira = 0;
    for (const NetsisLine &l : m_lines) {
        ++sira;
        // The delivery date falls back to the document date. Only the first discount rate goes
        // through firstDiscount; the other five are stored as they are.
        insert.exec({l.stokKodu, number, m_header.cariKod, m_header.cariKod, m_header.tarih,
                     dateOrNull(m_header.teslimTarihi.isValid() ? m_header.teslimTarihi : m_header.tarih),
                     l.miktar.toVariant(), l.miktar.toVariant(), m_company.branch(), sira, l.brutFiyat.toVariant(),
                     l.net().toVariant(), firstDiscount(l.iskonto[0]), l.iskonto[1].toVariant(),
                     l.iskonto[2].toVariant(), l.iskonto[3].toVariant(), l.iskonto[4].toVariant(),
                     l.iskonto[5].toVariant(), l.depoKodu,
                     textOrNull(m_withoutConditions ? QString() : m_header.kosulKodu), textOrNull(l.aciklama),
                     dateOrNull(l.vadeTarihi), l.odemeGunu, l.fiyat.toVariant(), l.kdvOrani.toVariant(),
                     textOrNull(l.projeKodu), textOrNull(m_header.plasiyerKodu)});
    }
}

void NetsisDocument::writeDeliveryNote()
{
    Database &db = m_company.store();
    const QString number = m_header.fatirsNo;
    if (!db.readOnly(QStringLiteral("SELECT 1 FROM TBLFATUIRS WHERE SUBE_KODU = :sube AND FTIRSIP = '3' "
                                    "AND FATIRS_NO = :no"),
                     {{QStringLiteral("sube"), m_company.branch()}, {QStringLiteral("no"), number}})
             .isEmpty())
        throw NetsisError(QStringLiteral("%1 numaralı irsaliye zaten var.").arg(number));

    const Totals t = totals();
    // The header takes the payment days of the first line. checkBeforeSave guarantees there is
    // one.
    const int days = m_lines.first().odemeGunu;

    // The note header is keyed by branch, code '3' and number, with TIPI 2.
    db.exec(QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, "
                           "SAT_ISKT, KDV, GENELTOPLAM, FATKALEM_ADEDI, KDV_DAHILMI, ACIKLAMA, KAYITTARIHI, KOSULKODU, "
                           "ODEMEGUNU, ODEMETARIHI, PLA_KODU, PROJE_KODU, NAKLIYE_TUTAR, KAYITYAPANKUL) VALUES (:sube, "
                           "'3', :no, :cari, :tarih, 2, :brut, :isk, :kdv, :toplam, :adet, :kdvdahil, :ref, %1, :kosul, "
                           ":gun, :odeme, :pla, :proje, :nakliye, :kul)")
                .arg(Dialect::now(db.backend())),
            {{QStringLiteral("sube"), m_company.branch()},
             {QStringLiteral("no"), number},
             {QStringLiteral("cari"), m_header.cariKod},
             {QStringLiteral("tarih"), m_header.tarih},
             {QStringLiteral("brut"), t.gross.toVariant()},
             {QStringLiteral("isk"), t.discount.toVariant()},
             {QStringLiteral("kdv"), t.vat.toVariant()},
             {QStringLiteral("toplam"), t.total.toVariant()},
             {QStringLiteral("adet"), t.quantity.toVariant()},
             {QStringLiteral("kdvdahil"), m_header.kdvDahil ? QStringLiteral("E") : QStringLiteral("H")},
             {QStringLiteral("ref"), textOrNull(m_header.siparisReferansi)},
             {QStringLiteral("kosul"), textOrNull(m_withoutConditions ? QString() : m_header.kosulKodu)},
             {QStringLiteral("gun"), days},
             {QStringLiteral("odeme"), dateOrNull(m_header.odemeTarihi)},
             {QStringLiteral("pla"), textOrNull(m_header.plasiyerKodu)},
             {QStringLiteral("proje"), textOrNull(m_header.projeKodu)},
             {QStringLiteral("nakliye"), m_header.nakliyeTutar.toVariant()},
             {QStringLiteral("kul"), m_company.userName()}});

    Database::Statement insert(
        db, QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_BGTIP, STHAR_HTUR, "
                           "STHAR_TARIH, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, "
                           "STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, STHAR_ODEGUN, STHAR_ACIKLAMA, "
                           "STHAR_CARIKOD, PLASIYER_KODU, SUBE_KODU, DEPO_KODU, SIRA, IRSALIYE_NO, IRSALIYE_TARIH, "
                           "STHAR_SIPNUM, STRA_SIPKONT, EKALAN, PROJE_KODU) VALUES (?, ?, '3', 'C', 'I', 'H', ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int sira = 0;
    for (const NetsisLine &l : m_lines) {
        ++sira;
        // Each line carries the note's number and date, and STHAR_SIPNUM with STRA_SIPKONT point
        // back to the order line it delivers.
        insert.exec({l.stokKodu, number, m_header.tarih, l.miktar.toVariant(), l.brutFiyat.toVariant(),
                     l.net().toVariant(), l.kdvOrani.toVariant(), firstDiscount(l.iskonto[0]),
                     l.iskonto[1].toVariant(), l.iskonto[2].toVariant(), l.iskonto[3].toVariant(),
                     l.iskonto[4].toVariant(), l.iskonto[5].toVariant(), l.odemeGunu, m_header.cariKod,
                     m_header.cariKod, textOrNull(m_header.plasiyerKodu), m_company.branch(), l.depoKodu, sira, number,
                     m_header.tarih, textOrNull(l.siparisNo), l.siparisSira, textOrNull(l.aciklama),
                     textOrNull(l.projeKodu)});
    }
    // Both run after the lines are written and inside save's transaction. Any throw here leaves
    // the document unsaved.
    deliverOrderLines();
    takeStock();
}

// What the lines deliver counts against their customer order lines, each
// line at most up to what is still open on it, and only while it is open:
// the update itself checks both, so two notes written at once, or a note
// and the closing of its order line, can never deliver a line beyond its
// quantity.  The lines are updated in one fixed order (order number, line)
// so that two notes never wait for each other's rows crosswise.
void NetsisDocument::deliverOrderLines()
{
    Database &db = m_company.store();
    // Lines delivering the same order line are summed and checked once. The map's key order gives
    // the fixed update order.
    std::map<std::pair<QString, int>, Money> delivering;
    for (const NetsisLine &l : std::as_const(m_lines))
        if (!l.siparisNo.isEmpty())
            delivering[{l.siparisNo, l.siparisSira}] += l.miktar;
    if (delivering.empty())
        return;
    Database::Statement delivered(
        db, QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + ? WHERE FISNO = ? AND STRA_SIPKONT = ? "
                           "AND STHAR_FTIRSIP = '6' AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' "
                           "AND FIRMA_DOVTUT + ? <= STHAR_GCMIK"));
    for (const auto &[key, quantity] : delivering) {
        // Exactly one changed row means the quantity fit. Any other count is diagnosed below.
        if (delivered.exec({quantity.toVariant(), key.first, key.second, quantity.toVariant()}) == 1)
            continue;
        const RowSet line = db.query(QStringLiteral("SELECT STHAR_HTUR, STHAR_GCMIK - FIRMA_DOVTUT AS KALAN FROM TBLSIPATRA "
                                                    "WHERE FISNO = :no AND STRA_SIPKONT = :sira AND STHAR_FTIRSIP = '6' "
                                                    "AND STHAR_GCKOD = 'C'"),
                                     {{QStringLiteral("no"), key.first}, {QStringLiteral("sira"), key.second}});
        if (line.isEmpty())
            throw NetsisError(QStringLiteral("%1 siparişinin %2. kalemi bulunamadı.").arg(key.first).arg(key.second));
        // A line that exists but is no longer 'H' has been closed.
        if (line.value(0, 0).toString() != QLatin1String("H"))
            throw NetsisError(QStringLiteral("%1 siparişinin %2. kalemi kapatılmış; irsaliyeye alınamaz.")
                                  .arg(key.first)
                                  .arg(key.second));
        // Otherwise the quantity is too large: ordered 10 with 7 delivered leaves 3, so delivering
        // 5 fails here.
        throw NetsisError(QStringLiteral("%1 siparişinin %2. kaleminde teslim edilecek miktar kalmadı (kalan %3, istenen %4).")
                              .arg(key.first)
                              .arg(key.second)
                              .arg(Format::number(Money::orZero(line.value(0, 1)), QuantityPattern),
                                   Format::number(quantity, QuantityPattern)));
    }
}

// The note takes what it delivers out of the warehouses' stock, and only
// what is there: two notes written at once cannot both count the same stock.
void NetsisDocument::takeStock()
{
    Database &db = m_company.store();
    // Every line counts here, with or without an order, summed per product and warehouse.
    std::map<std::pair<QString, int>, Money> taking;
    for (const NetsisLine &l : std::as_const(m_lines))
        taking[{l.stokKodu, l.depoKodu}] += l.miktar;
    Database::Statement take(db, QStringLiteral("UPDATE TBLSTOKDEPO SET BAKIYE = BAKIYE - ? WHERE STOK_KODU = ? "
                                                "AND DEPO_KODU = ? AND BAKIYE >= ?"));
    // A missing warehouse row and a short balance both change no row, and both are reported as too
    // little stock.
    for (const auto &[key, quantity] : taking)
        if (take.exec({quantity.toVariant(), key.first, key.second, quantity.toVariant()}) != 1)
            throw NetsisError(QStringLiteral("%1 stoğunun %2 numaralı depodaki bakiyesi %3 için yetersiz.")
                                  .arg(key.first)
                                  .arg(key.second)
                                  .arg(Format::number(quantity, QuantityPattern)));
}

void NetsisDocument::writeExtraTexts(const QString &fkod)
{
    // The four key values come first. ekAciklama's texts then fill ACIK1 onward in order, with an
    // empty text stored as NULL.
    QVariantList values{m_company.branch(), fkod, m_header.fatirsNo, m_header.cariKod};
    for (const QString &text : m_header.ekAciklama)
        values.append(textOrNull(text));
    Database::Statement(m_company.store(),
                        QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, "
                                       "ACIK4, ACIK5, ACIK6, ACIK7, ACIK8, ACIK9, ACIK10, ACIK11, ACIK12, ACIK13, "
                                       "ACIK14) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        .exec(values);
}
