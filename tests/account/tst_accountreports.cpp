/*
 * Builds the e-document address and the printed account reports outside any window and checks
 * their text. eBelgeUrl is checked both for encoding the query values and for turning away
 * unusable bases. The statement and invoice tests fill the fixture store, turn query results into
 * a Report with AccountReports and check its header, columns, totals and notes. Several tests also
 * render the report with ReportRenderer::toPdf into a temporary directory and read the text back
 * with pdfPages, so formatting is checked on the printed page as well.
 */
#include "AccountFixture.h"

#include "../reports/PdfText.h"

#include "account/AccountReports.h"
#include "account/EBelgeLink.h"
#include "account/InvoiceDetail.h"
#include "reports/ReportRenderer.h"

#include <QTemporaryDir>

#include <QUrlQuery>
#include <QtTest>

using namespace AccountFixture;

// The e-document address and the printed reports, built without a window.
class TestAccountReports : public QObject
{
    Q_OBJECT

private slots:
    void eDocumentAddressEncodesValues_data();
    void eDocumentAddressEncodesValues();
    void eDocumentAddressNeedsAWebBase_data();
    void eDocumentAddressNeedsAWebBase();
    void statementReport_data() { TestStore::addBackends(); }
    void statementReport();
    void statementTotalsInOneFormat_data();
    void statementTotalsInOneFormat();
    void invoiceReportSpellsTheTotal_data() { TestStore::addBackends(); }
    void invoiceReportSpellsTheTotal();
    void amountInWords_data();
    void amountInWords();
    void reportsPrintAsWritten_data() { TestStore::addBackends(); }
    void reportsPrintAsWritten();
};

void TestAccountReports::eDocumentAddressEncodesValues_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("musteriId");
    QTest::addColumn<QString>("uuid");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("expected");
    // The address is the base, then home/index, then MusteriId, uuid and Tip in that order. A base
    // that already ends with '/' gets no second slash.
    QTest::newRow("plain") << "https://portal.example.com" << "9" << "6f1c-10" << "EFATURA"
                           << "https://portal.example.com/home/index?MusteriId=9&uuid=6f1c-10&Tip=EFATURA";
    QTest::newRow("base with path and slash") << "https://portal.example.com/ebelge/" << "9" << "u" << "t"
                                              << "https://portal.example.com/ebelge/home/index?MusteriId=9&uuid=u&Tip=t";
    // Delimiters inside values are percent-encoded, so "9&x=1" stays one value instead of adding a
    // parameter. A literal '%' becomes %25, Turkish letters go as UTF-8 bytes, and a query or
    // fragment on the base is dropped.
    QTest::newRow("delimiters") << "http://p.example" << "9&x=1" << "a+b c" << "E#F?G/H"
                                << "http://p.example/home/index?MusteriId=9%26x%3D1&uuid=a%2Bb%20c&Tip=E%23F%3FG%2FH";
    QTest::newRow("turkish and percent") << "https://p.example" << "%41" << "ŞİĞ" << "e-Arşiv"
                                         << "https://p.example/home/index?MusteriId=%2541&uuid=%C5%9E%C4%B0%C4%9E"
                                            "&Tip=e-Ar%C5%9Fiv";
    QTest::newRow("base query dropped") << "https://p.example/?a=1#top" << "9" << "u" << "t"
                                        << "https://p.example/home/index?MusteriId=9&uuid=u&Tip=t";
}

void TestAccountReports::eDocumentAddressEncodesValues()
{
    QFETCH(QString, base);
    QFETCH(QString, musteriId);
    QFETCH(QString, uuid);
    QFETCH(QString, tip);
    QFETCH(QString, expected);
    const QUrl url = eBelgeUrl(base, musteriId, uuid, tip);
    QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    // Read back, every value is what went in.
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("MusteriId"), QUrl::FullyDecoded), musteriId);
    QCOMPARE(query.queryItemValue(QStringLiteral("uuid"), QUrl::FullyDecoded), uuid);
    QCOMPARE(query.queryItemValue(QStringLiteral("Tip"), QUrl::FullyDecoded), tip);
    // Exactly three items come back, so no value has split into extra parameters.
    QCOMPARE(query.queryItems().size(), 3);
}

