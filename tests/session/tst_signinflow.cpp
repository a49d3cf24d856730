/*
 * Tests SignInFlow, the close-request logic of the sign-in dialog, with the check and the other
 * outside steps supplied as hooks that record every call in a Recorder. decisions checks
 * SignInDecision::forResult for each result code, then runs the same code through closeRequested.
 * It compares whether the dialog closes, the messages, the appState flags, the customer load and
 * the values written under [Giris]. The other tests cover a cancel, a request before markReady, a
 * thrown DbError, an available update, and what closing stores for the local and remember choices.
 * init replaces BusyIndicator's handlers with a static flag, so a test can tell whether the
 * indicator was shown during the check and hidden after it.
 */
#include "SessionTestEnv.h"

#include "common/AppState.h"
#include "common/BusyIndicator.h"
#include "config/RememberedSignIn.h"
#include "config/SettingsKeys.h"
#include "data/DbError.h"
#include "session/SignInFlow.h"

#include <QtTest>
#include <memory>

namespace K = SettingsKeys;

// The close-request logic of the sign-in dialog with a stand-in for the check.
class TstSignInFlow : public QObject
{
    Q_OBJECT

    struct Recorder
    {
        // One entry per call of the message hook, kept in step with kinds.
        QStringList messages;
        QList<int> kinds;
        int checks = 0;
        QStringList customersLoaded;
        // Each value passed to setLocalConnection, in call order.
        QList<bool> localConnection;
        // Copy of m_busyShown taken inside the check.
        bool busyDuringCheck = false;
        int updates = 0;
    };

    // The hooks capture r by reference, so r must outlive the flow. result decides what the check
    // returns, and terminal is what sessionTerminal reports and what is later stored as Terminal.
    SignInFlow::Hooks hooks(Recorder &r, std::function<int()> result, int terminal = 3)
    {
        SignInFlow::Hooks h;
        h.check = [&r, result](const QString &, const QString &) {
            ++r.checks;
            // Read inside the check, so true shows the busy indicator was up while the check ran.
            r.busyDuringCheck = m_busyShown;
            return result();
        };
        h.setLocalConnection = [&r](bool local) { r.localConnection << local; };
        h.sessionTerminal = [terminal] { return terminal; };
        h.loadCustomer = [&r](const QString &code) { r.customersLoaded << code; };
        h.message = [&r](const QString &text, int kind) {
            r.messages << text;
            r.kinds << kind;
        };
        return h;
    }

    // Static, so the capture-less handler lambdas set in init can reach it.
    static inline bool m_busyShown = false;
    std::unique_ptr<SessionTestEnv> m_env;
    std::unique_ptr<TProperties> m_properties;

private slots:
    void init()
    {
        m_env = std::make_unique<SessionTestEnv>();
        QVERIFY(m_env->valid());
        m_properties = std::make_unique<TProperties>();
        appState() = AppState();
        m_busyShown = false;
        // The three handlers set, clear and report m_busyShown.
        BusyIndicator::setHandlers({[] { m_busyShown = true; }, [] { m_busyShown = false; }, [] { return m_busyShown; }});
    }
    void cleanup()
    {
        // Empty handlers are restored so no later test reaches this flag.
        BusyIndicator::setHandlers({});
        m_properties.reset();
        m_env.reset();
        appState() = AppState();
    }

    void decisions_data();
    void decisions();
    void cancelClosesWithoutCheck();
    void requestWhileNotReadyCloses();
    void errorStaysAndShowsIt();
    void updateClosesWithoutCheck();
    void closingRemembers_data();
    void closingRemembers();
    void uncheckedRememberEmptiesPasswordAfterFailure();
};

