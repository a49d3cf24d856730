/*
 * Exercises UrlVarMi, getAndWait and PortAcikMi against servers on the loopback address, so the
 * tests never leave the machine. FixedHttpServer listens for the whole run. It answers each path
 * with a fixed status and keeps the last request head so that requestHeaders can inspect it. Each
 * stalledAnswerTimesOut case starts its own StalledHttpServer, which never completes a reply, and
 * closedPort supplies a port that was just released. initTestCase must run before any data
 * function, because the data functions build addresses from m_server.serverPort().
 */
#include "common/NetworkCheck.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// A small HTTP server answering each path with a fixed status; it remembers the
// request head it got last.
class FixedHttpServer : public QTcpServer
{
public:
    FixedHttpServer()
    {
        // One newConnection signal can stand for several queued connections, so the loop drains
        // nextPendingConnection until it returns null.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                serve(socket);
        });
    }

    QByteArray lastRequest;

private:
    // A request head can arrive in several reads. The bytes pile up per socket in m_heads until
    // the blank line that ends the head shows up. Then exactly one answer is written and the
    // connection is closed, and the disconnected signal hands the socket to deleteLater.
    void serve(QTcpSocket *socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // operator[] inserts an empty entry on the first read from a socket, so no separate
            // setup is needed.
            QByteArray &head = m_heads[socket];
            head += socket->readAll();
            if (!head.contains("\r\n\r\n"))
                return;
            lastRequest = head;
            // For "GET /ok HTTP/1.1" the space split gives "/ok" at index 1. With no space,
            // value(1) is an empty array, which response turns into a 404.
            const QByteArray path = head.split(' ').value(1);
            socket->write(response(path));
            socket->disconnectFromHost();
            // The socket is on its way to deletion, so its entry is dropped now rather than
            // leaving a key that points at a freed object.
            m_heads.remove(socket);
        });
    }

    // Both "/" and "/ok" answer 200, and the two redirects point at /ok. Any other path, including
    // an empty one, gets 404. Every answer carries the two-byte body "ok" with a matching
    // Content-Length and Connection: close, so the client sees a complete reply.
    static QByteArray response(const QByteArray &path)
    {
        QByteArray status = "404 Not Found";
        QByteArray extra;
        if (path == "/ok" || path == "/") {
            status = "200 OK";
        } else if (path == "/moved") {
            status = "302 Found";
            extra = "Location: /ok\r\n";
        } else if (path == "/permanent") {
            status = "301 Moved Permanently";
            extra = "Location: /ok\r\n";
        } else if (path == "/error") {
            status = "500 Internal Server Error";
        }
        return "HTTP/1.1 " + status + "\r\n" + extra
            + "Content-Length: 2\r\nConnection: close\r\n\r\nok";
    }

    QHash<QTcpSocket *, QByteArray> m_heads;
};

// A server that accepts, writes `head` and then never finishes the answer.
class StalledHttpServer : public QTcpServer
{
public:
    // On every read the request is thrown away and m_head is written, but the socket is never
    // closed. With an empty head the client gets no bytes at all. With a head declaring
    // Content-Length 100 followed by only two body bytes, the reply never completes.
    explicit StalledHttpServer(QByteArray head)
        : m_head(std::move(head))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    socket->readAll();
                    socket->write(m_head);
                });
            }
        });
    }

private:
    QByteArray m_head;
};

// A local port on which nothing listens.
quint16 closedPort()
{
    // Listening on port 0 lets the system pick a free port. Closing the server releases it, so an
    // immediate connect is refused unless something else grabs the port in between. A failed
    // listen returns 0, which callers check.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace

class tst_NetworkCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void urlVarMi_data();
    void urlVarMi();
    void requestHeaders();
    void urlOfClosedPort();
    void stalledAnswerTimesOut_data();
    void stalledAnswerTimesOut();
    void portAcikMi_data();
    void portAcikMi();

private:
    FixedHttpServer m_server;
};

void tst_NetworkCheck::initTestCase()
{
    QVERIFY(m_server.listen(QHostAddress::LocalHost));
}

