/*
 * Connects error capture to the error window. errorWindowShower gathers the setup values each time
 * an error arrives and runs a TfrmHata modally; activeWindowName names the window in front.
 */
#include "errors/ui/ErrorWindow.h"

#include "errors/ui/TfrmHata.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

std::function<void(const ErrorInfo &)> errorWindowShower(ErrorWindowSetup setup)
{
    return [setup = std::move(setup)](const ErrorInfo &error) {
        // A missing callback gives an empty string.
        const auto value = [](const std::function<QString()> &get) { return get ? get() : QString(); };
        QWidget *mainWindow = setup.mainWindow ? setup.mainWindow() : nullptr;

        TfrmHata::Context context;
        context.caption = mainWindow ? mainWindow->windowTitle() : QString();
        context.company = value(setup.company);
        context.customerCode = value(setup.customerCode);
        context.customerName = value(setup.customerName);
        context.mailSettings = setup.mailSettings;
        context.exitProgram = setup.exitProgram;

        QPointer<TfrmHata> window = new TfrmHata(error, std::move(context), mainWindow);
        window->exec();
        // If the window was deleted while exec ran, the QPointer is null and this delete does
        // nothing.
        delete window.data();
    };
}

QString activeWindowName()
{
    QWidget *window = QApplication::activeWindow();
    // When no top-level window is active, the open modal widget is used instead.
    if (!window)
        window = QApplication::activeModalWidget();
    if (!window)
        return QString();
    if (!window->objectName().isEmpty())
        return window->objectName();
    return QString::fromLatin1(window->metaObject()->className());
}