void TstSignInFlow::decisions_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("mustChange");

    // An empty message means no message is expected.
    const QString none;
    // Columns: result, kind, password, closes, message, signedIn, mustChange. Only result 0 signs
    // in, and "qjz" then requires a password change while "QJZ" does not, so that match is
    // case-sensitive. Results 1 and 7 keep the dialog open; every other code closes it. Codes 4, 5
    // and -1 close with no message and no sign-in.
    QTest::newRow("0 customer") << 0 << 1 << "1234" << true << none << true << false;
    QTest::newRow("0 customer, initial password") << 0 << 1 << "qjz" << true << none << true << true;
    QTest::newRow("0 salesman") << 0 << 0 << "1234" << true << none << true << false;
    QTest::newRow("0 salesman, initial password") << 0 << 0 << "qjz" << true << none << true << true;
    QTest::newRow("0 initial password in capitals") << 0 << 1 << "QJZ" << true << none << true << false;
    QTest::newRow("1 no connection") << 1 << 1 << "1234" << false
                                     << "Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..." << false << false;
    QTest::newRow("2 definitions") << 2 << 1 << "1234" << true
                                   << "Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın" << false << false;
    QTest::newRow("3 host") << 3 << 1 << "1234" << true
                            << "Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile "
                               "görüşünüz.."
                            << false << false;
    QTest::newRow("6 refused") << 6 << 0 << "1234" << true << "Bu kullanıcı kodu ile giriş yapamazsınız..." << false
                               << false;
    QTest::newRow("7 wrong password") << 7 << 1 << "qjz" << false << "Şifreniz yanlış tekrar deneyiniz..." << false
                                      << false;
    QTest::newRow("8 no terminal") << 8 << 1 << "1234" << true << "Terminal Ayarları bulunamadı..." << false << false;
    QTest::newRow("4 other") << 4 << 1 << "1234" << true << none << false << false;
    QTest::newRow("5 other") << 5 << 0 << "1234" << true << none << false << false;
    QTest::newRow("-1 other") << -1 << 1 << "1234" << true << none << false << false;
}

void TstSignInFlow::decisions()
{
    QFETCH(int, result);
    QFETCH(int, kind);
    QFETCH(QString, password);
    QFETCH(bool, closes);
    QFETCH(QString, message);
    QFETCH(bool, signedIn);
    QFETCH(bool, mustChange);

    // The decision is checked on its own first, then through the flow.
    const SignInDecision decision = SignInDecision::forResult(result);
    QCOMPARE(decision.closes, closes);
    QCOMPARE(decision.message, message);
    QCOMPARE(decision.signedIn, signedIn);

    appState().SignedIn = true; // a request starts by clearing it
    Recorder r;
    // The check hook returns the row's result whatever code and password it receives.
    SignInFlow flow(kind, RememberedSignIn(*m_properties), hooks(r, [result] { return result; }), appState());
    // Without markReady, closeRequested closes without running the check; see
    // requestWhileNotReadyCloses.
    flow.markReady();
    // The last argument is what reaches setLocalConnection, as the {true} below shows.
    QCOMPARE(flow.closeRequested(true, QStringLiteral("120.01.005"), password, true), closes);

    QCOMPARE(r.checks, 1);
    QVERIFY(r.busyDuringCheck);
    QVERIFY(!m_busyShown);
    // Busy indicator hidden and the flow ready again, whatever the result.
    QVERIFY(flow.isReady());
    QCOMPARE(r.localConnection, QList<bool>{true});
    QCOMPARE(r.messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(r.kinds, QList<int>{1});
    QCOMPARE(appState().SignedIn, signedIn);
    QCOMPARE(appState().MustChangePassword, mustChange);
    // A customer is loaded only after a successful sign-in with kind 1.
    QCOMPARE(r.customersLoaded, signedIn && kind == 1 ? QStringList{QStringLiteral("120.01.005")} : QStringList());
    // BayiKodu and Terminal are written only on a successful sign-in; otherwise they read back as
    // "<missing>".
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::BayiKodu),
             signedIn ? QStringLiteral("120.01.005") : QStringLiteral("<missing>"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::Terminal), signedIn ? QStringLiteral("3") : QStringLiteral("<missing>"));
}

void TstSignInFlow::cancelClosesWithoutCheck()
{
    appState().SignedIn = true;
    Recorder r;
    SignInFlow flow(1, RememberedSignIn(*m_properties), hooks(r, [] { return 0; }), appState());
    flow.markReady();
    // With false as the first argument the dialog closes at once. The check is skipped, but false
    // still reaches setLocalConnection and SignedIn is cleared.
    QVERIFY(flow.closeRequested(false, QStringLiteral("120.01.005"), QStringLiteral("1234"), false));
    QCOMPARE(r.checks, 0);
    QCOMPARE(r.localConnection, QList<bool>{false});
    QVERIFY(!appState().SignedIn);
    QVERIFY(r.messages.isEmpty());
    QVERIFY(!m_busyShown);
}

void TstSignInFlow::requestWhileNotReadyCloses()
{
    appState().SignedIn = true;
    Recorder r;
    SignInFlow flow(1, RememberedSignIn(*m_properties), hooks(r, [] { return 7; }), appState());
    // Before markReady a request closes and nothing runs, so SignedIn keeps its preset value.
    QVERIFY(!flow.isReady());
    QVERIFY(flow.closeRequested(true, QStringLiteral("120.01.005"), QStringLiteral("1234"), false));
    QCOMPARE(r.checks, 0);
    QVERIFY(r.localConnection.isEmpty());
    QVERIFY(appState().SignedIn); // nothing ran
}

