/*
 * Tests WebBrowserOpen without starting a browser. UrlCatcher is registered through
 * QDesktopServices as the handler for http and https, so every URL handed out is recorded instead.
 * The rows show surrounding blanks trimmed, http added when the scheme is missing, https left as
 * it is, and blank input refused with nothing opened.
 */
#include "common/ui/WebBrowserOpen.h"

#include <QDesktopServices>
#include <QtTest>

#include "UrlCatcher.h"

class TestWebBrowserOpen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QDesktopServices calls the slot named "open" on the catcher, passing the URL.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_catcher, "open");
    }
    void opens_data();
    void opens();

private:
    UrlCatcher m_catcher;
};

void TestWebBrowserOpen::opens_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("url");
    QTest::newRow("no scheme") << "www.example.com/katalog" << true << "http://www.example.com/katalog";
    QTest::newRow("https kept") << "https://odeme.example.com/pos?c=120.01.001" << true
                                << "https://odeme.example.com/pos?c=120.01.001";
    QTest::newRow("blanks around") << "  http://example.com  " << true << "http://example.com";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("only blanks") << "   " << false << "";
}

void TestWebBrowserOpen::opens()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QFETCH(QString, url);
    // Cleared for each row, so the checks count only the URLs this call produced.
    m_catcher.urls.clear();
    QCOMPARE(WebBrowserOpen(address), opened);
    if (opened) {
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(m_catcher.urls.first().toString(), url);
    } else {
        QVERIFY(m_catcher.urls.isEmpty());
    }
}

QTEST_MAIN(TestWebBrowserOpen)
#include "tst_webbrowseropen.moc"
