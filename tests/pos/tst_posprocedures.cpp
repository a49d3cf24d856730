/*
 * Tests the virtual POS without windows. It covers how payment site addresses are built from a
 * configured base, what a direct payment request holds and how it is stored, and the receipt and
 * salesman queries over the PosFixture rows. It also covers the masking rule the store enforces on
 * card numbers, the rendered receipt PDF, and the PaymentAlert ticks that announce each new
 * payment once. Store tests run once per backend, taken either from TestStore::addBackends or from
 * a backend column filled by their data function. salesmanPayments reuses the stores kept in
 * m_stores, and the last two alert tests use SQLite only.
 */
#include "PosFixture.h"
#include "../reports/PdfText.h"

#include "common/Money.h"
#include "data/DbError.h"
#include "pos/PaymentAlert.h"
#include "pos/PosAddress.h"
#include "pos/PosProcedures.h"
#include "pos/PosReceiptReport.h"
#include "reports/ReportRenderer.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

using namespace PosFixture;

// The virtual POS without windows: its addresses, its procedures on both
// stores, the card receipt and the payment alert.
class TestPosProcedures : public QObject
{
    Q_OBJECT

private slots:
    void directAddress_data();
    void directAddress();
    void directRequestValues_data();
    void directRequestValues();
    void directRequestIsStoredEachTime_data() { TestStore::addBackends(); }
    void directRequestIsStoredEachTime();
    void secondSystemAddress_data();
    void secondSystemAddress();
    void secondSystemNeedsAWebAddress_data();
    void secondSystemNeedsAWebAddress();
    void secondSystem_data();
    void secondSystem();
    void receiptsNewestLast_data() { TestStore::addBackends(); }
    void receiptsNewestLast();
    void cardNumbersAreStoredMasked_data() { TestStore::addBackends(); }
    void cardNumbersAreStoredMasked();
    void maskCardNumber_data();
    void maskCardNumber();
    void salesmanPayments_data();
    void salesmanPayments();
    void receiptReport_data() { TestStore::addBackends(); }
    void receiptReport();
    void alertOncePerPayment_data() { TestStore::addBackends(); }
    void alertOncePerPayment();
    void paymentToldOncePerUser_data() { TestStore::addBackends(); }
    void paymentToldOncePerUser();
    void alertOnlyForWantedUsers_data() { TestStore::addBackends(); }
    void alertOnlyForWantedUsers();
    void alertSwallowsErrors();
    void alertOnTimer();

private:
    // Passed with fill to DERNOVA_SHARED_STORE in salesmanPayments. As a member it outlives each
    // data row, unlike the local stores of the other tests.
    std::map<QString, std::unique_ptr<TestStore>> m_stores;
};

void TestPosProcedures::directAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("address");
    // With or without a trailing slash, the base gets exactly one slash before Home/IndexNewLite,
    // and the order number becomes the SiparisOnNo query value.
    QTest::newRow("with slash") << "https://odeme.example.com/" << qint64(42)
                                << "https://odeme.example.com/Home/IndexNewLite?SiparisOnNo=42";
    // Appended as it stands this would read "odeme.example.comHome/...".
    QTest::newRow("without slash") << "https://odeme.example.com" << qint64(7)
                                   << "https://odeme.example.com/Home/IndexNewLite?SiparisOnNo=7";
    // Blanks around the base are trimmed, and a path already in the base is kept, with the page
    // path appended after it.
    QTest::newRow("path without slash") << " http://127.0.0.1:8088/sanalpos " << qint64(123456)
                                        << "http://127.0.0.1:8088/sanalpos/Home/IndexNewLite?SiparisOnNo=123456";
    QTest::newRow("path with slash") << "http://localhost:8088/sanalpos/" << qint64(1)
                                     << "http://localhost:8088/sanalpos/Home/IndexNewLite?SiparisOnNo=1";
    // The FullyEncoded string lower-cases the scheme and host but keeps the case of the path.
    QTest::newRow("scheme in capitals") << "HTTPS://Odeme.Example.com/pos" << qint64(3)
                                        << "https://odeme.example.com/pos/Home/IndexNewLite?SiparisOnNo=3";
    // A base of blanks only gives an empty QUrl, whose string is empty.
    QTest::newRow("empty") << "  " << qint64(5) << "";
    // Only an http(s) address with a host is a payment site.
    QTest::newRow("no scheme") << "odeme.example.com/pos/" << qint64(9) << "";
    QTest::newRow("file") << "file:///etc/passwd" << qint64(9) << "";
    QTest::newRow("javascript") << "javascript:alert(1)//" << qint64(9) << "";
    QTest::newRow("ftp") << "ftp://odeme.example.com/" << qint64(9) << "";
    QTest::newRow("data") << "data:text/html,<b>x</b>" << qint64(9) << "";
    // https with an empty authority has no host, so it yields no address.
    QTest::newRow("no host") << "https:///pos/" << qint64(9) << "";
}

