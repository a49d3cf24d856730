#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QtTest>

// Reads a workbook back with Debian's Python readers (openpyxl for .xlsx,
// xlrd for .xls) through read_workbook.py; empty object when reading failed.
inline QJsonObject readWorkbook(const QString &path, bool lastRowOnly = false)
{
    QProcess python;
    QStringList arguments{QString::fromLocal8Bit(qgetenv("DERNOVA_SOURCE_DIR")) + QStringLiteral("/tests/reports/read_workbook.py"),
                          path};
    if (lastRowOnly)
        arguments << QStringLiteral("--last");
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForFinished(120000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        qWarning().noquote() << "read_workbook.py:" << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}
