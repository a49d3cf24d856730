/*
 * Tests WebPage, which shows an address inside the window with a page engine or hands it to the
 * system browser. Every case watches the finished signal, whose first argument reports success.
 * Successful loads must set the title, and failures must set a message plus a retry button.
 * WebPage::prepareProcess runs in initMain, which QTEST_MAIN calls before it creates the
 * application object.
 */
#include "common/web/WebPage.h"

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include "UrlCatcher.h"

// The page engine starts once per process and takes a few seconds on a busy
// machine; the cases wait for the outcome, not for a fixed time.
constexpr int EngineWaitMs = 90000;

class TestWebPage : public QObject
{
    Q_OBJECT

public:
    static void initMain() { WebPage::prepareProcess(); }

private slots:
    void opensInside_data();
    void opensInside();
    void addressThatDoesNotAnswer_data();
    void addressThatDoesNotAnswer();
    void noAddress_data();
    void noAddress();
    void systemBrowser();
};

void TestWebPage::opensInside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("file") << "file" << QStringLiteral("Yerel Katalog Şubat");
    QTest::newRow("data") << "data" << QStringLiteral("Veri Sayfası");
}

void TestWebPage::opensInside()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    // The meta charset makes the engine read the Turkish characters in the title as UTF-8.
    const QByteArray html = "<html><head><meta charset=\"utf-8\"><title>" + title.toUtf8()
                            + "</title></head><body><h1>Katalog</h1></body></html>";
    QTemporaryDir dir;
    QString address;
    if (kind == QLatin1String("file")) {
        QFile file(dir.filePath(QStringLiteral("katalog.html")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(html);
        file.close();
        address = QUrl::fromLocalFile(file.fileName()).toString();
    } else {
        // Base64 keeps the non-ASCII title intact inside the data URL.
        address = QStringLiteral("data:text/html;charset=utf-8;base64,") + QString::fromLatin1(html.toBase64());
    }

    WebPage page;
    page.resize(400, 300);
    page.show();
    QSignalSpy finished(&page, &WebPage::finished);
    QVERIFY(page.open(address));
    // open returns at once while loading continues, so isLoading is still true right after the
    // call.
    QVERIFY(page.isLoading());
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, EngineWaitMs);
    QCOMPARE(finished.first().first().toBool(), true);
    QTRY_COMPARE_WITH_TIMEOUT(page.title(), title, EngineWaitMs);
    QVERIFY(page.message().isEmpty());
    QVERIFY(!page.isLoading());
}

void TestWebPage::addressThatDoesNotAnswer_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("timeout");
    // Nobody listens on the port: the engine reports the refusal.
    QTest::newRow("refused") << false << QStringLiteral("Adres yanıt vermiyor ya da ağ bağlantısı yok.") << 30000;
    // A server takes the connection and never answers: the page gives up.
    QTest::newRow("silent") << true << QStringLiteral("Adres 2 saniye içinde yanıt vermedi.") << 1500;
}

void TestWebPage::addressThatDoesNotAnswer()
{
    QFETCH(bool, silent);
    QFETCH(QString, reason);
    QFETCH(int, timeout);
    QTcpServer server;
    // The accepted sockets are kept without ever being read, so the connection stays open with no
    // answer. They are deleted at the end of the case.
    QList<QTcpSocket *> held;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    if (silent)
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket *s = server.nextPendingConnection())
                held << s;
        });
    else
        server.close();
    const QString address = QStringLiteral("http://127.0.0.1:%1/katalog").arg(port);

    WebPage page;
    page.setLoadTimeout(timeout);
    page.resize(400, 300);
    page.show();
    QSignalSpy finished(&page, &WebPage::finished);
    QVERIFY(page.open(address));
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, EngineWaitMs);
    QCOMPARE(finished.first().first().toBool(), false);
    // The message starts with a fixed line followed by the address, and the reason comes after
    // that.
    QVERIFY2(page.message().startsWith(QStringLiteral("Sayfa açılamadı:\n") + address), qPrintable(page.message()));
    QVERIFY2(page.message().contains(reason), qPrintable(page.message()));
    QVERIFY(page.title().isEmpty());
    QVERIFY(!page.isLoading());
    QVERIFY(page.findChild<QPushButton *>(QStringLiteral("btnWebYenidenDene"))->isVisible());
    // A late word from the engine changes nothing.
    QTest::qWait(300);
    // After the page has given up, a second finished signal must not arrive.
    QCOMPARE(finished.size(), 1);
    qDeleteAll(held);
}

void TestWebPage::noAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << QStringLiteral("Gösterilecek sayfa adresi tanımlı değil.");
    QTest::newRow("blanks") << "   " << QStringLiteral("Gösterilecek sayfa adresi tanımlı değil.");
}

void TestWebPage::noAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    WebPage page;
    QSignalSpy finished(&page, &WebPage::finished);
    // A blank address fails at once. finished has already been emitted once by the time open
    // returns, with no waiting involved.
    QVERIFY(!page.open(address));
    QCOMPARE(page.message(), message);
    QCOMPARE(finished.size(), 1);
    // Nothing was started for it.
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("webView")));
}

void TestWebPage::systemBrowser()
{
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    WebPage page;
    page.setMode(WebPage::Mode::SystemBrowser);
    // The surrounding blanks are trimmed and http is added before the address reaches the handler.
    QVERIFY(page.open(QStringLiteral(" www.example.com/katalog ")));
    QCOMPARE(browser.urls, QList<QUrl>{QUrl(QStringLiteral("http://www.example.com/katalog"))});
    QCOMPARE(page.message(), QStringLiteral("Sayfa tarayıcıda açıldı:\nhttp://www.example.com/katalog"));
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("webView")));
    // The http handler is removed so that later URLs go back to the normal desktop handling.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

QTEST_MAIN(TestWebPage)
#include "tst_webpage.moc"