void TestPosProcedures::directAddress()
{
    QFETCH(QString, base);
    QFETCH(qint64, number);
    QFETCH(QString, address);
    QCOMPARE(Pos::directPaymentAddress(base, number).toString(QUrl::FullyEncoded), address);
}

void TestPosProcedures::directRequestValues_data()
{
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("gonderen");
    QTest::newRow("customer") << "H" << Customer;
    QTest::newRow("salesman") << "E" << "P01";
}

void TestPosProcedures::directRequestValues()
{
    QFETCH(QString, plasiyermi);
    QFETCH(QString, gonderen);
    Pos::PosUser user;
    user.cariKodu = Customer;
    user.plasiyermi = plasiyermi;
    // The salesman code is set only in the E case, yet the request is expected to carry no
    // plasiyerKodu in either case.
    user.plasiyerKodu = plasiyermi == QLatin1String("E") ? QStringLiteral("P01") : QString();
    user.terminalNo = 3;
    const PaymentRequest r = Pos::directPaymentRequest(user);
    QCOMPARE(r.cariKodu, Customer);
    QCOMPARE(r.plasiyermi, plasiyermi);
    QCOMPARE(r.plasiyerKodu, QString());
    QCOMPARE(r.terminalNo, 3);
    QCOMPARE(r.tumu, false);
    // A direct request always has this note, a zero amount, tumu false, and no shipping, branch or
    // depot values.
    QCOMPARE(r.siparisNot, QStringLiteral("DIREK POS"));
    QCOMPARE(r.sevkTipi, QString());
    QCOMPARE(r.sevkFirma, QString());
    // gonderenId is the customer code for H and the salesman code for E, as the two data rows
    // show.
    QCOMPARE(r.gonderenId, gonderen);
    QCOMPARE(r.nakliye, false);
    QCOMPARE(r.subeKodu, QString());
    QCOMPARE(r.depoKodu, QString());
    QVERIFY(r.tutar.isZero());
}

// A direct payment is a request of its own every time, even right after
// another one of the same customer.
void TestPosProcedures::directRequestIsStoredEachTime()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Pos::PosUser user;
    user.cariKodu = Customer;
    // Each call stores a new row and returns its odeme_no. A larger second number and a count of 2
    // show that identical requests are not merged.
    const qint64 first = Procedures::ap_OdemeIstekKaydet(store.db(), Pos::directPaymentRequest(user));
    const qint64 second = Procedures::ap_OdemeIstekKaydet(store.db(), Pos::directPaymentRequest(user));
    QVERIFY(first > 0);
    QVERIFY(second > first);
    QCOMPARE(paymentRequests(store.db()), 2);
    const RowSet stored = store.db().query(QStringLiteral("SELECT siparis_not, gonderen_id, tumu, tutar FROM TB_ODEMEISTEK "
                                                          "WHERE odeme_no = :n"),
                                           {{QStringLiteral("n"), second}});
    QCOMPARE(stored.value(0, 0).toString(), QStringLiteral("DIREK POS"));
    QCOMPARE(stored.value(0, 1).toString(), Customer);
    QCOMPARE(stored.value(0, 2).toInt(), 0);
    QVERIFY(Money::orZero(stored.value(0, 3)).isZero());
}

