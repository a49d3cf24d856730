#pragma once

#include "reports/Report.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

// The one renderer of the program's printed reports.  It lays a Report out on
// A4 pages in the report's orientation and margins: the firm title, the
// report title and the title block on the first page, the column heads above
// the rows on every page, the totals and notes after the rows, and
// "Sayfa N / M" at the foot of every page.  Values are printed as plain text,
// numbers and dates through Format::value with the column's pattern.
namespace ReportRenderer {

// A4 in the report's orientation, with its margins on every side.
QPageLayout pageLayout(const Report &report);

// Gives the device the report's page layout and paints every page on it (the
// printer, the preview, a PDF writer).  The number of pages, or -1 with the
// reason in *error.
int paint(const Report &report, QPagedPaintDevice &device, QString *error = nullptr);

// Writes the report as a PDF file.  The file is written beside the target
// under a temporary name and renamed over it at the end: on failure no file
// is left and an existing file of the name stays as it was.  False with the
// reason (for the user) in *error when it fails.
bool toPdf(const Report &report, const QString &path, QString *error = nullptr);

} // namespace ReportRenderer
