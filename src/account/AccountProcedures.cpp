/*
 * Read-only account procedures for one customer: the movement list with a running balance and
 * e-document links, the statement with card details, twelve months of debit, open cheques and
 * notes, monthly BA/BS totals, bank accounts, points and e-document lookups. Every value is
 * normalised on the way out: NULL text becomes an empty string, unreadable dates become NULL, and
 * amounts go through Money::orZero. Movements are streamed row by row into a Running accumulator,
 * so the balance is built in the same pass that fills the output rows.
 */
#include "account/AccountProcedures.h"

#include "data/Database.h"
#include "data/StoredTime.h"

#include <QDateTime>
#include <QHash>
#include <QMap>

#include <functional>
#include <tuple>

namespace {

QString text(const QVariant &value)
{
    // A NULL value yields a null QString, not the text of an invalid variant.
    return value.isNull() ? QString() : value.toString();
}

QVariant date(const QVariant &value)
{
    // Dates go through storedDate so both stores read the same; an invalid result becomes a NULL
    // cell.
    const QDate d = storedDate(value);
    return d.isValid() ? QVariant(d) : QVariant();
}

// The customer's movements in the order the balance runs.
enum Mv { MTarih, MBelge, MAciklama, MPlasiyer, MVade, MBorc, MAlacak, MTur, MFtirsip };

// The amounts travel as the store keeps them: reckoning them into whole
// ten-thousandths in the statement cost the server more than reading them
// here.  The rows are handed over one at a time as the store delivers them:
// a long account is never held twice.
void forEachMovement(Database &db, const QString &cariKod, const std::function<void(const RowSet::Row &)> &row)
{
    // INCKEYNO breaks ties within a day, so same-day movements always accumulate into the balance
    // in the same order.
    db.forEachRow(QStringLiteral(
                      "SELECT h.TARIH, h.BELGE_NO, h.ACIKLAMA, h.PLASIYER_KODU, h.VADE_TARIHI, "
                      "h.BORC, h.ALACAK, h.HAREKET_TURU, h.FTIRSIP FROM TBLCAHAR h "
                      "WHERE h.CARI_KOD = :cari ORDER BY h.TARIH, h.INCKEYNO"),
                  {{QStringLiteral("cari"), cariKod}}, row);
}

// What the e-document portal holds of the customer's sales invoices, by
// invoice number.  Matched in code rather than joined: a join probed the
// documents once per movement, which cost more than the movements themselves
// on a long account.
struct EDocument
{
    QString uuid;
    QString tip;
};

QHash<QString, EDocument> eDocuments(Database &db, const QString &cariKod)
{
    const RowSet found = db.query(QStringLiteral("SELECT FATIRS_NO, UUID, TIP FROM TB_EBELGE WHERE CARI_KOD = :cari"),
                                  {{QStringLiteral("cari"), cariKod}});
    // QHash::insert replaces an existing key, so if one invoice number appears twice, the last row
    // read wins.
    QHash<QString, EDocument> byNumber;
    byNumber.reserve(found.rowCount());
    for (int i = 0; i < found.rowCount(); ++i)
        byNumber.insert(found.value(i, 0).toString(), {found.value(i, 1).toString(), found.value(i, 2).toString()});
    return byNumber;
}

// The e-document of a movement: only sales invoices have one.
EDocument eDocumentOf(const QHash<QString, EDocument> &documents, const RowSet::Row &movement)
{
    // An empty map skips the kind checks for customers with no e-documents at all.
    if (documents.isEmpty())
        return {};
    const QString tur = movement.at(MTur).toString();
    // Only HAREKET_TURU "B" or "C" with FTIRSIP "1" is looked up; for example "B" with "2" returns
    // an empty document. A number missing from the map also yields an empty uuid.
    if ((tur != QLatin1String("B") && tur != QLatin1String("C")) || movement.at(MFtirsip).toString() != QLatin1String("1"))
        return {};
    return documents.value(movement.at(MBelge).toString());
}

Money amount(const QVariant &value)
{
    return Money::orZero(value);
}

// The running balance and the two totals, a movement at a time.
struct Running
{
    Money balance;
    Money borc;
    Money alacak;

    // Example: a movement with BORC 100 and ALACAK 30 raises the balance by 70; a following 0/50
    // brings it to 20.
    void add(const RowSet::Row &movement)
    {
        const Money b = amount(movement.at(MBorc));
        const Money a = amount(movement.at(MAlacak));
        borc += b;
        alacak += a;
        balance += b - a;
    }
};

QString cut(const QVariant &value, int size)
{
    return text(value).left(size);
}

} // namespace

