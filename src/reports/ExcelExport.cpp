#include "reports/ExcelExport.h"

#include "reports/ExcelSheet.h"
#include "reports/XlsWriter.h"
#include "reports/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// The temporary file beside the target that the workbook is written to; it
// replaces the target only when commit() is called, and goes away otherwise.
class TargetFile
{
public:
    explicit TargetFile(const QString &target)
        : m_target(QFileInfo(target).absoluteFilePath())
        , m_file(QFileInfo(m_target).absolutePath() + QStringLiteral("/~") + QFileInfo(m_target).fileName()
                 + QStringLiteral(".XXXXXX"))
    {
    }

    QString open()
    {
        const QFileInfo folder(QFileInfo(m_target).absolutePath());
        if (!folder.isDir())
            return QStringLiteral("Klasör bulunamadı:\n%1").arg(QDir::toNativeSeparators(folder.filePath()));
        if (!m_file.open()) {
            return QStringLiteral("Bu klasöre dosya yazılamıyor:\n%1\nKlasöre yazma izniniz olduğunu kontrol ediniz.")
                .arg(QDir::toNativeSeparators(folder.filePath()));
        }
        return {};
    }

    QFile &file() { return m_file; }
    QString path() const { return m_file.fileName(); }

    QString commit()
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
        std::filesystem::rename(std::filesystem::path(QFile::encodeName(path()).toStdString()),
                                std::filesystem::path(QFile::encodeName(m_target).toStdString()), error);
        if (error) {
            return QStringLiteral("Dosya kaydedilemedi:\n%1\nDosya başka bir programda açık olabilir; kapatıp tekrar "
                                  "deneyiniz.")
                .arg(QDir::toNativeSeparators(m_target));
        }
        m_file.setAutoRemove(false);
        return {};
    }

private:
    QString m_target;
    QTemporaryFile m_file;
};

ExcelResult finish(TargetFile &target, ExcelResult result)
{
    if (!result.ok())
        return result;
    const QString error = target.commit();
    return error.isEmpty() ? result : ExcelResult::failed(error);
}

} // namespace

namespace ExcelExport {

QString withExtension(const QString &fileName, const QString &extension)
{
    qsizetype nameStart = fileName.lastIndexOf(u'/') + 1;
#ifdef Q_OS_WIN
    nameStart = qMax(nameStart, fileName.lastIndexOf(u'\\') + 1);
#endif
    const qsizetype point = fileName.lastIndexOf(u'.');
    if (point > nameStart)
        return fileName.left(point) + extension;
    return fileName + extension;
}

ExcelResult saveGrid(const GridExportData &data, const QString &fileName, const ExcelProgress &progress,
                     QString *written)
{
    const QString name = withExtension(fileName, QStringLiteral(".xlsx"));
    if (written)
        *written = name;
    const ExcelSheet sheet = ExcelSheet::fromGrid(data);
    TargetFile target(name);
    const QString error = target.open();
    if (!error.isEmpty())
        return ExcelResult::failed(error);
    target.file().close(); // the library opens the file by its name
    return finish(target, XlsxWriter::write(sheet, target.path(), progress));
}

ExcelResult saveAllFields(const RowSet &rows, const QString &fileName, const ExcelProgress &progress,
                          QString *written)
{
    const QString name = withExtension(fileName, QStringLiteral(".xls"));
    if (written)
        *written = name;
    const ExcelSheet sheet = ExcelSheet::allFields(rows);
    const QString tooLarge = XlsWriter::limitError(sheet);
    if (!tooLarge.isEmpty())
        return ExcelResult::failed(tooLarge);
    TargetFile target(name);
    const QString error = target.open();
    if (!error.isEmpty())
        return ExcelResult::failed(error);
    return finish(target, XlsWriter::write(sheet, target.file(), progress));
}

} // namespace ExcelExport
