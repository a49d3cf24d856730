/*
 * Checks that once installIniReadErrorBox has run, a failed IniOku read shows a critical
 * QMessageBox with the expected title and text, and returns an empty string instead of the given
 * default. The read is made to fail by creating a directory where the ini file should be.
 * whenModal registers a handler that records what the modal showed and then closes it.
 */
#include "ModalDriver.h"

#include "common/IniFile.h"
#include "common/ui/IniReadErrorBox.h"

#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

class tst_IniReadErrorBox : public QObject
{
    Q_OBJECT

private slots:
    void readErrorShowsBox();
};

void tst_IniReadErrorBox::readErrorShowsBox()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder where the file should be cannot be read as an ini file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Ayarlar.ini")));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Ayarlar.ini"));
    // Installed before the read, so the failure in IniOku is reported through the box.
    installIniReadErrorBox();

    QString className;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The handler is registered before IniOku runs, because the box appears during that call; it
    // copies the fields out and closes the box so the test can go on to check them.
    whenModal([&](QWidget *modal) {
        className = QString::fromLatin1(modal->metaObject()->className());
        title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            text = box->text();
            icon = box->icon();
        }
        modal->close();
    });
    // The failed read yields an empty string, not the "default" passed in.
    QCOMPARE(IniOku(path, QStringLiteral("Connect"), QStringLiteral("Host"),
                    QStringLiteral("default")),
             QString());
    QCOMPARE(className, QStringLiteral("QMessageBox"));
    QCOMPARE(title, QStringLiteral("Hata"));
    QCOMPARE(text, QString::fromUtf8("Ini dosyadan okunamadı"));
    QCOMPARE(icon, QMessageBox::Critical);
}

QTEST_MAIN(tst_IniReadErrorBox)
#include "tst_inireaderrorbox.moc"
