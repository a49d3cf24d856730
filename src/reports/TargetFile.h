#pragma once

#include <QString>
#include <QTemporaryFile>

// The temporary file beside a target that a document is written to; it
// replaces the target only when commit() is called, and goes away otherwise,
// so a failed or cancelled save leaves no half-written file and an existing
// file of the name stays as it was.  The messages returned are for the user.
class TargetFile
{
public:
    explicit TargetFile(const QString &target);

    // Creates the temporary file; the reason when that fails, else empty.
    QString open();

    QFile &file() { return m_file; }
    QString path() const { return m_file.fileName(); }

    // Closes the temporary file and renames it over the target; the reason
    // when that fails, else empty.
    QString commit();

private:
    QString m_target;
    QTemporaryFile m_file;
};
