/*
 * Builds the error window's memo text and an HTML error report, and writes the report to disk.
 * buildErrorReport lays out fixed markup around the escaped field values, errorReportFileBytes
 * turns the lines into file bytes, and saveErrorReport stores those bytes under the chosen name.
 */
#include "errors/ErrorReport.h"

#include <QSaveFile>

QStringList errorDescriptionLines(const QString &message)
{
    // The message is the third line; the first two are fixed headings.
    return {QStringLiteral("DİKKAT! Hata Algılandı!"), QStringLiteral("Tespit Edilen hata türü : "),
            message};
}

QStringList buildErrorReport(const ErrorReportFields &f)
{
    // Rows are separated by a bare "<TR>" line; the markup writes no closing cell or row tags.
    const QString rowEnd = QStringLiteral("<TR>");
    // Every field value goes through toHtmlEscaped, so a "<" in a message becomes "&lt;" and
    // cannot change the layout.
    const auto v = [](const QString &value) { return value.toHtmlEscaped(); };

    QStringList lines;
    lines << QStringLiteral("<html>")
          << QStringLiteral("<Title>Hata Bildirim Raporu</Title>")
          << QStringLiteral("<Body style=\"font-family: verdana;\">")
          << QStringLiteral("<Center>")
          << QStringLiteral("<H4>ROR Ovaduvo")
          << QStringLiteral("<br>Hata Bildirim Raporu<br><H4>")
          << QStringLiteral("<HR Style=\"Color: Red;\">")
          << QStringLiteral("<Table Width=\"100%\">") << rowEnd
          << QStringLiteral("<TD Width='17%'><b>Program Türü")
          << QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + v(f.company)
                 + QStringLiteral(" Müşteri Dernova<b>")
          << rowEnd
          << QStringLiteral("<TR>")
          << QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>")
          << QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + v(f.customerCode)
                 + QStringLiteral(" - ") + v(f.customerName) + QStringLiteral("<b>")
          << rowEnd
          << QStringLiteral("<TR>")
          << QStringLiteral("<TD Width='17%'><b>Program Versiyonu")
          << QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + v(f.version) + QStringLiteral("<b>")
          << rowEnd
          << QStringLiteral("<TD><b>Tarih")
          << QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + v(f.time) << rowEnd
          << QStringLiteral("<TD><b>Başlık<TD>") + v(f.caption) << rowEnd
          << QStringLiteral("<TD><b>Sınf Adı<TD>") + v(f.className) << rowEnd
          << QStringLiteral("<TD><b>Hatayı oluşturan<TD>") + v(f.sender) << rowEnd
          << QStringLiteral("<TD><b>Hata açıklaması<TD>") + v(f.description)
          << QStringLiteral("</Table>")
          << QStringLiteral("<BR><HR Style=\"Color: navy;\"> ")
          << QStringLiteral("</Center>")
          << QStringLiteral("</Body>")
          << QStringLiteral("</html>");
    return lines;
}

QByteArray errorReportFileBytes(const QStringList &lines)
{
    // The UTF-8 byte order mark comes first, then each line followed by "\n": {"a","b"} gives the
    // mark followed by "a\nb\n".
    return QByteArray("\xEF\xBB\xBF") + (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

bool saveErrorReport(const QString &path, const QStringList &lines, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any earlier file untouched.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(errorReportFileBytes(lines));
        if (file.commit())
            return true;
    }
    // This covers both a failed open and a failed commit; the reason comes from the same
    // QSaveFile.
    if (error)
        *error = file.errorString();
    return false;
}
