#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object.  An exception that leaves an event handler ends here
// instead of ending the process: it goes, with the object that received the
// event (the control or window that raised it), to the exception handler, which the
// error capture replaces with its own.  The default handler shows "Hata : "
// followed by the error text with the attention picture.
class DernovaApplication : public QApplication
{
    Q_OBJECT

public:
    // The error and the object whose event raised it (null when unknown).
    using ExceptionHandler = std::function<void(std::exception_ptr, QObject *sender)>;

    DernovaApplication(int &argc, char **argv);

    void setExceptionHandler(ExceptionHandler handler);
    // Passes an exception to the current handler.
    void handleException(std::exception_ptr error, QObject *sender = nullptr);

    // The text of an exception for a message.
    static QString describe(std::exception_ptr error);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    ExceptionHandler m_handler;
};
