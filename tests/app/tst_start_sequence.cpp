/*
 * Drives StartSequence through a Recorder whose hooks log their names, and checks the order of the
 * start-up steps, which steps end the session early, how a server version mismatch runs the update
 * and ends, and which timers are left running. Some hooks also look at the timers when they are
 * called, so a timer started at the wrong point shows up as an extra entry in calls. Outcome tells
 * a finished start (Working), a session ended by a step or update (Ended) and a missing sign-in
 * hook (NoSignIn) apart.
 */
#include "common/AppState.h"
#include "app/MainTimers.h"
#include "app/StartSequence.h"

#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// Fills every hook with one that notes its name; sign-in signs in.
struct Recorder
{
    AppState state;
    MainTimers timers;
    QStringList calls;
    QList<QPair<QString, int>> messages;
    // Equal to programVersion by default; tests change it to force the update path.
    QString serverVersion = QStringLiteral("1.2.3.4");
    StartSequence::Hooks hooks;

    Recorder()
    {
        // note makes a hook that only appends the given name to calls; the name must outlive the
        // hook, which the string literals passed here do.
        auto note = [this](const char *name) { return [this, name] { calls << QLatin1String(name); }; };
        hooks.signIn = [this] {
            calls << QStringLiteral("signIn");
            // A step that leaves SignedIn false ends the sequence, as
            // stepEndingTheSessionStopsTheRest shows, so the default sign-in has to set it.
            state.SignedIn = true;
        };
        hooks.changePassword = note("changePassword");
        hooks.readServerSettings = note("readServerSettings");
        hooks.chooseCustomer = note("chooseCustomer");
        hooks.programAktifMi = note("programAktifMi");
        hooks.preparePages = [this] {
            calls << QStringLiteral("preparePages");
            // An extra entry here would make calls differ from kAllSteps, so the follow-up timer
            // must not start before this step.
            if (timers.tmrTakipListesi->isActive())
                calls << QStringLiteral("follow-up timer too early");
        };
        hooks.finishPages = [this] {
            // The follow-up timer must already be running here, so it is started between
            // preparePages and finishPages.
            calls << (timers.tmrTakipListesi->isActive() ? QStringLiteral("finishPages")
                                                         : QStringLiteral("finishPages without follow-up timer"));
        };
        hooks.clearBrowserCache = note("clearBrowserCache");
        hooks.terminalRights = note("terminalRights");
        hooks.restoreSavedProperties = note("restoreSavedProperties");
        hooks.loadSound = note("loadSound");
        hooks.serverVersion = [this] { return serverVersion; };
        hooks.programVersion = [] { return QStringLiteral("1.2.3.4"); };
        hooks.runUpdate = note("runUpdate");
        hooks.orderBalances = note("orderBalances");
        hooks.stokHareketMenu = note("stokHareketMenu");
        hooks.installModalHooks = [this] {
            calls << QStringLiteral("installModalHooks");
            // installModalHooks is the last step; the other timers must still be stopped when it
            // runs.
            if (timers.tmrReklam->isActive())
                calls << QStringLiteral("timers too early");
        };
        hooks.message = [this](const QString &text, int kind) { messages.append({text, kind}); };
    }

    StartSequence::Outcome run()
    {
        StartSequence sequence(state, timers, hooks);
        return sequence.run();
    }

    QStringList activeTimers() const
    {
        QStringList names;
        for (QTimer *t : timers.all()) {
            if (t->isActive())
                names << t->objectName();
        }
        return names;
    }
};

// Expected calls with no password change and matching versions; changePassword and runUpdate only
// run on demand, so they are absent.
const QStringList kAllSteps = {
    QStringLiteral("signIn"),          QStringLiteral("readServerSettings"), QStringLiteral("chooseCustomer"),
    QStringLiteral("programAktifMi"),  QStringLiteral("preparePages"),       QStringLiteral("finishPages"),
    QStringLiteral("clearBrowserCache"), QStringLiteral("terminalRights"),   QStringLiteral("restoreSavedProperties"),
    QStringLiteral("loadSound"),
    QStringLiteral("orderBalances"),   QStringLiteral("stokHareketMenu"),    QStringLiteral("installModalHooks"),
};

} // namespace

class TestStartSequence : public QObject
{
    Q_OBJECT

private slots:
    void runsEveryStepInOrder();
    void passwordChangeOnlyWhenRequired();
    void stepEndingTheSessionStopsTheRest_data();
    void stepEndingTheSessionStopsTheRest();
    void differentServerVersionRunsUpdateAndEnds_data();
    void differentServerVersionRunsUpdateAndEnds();
    void withoutSignInNothingRuns();
    void errorStopsTheRemainingSteps();
};

