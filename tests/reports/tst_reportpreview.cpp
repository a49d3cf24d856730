/*
 * Tests the report preview window through hooks that replace the PDF save dialog and the printer
 * check, and through whenModal, which hands each modal window to a callback that reads it and
 * closes it. An invoice report of a chosen row count feeds each test, and a saved PDF is read back
 * with pdfPages.
 */
#include "PdfText.h"

#include "../common/ModalDriver.h"
#include "common/ui/TfrmUyari.h"
#include "reports/ui/ReportPreview.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two columns, the second right-aligned with ,0.00; every row holds 1234.5, which the PDF shows as
// 1.234,50.
Report invoice(int rowCount)
{
    Report report;
    report.name = QStringLiteral("SiparisReport");
    report.firmaUnvan = QStringLiteral("DERNOVA OTOMOTİV");
    report.title = QStringLiteral("Sipariş Listesi");
    report.columns = {{.field = "STOK", .caption = "Stok Kodu", .width = 20},
                      {.field = "TUTAR", .caption = "Tutar", .width = 10, .rightAligned = true, .format = ",0.00"}};
    report.rows = RowSet({"STOK", "TUTAR"});
    for (int i = 0; i < rowCount; ++i)
        report.rows.addRow({QStringLiteral("STK-%1").arg(i), QStringLiteral("1234.5")});
    return report;
}

} // namespace

class tst_ReportPreview : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test so a hook set by one test does not reach the next.
    void cleanup()
    {
        setSaveDialogPdfHook({});
        setPrinterInstalledHook({});
    }

    void previewShowsThePages();
    void saveAsPdf_data();
    void saveAsPdf();
    void printWithoutPrinter();
};

// ReportPreview::preview opens the modal preview on the report's pages.
void tst_ReportPreview::previewShowsThePages()
{
    int pages = -1;
    QString title;
    // The callback reads the preview while it is open and closes it, which lets the modal call
    // below return.
    whenModal([&](QWidget *modal) {
        if (auto *preview = qobject_cast<ReportPreview *>(modal)) {
            pages = preview->pageCount();
            title = preview->windowTitle();
        }
        modal->close();
    });
    ReportPreview::preview(invoice(150));
    // 150 rows must spread over more than one page.
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    QCOMPARE(title, QStringLiteral("Sipariş Listesi"));
}

void tst_ReportPreview::saveAsPdf_data()
{
    QTest::addColumn<QString>("answer");  // relative to a fresh folder; "" cancels
    QTest::addColumn<QString>("file");    // the file expected afterwards, "" none
    QTest::addColumn<QString>("message"); // start of the message shown, "" none
    QTest::newRow("chosen name") << "siparis.pdf" << "siparis.pdf" << "";
    QTest::newRow("cancelled") << "" << "" << "";
    QTest::newRow("missing folder") << "yok/siparis.pdf" << "" << QStringLiteral("Klasör bulunamadı");
}

// "PDF olarak kaydet" offers the report's name, writes the pages under the
// chosen name and shows why when it cannot.
void tst_ReportPreview::saveAsPdf()
{
    QFETCH(QString, answer);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QString suggested;
    // The hook replaces the save dialog: it records the offered name and answers with a path in
    // the fresh folder, or an empty string to cancel.
    setSaveDialogPdfHook([&](const QString &name, QWidget *) {
        suggested = name;
        return answer.isEmpty() ? QString() : folder.filePath(answer);
    });
    ReportPreview preview(invoice(3));
    preview.show();
    QString shown;
    // A message box is expected only when a message is; closing it lets the action finish.
    if (!message.isEmpty()) {
        whenModal([&](QWidget *modal) {
            if (auto *box = qobject_cast<TfrmUyari *>(modal))
                shown = box->message();
            modal->close();
        });
    }
    preview.pdfAction()->trigger();
    QCOMPARE(suggested, QStringLiteral("SiparisReport.pdf"));
    // With no message expected, shown stays empty and left(0) matches the empty string.
    QCOMPARE(shown.left(message.size()), message);
    // Exactly the chosen file, or nothing, may be in the folder afterwards.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             file.isEmpty() ? QStringList{} : QStringList{file});
    if (file.isEmpty())
        return;
    const QStringList pages = pdfPages(folder.filePath(file));
    // Three rows fit on one page, which must show STK-2 and the formatted amount.
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages.first().contains(QStringLiteral("STK-2")) && pages.first().contains(QStringLiteral("1.234,50")),
             qPrintable(pages.first()));
}

// "Yazdır" without an installed printer says so and prints nothing.
void tst_ReportPreview::printWithoutPrinter()
{
    // The hook reports that no printer is installed.
    setPrinterInstalledHook([] { return false; });
    ReportPreview preview(invoice(3));
    preview.show();
    QString shown;
    int kind = -1;
    whenModal([&](QWidget *modal) {
        if (auto *box = qobject_cast<TfrmUyari *>(modal)) {
            shown = box->message();
            // kind is 1 when the imgDikkat picture is visible in the box.
            kind = box->findChild<QWidget *>(QStringLiteral("imgDikkat"))->isVisibleTo(box) ? 1 : 0;
        }
        modal->close();
    });
    preview.printAction()->trigger();
    QCOMPARE(shown, QStringLiteral("Yazıcı bulunamadı. Raporu PDF olarak kaydedebilirsiniz."));
    QCOMPARE(kind, 1);
    // The preview stays open after the message.
    QVERIFY(preview.isVisible());
}

// QTEST_MAIN, since the preview is a widget and needs a GUI application.
QTEST_MAIN(tst_ReportPreview)
#include "tst_reportpreview.moc"
