#pragma once

#include "reports/Report.h"

#include <QDialog>
#include <QPrinter>

#include <functional>

class QAction;
class QLabel;
class QPrintPreviewWidget;

// The print preview of a report, the one window every printed report of the
// program is shown in: its pages as ReportRenderer lays them out, with
// "Yazdır" (the print dialog, then the printer) and "PDF olarak kaydet".
// Without an installed printer the preview and the PDF still work, and
// "Yazdır" says so instead of printing.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    explicit ReportPreview(const Report &report, QWidget *parent = nullptr);

    // Shows the report modally in a preview window.  A report that cannot be
    // laid out (a column without its field) is reported with MesajGoster
    // instead.
    static void preview(const Report &report, QWidget *parent = nullptr);

    // Why the report could not be laid out; empty when it could.
    QString error() const { return m_error; }
    int pageCount() const;
    QAction *printAction() const { return m_print; }
    QAction *pdfAction() const { return m_pdf; }

    // "Yazdır": the print dialog on the report's page layout, then the
    // printer.  Without an installed printer it shows "Yazıcı bulunamadı.
    // Raporu PDF olarak kaydedebilirsiniz." and prints nothing.
    void print();
    // "PDF olarak kaydet": asks for a name (SaveDialogPdf) and writes the
    // report there; failures are shown with MesajGoster.  True when written.
    bool saveAsPdf();

private:
    void paintPages(QPrinter *printer);
    void showPageNumber();

    Report m_report;
    QPrinter m_printer;
    QPrintPreviewWidget *m_view;
    QAction *m_print;
    QAction *m_pdf;
    QLabel *m_pageNumber;
    QString m_error;
};

// The save dialog `SaveDialogPdf` for a report: filter "PDF (*.pdf)",
// extension ".pdf" added, the suggested name preselected.  The chosen name,
// empty when cancelled.
QString SaveDialogPdf(const QString &suggestedName, QWidget *parent = nullptr);
// Replaces the dialog (tests, scripted runs); an empty function restores it.
void setSaveDialogPdfHook(std::function<QString(const QString &suggestedName, QWidget *parent)> hook);

// Whether a printer is installed.  Replaceable for tests; an empty function
// restores the look at the system's printers.
bool printerInstalled();
void setPrinterInstalledHook(std::function<bool()> hook);
