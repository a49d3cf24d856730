/*
 * Prints a Report through ReportPages onto a paged device and writes it as a PDF. paint sets the
 * page layout, builds the pages for the device's paintable size and paints them one device page at
 * a time. toPdf runs paint on a QPdfWriter that writes into a TargetFile. The target is replaced
 * only when painting, flushing and renaming all succeed.
 */
#include "reports/ReportRenderer.h"

#include "reports/ReportPages.h"
#include "reports/TargetFile.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

int failedPages(QString *error, const QString &reason)
{
    fail(error, reason);
    return -1;
}

} // namespace

namespace ReportRenderer {

QPageLayout pageLayout(const Report &report)
{
    // A negative margin is treated as 0.
    const qreal margin = qMax(report.marginMm, 0);
    return QPageLayout(QPageSize(QPageSize::A4), report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

int paint(const Report &report, QPagedPaintDevice &device, QString *error)
{
    // A printer whose smallest margins are wider than the report's keeps its
    // own; the page size and orientation are still the report's.
    if (!device.setPageLayout(pageLayout(report))) {
        device.setPageSize(QPageSize(QPageSize::A4));
        device.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    // The pages are sized by device.width() and height(), the paintable area in device units.
    const ReportPages pages(report, &device, device.width(), device.height());
    if (!pages.error().isEmpty())
        return failedPages(error, pages.error());

    QPainter painter;
    if (!painter.begin(&device))
        return failedPages(error, QStringLiteral("Rapor yazdırılamadı: yazdırma başlatılamadı."));
    for (int page = 0; page < pages.count(); ++page) {
        // The first page is already open; each later page needs newPage(). The painter is ended
        // before the failure is reported.
        if (page > 0 && !device.newPage()) {
            painter.end();
            return failedPages(error, QStringLiteral("Rapor yazdırılamadı: yeni sayfa açılamadı."));
        }
        pages.paint(painter, page);
    }
    if (!painter.end())
        return failedPages(error, QStringLiteral("Rapor yazdırılamadı."));
    return pages.count();
}

bool toPdf(const Report &report, const QString &path, QString *error)
{
    TargetFile target(path);
    const QString opened = target.open();
    if (!opened.isEmpty())
        return fail(error, opened);
    {
        // The writer lives only in this scope, so it is gone before the file is flushed and
        // renamed.
        QPdfWriter writer(&target.file());
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Dernova"));
        // paint has already filled *error. Returning here drops the TargetFile without commit.
        if (paint(report, writer, error) < 0)
            return false;
    }
    // Painting does not report disk write failures, such as a full disk; the flush and error check
    // catch them.
    if (!target.file().flush() || target.file().error() != QFileDevice::NoError) {
        return fail(error, QStringLiteral("Dosya kaydedilemedi:\n%1\nDiskte yer olduğunu kontrol ediniz.")
                               .arg(QDir::toNativeSeparators(path)));
    }
    const QString committed = target.commit();
    if (!committed.isEmpty())
        return fail(error, committed);
    return true;
}

} // namespace ReportRenderer
