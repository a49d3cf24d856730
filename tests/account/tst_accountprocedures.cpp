/*
 * Checks the account queries in Procedures, InvoiceDetail and AccountPassword against the
 * hand-worked AccountFixture data. Every database test opens a store with DERNOVA_STORE, fills it
 * with AccountFixture::fill and compares results with the figures in the fixture's table. The
 * _data functions that call TestStore::addBackends repeat those tests once per backend.
 * balanceCaption, lineKindOfDocumentKind and passwordColumnOnlyForKnownTerminals need no database
 * and use their own data rows.
 */
#include "AccountFixture.h"

#include "account/AccountPassword.h"
#include "account/AccountProcedures.h"
#include "account/InvoiceDetail.h"

#include <QtTest>

using namespace AccountFixture;

class TestAccountProcedures : public QObject
{
    Q_OBJECT

    static Money amount(const RowSet &rows, int row, const char *column)
    {
        // A missing or unreadable value becomes -999 rather than zero, so it fails the comparison
        // instead of passing where zero is expected.
        return Money::fromVariant(rows.value(row, QLatin1String(column))).value_or(Money::fromInteger(-999));
    }

    static QStringList column(const RowSet &rows, const char *name)
    {
        // Null cells read as empty strings, which is how the rows with no FTIRSIP compare equal to
        // "".
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.value(r, QLatin1String(name)).toString();
        return out;
    }

private slots:
    void movementsRunInDateOrder_data() { TestStore::addBackends(); }
    void movementsRunInDateOrder();
    void customerWithoutMovements_data() { TestStore::addBackends(); }
    void customerWithoutMovements();
    void balanceCaption_data();
    void balanceCaption();
    void evenAccountShowsZeroUnderCredit_data() { TestStore::addBackends(); }
    void evenAccountShowsZeroUnderCredit();
    void monthlyDebitCoversTwelveMonths_data() { TestStore::addBackends(); }
    void monthlyDebitCoversTwelveMonths();
    void statementCarriesTheCard_data() { TestStore::addBackends(); }
    void statementCarriesTheCard();
    void pendingPapersAreOnlyWaitingOnes_data() { TestStore::addBackends(); }
    void pendingPapersAreOnlyWaitingOnes();
    void babsListsMonthsFromTheThreshold_data() { TestStore::addBackends(); }
    void babsListsMonthsFromTheThreshold();
    void banksAndPoints_data() { TestStore::addBackends(); }
    void banksAndPoints();
    void eDocumentIsTheCustomersOwn_data() { TestStore::addBackends(); }
    void eDocumentIsTheCustomersOwn();
    void lineKindOfDocumentKind_data();
    void lineKindOfDocumentKind();
    void invoiceHeaderLinesAndExtras_data() { TestStore::addBackends(); }
    void invoiceHeaderLinesAndExtras();
    void unknownKindHasNoLines_data() { TestStore::addBackends(); }
    void unknownKindHasNoLines();
    void passwordCheck_data();
    void passwordCheck();
    void passwordColumnOnlyForKnownTerminals_data();
    void passwordColumnOnlyForKnownTerminals();
};

void TestAccountProcedures::movementsRunInDateOrder()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const CariHareketResult r = Procedures::ap_CariHareket(store.db(), Customer);

    QCOMPARE(r.rows.columns(),
             QStringList({"TARIH", "BELGE_NO", "ACIKLAMA", "PLASIYER_KODU", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE",
                          "EBELGE", "UUID", "TIP", "HAREKET_TURU", "FTIRSIP"}));
    // The fixture writes the rows out of order, yet they come back by date. T-1 and F-11 share
    // 2026-02-01 and come back in the order they were written.
    QCOMPARE(column(r.rows, "BELGE_NO"), QStringList({"A-1", "F-10", "T-1", "F-11", "IA-1"}));
    // Running balance, debit minus credit: 100, +1180.50 = 1280.50, -500 = 780.50, +200.25 =
    // 980.75, -80.75 = 900.00.
    const char *balances[] = {"100", "1280.50", "780.50", "980.75", "900"};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(amount(r.rows, i, "BAKIYE"), m(balances[i]));
    QCOMPARE(r.tBorc, m("1480.75"));
    QCOMPARE(r.tAlacak, m("580.75"));
    QCOMPARE(r.rows.value(0, "TARIH").toDate(), QDate(2026, 1, 5));
    QCOMPARE(r.rows.value(1, "VADE_TARIHI").toDate(), QDate(2026, 2, 10));
    // Only F-10 gets "Getir". F-11's e-document belongs to the other customer, and T-1 and IA-1
    // have e-documents of their own customer but are not sales invoices.
    QCOMPARE(column(r.rows, "EBELGE"), QStringList({"", "Getir", "", "", ""}));
    QCOMPARE(r.rows.value(1, "UUID").toString(), QStringLiteral("6f1c2d3e-0000-4000-8000-000000000010"));
    QCOMPARE(r.rows.value(1, "TIP").toString(), QStringLiteral("EFATURA"));
    QCOMPARE(column(r.rows, "HAREKET_TURU"), QStringList({"A", "B", "D", "B", "C"}));
    QCOMPARE(column(r.rows, "FTIRSIP"), QStringList({"", "1", "", "1", "2"}));

    // 1480.75 of debit against 580.75 of credit leaves 900 on the debit side, hence "Borç Bakiye".
    const auto shown = Account::balanceDisplay(r.tBorc, r.tAlacak);
    QCOMPARE(shown.amount, m("900"));
    QCOMPARE(shown.caption, QStringLiteral("Borç Bakiye"));
}

