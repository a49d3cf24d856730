/*
 * Generates the accounting history of the demo: fiscal years and bank accounts, then for each
 * customer from January of last year up to today, sales invoices, partial returns, payments,
 * cheques, notes, loyalty points and e-documents. Purchase invoices from six suppliers follow, and
 * free fields are set on every fourth customer. Amounts are integer ten-thousandths of a lira,
 * rounded to kuruş by kurus. Rows go through the BulkInserter writers held in Writers, which are
 * finished once after the last add. Each normal customer keeps a list of debits and a paid total,
 * so its payments follow its drawn habit. The last HeavyCustomers customers get only a long run of
 * invoice and transfer movements.
 */
#include "DemoHistory.h"

#include "BulkInserter.h"
#include "DemoRandom.h"
#include "DemoValues.h"

#include "data/Database.h"
#include "data/RowSet.h"

#include <QVariantList>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace DemoValues;

namespace {

// Passed to DemoRandom together with the seed; DemoFollowUp uses stream 11.
constexpr quint64 StreamHistory = 7;
// Amounts below are in ten-thousandths of a lira, as in DemoValues::money.
constexpr qint64 Lira = 10000;

// Rounds a non-negative amount to whole kuruş.
qint64 kurus(qint64 value)
{
    // Rounds to a multiple of 100 ten-thousandths, e.g. 123456 (12.3456 lira) becomes 123500
    // (12.35). Integer division truncates toward zero, so negative input would not round half up.
    return (value + 50) / 100 * 100;
}

QString uuid(DemoRandom &rnd)
{
    // Two 64-bit draws, each printed as 16 zero-padded hex digits, give 32 digits. These are then
    // split 8-4-4-4-12 in the shape of a UUID.
    const QString h = QStringLiteral("%1%2").arg(rnd.next(), 16, 16, QLatin1Char('0')).arg(rnd.next(), 16, 16, QLatin1Char('0'));
    return h.left(8) + u'-' + h.mid(8, 4) + u'-' + h.mid(12, 4) + u'-' + h.mid(16, 4) + u'-' + h.mid(20, 12);
}

// A traded product as the history uses it. `list` is the list price in ten-thousandths, already
// rounded to kuruş.
struct Product
{
    QString code;
    QString previous; // the code it had before, or empty
    qint64 list = 0;
    // VAT percent; 20 is also used when the column is null.
    int vat = 20;
};

// An account that documents are written for. An empty condition is written as a null KOSULKODU,
// and the suppliers use an empty name, salesman and condition.
struct Customer
{
    QString code;
    QString name;
    QString salesman;
    QString condition;
};

// A debit the customer still has to pay, for the payment simulation.
struct Debit
{
    // The day the amount falls due, before the customer's habitual lateness is added.
    QDate due;
    // In ten-thousandths of a lira.
    qint64 amount;
};

// The inserters of every history table, and the document numbers per series.
struct Writers
{
    // Each inserter is given its table, its column list and the rows per batch. Every add() list
    // must give its values in the same order as these columns.
    Writers(Database &db, int rows)
        : cahar(db, QStringLiteral("TBLCAHAR"),
                {QStringLiteral("CARI_KOD"), QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
                 QStringLiteral("PLASIYER_KODU"), QStringLiteral("VADE_TARIHI"), QStringLiteral("BORC"), QStringLiteral("ALACAK"),
                 QStringLiteral("HAREKET_TURU"), QStringLiteral("FTIRSIP")},
                rows)
        , headers(db, QStringLiteral("TBLFATUIRS"),
                  {QStringLiteral("FTIRSIP"), QStringLiteral("FATIRS_NO"), QStringLiteral("CARI_KODU"), QStringLiteral("TARIH"),
                   QStringLiteral("TIPI"), QStringLiteral("BRUTTUTAR"), QStringLiteral("SAT_ISKT"), QStringLiteral("GEN_ISK1T"),
                   QStringLiteral("GEN_ISK1O"), QStringLiteral("KDV"), QStringLiteral("GENELTOPLAM"),
                   QStringLiteral("FATKALEM_ADEDI"), QStringLiteral("KOD1"), QStringLiteral("ACIKLAMA"),
                   QStringLiteral("KAYITTARIHI"), QStringLiteral("KOSULKODU"), QStringLiteral("ODEMEGUNU"),
                   QStringLiteral("ODEMETARIHI"), QStringLiteral("PLA_KODU")},
                  rows)
        , lines(db, QStringLiteral("TBLSTHAR"),
                {QStringLiteral("STOK_KODU"), QStringLiteral("FISNO"), QStringLiteral("STHAR_FTIRSIP"), QStringLiteral("STHAR_GCKOD"),
                 QStringLiteral("STHAR_BGTIP"), QStringLiteral("STHAR_HTUR"), QStringLiteral("STHAR_TARIH"),
                 QStringLiteral("STHAR_GCMIK"), QStringLiteral("STHAR_BF"), QStringLiteral("STHAR_NF"), QStringLiteral("STHAR_KDV"),
                 QStringLiteral("STHAR_SATISK"), QStringLiteral("STHAR_SATISK2"), QStringLiteral("STHAR_ODEGUN"),
                 QStringLiteral("STHAR_ACIKLAMA"), QStringLiteral("STHAR_CARIKOD"), QStringLiteral("PLASIYER_KODU"),
                 QStringLiteral("DEPO_KODU"), QStringLiteral("SIRA"), QStringLiteral("IRSALIYE_NO"),
                 QStringLiteral("IRSALIYE_TARIH"), QStringLiteral("S_YEDEK2")},
                rows)
        , extras(db, QStringLiteral("TBLFATUEK"),
                 {QStringLiteral("FKOD"), QStringLiteral("FATIRSNO"), QStringLiteral("CKOD"), QStringLiteral("ACIK1"),
                  QStringLiteral("ACIK2"), QStringLiteral("ACIK3"), QStringLiteral("ACIK4")},
                 rows)
        , cheques(db, QStringLiteral("TBLCEKSENET"),
                  {QStringLiteral("CARI_KOD"), QStringLiteral("TUR"), QStringLiteral("EVRAKNO"), QStringLiteral("SERINO"),
                   QStringLiteral("VADETARIH"), QStringLiteral("TUTAR"), QStringLiteral("ASIL_BORCLU"),
                   QStringLiteral("EVRAK_BILGI"), QStringLiteral("CIRO_TARIH"), QStringLiteral("CIRO_ISIM"), QStringLiteral("DURUM")},
                  rows)
        , points(db, QStringLiteral("TB_PUAN"),
                 {QStringLiteral("CARI_KOD"), QStringLiteral("TARIH"), QStringLiteral("BELGE_NO"), QStringLiteral("ACIKLAMA"),
                  QStringLiteral("PUAN")},
                 rows)
        , edocs(db, QStringLiteral("TB_EBELGE"),
                {QStringLiteral("FATIRS_NO"), QStringLiteral("CARI_KOD"), QStringLiteral("UUID"), QStringLiteral("TIP")}, rows)
    {
    }

