/*
 * Shows a report in a modal preview dialog and lets the user print it or save it as PDF. The
 * QPrintPreviewWidget asks for pages through paintRequested. paintPages answers by having
 * ReportRenderer paint m_report onto the preview printer, and records any layout error in m_error.
 * Printing and PDF saving render the report again, onto their own printer or file. The save dialog
 * and the printer check are free functions that static hooks can replace; with no hook set they
 * use QFileDialog and QPrinterInfo.
 */
#include "reports/ui/ReportPreview.h"

#include "common/ui/TfrmUyari.h"
#include "reports/ReportRenderer.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The function-local static is created on first use and starts empty, which means "use the real
// dialog".
std::function<QString(const QString &, QWidget *)> &saveDialogHook()
{
    static std::function<QString(const QString &, QWidget *)> hook;
    return hook;
}

std::function<bool()> &printerHook()
{
    static std::function<bool()> hook;
    return hook;
}

// Uses the name, or the title when the name is empty, and turns every forbidden or control
// character into '_'. For example "Satış/Ocak" gives "Satış_Ocak.pdf", and a name of only spaces
// gives "Rapor.pdf".
QString suggestedPdfName(const Report &report)
{
    QString name = report.name.isEmpty() ? report.title : report.name;
    // Characters that no file name may hold on any of the systems.
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar &c : name) {
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return (name.trimmed().isEmpty() ? QStringLiteral("Rapor") : name.trimmed()) + QStringLiteral(".pdf");
}

} // namespace

QString SaveDialogPdf(const QString &suggestedName, QWidget *parent)
{
    // Without a parent the active window is used, both for the dialog and for the hook.
    if (parent == nullptr)
        parent = QApplication::activeWindow();
    if (saveDialogHook())
        return saveDialogHook()(suggestedName, parent);
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialogPdf"));
    dialog.setWindowTitle(QStringLiteral("PDF olarak kaydet"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggestedName);
    // Cancelling, or accepting with no file, returns an empty string, which saveAsPdf treats as
    // "nothing saved".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void setSaveDialogPdfHook(std::function<QString(const QString &, QWidget *)> hook)
{
    saveDialogHook() = std::move(hook);
}

bool printerInstalled()
{
    if (printerHook())
        return printerHook()();
    // With no hook, any printer known to the system counts.
    return !QPrinterInfo::availablePrinters().isEmpty();
}

void setPrinterInstalledHook(std::function<bool()> hook)
{
    printerHook() = std::move(hook);
}

// The printer gets the report's page layout before the preview widget is built on it, so the
// preview pages match what print and PDF produce.
ReportPreview::ReportPreview(const Report &report, QWidget *parent)
    : QDialog(parent)
    , m_report(report)
    , m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setWindowTitle(m_report.title.isEmpty() ? QStringLiteral("Baskı Önizleme") : m_report.title);
    resize(900, 700);

    m_printer.setPageLayout(ReportRenderer::pageLayout(m_report));
    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("previewPages"));
    // updatePreview at the end of the constructor emits paintRequested, so the pages are painted
    // and m_error is set by the time the constructor returns.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);

    auto *toolBar = new QToolBar(this);
    m_print = toolBar->addAction(QStringLiteral("Yazdır"), this, &ReportPreview::print);
    m_print->setObjectName(QStringLiteral("actYazdir"));
    m_pdf = toolBar->addAction(QStringLiteral("PDF olarak kaydet"), this, &ReportPreview::saveAsPdf);
    m_pdf->setObjectName(QStringLiteral("actPdfKaydet"));
    toolBar->addSeparator();
    toolBar->addAction(QStringLiteral("Önceki Sayfa"), this,
                       [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    toolBar->addAction(QStringLiteral("Sonraki Sayfa"), this,
                       [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    m_pageNumber = new QLabel(this);
    m_pageNumber->setObjectName(QStringLiteral("lblSayfa"));
    m_pageNumber->setContentsMargins(8, 0, 8, 0);
    toolBar->addWidget(m_pageNumber);
    toolBar->addSeparator();
    toolBar->addAction(QStringLiteral("Büyüt"), m_view, [this] { m_view->zoomIn(); });
    toolBar->addAction(QStringLiteral("Küçült"), m_view, [this] { m_view->zoomOut(); });
    toolBar->addAction(QStringLiteral("Sayfaya Sığdır"), m_view, &QPrintPreviewWidget::fitInView);
    toolBar->addAction(QStringLiteral("Genişliğe Sığdır"), m_view, &QPrintPreviewWidget::fitToWidth);
    toolBar->addSeparator();
    toolBar->addAction(QStringLiteral("Kapat"), this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_view, 1);

    // previewChanged keeps the "Sayfa x / y" label in step when the pages or the current page
    // change.
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);
    m_view->updatePreview();
    showPageNumber();
}

// Constructing the dialog already lays the report out. On a layout error only the message
// (severity 2) is shown, and no window opens.
void ReportPreview::preview(const Report &report, QWidget *parent)
{
    ReportPreview dialog(report, parent);
    if (!dialog.error().isEmpty()) {
        MesajGoster(dialog.error(), 2);
        return;
    }
    dialog.exec();
}

int ReportPreview::pageCount() const
{
    return m_view->pageCount();
}

// m_error is cleared on each paint, so it only ever describes the latest layout.
void ReportPreview::paintPages(QPrinter *printer)
{
    m_error.clear();
    ReportRenderer::paint(m_report, *printer, &m_error);
}

void ReportPreview::showPageNumber()
{
    // For example, "Sayfa 2 / 5".
    m_pageNumber->setText(QStringLiteral("Sayfa %1 / %2").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

// Prints through a fresh QPrinter, so the choices made in the print dialog do not change the
// preview's printer. paint reports failure with a negative result.
void ReportPreview::print()
{
    if (!printerInstalled()) {
        MesajGoster(QStringLiteral("Yazıcı bulunamadı. Raporu PDF olarak kaydedebilirsiniz."), 1);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(ReportRenderer::pageLayout(m_report));
    printer.setDocName(m_report.title);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString error;
    if (ReportRenderer::paint(m_report, printer, &error) < 0)
        MesajGoster(error, 2);
}

// A cancelled save dialog returns false without any message; a failed write shows the renderer's
// error.
bool ReportPreview::saveAsPdf()
{
    const QString fileName = SaveDialogPdf(suggestedPdfName(m_report), this);
    if (fileName.isEmpty())
        return false;
    QString error;
    if (!ReportRenderer::toPdf(m_report, fileName, &error)) {
        MesajGoster(error, 2);
        return false;
    }
    return true;
}
