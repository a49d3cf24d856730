#pragma once

#include "errors/ErrorInfo.h"
#include "errors/MailSettings.h"

#include <QString>

#include <functional>

class QWidget;

// Where the error window takes the values that are not part of the error.
// Every callback is optional and is called when a window is about to open (the
// mail settings when the user mails the report).
struct ErrorWindowSetup
{
    std::function<QWidget *()> mainWindow; // parent and centre; its caption fills edtBASLIK
    std::function<QString()> company;      // server setting Company
    std::function<QString()> customerCode; // current customer
    std::function<QString()> customerName;
    std::function<MailSettings()> mailSettings;
    std::function<void()> exitProgram;     // clear SignedIn and close the main window
};

// The showError step of ErrorCapture: opens a TfrmHata for the error, modally,
// and frees it when it closes.
std::function<void(const ErrorInfo &)> errorWindowShower(ErrorWindowSetup setup);

// The activeWindowName step of ErrorCapture: the object name of the active
// window (its class name when it has none); empty when no window is active.
QString activeWindowName();
