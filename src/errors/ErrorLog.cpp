/*
 * Writes one error per line to a text log. shortDateTimeText gives the stamp, line() joins the
 * fields with " : " after flattening their line breaks, and append() opens the file in append mode
 * on each call, so nothing stays open between errors.
 */
#include "errors/ErrorLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString oneLine(QString text)
{
    // "a\r\nb" becomes "a b", because CRLF is tried first and matched as a single break.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.replace(breaks, QStringLiteral(" "));
}

} // namespace

QString shortDateTimeText(const QDateTime &when, const QLocale &locale)
{
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // For example, "HH:mm" becomes "HH:mm:ss" and "h:mm AP" becomes "h:mm:ss AP"; a format without
    // "mm" gets ":ss" at its end.
    if (!timeFormat.contains(QLatin1Char('s'))) {
        // Two errors within one minute must still be told apart.
        const qsizetype minutes = timeFormat.lastIndexOf(QLatin1String("mm"));
        if (minutes >= 0)
            timeFormat.insert(minutes + 2, QLatin1String(":ss"));
        else
            timeFormat += QLatin1String(":ss");
    }
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(when.time(), timeFormat);
}

QString ErrorLog::defaultPath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString fileName = program.completeBaseName() + QStringLiteral(".log");
    const QFileInfo folder(program.absolutePath());
    // The executable's folder is used only when it exists and can be written; otherwise the
    // per-user local data folder is used.
    if (folder.isDir() && folder.isWritable())
        return QDir(program.absolutePath()).filePath(fileName);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return QDir(data).filePath(fileName);
}

ErrorLog::ErrorLog(const QString &path)
    : m_path(path)
{
}

QString ErrorLog::line(const ErrorInfo &error, const QDateTime &when)
{
    const QString separator = QStringLiteral(" : ");
    // The doubled separator leaves an empty field between the window name and the class name.
    return shortDateTimeText(when) + separator + oneLine(error.activeWindowName) + separator
        + separator + oneLine(error.className) + separator + oneLine(error.message);
}

bool ErrorLog::append(const ErrorInfo &error, const QDateTime &when) const
{
    if (m_path.isEmpty())
        return false;
    // Creates any missing folders; if that fails, the open below fails too.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    const QByteArray bytes = (line(error, when) + QLatin1Char('\n')).toUtf8();
    // A short write counts as a failure.
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