void TestPosProcedures::secondSystemAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<QString>("kullId");
    // The expected KullId is the customer code for H and the salesman code for E.
    QTest::newRow("customer") << "https://pos2.example.com/" << "H" << "120.01.001" << "" << "120.01.001";
    QTest::newRow("salesman") << "https://pos2.example.com" << "E" << "120.01.001" << "P01" << "P01";
    // Codes with &, blanks, +, =, # and non-ASCII letters must reach the site unchanged once the
    // query is decoded.
    QTest::newRow("ampersand and blank") << "https://pos2.example.com/a/" << "H" << "A&B 01" << "" << "A&B 01";
    QTest::newRow("plus, equals, hash") << "https://pos2.example.com/" << "E" << "X+Y=Z#1" << "P 0&1" << "P 0&1";
    // Here %25 is literal text in the code, so it must be encoded itself and decode back to %25,
    // not to a single %.
    QTest::newRow("percent") << "https://pos2.example.com/" << "H" << "100%25 A+B" << "" << "100%25 A+B";
    QTest::newRow("Turkish letters") << "https://pos2.example.com/" << "H" << "ŞİŞLİ-ÇÖĞÜ" << "" << "ŞİŞLİ-ÇÖĞÜ";
}

void TestPosProcedures::secondSystemNeedsAWebAddress_data()
{
    QTest::addColumn<QString>("base");
    QTest::newRow("empty") << "";
    QTest::newRow("no scheme") << "pos2.example.com/";
    QTest::newRow("file") << "file:///tmp/pos2/";
    QTest::newRow("javascript") << "javascript:alert(document.cookie)//";
    QTest::newRow("ftp") << "ftp://pos2.example.com/";
}

// Any base but an http(s) address gives no address at all.
void TestPosProcedures::secondSystemNeedsAWebAddress()
{
    QFETCH(QString, base);
    Pos::PosUser user;
    user.cariKodu = Customer;
    QVERIFY(Pos::secondSystemAddress(base, user).isEmpty());
}

void TestPosProcedures::secondSystemAddress()
{
    QFETCH(QString, base);
    QFETCH(QString, plasiyermi);
    QFETCH(QString, customer);
    QFETCH(QString, salesman);
    QFETCH(QString, kullId);
    Pos::PosUser user;
    user.cariKodu = customer;
    user.plasiyermi = plasiyermi;
    user.plasiyerKodu = salesman;
    const QUrl url = Pos::secondSystemAddress(base, user);
    // Read back as the site reads it: the same five values, nothing more.
    const QUrl parsed(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    QVERIFY(parsed.isValid());
    // The path ends in /sanalpos3 with no doubled slash, whether or not the base ended with one.
    QVERIFY2(parsed.path().endsWith(QStringLiteral("/sanalpos3")), qPrintable(parsed.path()));
    QVERIFY(!parsed.path().contains(QStringLiteral("//")));
    const QUrlQuery query(parsed);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QCOMPARE(items.size(), 5);
    // Both count and order are fixed: Tutar 0, SabitTutar false, KullId, CariKod, then SiparisNo
    // 0. Any extra item fails the size check.
    QCOMPARE(items.at(0), qMakePair(QStringLiteral("Tutar"), QStringLiteral("0")));
    QCOMPARE(items.at(1), qMakePair(QStringLiteral("SabitTutar"), QStringLiteral("false")));
    QCOMPARE(items.at(2), qMakePair(QStringLiteral("KullId"), kullId));
    QCOMPARE(items.at(3), qMakePair(QStringLiteral("CariKod"), customer));
    QCOMPARE(items.at(4), qMakePair(QStringLiteral("SiparisNo"), QStringLiteral("0")));
    QVERIFY(!url.toString(QUrl::FullyEncoded).contains(u' '));
    // A site reading the query as a form takes '+' for a blank: the values
    // must come back all the same.
    const auto formValue = [&query](const char *key) {
        // Turning + into a blank before decoding mimics a form parser, so this only matches if a
        // literal + in a code was sent as %2B.
        QByteArray encoded = query.queryItemValue(QLatin1String(key), QUrl::FullyEncoded).toLatin1();
        return QUrl::fromPercentEncoding(encoded.replace('+', ' '));
    };
    QCOMPARE(formValue("KullId"), kullId);
    QCOMPARE(formValue("CariKod"), customer);
    // An empty base gives no address even with a complete user.
    QVERIFY(Pos::secondSystemAddress(QString(), user).isEmpty());
}

void TestPosProcedures::secondSystem_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("active");
    QTest::addColumn<QString>("url");
    // These rows carry their own backend column instead of calling addBackends, which gives eight
    // rows in all.
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // A URL comes back only for a row named SecondPaymentSystemName with ISAKTIF 1. An
        // inactive row or another system name gives an empty string.
        QTest::addRow("%s: none", backend) << b << QString() << 0 << QString();
        QTest::addRow("%s: inactive", backend) << b << Pos::SecondPaymentSystemName << 0 << QString();
        QTest::addRow("%s: other system", backend) << b << QStringLiteral("BASKA") << 1 << QString();
        QTest::addRow("%s: active", backend) << b << Pos::SecondPaymentSystemName << 1
                                             << QStringLiteral("https://pos2.example.com/");
    }
}