    // load() calls this after the last add and before the UPDATEs and the counts.
    void finish()
    {
        for (BulkInserter *w : {&cahar, &headers, &lines, &extras, &cheques, &points, &edocs})
            w->finish();
    }

    // "A" sales, "R" returns, "B" purchases: the series letter, the year and a
    // running number, 15 characters as the ERP writes them.
    QString number(char16_t series, const QDate &date)
    {
        // One counter per series, shared by all customers and never reset at a new year. The first
        // sale of 2023 is "A20230000000001", and the next sale, even one dated 2024, is
        // "A20240000000002".
        const int n = ++next[series];
        return QStringLiteral("%1%2%3").arg(QChar(series)).arg(date.year()).arg(n, 10, 10, QLatin1Char('0'));
    }

    // One writer per history table, all with the same batch size.
    BulkInserter cahar, headers, lines, extras, cheques, points, edocs;
    std::map<char16_t, int> next;
    // Shared by cheques and notes of every customer; printed as seven zero-padded digits.
    int chequeNumber = 0;
};

struct DocumentLine
{
    // Points into the products vector, which is filled once before any line is picked and never
    // resized afterward.
    const Product *product;
    QString code; // the code the line was written with
    qint64 quantity;
    // Net unit price in ten-thousandths after `discount`, rounded to kuruş.
    qint64 net; // per unit
    int discount; // percent
};

// Gross is at list price, discount is the list-minus-net difference, and VAT is rounded per line;
// all are in ten-thousandths. `quantity` is in whole units.
struct DocumentTotals
{
    qint64 gross = 0;
    qint64 discount = 0;
    qint64 vat = 0;
    qint64 quantity = 0;
    qint64 total() const { return gross - discount + vat; }
};

// Example: list 1,000,000 (100 lira), 30% off gives a net of 700,000, quantity 2, VAT 20. Gross is
// 2,000,000, discount 600,000, VAT 280,000, total 1,680,000 (168 lira).
DocumentTotals totalsOf(const std::vector<DocumentLine> &lines)
{
    DocumentTotals t;
    for (const DocumentLine &l : lines) {
        t.gross += l.product->list * l.quantity;
        t.discount += (l.product->list - l.net) * l.quantity;
        t.vat += kurus(l.net * l.quantity * l.product->vat / 100);
        t.quantity += l.quantity;
    }
    return t;
}

// Writes one invoice: its header, lines and extra texts.  `kind` is FTIRSIP,
// `direction` the stock direction of its lines.
void writeDocument(Writers &w, const QString &number, const QString &kind, int tipi, const QString &direction,
                   const Customer &account, const QDate &date, int paymentDays, const std::vector<DocumentLine> &lines,
                   const DocumentTotals &t, const QString &text)
{
    // The payment date is the document date plus the payment days. Returns pass 0, so they fall
    // due at once.
    const QDate due = date.addDays(paymentDays);
    // FATKALEM_ADEDI receives the total quantity as an amount, not the line count. The record time
    // is 09:17 on the document date.
    w.headers.add({kind, number, account.code, date, tipi, money(t.gross), money(t.discount), money(0), money(0),
                   money(t.vat), money(t.total()), money(t.quantity * Lira), QStringLiteral("D"), text,
                   date.startOfDay().addSecs(9 * 3600 + 17 * 60), account.condition.isEmpty() ? QVariant() : QVariant(account.condition),
                   paymentDays, due, account.salesman});
    // SIRA numbers the lines from 1 within the document.
    int sira = 0;
    for (const DocumentLine &l : lines) {
        ++sira;
        // The ERP keeps the first discount as rate / 100000.
        const QString firstDiscount = QStringLiteral("0.%1").arg(l.discount * 10, 6, 10, QLatin1Char('0'));
        // Outgoing lines (C) go to warehouse 1 and incoming lines to warehouse 2. The delivery
        // note number and date repeat the invoice's own.
        w.lines.add({l.code, number, kind, direction, QStringLiteral("F"), QStringLiteral("H"), date, money(l.quantity * Lira),
                     money(l.product->list), money(l.net), l.product->vat, firstDiscount, money(0), paymentDays, account.code,
                     account.code, account.salesman, direction == QLatin1String("C") ? 1 : 2, sira, number, date,
                     account.salesman});
    }
}

} // namespace