void TestStartSequence::runsEveryStepInOrder()
{
    Recorder r;
    QCOMPARE(r.run(), StartSequence::Outcome::Working);
    QCOMPARE(r.calls, kAllSteps);
    QVERIFY(r.messages.isEmpty());
    // After a full run exactly these four timers are active, in the order all() lists them.
    QCOMPARE(r.activeTimers(), (QStringList{QStringLiteral("tmrTakipListesi"), QStringLiteral("tmrReklam"),
                                            QStringLiteral("tmrReklam2"), QStringLiteral("TimerVersiyonKontrol")}));
}

void TestStartSequence::passwordChangeOnlyWhenRequired()
{
    Recorder r;
    r.state.MustChangePassword = true;
    QCOMPARE(r.run(), StartSequence::Outcome::Working);
    QStringList expected = kAllSteps;
    // changePassword comes right after signIn.
    expected.insert(1, QStringLiteral("changePassword"));
    QCOMPARE(r.calls, expected);
}

void TestStartSequence::stepEndingTheSessionStopsTheRest_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("sign-in cancelled") << QStringLiteral("signIn");
    QTest::newRow("no customer chosen") << QStringLiteral("chooseCustomer");
    QTest::newRow("program passive") << QStringLiteral("programAktifMi");
}

void TestStartSequence::stepEndingTheSessionStopsTheRest()
{
    QFETCH(QString, step);
    Recorder r;
    auto ends = [&r, step] {
        r.calls << step;
        r.state.SignedIn = false;
    };
    if (step == QLatin1String("signIn"))
        r.hooks.signIn = ends;
    else if (step == QLatin1String("chooseCustomer"))
        r.hooks.chooseCustomer = ends;
    else
        r.hooks.programAktifMi = ends;

    QCOMPARE(r.run(), StartSequence::Outcome::Ended);
    // The steps up to and including the ending one ran; for chooseCustomer that is signIn,
    // readServerSettings, chooseCustomer.
    QCOMPARE(r.calls, kAllSteps.mid(0, kAllSteps.indexOf(step) + 1));
    QVERIFY(r.activeTimers().isEmpty());
}

void TestStartSequence::differentServerVersionRunsUpdateAndEnds_data()
{
    QTest::addColumn<QString>("serverVersion");
    QTest::newRow("older") << QStringLiteral("1.2.3.3");
    QTest::newRow("empty") << QString();
    // The versions are compared exactly, so a trailing blank counts as a different version, as
    // does an empty one.
    QTest::newRow("blank after") << QStringLiteral("1.2.3.4 ");
}

void TestStartSequence::differentServerVersionRunsUpdateAndEnds()
{
    QFETCH(QString, serverVersion);
    Recorder r;
    r.serverVersion = serverVersion;
    QCOMPARE(r.run(), StartSequence::Outcome::Ended);
    QCOMPARE(r.calls.last(), QStringLiteral("runUpdate"));
    // The update runs right after loadSound, and orderBalances and the later steps never run.
    QCOMPARE(r.calls.mid(0, r.calls.size() - 1), kAllSteps.mid(0, kAllSteps.indexOf(QStringLiteral("loadSound")) + 1));
    QCOMPARE(r.messages.size(), 1);
    QCOMPARE(r.messages.first().first, QStringLiteral("Güncelleme başarısız.."));
    // The failure message is shown once with kind 1, and the session ends signed out.
    QCOMPARE(r.messages.first().second, 1);
    QVERIFY(!r.state.SignedIn);
    QVERIFY(!r.timers.tmrReklam->isActive());
}

void TestStartSequence::withoutSignInNothingRuns()
{
    Recorder r;
    // Without a sign-in hook no step runs and no timer starts.
    r.hooks.signIn = nullptr;
    QCOMPARE(r.run(), StartSequence::Outcome::NoSignIn);
    QVERIFY(r.calls.isEmpty());
    QVERIFY(r.activeTimers().isEmpty());
}

void TestStartSequence::errorStopsTheRemainingSteps()
{
    Recorder r;
    r.hooks.terminalRights = [] { throw std::runtime_error("rights"); };
    // The exception from terminalRights leaves run(); the steps after it and the timers never
    // start.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, r.run());
    QCOMPARE(r.calls.last(), QStringLiteral("clearBrowserCache"));
    QVERIFY(!r.calls.contains(QStringLiteral("installModalHooks")));
    QVERIFY(!r.timers.tmrReklam->isActive());
}

QTEST_GUILESS_MAIN(TestStartSequence)
#include "tst_start_sequence.moc"