void TestAccountProcedures::customerWithoutMovements()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // A card with no movements and a code with no card both give an empty result with the full
    // 13-column layout and zero totals.
    for (const QString &code : {EmptyCustomer, QStringLiteral("NO-SUCH")}) {
        const CariHareketResult r = Procedures::ap_CariHareket(store.db(), code);
        QVERIFY(r.rows.isEmpty());
        QCOMPARE(r.rows.columnCount(), 13);
        QVERIFY(r.tBorc.isZero());
        QVERIFY(r.tAlacak.isZero());
        QVERIFY(Procedures::ap_CariHareketDokumu(store.db(), code).rows.isEmpty());
    }
}

void TestAccountProcedures::balanceCaption_data()
{
    QTest::addColumn<QString>("borc");
    QTest::addColumn<QString>("alacak");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("caption");
    // Debit above credit gives "Borç Bakiye", and anything else gives "Alacak Bakiye" with the
    // difference as a positive amount, e.g. 10 against 75.50 gives 65.50. An even or empty account
    // falls under credit with 0.
    QTest::newRow("debit") << "100.01" << "100" << "0.01" << "Borç Bakiye";
    QTest::newRow("even") << "250" << "250" << "0" << "Alacak Bakiye";
    QTest::newRow("credit") << "10" << "75.50" << "65.50" << "Alacak Bakiye";
    QTest::newRow("nothing") << "0" << "0" << "0" << "Alacak Bakiye";
}

void TestAccountProcedures::balanceCaption()
{
    QFETCH(QString, borc);
    QFETCH(QString, alacak);
    QFETCH(QString, amount);
    QFETCH(QString, caption);
    const auto shown = Account::balanceDisplay(*Money::parse(borc), *Money::parse(alacak));
    QCOMPARE(shown.amount, *Money::parse(amount));
    QCOMPARE(shown.caption, caption);
}

void TestAccountProcedures::evenAccountShowsZeroUnderCredit()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const CariHareketResult r = Procedures::ap_CariHareket(store.db(), EvenCustomer);
    QCOMPARE(r.rows.rowCount(), 2);
    // 250 debit against 250 credit: the last running balance is an empty Money and the caption
    // falls to the credit side.
    QCOMPARE(r.tBorc, r.tAlacak);
    QCOMPARE(amount(r.rows, 1, "BAKIYE"), Money());
    // Another customer's e-document of F-11 gives this customer nothing.
    QCOMPARE(column(r.rows, "EBELGE"), QStringList({"", ""}));
    const auto shown = Account::balanceDisplay(r.tBorc, r.tAlacak);
    QVERIFY(shown.amount.isZero());
    QCOMPARE(shown.caption, QStringLiteral("Alacak Bakiye"));
}

void TestAccountProcedures::monthlyDebitCoversTwelveMonths()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // Twelve months ending with the given date's month, newest first, labelled "MM.yyyy": for
    // 2026-12-31 row 0 is 12.2026 and row 11 is 01.2026.
    const RowSet r = Procedures::ap_GetAylikBorc(store.db(), Customer, QDate(2026, 12, 31));
    QCOMPARE(r.columns(), QStringList({"SURE", "BORCT"}));
    QCOMPARE(r.rowCount(), 12);
    QCOMPARE(r.value(0, "SURE").toString(), QStringLiteral("12.2026"));
    QCOMPARE(r.value(11, "SURE").toString(), QStringLiteral("01.2026"));
    QCOMPARE(amount(r, 11, "BORCT"), m("1280.50")); // 100 + 1180.50
    // February holds F-11's 200.25; T-1's 500 is credit and does not count toward the debit total.
    QCOMPARE(amount(r, 10, "BORCT"), m("200.25"));
    QCOMPARE(amount(r, 9, "BORCT"), Money()); // March: only a credit

    // A year later January has left the window.
    const RowSet later = Procedures::ap_GetAylikBorc(store.db(), Customer, QDate(2027, 1, 1));
    // Ending at 2027-01-01 the window runs 02.2026 to 01.2027, so the oldest row is February.
    QCOMPARE(later.value(11, "SURE").toString(), QStringLiteral("02.2026"));
    QCOMPARE(amount(later, 11, "BORCT"), m("200.25"));
}