void TestPosProcedures::secondSystem()
{
    DERNOVA_STORE(store);
    QFETCH(QString, name);
    QFETCH(int, active);
    QFETCH(QString, url);
    fill(store.db());
    // The none case inserts nothing, so the lookup runs on an empty table.
    if (!name.isEmpty()) {
        store.db().exec(QStringLiteral("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, ISAKTIF, URL) "
                                       "VALUES (:n, :a, 'https://pos2.example.com/')"),
                        {{QStringLiteral("n"), name}, {QStringLiteral("a"), active}});
    }
    QCOMPARE(Pos::DigerSanalPos(store.db()), url);
}

void TestPosProcedures::receiptsNewestLast()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // Each payment row also carries the customer's name, address and phone, in this fixed column
    // list and order, mixed case included.
    const RowSet rows = Procedures::ap_BankaMakbuz(store.db(), Customer);
    QCOMPARE(rows.columns(),
             (QStringList{"CARI_KOD", "CARI_ISIM", "ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI", "KARTUZERINDEKIISIM",
                          "KARTNO", "ONAYKODU", "IPADRES", "TUTAR", "ISLEMNO", "KOMISYONLUTUTAR", "ADRES", "TEL1",
                          "CepTelefonu"}));
    QCOMPARE(rows.rowCount(), 3);
    // Rows are ordered by ISLEMTARIHI ascending. Payment 5, inserted last but the earliest by
    // time, comes first, and 2 comes last.
    QCOMPARE(rows.value(0, QStringLiteral("ISLEMNO")).toString(), QStringLiteral("700005"));
    QCOMPARE(rows.value(1, QStringLiteral("ISLEMNO")).toString(), QStringLiteral("700001"));
    QCOMPARE(rows.value(2, QStringLiteral("ISLEMNO")).toString(), QStringLiteral("700002"));
    QCOMPARE(rows.value(2, QStringLiteral("ISLEMTARIHI")).toDateTime(), at("2026-03-05 16:40:00"));
    QCOMPARE(rows.value(2, QStringLiteral("CARI_ISIM")).toString(), CustomerName);
    QCOMPARE(rows.value(2, QStringLiteral("TAKSITSAYISI")).toInt(), 3);
    // Payment 2 has 3 instalments, so its commission amount is 3135 against a TUTAR of 3000.
    QCOMPARE(Money::orZero(rows.value(2, QStringLiteral("KOMISYONLUTUTAR"))), *Money::parse(QStringLiteral("3135")));
    QCOMPARE(rows.value(2, QStringLiteral("ADRES")).toString(), QStringLiteral("Halaskargazi Cad. 12"));
    // CepTelefonu comes from the payment's CEP_TELEFONU, not from the customer's tel1.
    QCOMPARE(rows.value(2, QStringLiteral("CepTelefonu")).toString(), QStringLiteral("0533 999 88 77"));
    // A customer without payments gives an empty set, not an error.
    QVERIFY(Procedures::ap_BankaMakbuz(store.db(), EmptyCustomer).isEmpty());
}

// The store refuses a whole card number.
void TestPosProcedures::cardNumbersAreStoredMasked()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const QString insert = QStringLiteral("INSERT INTO TB_SANALPOS_ISLEM (CARI_KOD, KARTNO, TUTAR) VALUES (:c, :k, 10)");
    // The database itself refuses the raw digits with DbError on both backends. The masked form of
    // the same number is accepted, which makes four receipts for the customer.
    QVERIFY_THROWS_EXCEPTION(DbError, store.db().exec(insert, {{QStringLiteral("c"), Customer},
                                                               {QStringLiteral("k"), QStringLiteral("4355081234564421")}}));
    store.db().exec(insert, {{QStringLiteral("c"), Customer},
                             {QStringLiteral("k"), Pos::maskCardNumber(QStringLiteral("4355 0812 3456 4421"))}});
    QCOMPARE(Procedures::ap_BankaMakbuz(store.db(), Customer).rowCount(), 4);
}

