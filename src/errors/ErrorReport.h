#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the error report carries: the values of the error window and a few
// settings and session values.
struct ErrorReportFields
{
    QString company;      // the server setting Company
    QString customerCode; // current customer
    QString customerName;
    QString version;      // the window's version box
    QString time;         // the window's time box
    QString caption;      // the window's caption box (main window caption)
    QString className;    // the window's class box
    QString sender;       // the window's sender box
    QString description;  // the window's memo text
};

// The three lines of the error window's memo for an error message.
QStringList errorDescriptionLines(const QString &message);

// The HTML error report, line by line.  Values are HTML-escaped; the memo text
// keeps its line breaks.
QStringList buildErrorReport(const ErrorReportFields &fields);

// The bytes of the report file: UTF-8 with a byte order mark (the report names
// no character set, so the mark tells browsers), the lines joined with "\n" and
// a final "\n".
QByteArray errorReportFileBytes(const QStringList &lines);

// Writes the report file, replacing a file of that name.  On failure returns
// false and, when `error` is given, the reason.
bool saveErrorReport(const QString &path, const QStringList &lines, QString *error = nullptr);
