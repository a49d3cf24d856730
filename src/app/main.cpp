// The program entry: the single-instance guard, then the windows in their order,
// the start sequence and the event loop.

#include "common/AppState.h"
#include "common/MemoryTuning.h"
#include "app/InstanceGuard.h"
#include "app/ScriptedRun.h"
#include "app/TerminationSignals.h"
#include "app/ui/DernovaApplication.h"
#include "app/ui/MessageEcho.h"
#include "app/ui/ProgramWiring.h"
#include "app/ui/TFormArkaplan.h"
#include "app/ui/TfrmListeMain.h"
#include "app/ui/TfrmPreloader.h"
#include "common/ui/IniReadErrorBox.h"
#include "config/ui/TurkishTranslations.h"
#include "common/ui/TfrmUyari.h"
#include "common/web/WebPage.h"
#include "data/TDataListeModul.h"
#include "lookup/TurkishFold.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    tuneMemoryForLargeResults();
    // The application object comes first here: the guard talks to the running
    // instance through the event loop's sockets, and its message needs a window
    // system.  No window is created before the guard has decided.  The web
    // pages' engine needs its process settings before the application object.
    WebPage::prepareProcess();
    DernovaApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dernova"));
    QCoreApplication::setApplicationName(QStringLiteral("Dernova"));

    const ScriptedRun scripted = ScriptedRun::fromEnvironment();
    std::unique_ptr<MessageEcho> echo;
    if (scripted.messagesToStderr)
        echo = std::make_unique<MessageEcho>([&scripted](const QString &line) { scripted.note(line); });
    installIniReadErrorBox();
    // Every connection gets the Turkish-letter fold the lookups compare with.
    TurkishFold::install();

    InstanceGuard guard(QCoreApplication::applicationFilePath());
    try {
        if (guard.CheckPrevious(qint32(QCoreApplication::applicationPid()), 1)) {
            MesajGoster(QStringLiteral("Program zaten çalışıyor"), 1);
            return 0;
        }
    } catch (const InstanceGuardError &e) {
        MesajGoster(QStringLiteral("Hata : ") + e.message(), 1);
        return 1;
    }
    scripted.note(QStringLiteral("dernova: registered"));

    installTurkishTranslations(app);

    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &app,
                     [] { QCoreApplication::exit(0); });

    // The windows and the data module, in this order: main window, data module,
    // busy window, error explanation, dimming background.  Report designs are
    // data of the reports area; no window holds them.
    // The data module object exists first so that the areas' hooks can refer
    // to it; it holds closed connections until the sign-in opens one.
    TDataListeModul dataModule;
    TfrmListeMain mainWindow;
    ProgramWiring wiring(mainWindow, dataModule, app);
    wiring.install();
    mainWindow.FormCreate();
    QObject::connect(&guard, &InstanceGuard::comeForwardRequested, &mainWindow, [&mainWindow, &scripted] {
        scripted.note(QStringLiteral("dernova: come forward"));
        mainWindow.comeForward();
    });

    mainWindow.setDataModule(&dataModule);

    // Owned by the main window from here on.
    new TfrmPreloader(&mainWindow);
    // The error-explanation window is created for each use by the order
    // approval grid.
    mainWindow.setDimmingBackground(new TFormArkaplan(&mainWindow));

    if (!scripted.skipStartSequence) {
        try {
            if (!mainWindow.FormShow()) {
                mainWindow.ProgramClose();
                return 0;
            }
        } catch (...) {
            // The remaining start steps do not run; the window still opens.
            app.handleException(std::current_exception());
        }
    }

    // Without a window manager (a bare X server) maximizing does nothing, so
    // the window takes the screen's size itself first.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        mainWindow.setGeometry(screen->availableGeometry());
    mainWindow.showMaximized();
    // Armed only now: leaving a loop that has not started yet would be lost.
    if (scripted.quitAfterMs >= 0)
        QTimer::singleShot(scripted.quitAfterMs, &app, [] { QCoreApplication::exit(0); });
    QTimer::singleShot(0, &app, [&scripted] { scripted.note(QStringLiteral("dernova: running")); });
    const int result = app.exec();
    mainWindow.ProgramClose();
    return result;
}