void tst_NetworkCheck::urlVarMi_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("exists");

    // The base has no scheme, so the "no scheme" row can reuse it as it stands.
    const QString base = QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
    QTest::newRow("200") << "http://" + base + "/ok" << true;
    // The 302 itself counts as existing, while a 301 to the same /ok target counts as not
    // existing.
    QTest::newRow("302 not followed") << "http://" + base + "/moved" << true;
    QTest::newRow("301") << "http://" + base + "/permanent" << false;
    QTest::newRow("404") << "http://" + base + "/missing" << false;
    QTest::newRow("500") << "http://" + base + "/error" << false;
    QTest::newRow("no scheme: http:// put in front") << base + "/ok" << true;
    QTest::newRow("upper-case scheme") << "HTTP://" + base + "/ok" << true;
    QTest::newRow("empty") << QString() << false;
}

void tst_NetworkCheck::urlVarMi()
{
    QFETCH(QString, address);
    QFETCH(bool, exists);
    QCOMPARE(UrlVarMi(address), exists);
}

void tst_NetworkCheck::requestHeaders()
{
    // Cleared first so that a head left over from an earlier case cannot satisfy the checks below.
    m_server.lastRequest.clear();
    QVERIFY(UrlVarMi(QStringLiteral("http://127.0.0.1:%1/ok").arg(m_server.serverPort())));
    // Lowercased so header-name case does not matter. The leading and trailing CRLF make each
    // check match a whole header line rather than a substring.
    const QByteArray head = m_server.lastRequest.toLower();
    QVERIFY2(head.contains("\r\nuser-agent: ineturl:/1.0\r\n"), head.constData());
    QVERIFY2(head.contains("\r\ncache-control: no-cache\r\n"), head.constData());
}

void tst_NetworkCheck::stalledAnswerTimesOut_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("no answer") << QByteArray();
    QTest::newRow("status 200, body never comes") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nok");
}

void tst_NetworkCheck::stalledAnswerTimesOut()
{
    QFETCH(QByteArray, head);
    StalledHttpServer server(head);
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString url = QStringLiteral("http://127.0.0.1:%1/ok").arg(server.serverPort());
    QElapsedTimer timer;
    timer.start();
    // With a 300 ms limit, both the silent server and the never-finished body must come back
    // false. The 5000 ms bound only proves that the call did not hang.
    QVERIFY(!UrlVarMi(url, 300)); // an unfinished answer does not count
    QVERIFY(timer.elapsed() < 5000);

    QNetworkAccessManager manager;
    // getAndWait with the same limit hands back a reply that is finished but carries
    // OperationCanceledError, so the request was aborted at the deadline. The unique_ptr owns the
    // reply.
    const std::unique_ptr<QNetworkReply> reply = getAndWait(manager, QNetworkRequest(QUrl(url)), 300);
    QVERIFY(reply->isFinished());
    QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
}

void tst_NetworkCheck::urlOfClosedPort()
{
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    QVERIFY(!UrlVarMi(QStringLiteral("http://127.0.0.1:%1/ok").arg(port)));
}

void tst_NetworkCheck::portAcikMi_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("open");

    // The same port is reached once by address and once by name, so name lookup is covered as
    // well.
    QTest::newRow("listening") << "127.0.0.1" << int(m_server.serverPort()) << true;
    QTest::newRow("listening, by name") << "localhost" << int(m_server.serverPort()) << true;
    QTest::newRow("closed") << "127.0.0.1" << int(closedPort()) << false;
    QTest::newRow("empty host") << QString() << int(m_server.serverPort()) << false;
    QTest::newRow("port 0") << "127.0.0.1" << 0 << false;
    // 70000 is above 65535, the largest port number, so the call must refuse it rather than wrap
    // it around.
    QTest::newRow("port out of range") << "127.0.0.1" << 70000 << false;
}

void tst_NetworkCheck::portAcikMi()
{
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(bool, open);
    QCOMPARE(PortAcikMi(host, port), open);
}

QTEST_GUILESS_MAIN(tst_NetworkCheck)
#include "tst_networkcheck.moc"
