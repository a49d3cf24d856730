/*
 * Tests the error-explanation window and its static HataGoster entry point against a one-row
 * TB_SIPARIS table. The window test builds the form directly and checks its fixed layout. The
 * other tests call HataGoster, which blocks on a modal window, so a whenModal watcher is
 * registered first; it reads the window and presses a button. The result is then read back with
 * stateOf: retry moves the row from X to H, and cancel leaves it as it is. A row whose stored
 * state already differs keeps that state and shows a message, and a passed state other than X
 * opens no window.
 */
#include "../common/ModalDriver.h"
#include "TestStore.h"

#include "errors/ui/TfrmHataAciklama.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Uses a plain CREATE TABLE, so it expects a store without TB_SIPARIS and is called once per
// store. The row always gets the same explanation text that the tests later expect to see in the
// window.
void createOrder(Database &db, const QString &no, const QString &state)
{
    db.executeScript(QStringLiteral(
        "CREATE TABLE TB_SIPARIS (SIPARIS_NO VARCHAR(20) PRIMARY KEY, ONAYLANMIS CHAR(1), HATAACK TEXT)"));
    db.exec(QStringLiteral("INSERT INTO TB_SIPARIS (SIPARIS_NO, ONAYLANMIS, HATAACK) VALUES (:NO, :STATE, :ACK)"),
            {{QStringLiteral("NO"), no}, {QStringLiteral("STATE"), state},
             {QStringLiteral("ACK"), QStringLiteral("Stok kartı kapalı: ÖRN-1")}});
}

// Reads back the ONAYLANMIS value of one order as text, so a test can see what the window wrote.
QString stateOf(Database &db, const QString &no)
{
    return db.scalar(QStringLiteral("SELECT ONAYLANMIS FROM TB_SIPARIS WHERE SIPARIS_NO = :NO"),
                     {{QStringLiteral("NO"), no}})
        .toString();
}

} // namespace

class tst_TfrmHataAciklama : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void buttons_data();
    void buttons();
    void noWindowUnlessFailed_data();
    void noWindowUnlessFailed();
};

void tst_TfrmHataAciklama::window()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY2(store.available(), qPrintable(store.error()));
    TfrmHataAciklama form(store.db(), QStringLiteral("S-1"), QStringLiteral("Stok kartı kapalı: ÖRN-1"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Hata Açıklama Ekranı"));
    QCOMPARE(form.size(), QSize(377, 340));
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("explanation"));
    QVERIFY(memo);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->toPlainText(), QStringLiteral("Stok kartı kapalı: ÖRN-1"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("retryButton"))->text(), QStringLiteral("Tekrar Dene"));
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("cancelButton"))->text(), QStringLiteral("İptal"));
}

void tst_TfrmHataAciklama::buttons_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("storedState"); // state when the user presses the button
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("retried");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stateAfter");

    // Each backend gets the same three rows, six cases in all. The tests always pass X as the grid
    // state, so only storedState and the button vary.
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s: retry", backend) << b << QStringLiteral("X") << QStringLiteral("retryButton") << true
                                            << QString() << QStringLiteral("H");
        QTest::addRow("%s: cancel", backend) << b << QStringLiteral("X") << QStringLiteral("cancelButton") << false
                                             << QString() << QStringLiteral("X");
        // Here the database already holds E when the button is pressed, so retry must not
        // overwrite it. The call returns false, the message dialog shows StateChangedMessage and
        // the row keeps E.
        QTest::addRow("%s: moved on meanwhile", backend)
            << b << QStringLiteral("E") << QStringLiteral("retryButton") << false
            << TfrmHataAciklama::StateChangedMessage << QStringLiteral("E");
    }
}

void tst_TfrmHataAciklama::buttons()
{
    QFETCH(QString, storedState);
    QFETCH(QString, button);
    QFETCH(bool, retried);
    QFETCH(QString, message);
    QFETCH(QString, stateAfter);
    DERNOVA_STORE(store);
    createOrder(store.db(), QStringLiteral("S-0007"), storedState);

    QString shownAck;
    QString seenMessage;
    // The watcher fires once HataGoster has opened its window. The explanation is copied out
    // before any button closes the window.
    whenModal([&](QWidget *modal) {
        shownAck = modal->findChild<QPlainTextEdit *>(QStringLiteral("explanation"))->toPlainText();
        if (!message.isEmpty()) {
            // The message dialog follows the button.
            whenModal([&seenMessage](QWidget *next) {
                if (auto *label = next->findChild<QLabel *>(QStringLiteral("lblMesaj")))
                    seenMessage = label->text();
                next->close();
            });
        }
        // The click comes last so that, when a message is expected, the second watcher is already
        // registered before the dialog it watches can open.
        modal->findChild<QPushButton *>(button)->click();
    });
    // The grid still showed "X" when the window was opened.
    const bool result = TfrmHataAciklama::HataGoster(store.db(), QStringLiteral("S-0007"), QStringLiteral("X"),
                                                     QStringLiteral("Stok kartı kapalı: ÖRN-1"));

    QCOMPARE(shownAck, QStringLiteral("Stok kartı kapalı: ÖRN-1"));
    QCOMPARE(result, retried);
    QCOMPARE(seenMessage, message);
    QCOMPARE(stateOf(store.db(), QStringLiteral("S-0007")), stateAfter);
    // Once HataGoster returns, no modal window may be left open, the message dialog included.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_TfrmHataAciklama::noWindowUnlessFailed_data()
{
    QTest::addColumn<QString>("onaylanmis");
    QTest::newRow("waiting") << QStringLiteral("H");
    QTest::newRow("transferred") << QStringLiteral("E");
    QTest::newRow("empty") << QString();
}

void tst_TfrmHataAciklama::noWindowUnlessFailed()
{
    QFETCH(QString, onaylanmis);
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY2(store.available(), qPrintable(store.error()));
    // The stored row is X, a failed order, so only the state passed in decides whether a window
    // opens.
    createOrder(store.db(), QStringLiteral("S-0008"), QStringLiteral("X"));

    bool windowSeen = false;
    // If a window did open, closing it lets HataGoster return, so the test fails on windowSeen
    // instead of blocking.
    whenModal([&windowSeen](QWidget *modal) {
        windowSeen = true;
        modal->close();
    }, 5);
    QVERIFY(!TfrmHataAciklama::HataGoster(store.db(), QStringLiteral("S-0008"), onaylanmis, QStringLiteral("x")));
    // Let the watcher look for a window a few turns.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QVERIFY(!windowSeen);
    // The stored X must survive: a call that opens no window also writes nothing.
    QCOMPARE(stateOf(store.db(), QStringLiteral("S-0008")), QStringLiteral("X"));
}

QTEST_MAIN(tst_TfrmHataAciklama)
#include "tst_tfrmhataaciklama.moc"