void TstSignInFlow::errorStaysAndShowsIt()
{
    Recorder r;
    SignInFlow flow(1, RememberedSignIn(*m_properties),
                    hooks(r, []() -> int { throw DbError(DbError::Kind::Statement, QStringLiteral("bozuk sorgu")); }),
                    appState());
    flow.markReady();
    // The flow catches the DbError, shows "Hata : " followed by its text, and keeps the dialog
    // open.
    QVERIFY(!flow.closeRequested(true, QStringLiteral("120.01.005"), QStringLiteral("1234"), false));
    QCOMPARE(r.messages, QStringList{QStringLiteral("Hata : bozuk sorgu")});
    QVERIFY(flow.isReady());
    QVERIFY(!m_busyShown);
    QVERIFY(!appState().SignedIn);
}

void TstSignInFlow::updateClosesWithoutCheck()
{
    Recorder r;
    SignInFlow::Hooks h = hooks(r, [] { return 0; });
    // When an update is available, runUpdate runs once, the check is skipped and the dialog closes
    // unsigned.
    h.updateAvailable = [] { return true; };
    h.runUpdate = [&r] { ++r.updates; };
    SignInFlow flow(1, RememberedSignIn(*m_properties), h, appState());
    flow.markReady();
    QVERIFY(flow.closeRequested(true, QStringLiteral("120.01.005"), QStringLiteral("1234"), false));
    QCOMPARE(r.updates, 1);
    QCOMPARE(r.checks, 0);
    QVERIFY(!appState().SignedIn);
}

void TstSignInFlow::closingRemembers_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("password");

    // One password holds a non-ASCII letter so the stored form is tested beyond ASCII.
    QTest::newRow("both ticked") << true << true << QStringLiteral("Gizli-ş1");
    QTest::newRow("remember only") << false << true << QStringLiteral("1234");
    QTest::newRow("local only") << true << false << QStringLiteral("1234");
    QTest::newRow("none") << false << false << QStringLiteral("1234");
}

void TstSignInFlow::closingRemembers()
{
    QFETCH(bool, local);
    QFETCH(bool, remember);
    QFETCH(QString, password);

    // A former run remembered another password.
    const RememberedSignIn remembered(*m_properties);
    // A password from a former run is stored first, so an unticked remember must erase it.
    QVERIFY(remembered.setPass(QStringLiteral("eski")));
    Recorder r;
    SignInFlow flow(0, remembered, hooks(r, [] { return 0; }), appState());
    // closing is called without markReady; storing the choices needs no check.
    flow.closing(local, remember, password);

    // Ticked options are stored as "-1", unticked ones as "0".
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::Local), local ? QStringLiteral("-1") : QStringLiteral("0"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::PassChk), remember ? QStringLiteral("-1") : QStringLiteral("0"));
    QCOMPARE(remembered.local(), local);
    QCOMPARE(remembered.passChk(), remember);
    const QString stored = SessionTestEnv::raw(K::Giris, K::Pass);
    if (remember) {
        QCOMPARE(remembered.pass(), password);
        // Never in the clear, nor in the 6-bit encoding alone.
        QVERIFY(!stored.contains(password));
        // The stored form also differs from MetinKodla's encoding of the password.
        QVERIFY(stored != MetinKodla(password));
    } else {
        // Unticking remember clears the stored password and the one in memory.
        QCOMPARE(stored, QString());
        QCOMPARE(remembered.pass(), QString());
    }
}

void TstSignInFlow::uncheckedRememberEmptiesPasswordAfterFailure()
{
    const RememberedSignIn remembered(*m_properties);
    QVERIFY(remembered.setPassChk(true));
    QVERIFY(remembered.setPass(QStringLiteral("eski")));
    Recorder r;
    SignInFlow flow(1, remembered, hooks(r, [] { return 7; }), appState());
    flow.markReady();
    // A failed attempt leaves the remembered "eski" in place.
    QVERIFY(!flow.closeRequested(true, QStringLiteral("120.01.005"), QStringLiteral("yanlış"), false));
    QCOMPARE(remembered.pass(), QStringLiteral("eski"));
    // The user unticks "Şifremi Hatırla" and gives up.
    QVERIFY(flow.closeRequested(false, QStringLiteral("120.01.005"), QStringLiteral("yanlış"), false));
    // closing with remember unticked erases Pass and writes PassChk "0".
    flow.closing(false, false, QStringLiteral("yanlış"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::Pass), QString());
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::PassChk), QStringLiteral("0"));
    QVERIFY(!appState().SignedIn);
}

QTEST_GUILESS_MAIN(TstSignInFlow)
#include "tst_signinflow.moc"