void TestAccountProcedures::statementCarriesTheCard()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const CariHareketDokumu s = Procedures::ap_CariHareketDokumu(store.db(), Customer);
    // The statement has the same movement order and totals as ap_CariHareket under lower-case date
    // and description columns. The customer's name, address and phone come from the TB_CARISABIT
    // card.
    QCOMPARE(s.rows.columns(), QStringList({"tarih", "BELGE_NO", "VADE_TARIHI", "BORC", "ALACAK", "BAKIYE", "aciklama"}));
    QCOMPARE(column(s.rows, "BELGE_NO"), QStringList({"A-1", "F-10", "T-1", "F-11", "IA-1"}));
    QCOMPARE(amount(s.rows, 4, "BAKIYE"), m("900"));
    QCOMPARE(s.tBorc, m("1480.75"));
    QCOMPARE(s.tAlacak, m("580.75"));
    QCOMPARE(s.cariIsim, CustomerName);
    QCOMPARE(s.cariAdres, QStringLiteral("Halaskargazi Cad. 1"));
    QCOMPARE(s.cariIl, QStringLiteral("İSTANBUL"));
    QCOMPARE(s.cariIlce, QStringLiteral("ŞİŞLİ"));
    QCOMPARE(s.cariTel, QStringLiteral("0212 000 00 00"));
}

void TestAccountProcedures::pendingPapersAreOnlyWaitingOnes()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet r = Procedures::ap_CekSenet(store.db(), Customer);
    QCOMPARE(r.columns(), QStringList({"EVRAK_TIPI", "EVRAKNO", "VADETARIH", "ASIL_BORCLU", "TUTAR", "EVRAK_BILGI",
                                       "CIRO_TARIH", "CIRO_ISIM", "SERINO"}));
    // Only waiting papers are listed, ordered by due date: S-1 (2026-03-01) before C-1
    // (2026-04-01). C-2 is collected, S-2 is returned, and C-9 belongs to the other customer.
    QCOMPARE(column(r, "EVRAKNO"), QStringList({"S-1", "C-1"}));
    // The type caption follows TUR: "S" papers show as a customer note and "C" papers as a
    // customer cheque.
    QCOMPARE(column(r, "EVRAK_TIPI"), QStringList({"Müşteri Senedi", "Müşteri Çeki"}));
    QCOMPARE(r.value(0, "VADETARIH").toDate(), QDate(2026, 3, 1));
    QCOMPARE(amount(r, 0, "TUTAR"), m("250.50"));
    QVERIFY(Procedures::ap_CekSenet(store.db(), EmptyCustomer).isEmpty());
}

void TestAccountProcedures::babsListsMonthsFromTheThreshold()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet one = Procedures::ap_BABS(store.db(), Customer);
    QCOMPARE(one.columns(), QStringList({"CARI_KODU", "CARI_ISIM", "vergi_dairesi", "vergi_no", "AY", "BELGE_ADEDI",
                                         "TIP", "NETTOPLAM"}));
    // Net is GENELTOPLAM minus KDV. January sales are F-10 (1180.50 - 196.75 = 983.75) and F-12
    // (5016.25 - 800 = 4216.25), 5200 over 2 documents. January purchase A-50 (3000) stays below
    // and is not listed.
    QCOMPARE(one.rowCount(), 2);
    QCOMPARE(column(one, "AY"), QStringList({"01.2026", "02.2026"}));
    QCOMPARE(column(one, "TIP"), QStringList({"BS", "BS"}));
    QCOMPARE(one.value(0, "BELGE_ADEDI").toInt(), 2);
    QCOMPARE(amount(one, 0, "NETTOPLAM"), m("5200"));
    // February's F-13 is 6000 - 1000 = 5000, equal to the threshold, and it is listed, so reaching
    // the threshold is enough.
    QCOMPARE(amount(one, 1, "NETTOPLAM"), Account::BabsThreshold); // exactly the threshold
    QCOMPARE(one.value(0, "CARI_ISIM").toString(), CustomerName);
    QCOMPARE(one.value(0, "vergi_dairesi").toString(), QStringLiteral("ŞİŞLİ VD"));
    QCOMPARE(one.value(0, "vergi_no").toString(), QStringLiteral("1234567890"));

    // Every customer: 120.01.002 stays below by a kuruş.
    const RowSet all = Procedures::ap_BABS(store.db(), std::nullopt);
    QCOMPARE(column(all, "CARI_KODU"), QStringList({Customer, Customer}));
    QVERIFY(Procedures::ap_BABS(store.db(), EvenCustomer).isEmpty());
}

