#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtTest>

// Runs one of poppler's tools on a PDF and returns what it writes, empty when
// it failed.
inline QString popplerOutput(const QString &tool, QStringList arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning().noquote() << tool << process.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of a PDF as `pdftotext -layout` reads it back.
inline QStringList pdfPages(const QString &path)
{
    QStringList pages = popplerOutput(QStringLiteral("pdftotext"),
                                      {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                       QStringLiteral("-")})
                            .split(u'\f');
    // pdftotext ends every page with a form feed.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}
