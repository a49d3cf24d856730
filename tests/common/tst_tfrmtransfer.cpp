/*
 * Tests TfrmTransfer, a "Port Kontrol" dialog that takes a host and an SQL port. It shows an ON or
 * OFF picture for that port and for the fixed TfrmTransfer::orvPort. Each case sets up its
 * listeners before constructing and showing the form, then reads which pictures are visible.
 */
#include "common/ui/TfrmTransfer.h"

#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QtTest>

namespace {

// A local port on which nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Returns false when the picture is missing or hidden. isVisible is only true when the form itself
// is shown.
bool pictureShown(const QWidget &window, const char *name)
{
    const auto *picture = window.findChild<QLabel *>(QString::fromLatin1(name));
    return picture && picture->isVisible();
}

} // namespace

class tst_TfrmTransfer : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void ports_data();
    void ports();
};

void tst_TfrmTransfer::window()
{
    // A closed port keeps this layout check from depending on any real server.
    TfrmTransfer form(QStringLiteral("127.0.0.1"), closedPort());
    QCOMPARE(form.windowTitle(), QStringLiteral("Port Kontrol"));
    QCOMPARE(form.size(), QSize(244, 168));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblSqlPort"))->text(),
             QStringLiteral("SQL Port"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lblOrvPort"))->text(),
             QStringLiteral("ORV Port"));
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("btnOk"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("Tamam"));
    form.show();
    QVERIFY(form.isVisible());
    // Clicking Tamam has to hide the dialog and leave it with the Accepted result.
    ok->click();
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

void tst_TfrmTransfer::ports_data()
{
    QTest::addColumn<bool>("sqlOpen");
    QTest::addColumn<bool>("orvOpen");

    QTest::newRow("SQL open, ORV closed") << true << false;
    QTest::newRow("SQL closed, ORV open") << false << true;
    QTest::newRow("both open") << true << true;
    QTest::newRow("both closed") << false << false;
}

void tst_TfrmTransfer::ports()
{
    QFETCH(bool, sqlOpen);
    QFETCH(bool, orvOpen);

    QTcpServer sqlServer;
    quint16 sqlPort = 0;
    if (sqlOpen) {
        QVERIFY(sqlServer.listen(QHostAddress::LocalHost));
        sqlPort = sqlServer.serverPort();
    } else {
        sqlPort = closedPort();
        QVERIFY(sqlPort != 0);
    }

    // The ORV port is fixed; this test can only vouch for it when it holds it.
    QTcpServer orvServer;
    // If this listen fails, some other process holds the port, which therefore already counts as
    // open. Only the closed expectation is then impossible to arrange, and that case is skipped.
    const bool orvHeld = orvServer.listen(QHostAddress::LocalHost, TfrmTransfer::orvPort);
    if (!orvHeld && !orvOpen)
        QSKIP("another program listens on port 10255");
    // The port was taken only to be sure it is free. Closing it again leaves nothing listening for
    // the closed case.
    if (orvHeld && !orvOpen)
        orvServer.close();

    TfrmTransfer form(QStringLiteral("127.0.0.1"), sqlPort);
    form.show();
    // Each pair must show exactly one picture, the ON or the OFF one, matching the state that was
    // arranged.
    QCOMPARE(pictureShown(form, "imgSQLON"), sqlOpen);
    QCOMPARE(pictureShown(form, "imgSQLOFF"), !sqlOpen);
    QCOMPARE(pictureShown(form, "imgORVON"), orvOpen);
    QCOMPARE(pictureShown(form, "imgORVOFF"), !orvOpen);
}

QTEST_MAIN(tst_TfrmTransfer)
#include "tst_tfrmtransfer.moc"