namespace Account {

QString periodText(const QDate &d)
{
    return d.toString(QStringLiteral("MM.yyyy"));
}

BalanceDisplay balanceDisplay(Money tBorc, Money tAlacak)
{
    // Example: 100 and 150 give -50, shown as 50 "Alacak Bakiye". A zero difference also lands on
    // "Alacak Bakiye" with zero.
    const Money difference = tBorc - tAlacak;
    if (difference > Money())
        return {difference, QStringLiteral("Borç Bakiye")};
    return {-difference, QStringLiteral("Alacak Bakiye")};
}

} // namespace Account

namespace Procedures {

CariHareketResult ap_CariHareket(Database &db, const QString &cariKod)
{
    CariHareketResult result;
    result.rows = RowSet({QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
                          QStringLiteral("PLASIYER_KODU"), QStringLiteral("VADE_TARIHI"), QStringLiteral("BORC"),
                          QStringLiteral("ALACAK"), QStringLiteral("BAKIYE"), QStringLiteral("EBELGE"),
                          QStringLiteral("UUID"), QStringLiteral("TIP"), QStringLiteral("HAREKET_TURU"),
                          QStringLiteral("FTIRSIP")});
    Running run;
    // Both reads share one read-only transaction. The e-documents are loaded before streaming so
    // that each movement's lookup is in memory.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const QHash<QString, EDocument> documents = eDocuments(db, cariKod);
    forEachMovement(db, cariKod, [&](const RowSet::Row &m) {
        run.add(m);
        const EDocument document = eDocumentOf(documents, m);
        // EBELGE holds "Getir" only when a uuid was found, and is empty otherwise.
        result.rows.addRow({date(m.at(MTarih)), text(m.at(MBelge)), text(m.at(MAciklama)), text(m.at(MPlasiyer)),
                            date(m.at(MVade)), QVariant::fromValue(amount(m.at(MBorc))), QVariant::fromValue(amount(m.at(MAlacak))),
                            QVariant::fromValue(run.balance), document.uuid.isEmpty() ? QString() : QStringLiteral("Getir"),
                            document.uuid, document.tip, text(m.at(MTur)), text(m.at(MFtirsip))});
    });
    tx.commit();
    // The totals are taken after the stream ends, so they cover every movement of the account.
    result.tBorc = run.borc;
    result.tAlacak = run.alacak;
    return result;
}

RowSet ap_GetAylikBorc(Database &db, const QString &cariKod, const QDate &today)
{
    // The window is the current month and the eleven before it. Example: a date in March gives the
    // first of April of the previous year up to, but not including, the first of next April.
    const QDate thisMonth(today.year(), today.month(), 1);
    const QDate first = thisMonth.addMonths(-11);
    const RowSet found = db.readOnly(QStringLiteral("SELECT TARIH, BORC FROM TBLCAHAR WHERE CARI_KOD = :cari "
                                                 "AND TARIH >= :von AND TARIH < :bis AND BORC <> 0"),
                                  {{QStringLiteral("cari"), cariKod},
                                   {QStringLiteral("von"), first},
                                   {QStringLiteral("bis"), thisMonth.addMonths(1)}});
    QMap<QString, Money> perMonth;
    for (int i = 0; i < found.rowCount(); ++i) {
        const QDate d = storedDate(found.value(i, 0));
        // Rows whose date does not parse are dropped rather than counted in any month.
        if (d.isValid())
            perMonth[Account::periodText(d)] += Money::orZero(found.value(i, 1));
    }
    RowSet out({QStringLiteral("SURE"), QStringLiteral("BORCT")});
    out.reserve(12);
    // Rows run newest month first. A month with no debit still appears, with a default Money.
    for (int m = 0; m < 12; ++m) {
        const QString period = Account::periodText(thisMonth.addMonths(-m));
        out.addRow({period, perMonth.value(period).toVariant()});
    }
    return out;
}

CariHareketDokumu ap_CariHareketDokumu(Database &db, const QString &cariKod)
{
    CariHareketDokumu result;
    result.rows = RowSet({QStringLiteral("tarih"), QStringLiteral("BELGE_NO"), QStringLiteral("VADE_TARIHI"),
                          QStringLiteral("BORC"), QStringLiteral("ALACAK"), QStringLiteral("BAKIYE"),
                          QStringLiteral("aciklama")});
    Running run;
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    forEachMovement(db, cariKod, [&](const RowSet::Row &m) {
        run.add(m);
        result.rows.addRow({date(m.at(MTarih)), text(m.at(MBelge)), date(m.at(MVade)), amount(m.at(MBorc)).toVariant(),
                            amount(m.at(MAlacak)).toVariant(), run.balance.toVariant(), text(m.at(MAciklama))});
    });
    // The card is read inside the same transaction, after the movements have been streamed.
    const RowSet card = db.query(QStringLiteral("SELECT cari_isim, ADRES1, IL, ILCE, tel1 FROM TB_CARISABIT "
                                                "WHERE cari_kod = :cari"),
                                 {{QStringLiteral("cari"), cariKod}});
    tx.commit();
    result.tBorc = run.borc;
    result.tAlacak = run.alacak;
    // Without a card, the name, address and phone stay empty; otherwise each is cut to 100 or 30
    // characters.
    if (!card.isEmpty()) {
        result.cariIsim = cut(card.value(0, 0), 100);
        result.cariAdres = cut(card.value(0, 1), 100);
        result.cariIl = cut(card.value(0, 2), 30);
        result.cariIlce = cut(card.value(0, 3), 30);
        result.cariTel = cut(card.value(0, 4), 30);
    }
    return result;
}

RowSet ap_CekSenet(Database &db, const QString &cariKod)
{
    // Only DURUM 'B' documents are listed, by due date. TUR 'C' is labelled as a cheque, and every
    // other TUR as a note.
    const RowSet found = db.readOnly(QStringLiteral("SELECT CASE WHEN TUR = 'C' THEN 'Müşteri Çeki' ELSE 'Müşteri Senedi' END, EVRAKNO, VADETARIH, "
                       "ASIL_BORCLU, TUTAR, EVRAK_BILGI, CIRO_TARIH, CIRO_ISIM, SERINO FROM TBLCEKSENET "
                       "WHERE CARI_KOD = :cari AND DURUM = 'B' ORDER BY VADETARIH, INCKEYNO"),
        {{QStringLiteral("cari"), cariKod}});
    RowSet out({QStringLiteral("EVRAK_TIPI"), QStringLiteral("EVRAKNO"), QStringLiteral("VADETARIH"),
                QStringLiteral("ASIL_BORCLU"), QStringLiteral("TUTAR"), QStringLiteral("EVRAK_BILGI"),
                QStringLiteral("CIRO_TARIH"), QStringLiteral("CIRO_ISIM"), QStringLiteral("SERINO")});
    out.reserve(found.rowCount());
    for (int i = 0; i < found.rowCount(); ++i) {
        out.addRow({text(found.value(i, 0)), text(found.value(i, 1)), date(found.value(i, 2)),
                    text(found.value(i, 3)), Money::orZero(found.value(i, 4)).toVariant(), text(found.value(i, 5)),
                    date(found.value(i, 6)), text(found.value(i, 7)), text(found.value(i, 8))});
    }
    return out;
}

RowSet ap_BABS(Database &db, const std::optional<QString> &cariKod)
{
    // The store sums per customer, kind and day; the months are folded here,
    // where a date's month reads the same on both stores.
    QString sql = QStringLiteral(
        "SELECT f.CARI_KODU, COALESCE(c.cari_isim, n.CARI_ISIM), n.VERGI_DAIRESI, n.VERGI_NUMARASI, f.FTIRSIP, "
        "f.TARIH, COUNT(*), SUM(f.GENELTOPLAM - f.KDV) FROM TBLFATUIRS f "
        "LEFT JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU LEFT JOIN TBLCASABIT n ON n.CARI_KOD = f.CARI_KODU "
        "WHERE f.FTIRSIP IN ('1', '2')");
    QVariantMap params;
    // Without a customer code, every customer's invoices are summed.
    if (cariKod) {
        sql += QStringLiteral(" AND f.CARI_KODU = :cari");
        params.insert(QStringLiteral("cari"), *cariKod);
    }
    sql += QStringLiteral(" GROUP BY f.CARI_KODU, c.cari_isim, n.CARI_ISIM, n.VERGI_DAIRESI, n.VERGI_NUMARASI, "
                          "f.FTIRSIP, f.TARIH");
    const RowSet found = db.readOnly(sql, params);

    struct Month
    {
        QString isim, daire, vergiNo;
        int adet = 0;
        Money net;
    };
    // customer, year-month, kind
    QMap<std::tuple<QString, int, QString>, Month> months;
    for (int i = 0; i < found.rowCount(); ++i) {
        const QDate d = storedDate(found.value(i, 5));
        // Key example: customer X, date 15.03.2024, FTIRSIP "1" gives (X, 202403, "BS"). Any
        // FTIRSIP other than "1" (only '2' passes the filter) gives "BA".
        const auto key = std::make_tuple(text(found.value(i, 0)), d.year() * 100 + d.month(),
                                         text(found.value(i, 4)) == QLatin1String("1") ? QStringLiteral("BS")
                                                                                       : QStringLiteral("BA"));
        Month &m = months[key];
        // The name and tax fields are overwritten by each day row of the key; they come from the
        // same joins, so the last row's values stand.
        m.isim = text(found.value(i, 1));
        m.daire = text(found.value(i, 2));
        m.vergiNo = text(found.value(i, 3));
        // Day counts and nets add up into the month. Example: 3 invoices on the 2nd and 2 on the
        // 20th give BELGE_ADEDI 5.
        m.adet += found.value(i, 6).toInt();
        m.net += Money::orZero(found.value(i, 7));
    }
    RowSet out({QStringLiteral("CARI_KODU"), QStringLiteral("CARI_ISIM"), QStringLiteral("vergi_dairesi"),
                QStringLiteral("vergi_no"), QStringLiteral("AY"), QStringLiteral("BELGE_ADEDI"), QStringLiteral("TIP"),
                QStringLiteral("NETTOPLAM")});
    // QMap order sorts the output by customer, then month, then kind.
    for (auto it = months.cbegin(); it != months.cend(); ++it) {
        const Month &m = it.value();
        // Months whose net stays below Account::BabsThreshold are left out entirely.
        if (m.net < Account::BabsThreshold)
            continue;
        const int ym = std::get<1>(it.key());
        out.addRow({std::get<0>(it.key()), m.isim, m.daire, m.vergiNo,
                    Account::periodText(QDate(ym / 100, ym % 100, 1)), m.adet, std::get<2>(it.key()),
                    m.net.toVariant()});
    }
    return out;
}

RowSet ap_BankaBilgileri(Database &db)
{
    // Rows are returned as the store gives them, in SIRA order, with no normalisation.
    return db.readOnly(QStringLiteral("SELECT banka_adi, subesi, hesap_no, iban_no, aciklama FROM TB_BANKAHESAP "
                                       "ORDER BY SIRA"));
}

RowSet ap_Puan(Database &db, const QString &cariKod)
{
    const RowSet found = db.readOnly(QStringLiteral("SELECT TARIH, BELGE_NO, ACIKLAMA, PUAN FROM TB_PUAN "
                                                 "WHERE CARI_KOD = :cari ORDER BY TARIH, INCKEYNO"),
                                  {{QStringLiteral("cari"), cariKod}});
    RowSet out({QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"), QStringLiteral("PUAN")});
    out.reserve(found.rowCount());
    for (int i = 0; i < found.rowCount(); ++i) {
        // PUAN goes through Money::orZero, so a NULL score shows as zero.
        out.addRow({date(found.value(i, 0)), text(found.value(i, 1)), text(found.value(i, 2)),
                    Money::orZero(found.value(i, 3)).toVariant()});
    }
    return out;
}

EBelgeBilgi ap_eBelgeBilgi(Database &db, const QString &belgeNo, const QString &cariKod)
{
    const RowSet found = db.readOnly(QStringLiteral("SELECT TIP, UUID FROM TB_EBELGE WHERE FATIRS_NO = :no "
                                                 "AND CARI_KOD = :cari"),
                                  {{QStringLiteral("no"), belgeNo}, {QStringLiteral("cari"), cariKod}});
    EBelgeBilgi b;
    // When several rows match, only the first is used; found stays false when none do.
    if (!found.isEmpty()) {
        b.tip = text(found.value(0, 0));
        b.uuid = text(found.value(0, 1));
        b.found = true;
    }
    return b;
}

int af_EBelge(Database &db, const QString &fatirsNo, const QString &cariKod)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // Zero means the invoice has no e-document for this customer; the count can exceed one.
    const int count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_EBELGE WHERE FATIRS_NO = :no AND CARI_KOD = :cari"),
                                {{QStringLiteral("no"), fatirsNo}, {QStringLiteral("cari"), cariKod}})
                          .toInt();
    tx.commit();
    return count;
}

} // namespace Procedures
