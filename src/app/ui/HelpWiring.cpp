/*
 * Connects the help tool actions of the main window and adds a Ctrl+H calculator action. Each tool
 * action is connected only if the window has it. The about and key dialogs are modal and live only
 * for the call, while the calculator is one window held through a guarded pointer.
 */
#include "app/ui/HelpWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "common/FileVersion.h"
#include "common/ui/HelpWindows.h"
#include "common/ui/TfrmCalculator.h"
#include "common/ui/TfrmUyari.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QCoreApplication>

HelpWiring::HelpWiring(TfrmListeMain &window, const TProgramUser &user)
    : QObject(&window)
    , m_window(window)
    , m_user(user)
{
}

void HelpWiring::install()
{
    // Looks the action up by object name and connects it only when it is found, so a missing
    // button is skipped.
    const auto on = [this](const char *name, void (HelpWiring::*slot)()) {
        if (QAction *action = m_window.toolAction(QLatin1String(name)))
            connect(action, &QAction::triggered, this, slot);
    };
    on("btnHelp", &HelpWiring::showAbout);
    on("RzToolButton1", &HelpWiring::showKeys);
    on("btnRemoteDesktop", &HelpWiring::startRemoteSupport);

    auto *ackCalculator = new QAction(QStringLiteral("Hesap Makinası"), &m_window);
    ackCalculator->setObjectName(QStringLiteral("ackCalculator"));
    ackCalculator->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // WindowShortcut limits Ctrl+H to the main window and its child widgets.
    ackCalculator->setShortcutContext(Qt::WindowShortcut);
    m_window.addAction(ackCalculator);
    connect(ackCalculator, &QAction::triggered, this, &HelpWiring::showCalculator);
}

void HelpWiring::showAbout()
{
    TfrmAbout about(programVersion(), &m_window);
    about.exec();
}

void HelpWiring::showKeys()
{
    TfrmTusBilgi keys(m_user.isSalesman(), &m_window);
    keys.exec();
}

void HelpWiring::startRemoteSupport()
{
    const QString failure = RemoteSupport::start(QCoreApplication::applicationDirPath());
    // An empty string from start means success; any other text is shown as a message of kind 1.
    if (!failure.isEmpty())
        MesajGoster(failure, 1);
}

void HelpWiring::showCalculator()
{
    // The guarded pointer becomes null once the closed window deletes itself, so the next call
    // creates a new window.
    if (!m_calculator) {
        m_calculator = new TfrmCalculator(&m_window);
        m_calculator->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_calculator->show();
    m_calculator->raise();
    m_calculator->activateWindow();
}
