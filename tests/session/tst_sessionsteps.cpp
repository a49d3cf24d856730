/*
 * Drives the session steps of the start sequence through their real windows. Each test queues a
 * whenModal handler that fills in or answers the next modal window, then calls one SessionSteps
 * function and checks its return value, the global appState flags and whether the company
 * connection is open. init builds a fresh SessionTestEnv and an SQLite TestStore filled by
 * fillSessionStore. Both init and cleanup reset appState, so no flag carries over from one test to
 * the next.
 */
#include "SessionTestEnv.h"
#include "ModalDriver.h"

#include "common/AppState.h"
#include "common/ui/TfrmUyari.h"
#include "data/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "session/ui/SessionSteps.h"
#include "session/ui/TfrmUserPasswordChange.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The session steps of the start sequence, driven through their real windows.
class TstSessionSteps : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionTestEnv> m_env;
    // Created in init and released in cleanup, so every test starts from a newly filled store.
    std::unique_ptr<TestStore> m_store;

    template<typename T>
    static T *child(QWidget *window, const char *name)
    {
        // Looks the control up by object name anywhere below the window, so the tests depend on
        // the object names the windows give their controls.
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // Answers the next message dialog and keeps its text.
    static void answerMessage(QString &text)
    {
        // The text is captured by reference, so the caller's QString must outlive the dialog. Only
        // a TfrmUyari is read and accepted; any other modal is left untouched.
        whenModal([&text](QWidget *modal) {
            if (auto *box = qobject_cast<TfrmUyari *>(modal)) {
                text = box->message();
                box->accept();
            }
        });
    }

private slots:
    void init()
    {
        m_env = std::make_unique<SessionTestEnv>();
        QVERIFY(m_env->valid());
        m_store = std::make_unique<TestStore>(QStringLiteral("sqlite"));
        QVERIFY2(m_store->available(), qPrintable(m_store->error()));
        fillSessionStore(m_store->db());
        // appState() hands back the shared state, and assigning a default AppState clears SignedIn
        // and MustChangePassword.
        appState() = AppState();
    }
    void cleanup()
    {
        // The store is released before the environment it was set up in.
        m_store.reset();
        m_env.reset();
        appState() = AppState();
    }

    void signInWithInitialPassword();
    void signInWithoutInstallation();
    void mandatoryPasswordChange();
    void programActive();
};

void TstSessionSteps::signInWithInitialPassword()
{
    TProperties properties;
    // Settings point at the store with girisTuru 1 and terminal 7; the terminal is checked against
    // TerninalNo below.
    SessionTestEnv::pointAt(properties, m_store->settings(), 1, 7);
    TDataListeModul data;
    TProgramUser user;
    TfrmGirisEkrani::Hooks hooks;
    hooks.pictureAddress = [] { return QString(); };
    // keyClicks sends real key events to the line edits, and the click on btnGiris closes the
    // sign-in window the way a user would.
    whenModal([](QWidget *modal) {
        QTest::keyClicks(child<QLineEdit>(modal, "edtUserCode"), QStringLiteral("120.01.005"));
        QTest::keyClicks(child<QLineEdit>(modal, "edtPassword"), QStringLiteral("qjz"));
        QTest::mouseClick(child<QPushButton>(modal, "btnGiris"), Qt::LeftButton);
    });
    QVERIFY(SessionSteps::signIn(properties, data, user, hooks));
    QVERIFY(appState().SignedIn);
    // Signing in with "qjz" also sets MustChangePassword.
    QVERIFY(appState().MustChangePassword);
    QCOMPARE(user.CariKodu, QStringLiteral("120.01.005"));
    QCOMPARE(user.TerninalNo, 7);
    QVERIFY(data.dbSirket.isOpen());
}

void TstSessionSteps::signInWithoutInstallation()
{
    TProperties properties;
    SessionTestEnv::pointAt(properties, m_store->settings(), 1, 1);
    // Blanking TerminalNo under [Kurulum] makes signIn stop before connecting, so the message
    // names that key and dbSirket stays closed.
    QVERIFY(SessionTestEnv::set(SettingsKeys::Kurulum, SettingsKeys::TerminalNo, QString()));
    TDataListeModul data;
    TProgramUser user;
    // Set beforehand so the test can see signIn clear it.
    appState().SignedIn = true;
    QString shown;
    answerMessage(shown);
    QVERIFY(!SessionSteps::signIn(properties, data, user));
    QCOMPARE(shown, QStringLiteral("Kurulum ayarları eksik: Ayarlar.ini [Kurulum] TerminalNo"));
    QVERIFY(!appState().SignedIn);
    QVERIFY(!data.dbSirket.isOpen());
}

void TstSessionSteps::mandatoryPasswordChange()
{
    TProgramUser user;
    // Type 0 is the customer type that SignIn gives a customer in the sign-in tests.
    user.KullaniciTipi = 0;
    user.CariKodu = QStringLiteral("120.01.005");
    user.TerninalNo = 7;
    appState().MustChangePassword = true;
    QString shown;
    whenModal([&shown](QWidget *modal) {
        // The step must open TfrmUserPasswordChange in its Zorunlu mode.
        QVERIFY(qobject_cast<TfrmUserPasswordChange *>(modal));
        QVERIFY(static_cast<TfrmUserPasswordChange *>(modal)->Zorunlu());
        child<QLineEdit>(modal, "edtOldPassword")->setText(QStringLiteral("qjz"));
        child<QLineEdit>(modal, "edtNewPassword")->setText(QStringLiteral("yeni"));
        child<QLineEdit>(modal, "edtRepeatPassword")->setText(QStringLiteral("yeni"));
        // Queued inside the handler, so it answers the confirmation that appears after btnOk is
        // clicked.
        answerMessage(shown);
        QTest::mouseClick(child<QPushButton>(modal, "btnOk"), Qt::LeftButton);
    });
    QVERIFY(SessionSteps::changePassword(m_store->db(), user, true));
    QCOMPARE(shown, QStringLiteral("Şifreniz başarıyla değiştirildi...."));
    QVERIFY(!appState().MustChangePassword);
}

void TstSessionSteps::programActive()
{
    // One settings row with PROGRAMMUSTERI_ISPASSIVE set to 1 and the message that programActive
    // shows.
    m_store->db().exec(QStringLiteral("INSERT INTO tb_ayarlar (PROGRAMMUSTERI_ISPASSIVE, PROGRAMPASSIVE_MESSAGE) "
                                      "VALUES (1, :m)"),
                       {{QStringLiteral("m"), QStringLiteral("Sistem kapalı")}});
    appState().SignedIn = true;
    // With the argument 1 the step returns true and leaves SignedIn set.
    QVERIFY(SessionSteps::programActive(m_store->db(), 1));
    QVERIFY(appState().SignedIn);

    QString shown;
    answerMessage(shown);
    // With 0 it shows the stored PROGRAMPASSIVE_MESSAGE, returns false and clears SignedIn.
    QVERIFY(!SessionSteps::programActive(m_store->db(), 0));
    QCOMPARE(shown, QStringLiteral("Sistem kapalı"));
    QVERIFY(!appState().SignedIn);
}

QTEST_MAIN(TstSessionSteps)
#include "tst_sessionsteps.moc"
