#pragma once

#include "errors/ErrorInfo.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

// The error log: a text file (UTF-8) that grows by one line per error and is
// never truncated.  A line reads
//     <date and time> : <active window> :  : <class name> : <message>
// Line breaks inside any field become spaces, so one error is one line.
class ErrorLog
{
public:
    // The log of the running program: beside the executable, named after it
    // with the extension ".log" ("dernova" -> "dernova.log").  When that folder
    // cannot be written, the same file name in the program's local data folder.
    static QString defaultPath();

    explicit ErrorLog(const QString &path = defaultPath());

    QString path() const { return m_path; }

    // Appends the line for the error; creates the file (and its folder) when
    // missing.  False when the file cannot be written; never throws.
    bool append(const ErrorInfo &error, const QDateTime &when) const;

    // The line (without line end) for the error.
    static QString line(const ErrorInfo &error, const QDateTime &when);

private:
    QString m_path;
};

// Date and time in the locale's short date format followed by its short time
// format with seconds ("21.05.2024 14:03:12" in Turkish).
QString shortDateTimeText(const QDateTime &when, const QLocale &locale = QLocale());