void TestAccountProcedures::banksAndPoints()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet banks = Procedures::ap_BankaBilgileri(store.db());
    QCOMPARE(banks.columns(), QStringList({"banka_adi", "subesi", "hesap_no", "iban_no", "aciklama"}));
    // Banks come back in the order they were written.
    QCOMPARE(column(banks, "banka_adi"), QStringList({"ZİRAAT BANKASI", "GARANTİ"}));

    const RowSet points = Procedures::ap_Puan(store.db(), Customer);
    QCOMPARE(points.columns(), QStringList({"TARIH", "BELGE_NO", "ACIKLAMA", "PUAN"}));
    // Points are this customer's only, oldest first: K-1 of 2026-01-05 before F-10 of 2026-01-10;
    // K-2 of 120.01.002 is left out.
    QCOMPARE(column(points, "BELGE_NO"), QStringList({"K-1", "F-10"}));
    QCOMPARE(amount(points, 1, "PUAN"), m("11.8"));
}

void TestAccountProcedures::eDocumentIsTheCustomersOwn()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const EBelgeBilgi own = Procedures::ap_eBelgeBilgi(store.db(), QStringLiteral("F-10"), Customer);
    QVERIFY(own.found);
    QCOMPARE(own.tip, QStringLiteral("EFATURA"));
    QCOMPARE(own.uuid, QStringLiteral("6f1c2d3e-0000-4000-8000-000000000010"));
    // F-11 has an e-document, but it is 120.01.002's, so asking for it under 120.01.001 finds
    // nothing and af_EBelge counts 0.
    QVERIFY(!Procedures::ap_eBelgeBilgi(store.db(), QStringLiteral("F-11"), Customer).found);
    QCOMPARE(Procedures::af_EBelge(store.db(), QStringLiteral("F-10"), Customer), 1);
    QCOMPARE(Procedures::af_EBelge(store.db(), QStringLiteral("F-11"), Customer), 0);
}

void TestAccountProcedures::lineKindOfDocumentKind_data()
{
    QTest::addColumn<QString>("ftirsip");
    QTest::addColumn<QString>("gckod");
    QTest::addColumn<QString>("bgtip");
    // Kinds 1 to 4 map to a direction (C or G) and a type (F or I). Every other value, including "
    // 1" with a leading blank, gives two empty codes, because the kind is not trimmed.
    QTest::newRow("sales invoice") << "1" << "C" << "F";
    QTest::newRow("purchase invoice") << "2" << "G" << "F";
    QTest::newRow("sales note") << "3" << "C" << "I";
    QTest::newRow("purchase note") << "4" << "G" << "I";
    QTest::newRow("order") << "6" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("blank padded") << " 1" << "" << "";
}

void TestAccountProcedures::lineKindOfDocumentKind()
{
    QFETCH(QString, ftirsip);
    QFETCH(QString, gckod);
    QFETCH(QString, bgtip);
    const InvoiceDetail::LineKind k = InvoiceDetail::lineKind(ftirsip);
    QCOMPARE(k.gcKod, gckod);
    QCOMPARE(k.bgTip, bgtip);
}

