/*
 * Checks installTurkishTranslations against the running application. When the Qt base catalogue is
 * missing or unreadable, it must return false, report exactly one error through the callback, and
 * install nothing. When the catalogue loads, Qt's own texts come out in Turkish, and a second
 * installation still leaves a single translator. The installed helper counts translators to see
 * both installation and replacement.
 */
#include "config/ui/TurkishTranslations.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestTurkishTranslations : public QObject
{
    Q_OBJECT

private slots:
    void failureIsReportedAndTheProgramGoesOn_data();
    void failureIsReportedAndTheProgramGoesOn();
    void qtTextsBecomeTurkish();

private:
    // Only QTranslator objects parented directly to qApp are counted, so these checks rely on an
    // installed translator being a direct child of the application.
    static int installed()
    {
        return int(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).size());
    }
};

void TestTurkishTranslations::failureIsReportedAndTheProgramGoesOn_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("reason");
    // Each row gives the word that the single error message must contain for that failure, beside
    // the catalogue's file name.
    QTest::newRow("missing") << QByteArray() << "bulunamadı";
    QTest::newRow("damaged") << QByteArray("not a catalogue") << "yüklenemedi";
}

void TestTurkishTranslations::failureIsReportedAndTheProgramGoesOn()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Empty content leaves the temporary folder without qtbase_tr.qm, so the missing case writes
    // no file.
    if (!content.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("qtbase_tr.qm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QStringList messages;
    QList<int> kinds;
    const int before = installed();
    // Every reported text and kind is collected, so the checks below can demand exactly one
    // message of kind 1.
    const bool ok = installTurkishTranslations(*qApp, dir.path(), [&](const QString &text, int kind) {
        messages << text;
        kinds << kind;
    });
    QVERIFY(!ok);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("Hata : ")), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(QStringLiteral("qtbase_tr.qm")) && messages.first().contains(reason),
             qPrintable(messages.first()));
    QCOMPARE(kinds, QList<int>{1});
    // A failed load must leave no translator behind.
    QCOMPARE(installed(), before);
}

void TestTurkishTranslations::qtTextsBecomeTurkish()
{
    // The text must still be English before installation, or the later comparison would prove
    // nothing.
    const QString english = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QCOMPARE(english, QStringLiteral("Cancel"));
    int messages = 0;
    const auto count = [&](const QString &, int) { ++messages; };
    // An empty folder is passed here and Qt's translations folder below; both must succeed without
    // a single report, which the counter checks at the end.
    QVERIFY(installTurkishTranslations(*qApp, QString(), count));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
    QCOMPARE(installed(), 1);
    // A second installation replaces the first.
    QVERIFY(installTurkishTranslations(*qApp, QLibraryInfo::path(QLibraryInfo::TranslationsPath), count));
    QCOMPARE(installed(), 1);
    QCOMPARE(messages, 0);
}

QTEST_MAIN(TestTurkishTranslations)
#include "tst_turkishtranslations.moc"