void TestAccountReports::eDocumentAddressNeedsAWebBase_data()
{
    QTest::addColumn<QString>("base");
    // Each of these bases yields an empty QUrl rather than an address.
    QTest::newRow("empty") << "";
    QTest::newRow("no scheme") << "portal.example.com";
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("no host") << "https://";
}

void TestAccountReports::eDocumentAddressNeedsAWebBase()
{
    QFETCH(QString, base);
    QVERIFY(eBelgeUrl(base, QStringLiteral("9"), QStringLiteral("u"), QStringLiteral("t")).isEmpty());
}

void TestAccountReports::statementReport()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const CariHareketDokumu s = Procedures::ap_CariHareketDokumu(store.db(), Customer);
    const Report r = AccountReports::cariHareketReport(s, Customer, QStringLiteral("Mirel & Ortakları"));
    QCOMPARE(r.name, QStringLiteral("CariHareketReport"));
    QCOMPARE(r.firmaUnvan, QStringLiteral("Mirel & Ortakları"));
    QStringList labels, values;
    for (const ReportField &f : r.header) {
        labels << f.label;
        values << f.value;
    }
    // Labels carry their own padding. The fourth field has no label and holds "district/province",
    // ŞİŞLİ/İSTANBUL.
    QCOMPARE(labels, QStringList({"Kod        :", "Sayın     :", "Adres    :", "", "Tel  :"}));
    QCOMPARE(values, QStringList({Customer, CustomerName, "Halaskargazi Cad. 1", "ŞİŞLİ/İSTANBUL", "0212 000 00 00"}));
    QStringList heads;
    for (const ReportColumn &c : r.columns) {
        heads << c.caption;
        QVERIFY2(r.rows.hasColumn(c.field), qPrintable(c.field));
    }
    QCOMPARE(heads, QStringList({"Tarih", "Fiş No", "Açıklama", "Vade Tarihi", "Borç", "Alacak", "Bakiye"}));
    QCOMPARE(r.rows.rowCount(), 5);
    QCOMPARE(r.totals.size(), 3);
    // The totals sit under indexes 4, 5 and 6 of the column list, which are Borç, Alacak and
    // Bakiye.
    QCOMPARE(r.totals.at(0).underColumn, 4);
    QCOMPARE(r.totals.at(1).underColumn, 5);
    QCOMPARE(r.totals.at(2).underColumn, 6);
}

void TestAccountReports::statementTotalsInOneFormat_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("totals");
    // The two backends are listed by name here instead of through TestStore::addBackends, so that
    // each backend gets its own expected rows.
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        // Totals use '.' for thousands and ',' with two decimals: 1480.75 is "1.480,75" and zero
        // is "0,00".
        QTest::addRow("debit balance, %s", b) << backend << Customer << QStringList{"1.480,75", "580,75", "900,00"};
        QTest::addRow("even, %s", b) << backend << EvenCustomer << QStringList{"250,00", "250,00", "0,00"};
    }
}

// The debit, credit and balance totals under the statement's amount columns
// are written alike, as the amounts above them, on the printed page too.
void TestAccountReports::statementTotalsInOneFormat()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QFETCH(QString, code);
    QFETCH(QStringList, totals);
    const CariHareketDokumu s = Procedures::ap_CariHareketDokumu(store.db(), code);
    const Report r = AccountReports::cariHareketReport(s, code, QStringLiteral("Mirel"));
    QStringList values;
    for (const ReportField &f : r.totals)
        values << f.value;
    QCOMPARE(values, totals);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ekstre.pdf"));
    QString error;
    QVERIFY2(ReportRenderer::toPdf(r, path, &error), qPrintable(error));
    const QStringList pages = pdfPages(path);
    QVERIFY(!pages.isEmpty());
    // The footer line: "Toplam" and the three totals, in this order.
    const QRegularExpression footer(QStringLiteral("Toplam\\s+%1\\s+%2\\s+%3\\s*$")
                                        .arg(QRegularExpression::escape(totals.at(0)),
                                             QRegularExpression::escape(totals.at(1)),
                                             QRegularExpression::escape(totals.at(2))),
                                    QRegularExpression::MultilineOption);
    QVERIFY2(footer.match(pages.last()).hasMatch(), qPrintable(pages.last()));
}