// Only stores its arguments; load() does all the work.
DemoHistory::DemoHistory(Database &db, quint64 seed, QDate today, int rowsPerStatement)
    : m_db(db)
    , m_seed(seed)
    , m_today(today)
    , m_rowsPerStatement(rowsPerStatement)
{
}

// Writes one fiscal-year row for last year and one for this year, plus four fixed bank accounts,
// and records both counts.
void DemoHistory::loadYearsAndBanks()
{
    BulkInserter years(m_db, QStringLiteral("TB_STOKTABLO"),
                       {QStringLiteral("SIRKET"), QStringLiteral("YIL"), QStringLiteral("BASLANGIC"), QStringLiteral("BITIS")}, 10);
    for (int y = m_today.year() - 1; y <= m_today.year(); ++y)
        years.add({QStringLiteral("DERNOVA%1").arg(y), QString::number(y), QDate(y, 1, 1), QDate(y, 12, 31)});
    years.finish();

    BulkInserter banks(m_db, QStringLiteral("TB_BANKAHESAP"),
                       {QStringLiteral("banka_adi"), QStringLiteral("subesi"), QStringLiteral("hesap_no"),
                        QStringLiteral("iban_no"), QStringLiteral("aciklama")},
                       10);
    banks.add({u8("ANADOLU BANKASI"), u8("İKİTELLİ OSB"), QStringLiteral("6298-0041527"),
               QStringLiteral("TR32 0006 2000 6290 0004 1527 00"), u8("TL hesabı")});
    banks.add({u8("MARMARA KATILIM"), u8("BAYRAMPAŞA"), QStringLiteral("1180-3300291"),
               QStringLiteral("TR61 0020 6001 1800 3300 2910 01"), u8("TL hesabı; havale ve EFT")});
    banks.add({u8("EGE YATIRIM BANKASI"), u8("KONAK"), QStringLiteral("0714-5521987"),
               QStringLiteral("TR07 0001 5001 5800 7305 5219 87"), u8("Euro hesabı")});
    banks.add({u8("BOĞAZİÇİ BANKASI"), u8("KARAKÖY"), QStringLiteral("0302-0078114"),
               QStringLiteral("TR45 0001 0003 0200 0078 1140 02"), u8("Çek tahsilat hesabı")});
    banks.finish();
    m_counts.insert(QStringLiteral("TB_STOKTABLO"), years.rowCount());
    m_counts.insert(QStringLiteral("TB_BANKAHESAP"), banks.rowCount());
}

