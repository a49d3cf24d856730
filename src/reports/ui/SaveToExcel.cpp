#include "reports/ui/SaveToExcel.h"

#include "common/ui/TfrmUyari.h"
#include "reports/ExcelExport.h"

#include <QApplication>
#include <QFileDialog>
#include <QPointer>
#include <QProgressDialog>

namespace {

std::function<QString(QWidget *)> &dialogHook()
{
    static std::function<QString(QWidget *)> hook;
    return hook;
}

// Runs the export with a progress window that shows after half a second and
// whose "İptal" cancels; the writing stays on this thread and lets the
// window's events through between rows.
bool run(QWidget *parent, const std::function<ExcelResult(const ExcelProgress &)> &exportTo)
{
    // Owned by the window it belongs to, and watched: should that window go
    // away while events are let through, the export stops.
    QPointer<QProgressDialog> progress = new QProgressDialog(
        QStringLiteral("Excel'e aktarılıyor..."), QStringLiteral("İptal"), 0, 100,
        parent ? parent : QApplication::activeWindow());
    progress->setObjectName(QStringLiteral("frmExcelProgress"));
    progress->setWindowTitle(QStringLiteral("Excel'e Aktar"));
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(500);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExcelResult result = exportTo([&progress](qint64 done, qint64 total) {
        if (!progress)
            return false;
        progress->setValue(total > 0 ? int(done * 100 / total) : 100);
        // Clicks only reach the program once the modal progress window shows.
        QCoreApplication::processEvents(progress->isVisible() ? QEventLoop::AllEvents
                                                              : QEventLoop::ExcludeUserInputEvents);
        return progress && !progress->wasCanceled();
    });
    QApplication::restoreOverrideCursor();
    delete progress.data();
    if (result.status == ExcelResult::Status::Failed)
        MesajGoster(result.error, 1);
    return result.ok();
}

} // namespace

QString SaveDialogExcel(QWidget *parent)
{
    if (parent == nullptr)
        parent = QApplication::activeWindow();
    if (dialogHook())
        return dialogHook()(parent);
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialogExcel"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Excel  (*.xls)"));
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void setSaveDialogExcelHook(std::function<QString(QWidget *)> hook)
{
    dialogHook() = std::move(hook);
}

bool SaveToExcel(const GridExportData &data, QWidget *parent)
{
    const QString fileName = SaveDialogExcel(parent);
    if (fileName.isEmpty())
        return false;
    return run(parent, [&](const ExcelProgress &progress) { return ExcelExport::saveGrid(data, fileName, progress); });
}

bool ExportViewToExcel(const RowSet &rows, const QString &fileName, QWidget *parent)
{
    if (fileName.isEmpty())
        return false;
    return run(parent,
               [&](const ExcelProgress &progress) { return ExcelExport::saveAllFields(rows, fileName, progress); });
}
