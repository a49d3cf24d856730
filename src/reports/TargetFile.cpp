/*
 * Writes a document into a temporary file in the target's folder and puts it in place by renaming.
 * open creates the temporary file and the caller writes through file(). commit closes it, gives it
 * the target's rights and renames it over the target. Without a successful commit, the temporary
 * file is removed with the object.
 */
#include "reports/TargetFile.h"

#include <QDir>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

// The temporary file is named "~" plus the target's name plus ".XXXXXX", and QTemporaryFile fills
// in the Xs. For "/d/rapor.pdf" it is "/d/~rapor.pdf.XXXXXX", in the same folder as the target.
TargetFile::TargetFile(const QString &target)
    : m_target(QFileInfo(target).absoluteFilePath())
    , m_file(QFileInfo(m_target).absolutePath() + QStringLiteral("/~") + QFileInfo(m_target).fileName()
             + QStringLiteral(".XXXXXX"))
{
}

QString TargetFile::open()
{
    const QFileInfo folder(QFileInfo(m_target).absolutePath());
    // The folder is checked first so that a missing folder gets its own message.
    if (!folder.isDir())
        return QStringLiteral("Klasör bulunamadı:\n%1").arg(QDir::toNativeSeparators(folder.filePath()));
    if (!m_file.open()) {
        return QStringLiteral("Bu klasöre dosya yazılamıyor:\n%1\nKlasöre yazma izniniz olduğunu kontrol ediniz.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    }
    return {};
}

QString TargetFile::commit()
{
    m_file.close();
    // The file gets the rights of the one it replaces, or the usual ones
    // of a new file, not the owner-only rights of a temporary file.
    const QFile::Permissions rights = QFile::exists(m_target)
        ? QFile::permissions(m_target)
        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
            | QFile::ReadOther;
    m_file.setPermissions(rights);
    std::error_code error;
    // std::filesystem::rename replaces an existing target. Both paths go through QFile::encodeName
    // to the local 8-bit form.
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(path()).toStdString()),
                            std::filesystem::path(QFile::encodeName(m_target).toStdString()), error);
    if (error) {
        return QStringLiteral("Dosya kaydedilemedi:\n%1\nDosya başka bir programda açık olabilir; kapatıp tekrar "
                              "deneyiniz.")
            .arg(QDir::toNativeSeparators(m_target));
    }
    // Auto-removal is turned off only once the rename has succeeded. After a failed rename, the
    // temporary file still goes with the object.
    m_file.setAutoRemove(false);
    return {};
}