void TestPosProcedures::maskCardNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("masked");
    // The first six and last four digits stay and the digits in between become stars: 16 digits
    // give 6 + 6 stars + 4.
    QTest::newRow("16 digits") << "4543600000001234" << "454360******1234";
    // Blanks and dashes are dropped before masking, so 16 digits remain.
    QTest::newRow("blanks and dashes") << "4543-6012 3456 7890" << "454360******7890";
    // 15 digits give 6 + 5 stars + 4, and 19 digits give 6 + 9 stars + 4.
    QTest::newRow("15 digits") << "378282246310005" << "378282*****0005";
    QTest::newRow("19 digits") << "6011000990139424123" << "601100*********4123";
    // Eight digits are too short for the six-digit prefix, so only the last four are kept and the
    // other four are starred.
    QTest::newRow("short") << "12345678" << "****5678";
    QTest::newRow("empty") << "" << "";
}

void TestPosProcedures::maskCardNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, masked);
    QCOMPARE(Pos::maskCardNumber(number), masked);
}

void TestPosProcedures::salesmanPayments_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("holders");
    QTest::addColumn<QString>("total");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // On that day P01 has payments 3 and 2: 400 + 3000 = 3400, with holders in time order,
        // 09:00 before 16:40.
        QTest::addRow("%s: one day", backend) << b << "P01" << QDate(2026, 3, 5) << QDate(2026, 3, 5)
                                              << QStringList{"MURAT AYDIN", "FATMA ÖZTÜRK"} << "3400";
        // The last second of the first day counts, the next day does not.
        QTest::addRow("%s: whole days", backend) << b << "P01" << QDate(2026, 3, 1) << QDate(2026, 3, 2)
                                                 << QStringList{"AHMET KARA", "AHMET KARA"} << "1350.49";
        // P02 has only payment 4, whose amount is 1000 without commission, so the total is the sum
        // of TUTAR, not of KOMISYONLUTUTAR.
        QTest::addRow("%s: other salesman", backend) << b << "P02" << QDate(2026, 3, 1) << QDate(2026, 3, 31)
                                                     << QStringList{"ELİF ŞEN"} << "1000";
        // An empty salesman code matches no payment.
        QTest::addRow("%s: no code", backend) << b << "" << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QStringList{}
                                              << "0";
        QTest::addRow("%s: nothing that day", backend) << b << "P01" << QDate(2026, 3, 3) << QDate(2026, 3, 4)
                                                       << QStringList{} << "0";
    }
}

void TestPosProcedures::salesmanPayments()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    QFETCH(QString, salesman);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, holders);
    QFETCH(QString, total);
    // The query only reads, so every data row can use the same shared filled store.
    const RowSet rows = Procedures::ap_SanalPOSOdeme(db, salesman, from, to);
    QCOMPARE(rows.columns(), (QStringList{"cari_kod", "cari_isim", "PLASIYER_KODU", "ISLEMTARIHI", "BANKAADI",
                                          "TAKSITSAYISI", "KARTUZERINDEKIISIM", "IS3D", "TUTAR"}));
    QStringList found;
    Money sum;
    for (int r = 0; r < rows.rowCount(); ++r) {
        sum += Money::orZero(rows.value(r, QStringLiteral("TUTAR")));
        found << rows.value(r, QStringLiteral("KARTUZERINDEKIISIM")).toString();
        // Every row belongs to the requested salesman, through the PLASIYER_KODU on the customer
        // card.
        QCOMPARE(rows.value(r, QStringLiteral("PLASIYER_KODU")).toString(), salesman);
    }
    QCOMPARE(found, holders);
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QDateTime t = rows.value(r, QStringLiteral("ISLEMTARIHI")).toDateTime();
        // Both ends of the date range are inclusive.
        QVERIFY(t.date() >= from && t.date() <= to);
    }
    QCOMPARE(sum, *Money::parse(total));
}

