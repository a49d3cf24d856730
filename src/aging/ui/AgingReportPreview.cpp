/*
 * Passes the aging report to the shared report preview unchanged.
 */
#include "aging/ui/AgingReportPreview.h"

#include "reports/ui/ReportPreview.h"

void previewAgingReport(const Report &report, QWidget *parent)
{
    ReportPreview::preview(report, parent);
}
