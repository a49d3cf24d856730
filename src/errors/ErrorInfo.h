#pragma once

#include "data/DbError.h"

#include <QString>
#include <exception>
#include <optional>

// One error on its way through the error capture.
struct ErrorInfo
{
    QString className;        // class of the error, e.g. "DbError", "std::runtime_error"
    QString message;          // the error's text
    QString senderClass;      // class of the object whose event raised it
    QString activeWindowName; // object name of the active window (filled by the capture when empty)
    // Set when the error is a DbError: its kind, so that a lost connection is
    // recognised by type and not only by its text.
    std::optional<DbError::Kind> dbErrorKind;
};

// Describes an exception: the class name of the thrown object (demangled), its
// text (DbError::message() for data-layer errors, what() read as UTF-8 for other
// standard exceptions) and, for a DbError, its kind.  Anything that is not a
// std::exception becomes class "unknown" with text "?".
ErrorInfo errorInfoFrom(std::exception_ptr error, const QString &senderClass = QString());

// The same for an exception object at hand.
ErrorInfo errorInfoFrom(const std::exception &error, const QString &senderClass = QString());