void TestPosProcedures::receiptReport()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet rows = Procedures::ap_BankaMakbuz(store.db(), Customer);
    const QString firm = QStringLiteral("Mirel Otomotiv Yedek Parça San. ve Tic. A.Ş.");
    // Index 2 selects the newest of the three rows. Index 3 is past the end and gives a report
    // with an empty name.
    const Report report = PosReceiptReport::makbuz(rows, 2, firm);
    QCOMPARE(report.name, QStringLiteral("Makbuz"));
    QCOMPARE(report.title, QStringLiteral("Kredi Kartı Makbuzu"));
    QStringList labels;
    for (const ReportField &f : report.header)
        labels << f.label;
    // The labels come in this order, including the trailing blank in "TUTAR ".
    QCOMPARE(labels, (QStringList{"CARİ KOD", "CARİ ÜNVAN", "K.KART SAHİBİ", "K.KART NO", "TUTAR ", "TARİH", "İŞLEM NO",
                                  "PROVİZYON NO"}));
    QVERIFY(PosReceiptReport::makbuz(rows, 3, firm).name.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("makbuz.pdf"));
    QString error;
    // toPdf reports failure through its return value and fills error with the reason.
    QVERIFY2(ReportRenderer::toPdf(report, path, &error), qPrintable(error));
    const QStringList pages = pdfPages(path);
    QCOMPARE(pages.size(), 1);
    // pdftotext breaks the paragraph into lines; compare the words.
    const QString text = pages.first().simplified();
    // Amounts and times use the Turkish format: dots for thousands, a comma for decimals, and
    // day.month.year.
    for (const QString &expected :
         {QStringLiteral("Kredi Kartı Makbuzu"), QStringLiteral("120.01.001"), CustomerName,
          QStringLiteral("FATMA ÖZTÜRK"), QStringLiteral("540669******9012"), QStringLiteral("3.000,00 TL"),
          QStringLiteral("05.03.2026 16:40"), QStringLiteral("700002"), QStringLiteral("623342"),
          QStringLiteral("85.100.7.77 IP adresinden 3 taksitle"), firm}) {
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
    }
    // Only the focused receipt.
    QVERIFY(!text.contains(QStringLiteral("700001")));
    QVERIFY(!text.contains(QStringLiteral("AHMET KARA")));
}

void TestPosProcedures::alertOncePerPayment()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // Each successful tick shows one fresh payment, oldest first. tick returns true while one is
    // shown and false once none are left.
    addFreshPayments(store.db());
    QStringList shown;
    int sounds = 0;
    PaymentAlert::Hooks h;
    h.wanted = [] { return true; };
    h.user = [] { return QStringLiteral("D01"); };
    h.playSound = [&sounds] { ++sounds; };
    h.show = [&shown](const QString &text, const QString &title) { shown << text + QStringLiteral(" | ") + title; };
    PaymentAlert alert(store.db(), h);
    QVERIFY(alert.tick());
    QVERIFY(alert.tick());
    QVERIFY(!alert.tick());
    QVERIFY(!alert.tick());
    // The text is the customer code and name, and the title is the amount in Turkish format
    // followed by Ödeme.
    QCOMPARE(shown, (QStringList{QStringLiteral("120.01.002 KADIKÖY YEDEK | 400,00 TL Ödeme"),
                                 QStringLiteral("120.01.003 BORNOVA PARÇA | 1.000,00 TL Ödeme")}));
    // One sound is played for each payment shown.
    QCOMPARE(sounds, 2);

    // A new payment: alerted once, also when a second terminal asks too.
    store.db().exec(QStringLiteral("INSERT INTO TB_SANALPOS_ISLEM (CARI_KOD, KARTNO, TUTAR) VALUES (:c, :k, :t)"),
                    {{QStringLiteral("c"), Customer},
                     {QStringLiteral("k"), QStringLiteral("435508******4421")},
                     {QStringLiteral("t"), QStringLiteral("1234567.891")}});
    // A second connection runs its own alert as the same user. After it shows the payment the
    // first alert stays silent, so what was told is shared through the store.
    auto other = store.connect();
    PaymentAlert second(*other, h);
    QVERIFY(second.tick());
    QVERIFY(!alert.tick());
    // The amount 1234567.891 is shown with two decimals and thousands dots.
    QCOMPARE(shown.last(), QStringLiteral("120.01.001 ŞİŞLİ OTO & PARÇA | 1.234.567,89 TL Ödeme"));
    QCOMPARE(shown.size(), 3);
}