void TestAccountProcedures::invoiceHeaderLinesAndExtras()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet h = InvoiceDetail::header(store.db(), QStringLiteral("F-10"), Customer, QDate(2026, 1, 10));
    QCOMPARE(h.rowCount(), 1);
    QCOMPARE(h.value(0, "CARI_ISIM").toString(), CustomerName);
    QCOMPARE(h.value(0, "EBELGEMI").toInt(), 1);
    // ARATOPLAM is the total before tax: 1180.50 - 196.75 = 983.75.
    QCOMPARE(amount(h, 0, "ARATOPLAM"), m("983.75"));
    QCOMPARE(amount(h, 0, "GENELTOPLAM"), m("1180.50"));
    QCOMPARE(h.value(0, "FTIRSIP").toString(), QStringLiteral("1"));
    QCOMPARE(h.value(0, "TARIH").toDate(), QDate(2026, 1, 10));
    // The header has to match number, customer and date together; a day later or another customer
    // gives no row.
    QVERIFY(InvoiceDetail::header(store.db(), QStringLiteral("F-10"), Customer, QDate(2026, 1, 11)).isEmpty());
    QVERIFY(InvoiceDetail::header(store.db(), QStringLiteral("F-10"), EvenCustomer, QDate(2026, 1, 10)).isEmpty());

    const RowSet l = InvoiceDetail::lines(store.db(), {QStringLiteral("F-10"), QStringLiteral("1"), Customer, 0});
    QCOMPARE(column(l, "STOK_KODU"), QStringList({"0986452041", "OC1234"}));
    QCOMPARE(l.value(0, "STOK_ADI").toString(), QStringLiteral("FREN BALATASI"));
    // 2 x 500 gives the gross 1000, 2 x 450 gives the net 900, and 500 down to 450 is ISK1 10. The
    // OC1234 line has no discount, so its net stays 180.50.
    QCOMPARE(amount(l, 0, "BRUT_TUTAR"), m("1000"));
    QCOMPARE(amount(l, 0, "NETTUTAR"), m("900"));
    QCOMPARE(amount(l, 0, "ISK1"), m("10"));
    QCOMPARE(amount(l, 1, "ISK1"), Money());
    QCOMPARE(amount(l, 1, "NETTUTAR"), m("180.50"));
    // The fixture writes every line with SUBE_KODU 0, so the same request with a last value of 1
    // finds none.
    QVERIFY(InvoiceDetail::lines(store.db(), {QStringLiteral("F-10"), QStringLiteral("1"), Customer, 1}).isEmpty());

    const RowSet e = InvoiceDetail::extras(store.db(), 0, QStringLiteral("1"), QStringLiteral("F-10"), Customer);
    QCOMPARE(e.rowCount(), 1);
    QCOMPARE(e.value(0, "ACIK1").toString(), QStringLiteral("3 KOLI"));
    QCOMPARE(e.value(0, "ACIK4").toString(), QStringLiteral("ACIL"));
}

void TestAccountProcedures::unknownKindHasNoLines()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // X-1 is of kind 7: its line exists but no direction or type can be asked for.
    const RowSet h = InvoiceDetail::header(store.db(), QStringLiteral("X-1"), Customer, QDate(2026, 1, 11));
    QCOMPARE(h.rowCount(), 1);
    QCOMPARE(h.value(0, "FTIRSIP").toString(), QStringLiteral("7"));
    // Kind 7 maps to empty direction and type codes, so the header row exists but no line can
    // match it, although X-1 has a stock line.
    QVERIFY(InvoiceDetail::lines(store.db(), {QStringLiteral("X-1"), QStringLiteral("7"), Customer, 0}).isEmpty());
}

void TestAccountProcedures::passwordCheck_data()
{
    TestStore::addBackends();
}

void TestAccountProcedures::passwordCheck()
{
    DERNOVA_STORE(store);
    fill(store.db());
    using AccountPassword::Outcome;
    // All cases run inside one data row, so each backend checks the whole table against one filled
    // store.
    const struct
    {
        QString code;
        int terminal;
        QString typed;
        Outcome expected;
    } cases[] = {
        {Customer, 3, Password, Outcome::Match},
        {Customer, 3, Password.toUpper(), Outcome::Wrong},
        {Customer, 3, QString(), Outcome::Wrong},
        {Customer, 4, Password, Outcome::Wrong}, // terminal 4 has none
        {QStringLiteral("NO-SUCH"), 3, Password, Outcome::NoRow},
        {Customer, 0, Password, Outcome::Refused},
        {Customer, 13, Password, Outcome::Refused},
    };
    for (const auto &c : cases) {
        QCOMPARE(AccountPassword::check(store.db(), c.code, c.terminal, c.typed), c.expected);
    }
}

void TestAccountProcedures::passwordColumnOnlyForKnownTerminals_data()
{
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("column");
    // Terminals 1 to 12 map to sifre1 to sifre12; 0, 13 and negatives map to an empty name.
    QTest::newRow("first") << 1 << "sifre1";
    QTest::newRow("last") << 12 << "sifre12";
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("thirteen") << 13 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestAccountProcedures::passwordColumnOnlyForKnownTerminals()
{
    QFETCH(int, terminal);
    QFETCH(QString, column);
    QCOMPARE(AccountPassword::columnOf(terminal), column);
}

QTEST_GUILESS_MAIN(TestAccountProcedures)
#include "tst_accountprocedures.moc"
