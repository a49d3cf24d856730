#include "aging/ui/AgingReportPreview.h"

#include "reports/Report.h"

#include <QtGlobal>

// The report renderer and its preview window do not exist yet; until they
// do, the report is built and dropped here.
void previewAgingReport(const Report &report, QWidget *parent)
{
    Q_UNUSED(parent);
    qWarning("previewAgingReport: no report preview yet for %s", qPrintable(report.name));
}