// ap_PosMessage over the payments of March: from 05.03.2026 on, payments 3
// and 4 are new to everyone; the announced payment 2 of that day is told to
// nobody, and nothing to an empty user.
void TestPosProcedures::paymentToldOncePerUser()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const QDateTime since = at("2026-03-05 00:00:00");
    const auto told = [&](const QString &user, const QDateTime &from) {
        // Each call returns the next payment not yet told to that user and records it as told, so
        // repeated calls step through the payments.
        const RowSet r = Procedures::ap_PosMessage(store.db(), user, from);
        // Column 0 is the customer code and column 2 the amount, which reads as text with four
        // decimals.
        return r.isEmpty() ? QString() : r.value(0, 0).toString() + u'/' + r.value(0, 2).toString();
    };
    QCOMPARE(told(QStringLiteral("D01"), since), SecondCustomer + QStringLiteral("/400.0000"));
    // D02 still gets the payment D01 was just told about, because telling is tracked per user.
    QCOMPARE(told(QStringLiteral("D02"), since), SecondCustomer + QStringLiteral("/400.0000"));
    QCOMPARE(told(QStringLiteral("D01"), since), OtherSalesmansCustomer + QStringLiteral("/1000.0000"));
    QCOMPARE(told(QStringLiteral("D01"), since), QString());
    QCOMPARE(told(QStringLiteral("D02"), since), OtherSalesmansCustomer + QStringLiteral("/1000.0000"));
    QCOMPARE(told(QStringLiteral("D02"), since), QString());
    // Payment 4 was made at 11:30: too old for a window starting at noon.
    QCOMPARE(told(QStringLiteral("D03"), at("2026-03-05 12:00:00")), QString());
    QCOMPARE(told(QString(), since), QString());
    // Four records: two payments, each told to both D01 and D02. The calls for D03 and for an
    // empty user add none.
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SANALPOS_BILDIRIM")).toInt(), 4);
}

void TestPosProcedures::alertOnlyForWantedUsers()
{
    DERNOVA_STORE(store);
    fill(store.db());
    int shown = 0;
    PaymentAlert::Hooks h;
    h.wanted = [] { return false; };
    h.user = [] { return QStringLiteral("D01"); };
    h.show = [&shown](const QString &, const QString &) { ++shown; };
    addFreshPayments(store.db());
    PaymentAlert alert(store.db(), h);
    // With wanted returning false, tick shows nothing and returns false even though fresh payments
    // wait.
    QVERIFY(!alert.tick());
    QCOMPARE(shown, 0);
    // Nothing is recorded as told.
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SANALPOS_BILDIRIM")).toInt(), 0);
}

// A store without the table: no alert, no exception, the next tick runs.
void TestPosProcedures::alertSwallowsErrors()
{
    // Built directly, without DERNOVA_STORE and without fill, so no migration creates the tables.
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    int shown = 0;
    PaymentAlert::Hooks h;
    h.wanted = [] { return true; };
    h.user = [] { return QStringLiteral("D01"); };
    h.show = [&shown](const QString &, const QString &) { ++shown; };
    PaymentAlert alert(store.db(), h);
    // The error is logged as a warning matching payment alert, and the test also fails if that
    // warning never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("payment alert")));
    // tick returns false instead of throwing.
    QVERIFY(!alert.tick());
    QCOMPARE(shown, 0);
}

void TestPosProcedures::alertOnTimer()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    fill(store.db());
    addFreshPayments(store.db());
    QStringList titles;
    PaymentAlert::Hooks h;
    h.wanted = [] { return true; };
    h.user = [] { return QStringLiteral("D01"); };
    h.show = [&titles](const QString &, const QString &title) { titles << title; };
    PaymentAlert alert(store.db(), h);
    QTimer timer;
    timer.setInterval(10);
    // After attach, each timeout of the timer drives the alert, as the titles collected while the
    // event loop spins show.
    alert.attach(&timer);
    timer.start();
    // QTRY_COMPARE keeps the event loop running until both fresh payments have been shown.
    QTRY_COMPARE(titles.size(), 2);
    // About ten more 10 ms timeouts add no title, since each payment is shown only once.
    QTest::qWait(100);
    QCOMPARE(titles.size(), 2);
}

QTEST_MAIN(TestPosProcedures)
#include "tst_posprocedures.moc"