void DemoHistory::load()
{
    // Clears the counts of any earlier load, so a run that returns early reports only years and
    // banks.
    m_counts.clear();
    loadYearsAndBanks();

    DemoRandom rnd(m_seed, StreamHistory);
    // The history starts on 1 January of last year.
    const QDate start(m_today.year() - 1, 1, 1);

    std::vector<Product> products;
    {
        // The inner join leaves out products without a TB_STOKSABIT row. The LIMIT keeps the first
        // TradedProducts in code order.
        const RowSet rows = m_db.query(QStringLiteral(
                                           "SELECT s.STOK_KODU, o.ONCEKI_KOD, s.LISTE_FIAT, s.KDV_ORANI FROM TBLSTSABIT s "
                                           "JOIN TB_STOKSABIT o ON o.STOK_KODU = s.STOK_KODU WHERE s.LISTE_FIAT > 0 "
                                           "ORDER BY s.STOK_KODU LIMIT :n"),
                                       {{QStringLiteral("n"), TradedProducts}});
        for (int r = 0; r < rows.rowCount(); ++r) {
            Product p;
            p.code = rows.value(r, 0).toString();
            p.previous = rows.value(r, 1).toString();
            // The lira price becomes ten-thousandths, rounded and then rounded to kuruş: 12.345
            // gives 123450.5, then 123450, then 123500.
            p.list = kurus(qint64(rows.value(r, 2).toDouble() * Lira + 0.5));
            p.vat = rows.value(r, 3).isNull() ? 20 : rows.value(r, 3).toInt();
            products.push_back(p);
        }
    }
    std::vector<Customer> customers;
    {
        // Code order fixes each customer's index c, which decides the heavy accounts, the
        // e-document type and the cheques due today.
        const RowSet rows = m_db.query(QStringLiteral(
            "SELECT cari_kod, cari_isim, PLASIYER_KODU, KOSUL_KODU FROM TB_CARISABIT ORDER BY cari_kod"));
        for (int r = 0; r < rows.rowCount(); ++r)
            customers.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                                 rows.value(r, 3).toString()});
    }
    // With no product or no customer, only the years and banks are written.
    if (products.empty() || customers.empty())
        return;

    // SQLite asks for 100 rows per batch and the other backend for 2000, both passed through
    // rows().
    Writers w(m_db, rows(m_db.backend() == Backend::Sqlite ? 100 : 2000));
    static const int paymentTerms[] = {30, 45, 60, 90};
    static const char *const cargo[] = {"ARAS", "YURTİÇİ", "MNG", "SÜRAT", "KENDİ ARACIMIZ"};
    static const char *const banksOfCheques[] = {"ANADOLU BANKASI / İSTANBUL", "MARMARA KATILIM / BURSA",
                                                 "EGE YATIRIM BANKASI / İZMİR", "BOĞAZİÇİ BANKASI / ANKARA"};

    // Draws `count` different products, capped at the number of products so that the loop can end.
    // Each line's discount is the base ± 5, clamped to 0..60. For example, base 30 with a draw of
    // −5 gives 25%, turning list 1,000,000 into a net of 750,000.
    const auto pickLines = [&](int count, const QDate &date, int discountBase) {
        std::vector<DocumentLine> lines;
        count = std::min(count, int(products.size()));
        while (int(lines.size()) < count) {
            const Product &p = products[size_t(rnd.index(qsizetype(products.size())))];
            // A product already on the document is drawn again; each retry uses a further draw
            // from the stream.
            if (std::any_of(lines.begin(), lines.end(), [&](const DocumentLine &l) { return l.product == &p; }))
                continue;
            const int discount = std::clamp(discountBase + int(rnd.between(-5, 5)), 0, 60);
            // Last year's lines of a renamed product carry its old code.
            const QString code = (!p.previous.isEmpty() && date.year() < m_today.year()) ? p.previous : p.code;
            lines.push_back({&p, code, rnd.between(1, 4), kurus(p.list * (100 - discount) / 100), discount});
        }
        return lines;
    };

    // The last HeavyCustomers customers in code order are long accounts. If there are no more
    // customers than that, every customer is one.
    const int normal = int(customers.size()) - HeavyCustomers;
    for (int c = 0; c < int(customers.size()); ++c) {
        const Customer &cu = customers[size_t(c)];
        if (c >= normal) {
            // A long account: invoices and transfers day after day.
            qint64 balance = 0;
            // Movements spread evenly over the days from start to today. With a span of 500 days
            // and HeavyMovements 1000, k = 3 falls on day 1.
            const qint64 span = start.daysTo(m_today);
            for (int k = 0; k < HeavyMovements; ++k) {
                const QDate date = start.addDays(span * k / HeavyMovements);
                // Three of every five movements are invoices (k % 5 of 0, 1 or 2) and two are
                // transfers.
                if (k % 5 < 3) {
                    // Invoices of a long account are movements only: their
                    // detail opens empty.
                    const qint64 amount = kurus(rnd.between(300, 12000) * Lira);
                    const int term = paymentTerms[rnd.below(4)];
                    w.cahar.add({cu.code, date, w.number(u'A', date), u8("Satış Faturası"), cu.salesman, date.addDays(term),
                                 money(amount), money(0), QStringLiteral("B"), QStringLiteral("1")});
                    balance += amount;
                } else {
                    // A transfer never exceeds the running balance, so the account never turns to
                    // credit. At zero balance the movement is skipped.
                    const qint64 amount = std::min(balance, kurus(rnd.between(1000, 20000) * Lira));
                    if (amount <= 0)
                        continue;
                    // Transfer numbers are H followed by k padded to six digits.
                    w.cahar.add({cu.code, date, QStringLiteral("H%1").arg(k, 6, 10, QLatin1Char('0')), u8("Havale / EFT"),
                                 cu.salesman, date, money(0), money(amount), QStringLiteral("G"), QVariant()});
                    balance -= amount;
                }
            }
            continue;
        }

        // How this customer pays: percent of what is due, and days late.
        const quint64 habit = rnd.below(100);
        const int payPercent = habit < 85 ? 100 : int(rnd.between(85, 95));
        const int lateDays = habit < 60 ? int(rnd.between(0, 10)) : int(rnd.between(20, 60));
        const int discountBase = int(rnd.between(20, 40));

        std::vector<Debit> debits;
        qint64 paid = 0;
        // An opening balance, when drawn above zero, is booked as a debit on the first day and
        // becomes the first Debit.
        const qint64 opening = kurus(rnd.between(0, 15000) * Lira);
        if (opening > 0) {
            w.cahar.add({cu.code, start, QStringLiteral("DEVIR"), u8("Devir bakiyesi"), cu.salesman, start, money(opening),
                         money(0), QStringLiteral("A"), QVariant()});
            debits.push_back({start, opening});
        }

        // Payments every second week, of what has come due (late by habit).
        const auto pay = [&](const QDate &date) {
            qint64 due = 0;
            for (const Debit &d : debits)
                if (d.due.addDays(lateDays) <= date)
                    due += d.amount;
            const qint64 amount = kurus(due * payPercent / 100) - paid;
            // Amounts under 100 lira wait for a later payment day, since the next call computes
            // them again.
            if (amount < 100 * Lira)
                return;
            // One draw picks the way: below 20 a cheque, 20–29 a note, 30–54 cash (D), 55–84
            // transfer (G), 85–99 card (H).
            const quint64 how = rnd.below(100);
            if (how < 30) {
                const int kindIndex = how < 20 ? 0 : 1; // cheque or note
                const QDate chequeDue = date.addDays(rnd.between(30, 120));
                const QString no = QStringLiteral("%1").arg(++w.chequeNumber, 7, 10, QLatin1Char('0'));
                // A cheque carries a serial number and a bank, a note only a city. Either is T if
                // it fell due before today and B otherwise.
                w.cheques.add({cu.code, kindIndex == 0 ? QStringLiteral("C") : QStringLiteral("S"), no,
                               kindIndex == 0 ? QVariant(QStringLiteral("ÇS%1").arg(rnd.between(100000, 999999))) : QVariant(),
                               chequeDue, money(amount), cu.name, kindIndex == 0 ? u8(banksOfCheques[rnd.below(std::size(banksOfCheques))]) : u8("İSTANBUL"),
                               QVariant(), QVariant(), chequeDue < m_today ? QStringLiteral("T") : QStringLiteral("B")});
                w.cahar.add({cu.code, date, no, kindIndex == 0 ? u8("Müşteri çeki") : u8("Müşteri senedi"), cu.salesman,
                             chequeDue, money(0), money(amount), kindIndex == 0 ? QStringLiteral("E") : QStringLiteral("F"),
                             QVariant()});
            } else {
                const char *text = how < 55 ? "Nakit tahsilat" : (how < 85 ? "Havale / EFT" : "Kredi kartı tahsilatı");
                const QString kind = how < 55 ? QStringLiteral("D") : (how < 85 ? QStringLiteral("G") : QStringLiteral("H"));
                // Cash, transfer and card payments are numbered T with the date as yyMMdd.
                w.cahar.add({cu.code, date, QStringLiteral("T%1").arg(date.toString(QStringLiteral("yyMMdd"))), u8(text),
                             cu.salesman, date, money(0), money(amount), kind, QVariant()});
            }
            // Counting each payment in `paid` keeps the next call from paying the same debits
            // twice.
            paid += amount;
        };

        // start is the first of a month, so each step lands on the first of the next month.
        for (QDate month = start; month <= m_today; month = month.addMonths(1)) {
            const int invoices = int(rnd.between(1, 3));
            std::vector<QDate> days;
            for (int k = 0; k < invoices; ++k) {
                // Invoice days are drawn within the month, days after today are dropped, and the
                // rest are sorted so that the documents of a customer run in date order.
                const QDate d = month.addDays(rnd.below(quint64(month.daysInMonth())));
                if (d <= m_today)
                    days.push_back(d);
            }
            std::sort(days.begin(), days.end());
            for (const QDate &date : days) {
                const std::vector<DocumentLine> lines = pickLines(int(rnd.between(1, 5)), date, discountBase);
                const DocumentTotals t = totalsOf(lines);
                const int term = paymentTerms[rnd.below(4)];
                const QString no = w.number(u'A', date);
                writeDocument(w, no, QStringLiteral("1"), 2, QStringLiteral("C"), cu, date, term, lines, t, u8("Satış faturası"));
                // The extra texts carry a drawn number from 1 to 6, a cargo company, an occasional
                // follow-up note and the shipping urgency.
                w.extras.add({QStringLiteral("1"), no, cu.code, QString::number(rnd.between(1, 6)), u8(cargo[rnd.below(std::size(cargo))]),
                              rnd.chance(1, 4) ? u8("Bakiye takip edilsin") : QString(),
                              rnd.chance(1, 5) ? u8("ACİL SEVKİYAT") : u8("NORMAL SEVKİYAT")});
                w.cahar.add({cu.code, date, no, u8("Satış Faturası"), cu.salesman, date.addDays(term), money(t.total()),
                             money(0), QStringLiteral("B"), QStringLiteral("1")});
                // The invoice total becomes a debit falling due after the drawn term, for pay() to
                // collect.
                debits.push_back({date.addDays(term), t.total()});
                // Points are a hundredth of the net before VAT: a net of 1,400,000 gives 14,000,
                // that is 1.40 points.
                w.points.add({cu.code, date, no, u8("Fatura puanı"), money(kurus((t.gross - t.discount) / 100))});
                // Only invoices of the last 180 days get an e-document: even customer indexes get
                // EFATURA, odd ones EARSIV.
                if (date.daysTo(m_today) <= 180)
                    w.edocs.add({no, cu.code, uuid(rnd), c % 2 == 0 ? QStringLiteral("EFATURA") : QStringLiteral("EARSIV")});

                // Now and then part of a line comes back.
                if (rnd.chance(1, 15)) {
                    // A return comes 5 to 20 days later and is skipped if that is after today.
                    const QDate back = date.addDays(rnd.between(5, 20));
                    if (back <= m_today) {
                        // The returned line keeps the invoice's prices and discount but takes a
                        // drawn part of its quantity.
                        DocumentLine line = lines[size_t(rnd.index(qsizetype(lines.size())))];
                        line.quantity = rnd.between(1, line.quantity);
                        const std::vector<DocumentLine> returned{line};
                        const DocumentTotals rt = totalsOf(returned);
                        const QString rno = w.number(u'R', back);
                        writeDocument(w, rno, QStringLiteral("2"), 4, QStringLiteral("G"), cu, back, 0, returned, rt,
                                      u8("İade faturası ") + no);
                        w.cahar.add({cu.code, back, rno, u8("İade Faturası"), cu.salesman, back, money(0), money(rt.total()),
                                     QStringLiteral("C"), QStringLiteral("2")});
                        // A return counts as paid, so later payments shrink by its total.
                        paid += rt.total();
                    }
                }
            }
            // Payment days are the 14th and 28th of each month, up to today.
            for (const int day : {14, 28}) {
                const QDate d = month.addDays(day - 1);
                if (d <= m_today)
                    pay(d);
            }
        }
        // Some customers redeem points, written as a negative amount with no document number.
        if (rnd.chance(1, 5))
            w.points.add({cu.code, m_today.addDays(-rnd.between(1, 60)), QVariant(), u8("Puan kullanımı"),
                          money(-rnd.between(10, 50) * Lira)});
        // Every ninth customer has a cheque that falls due today.
        if (c % 9 == 0) {
            // Only normal customers reach this; the cheque is booked 60 days back, falls due today
            // and stays B.
            const qint64 amount = kurus(rnd.between(500, 5000) * Lira);
            const QString no = QStringLiteral("%1").arg(++w.chequeNumber, 7, 10, QLatin1Char('0'));
            w.cheques.add({cu.code, QStringLiteral("C"), no, QStringLiteral("ÇS%1").arg(rnd.between(100000, 999999)), m_today,
                           money(amount), cu.name, u8(banksOfCheques[rnd.below(std::size(banksOfCheques))]), QVariant(), QVariant(), QStringLiteral("B")});
            w.cahar.add({cu.code, m_today.addDays(-60), no, u8("Müşteri çeki"), cu.salesman, m_today, money(0), money(amount),
                         QStringLiteral("E"), QVariant()});
        }
    }

    // Purchases from the suppliers every ten days: the stock that comes in.
    for (int s = 1; s <= 6; ++s) {
        // Suppliers 320.01.001 to 320.01.006 buy every ten days starting s days after start. They
        // get invoices of 10–30 lines at base discount 40 with quantities times five, series B,
        // due in 60 days, and no account movements.
        const Customer supplier{QStringLiteral("320.01.%1").arg(s, 3, 10, QLatin1Char('0')), QString(), QString(), QString()};
        for (QDate date = start.addDays(s); date <= m_today; date = date.addDays(10)) {
            std::vector<DocumentLine> lines = pickLines(int(rnd.between(10, 30)), date, 40);
            for (DocumentLine &l : lines)
                l.quantity *= 5;
            writeDocument(w, w.number(u'B', date), QStringLiteral("2"), 2, QStringLiteral("G"), supplier, date, 60, lines,
                          totalsOf(lines), u8("Alış faturası"));
        }
    }
    // All rows must be written before the customer fields are updated and the writers' counts are
    // read.
    w.finish();

    // The customers' free fields shown beside their aging.
    Database::Statement fields(m_db, QStringLiteral("UPDATE TB_CARISABIT SET KULL2S = ?, KULL3S = ?, KULL4S = ?, KULL6S = ?, "
                                                    "KULL8S = ?, KULL8N = ? WHERE cari_kod = ?"));
    // c steps by 4, so c % 6 cycles 0, 4, 2: only notes 0, 2 and 4 are used, and note 0 is empty.
    static const char *const notes[] = {"", "", "Ödemeleri düzenli", "Çek ile çalışır", "Ay sonu ödemeli", "Teminat mektubu var"};
    // Every fourth customer, heavy accounts included. Those with c % 8 == 0 are KONTROLLÜ with a
    // limit of 25,000 lira, the rest SERBEST with 100,000.
    for (int c = 0; c < int(customers.size()); c += 4) {
        fields.exec({QStringLiteral("OPS-%1").arg(c % 7 + 1), QStringLiteral("SCL-%1").arg(c % 5 + 1),
                     u8(notes[size_t(c) % std::size(notes)]), QStringLiteral("MKÖ-%1").arg(c % 3 + 1),
                     c % 8 == 0 ? u8("KONTROLLÜ") : u8("SERBEST"), money((c % 8 == 0 ? 25000 : 100000) * Lira),
                     customers[size_t(c)].code});
    }

    // The counts are the rows each writer took.
    m_counts.insert(QStringLiteral("TBLCAHAR"), w.cahar.rowCount());
    m_counts.insert(QStringLiteral("TBLFATUIRS"), w.headers.rowCount());
    m_counts.insert(QStringLiteral("TBLSTHAR"), w.lines.rowCount());
    m_counts.insert(QStringLiteral("TBLFATUEK"), w.extras.rowCount());
    m_counts.insert(QStringLiteral("TBLCEKSENET"), w.cheques.rowCount());
    m_counts.insert(QStringLiteral("TB_PUAN"), w.points.rowCount());
    m_counts.insert(QStringLiteral("TB_EBELGE"), w.edocs.rowCount());
}