void TestAccountReports::invoiceReportSpellsTheTotal()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet h = InvoiceDetail::header(store.db(), QStringLiteral("F-10"), Customer, QDate(2026, 1, 10));
    const RowSet l = InvoiceDetail::lines(store.db(), {QStringLiteral("F-10"), QStringLiteral("1"), Customer, 0});
    const Report r = AccountReports::faturaReport(h, l, CustomerName, QStringLiteral("Mirel"));
    QCOMPARE(r.name, QStringLiteral("FaturaReport"));
    QCOMPARE(r.landscape, false);
    QCOMPARE(r.marginMm, 10);
    // 1180.50 in words; the trailing blank belongs to the expected text.
    QCOMPARE(r.notes, QStringList({QStringLiteral("YALNIZ : BİNYÜZSEKSEN.TL / ELLİ.KR ")}));
    QCOMPARE(r.rows.rowCount(), 2);
    for (const ReportColumn &c : r.columns)
        QVERIFY2(r.rows.hasColumn(c.field), qPrintable(c.field));
    QStringList labels;
    for (const ReportField &f : r.totals)
        labels << f.label.left(f.label.indexOf(QLatin1Char('%')) < 0 ? f.label.size() : f.label.indexOf(QLatin1Char('%')));
    QCOMPARE(labels, QStringList({"BRÜT TOPLAM", "SATIR İSKONTO", "İSKONTO ", "İSKONTO ", "İSKONTO ", "ARA TOPLAM",
                                  "K.D.V.   ", "GENEL TOPLAM"}));
    QCOMPARE(r.totals.last().value, QStringLiteral("1.180,50"));
    QCOMPARE(r.header.at(3).value, CustomerName);
}

void TestAccountReports::amountInWords_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    QTest::newRow("lira and kurus") << "1001.10" << "YALNIZ : BİNBİR.TL / ON.KR ";
    // With no kuruş the kuruş word is empty and the text reads "/ .KR ".
    QTest::newRow("zero kurus") << "250" << "YALNIZ : İKİYÜZELLİ.TL / .KR ";
}

void TestAccountReports::amountInWords()
{
    QFETCH(QString, amount);
    QFETCH(QString, words);
    QCOMPARE(AccountReports::amountInWords(*Money::parse(amount)), words);
}

// Both reports through the program's renderer, read back from the PDF: the
// name with <&" prints as written, the invoice ends with its amount in words.
void TestAccountReports::reportsPrintAsWritten()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both reports go to PDF in the same temporary directory, each file named after its report.
    const Report statement = AccountReports::cariHareketReport(Procedures::ap_CariHareketDokumu(store.db(), Customer),
                                                               Customer, QStringLiteral("Mirel"));
    const RowSet h = InvoiceDetail::header(store.db(), QStringLiteral("F-10"), Customer, QDate(2026, 1, 10));
    const RowSet l = InvoiceDetail::lines(store.db(), {QStringLiteral("F-10"), QStringLiteral("1"), Customer, 0});
    const Report invoice = AccountReports::faturaReport(h, l, CustomerName, QStringLiteral("Mirel"));

    for (const Report &report : {statement, invoice}) {
        const QString path = dir.filePath(report.name + QStringLiteral(".pdf"));
        QString error;
        QVERIFY2(ReportRenderer::toPdf(report, path, &error), qPrintable(error));
        const QString text = pdfPages(path).join(u'\n');
        // The customer name with <, &, " and Turkish letters must come back from the PDF
        // unchanged.
        QVERIFY2(text.contains(CustomerName), qPrintable(text));
        if (report.name == QLatin1String("FaturaReport"))
            QVERIFY2(text.contains(QStringLiteral("YALNIZ : BİNYÜZSEKSEN.TL / ELLİ.KR")), qPrintable(text));
        else
            QVERIFY2(text.contains(QStringLiteral("1.280,50")), qPrintable(text));
    }
}

QTEST_MAIN(TestAccountReports)
#include "tst_accountreports.moc"
