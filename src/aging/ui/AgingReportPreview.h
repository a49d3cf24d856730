#pragma once

struct Report;
class QWidget;

// Shows the printed aging report in the program's report preview (print,
// PDF).  The one place the aging hands a report to the renderer.
void previewAgingReport(const Report &report, QWidget *parent);
