/*
 * Tests the HTML error report. buildErrorReport turns ErrorReportFields into a list of lines,
 * saveErrorReport writes them to a path, and errorReportFileBytes gives the exact bytes such a
 * save produces. The data-driven case compares every saved line for a full and an empty field set,
 * showing where each value lands and how it is HTML-escaped. Other cases check that a longer
 * existing file is fully replaced, that a missing folder fails with a reason, and the fixed
 * heading lines added by errorDescriptionLines.
 */
#include "errors/ErrorReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Lets ErrorReportFields be used as a QTest data column.
Q_DECLARE_METATYPE(ErrorReportFields)

class tst_ErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void savedFile_data();
    void savedFile();
    void replacesFile();
    void unwritablePath();
    void descriptionLines();
};

void tst_ErrorReport::savedFile_data()
{
    QTest::addColumn<ErrorReportFields>("fields");
    QTest::addColumn<QStringList>("fileLines");

    ErrorReportFields full;
    full.company = QStringLiteral("Oto Yedek A.Ş.");
    full.customerCode = QStringLiteral("120.01.005");
    // The ampersand here must come out as &amp; in the file.
    full.customerName = QStringLiteral("Çağlar Oto & Ticaret");
    full.version = QStringLiteral("2.4.0.17");
    full.time = QStringLiteral("3.05.2024 09:07:05");
    full.caption = QStringLiteral("Dernova - Şube");
    full.className = QStringLiteral("DbError");
    full.sender = QStringLiteral("TfrmListeMain");
    // Each newline in the description becomes a separate file line, and the angle brackets become
    // &lt; and &gt;, as the last three description lines of this row show.
    full.description = QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nİlişki <TB_SEPET> bulunamadı");
    // 37 expected lines. Field values are spliced into fixed text, e.g. the company followed by "
    // Müşteri Dernova", and code and name joined by " - ".
    QTest::newRow("all values") << full << QStringList{
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>ROR Ovaduvo"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>Oto Yedek A.Ş. Müşteri Dernova<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.005 - Çağlar Oto &amp; Ticaret<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>2.4.0.17<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>3.05.2024 09:07:05"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Başlık<TD>Dernova - Şube"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Sınf Adı<TD>DbError"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>TfrmListeMain"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hata açıklaması<TD>DİKKAT! Hata Algılandı!"),
        QStringLiteral("Tespit Edilen hata türü : "),
        QStringLiteral("İlişki &lt;TB_SEPET&gt; bulunamadı"),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };

    // A default-constructed set: every value is empty but the surrounding text stays. That leaves
    // a leading space before "Müşteri Dernova" and a bare " - " for customer code and name. An
    // empty description adds no lines after its cell.
    ErrorReportFields empty;
    QTest::newRow("no values") << empty << QStringList{
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>ROR Ovaduvo"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b> Müşteri Dernova<b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b> - <b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b><b>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Başlık<TD>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        QStringLiteral("<TR>"),
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
}

void tst_ErrorReport::savedFile()
{
    QFETCH(ErrorReportFields, fields);
    QFETCH(QStringList, fileLines);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rapor.html"));
    // saveErrorReport returns true when the file was written.
    QVERIFY(saveErrorReport(path, buildErrorReport(fields)));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file must start with this three-byte prefix, end in exactly one newline and contain no
    // carriage returns.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\n"));
    QVERIFY(!bytes.contains('\r'));
    // mid(3) drops the prefix and chopped(1) drops the final newline, so split gives no trailing
    // empty element. The result can then be compared line for line.
    const QStringList lines = QString::fromUtf8(bytes.mid(3).chopped(1)).split(QLatin1Char('\n'));
    QCOMPARE(lines, fileLines);
}

void tst_ErrorReport::replacesFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rapor.html"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 10000 bytes is far longer than the new report. A full byte comparison afterwards proves
        // the file was truncated, not overwritten in place with the old tail left behind.
        old.write(QByteArray(10000, 'x'));
    }
    const QStringList lines = buildErrorReport({});
    QVERIFY(saveErrorReport(path, lines));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), errorReportFileBytes(lines));
}

void tst_ErrorReport::unwritablePath()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString reason;
    // The nested folders do not exist and are not created. The save fails and fills the optional
    // reason pointer with a non-empty text.
    QVERIFY(!saveErrorReport(dir.filePath(QStringLiteral("no/such/folder/rapor.html")), {QStringLiteral("<html>")}, &reason));
    QVERIFY(!reason.isEmpty());
}

void tst_ErrorReport::descriptionLines()
{
    // Two fixed heading lines come before the message. The second keeps its trailing space after
    // the colon.
    QCOMPARE(errorDescriptionLines(QStringLiteral("Bağlantı koptu")),
             (QStringList{QStringLiteral("DİKKAT! Hata Algılandı!"), QStringLiteral("Tespit Edilen hata türü : "),
                          QStringLiteral("Bağlantı koptu")}));
}

QTEST_APPLESS_MAIN(tst_ErrorReport)
#include "tst_errorreport.moc"
