/*
 * Tests the TfrmHata error window and its helpers by finding its widgets by object name. A sample
 * ErrorInfo and Context feed each form. The Context callbacks (exitProgram, chooseFileName,
 * mailSettings) are replaced to observe what the buttons do without a real file dialog, exit or
 * mail server. whenModal is given a callback that receives the next modal widget, so message boxes
 * and the shown form can be inspected and closed while the click that opened them blocks. SmtpSink
 * is a local SMTP receiver whose captured messages are read back as JSON.
 */
#include "../common/ModalDriver.h"
#include "SmtpSink.h"

#include "errors/ErrorInfo.h"
#include "errors/ui/ErrorWindow.h"
#include "errors/ui/TfrmHata.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ErrorInfo sampleError()
{
    ErrorInfo error;
    error.className = QStringLiteral("DbError");
    error.message = QStringLiteral("İlişki bulunamadı: TB_SEPET");
    // A plain class name with no object name, so the sender box shows it unchanged.
    error.senderClass = QStringLiteral("QPushButton");
    error.activeWindowName = QStringLiteral("frmListeMain");
    return error;
}

TfrmHata::Context sampleContext()
{
    TfrmHata::Context context;
    context.caption = QStringLiteral("Dernova - Çağ Oto");
    context.version = QStringLiteral("2.4.0.17");
    // A fixed time, so edtZAMAN and the saved report contain a known string, formatted under the
    // Turkish locale set in initTestCase.
    context.shownAt = QDateTime(QDate(2024, 5, 3), QTime(9, 7, 5));
    context.company = QStringLiteral("Çağ Oto");
    context.customerCode = QStringLiteral("120.01.005");
    context.customerName = QStringLiteral("Öztürk Yedek Parça");
    return context;
}

// Holds the message label text and the names of the picture labels that were visible.
struct Message
{
    QString text;
    QStringList pictures;
};

// Answers the next message dialog and notes what it said.
void answerMessage(Message *seen)
{
    // Must be called before the click that opens the message, because the message blocks inside
    // that click.
    whenModal([seen](QWidget *modal) {
        if (auto *label = modal->findChild<QLabel *>(QStringLiteral("lblMesaj")))
            seen->text = label->text();
        // All three picture labels may exist. Only the visible ones are recorded, so a test can
        // tell which picture was shown.
        for (const char *name : {"imgOlumlu", "imgDikkat", "imgUyari"}) {
            auto *picture = modal->findChild<QLabel *>(QString::fromLatin1(name));
            if (picture && picture->isVisible())
                seen->pictures << QString::fromLatin1(name);
        }
        // Closing the modal ends its blocking call, so the button click returns to the test.
        modal->close();
    });
}

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Drops the same three-byte prefix the report file starts with. Files without it are read
    // unchanged.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The trailing newline leaves an empty last element, which kaydet counts in its expected size.
    return QString::fromUtf8(bytes).split(QLatin1Char('\n'));
}

} // namespace

class tst_TfrmHata : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void boxes_data();
    void boxes();
    void memo();
    void defaultVersion();
    void devamCloses();
    void kaydet_data();
    void kaydet();
    void kaydetCancelled();
    void kaydetFails();
    void cikis();
    void postaSent();
    void postaFails_data();
    void postaFails();
    void shower();
    void activeWindow();
};

void tst_TfrmHata::initTestCase()
{
    // The date in edtZAMAN and the saved report depends on the default locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
}

void tst_TfrmHata::window()
{
    TfrmHata form(sampleError(), sampleContext());
    QCOMPARE(form.windowTitle(), QStringLiteral("Hata"));
    QCOMPARE(form.size(), QSize(432, 448));
    // Masking keeps only the window-type bits, so the stays-on-top hint is checked separately on
    // the next line.
    QCOMPARE(form.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form.findChild<QLabel *>(QStringLiteral("picture")));
    QVERIFY(!form.findChild<QLabel *>(QStringLiteral("picture"))->pixmap().isNull());

    // Object names and Turkish captions of all four buttons.
    const QList<QPair<QString, QString>> buttons{{QStringLiteral("btnPOSTA"), QStringLiteral("Hata Gönder")},
                                                 {QStringLiteral("btnKAYDET"), QStringLiteral("Kaydet")},
                                                 {QStringLiteral("btnDEVAM"), QStringLiteral("Devam")},
                                                 {QStringLiteral("btnExit"), QStringLiteral("Çıkış")}};
    for (const auto &[name, text] : buttons) {
        auto *button = form.findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->text(), text);
    }
}

void tst_TfrmHata::boxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("value");

    QTest::newRow("time") << QStringLiteral("edtZAMAN") << QStringLiteral("Oluşum Zamanı") << QStringLiteral("3.05.2024 09:07:05");
    QTest::newRow("caption") << QStringLiteral("edtBASLIK") << QStringLiteral("Başlık") << QStringLiteral("Dernova - Çağ Oto");
    QTest::newRow("class") << QStringLiteral("edtSINIF") << QStringLiteral("Sınıf Adı") << QStringLiteral("DbError");
    QTest::newRow("sender") << QStringLiteral("edtGONDEREN") << QStringLiteral("Hatayı Gönderen") << QStringLiteral("QPushButton");
    QTest::newRow("version") << QStringLiteral("edtVersiyon") << QStringLiteral("Program Versiyonu") << QStringLiteral("2.4.0.17");
}

void tst_TfrmHata::boxes()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, value);

    TfrmHata form(sampleError(), sampleContext());
    auto *box = form.findChild<QLineEdit *>(name);
    QVERIFY(box);
    QCOMPARE(box->text(), value);
    QVERIFY(box->isReadOnly());
    // Collects every label whose buddy is this box. Exactly one, with the expected caption, must
    // exist.
    QStringList captions;
    for (QLabel *label : form.findChildren<QLabel *>()) {
        if (label->buddy() == box)
            captions << label->text();
    }
    QCOMPARE(captions, QStringList{caption});
}

void tst_TfrmHata::memo()
{
    TfrmHata form(sampleError(), sampleContext());
    auto *memo = form.findChild<QPlainTextEdit *>(QStringLiteral("memHATA"));
    QVERIFY(memo);
    QVERIFY(memo->isReadOnly());
    // The two fixed heading lines and then the message, joined by newlines.
    QCOMPARE(memo->toPlainText(),
             QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \nİlişki bulunamadı: TB_SEPET"));
    QStringList captions;
    for (QLabel *label : form.findChildren<QLabel *>()) {
        if (label->buddy() == memo)
            captions << label->text();
    }
    QCOMPARE(captions, QStringList{QStringLiteral("Hata açıklaması")});
}

void tst_TfrmHata::defaultVersion()
{
    TfrmHata::Context context = sampleContext();
    // With no version given, the form supplies one made of four dot-separated numbers.
    context.version.clear();
    TfrmHata form(sampleError(), context);
    const QString version = form.findChild<QLineEdit *>(QStringLiteral("edtVersiyon"))->text();
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch(), qPrintable(version));
}

void tst_TfrmHata::devamCloses()
{
    bool exited = false;
    TfrmHata::Context context = sampleContext();
    // Devam only hides the form; exitProgram must not be called.
    context.exitProgram = [&exited] { exited = true; };
    TfrmHata form(sampleError(), context);
    form.show();
    QVERIFY(form.isVisible());
    form.findChild<QPushButton *>(QStringLiteral("btnDEVAM"))->click();
    QVERIFY(!form.isVisible());
    QVERIFY(!exited);
}

void tst_TfrmHata::kaydet_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");

    QTest::newRow("with suffix") << QStringLiteral("rapor.html") << QStringLiteral("rapor.html");
    // A name without a suffix gets ".html" added.
    QTest::newRow("default suffix") << QStringLiteral("rapor") << QStringLiteral("rapor.html");
}

void tst_TfrmHata::kaydet()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TfrmHata::Context context = sampleContext();
    int asked = 0;
    // Stands in for the save dialog and counts the calls, so the test can check it was asked
    // exactly once.
    context.chooseFileName = [&](QWidget *) {
        ++asked;
        return dir.filePath(chosen);
    };
    TfrmHata form(sampleError(), context);
    form.show();
    form.findChild<QPushButton *>(QStringLiteral("btnKAYDET"))->click();

    QCOMPARE(asked, 1);
    // A successful save hides the form.
    QVERIFY(!form.isVisible());
    const QStringList lines = fileLines(dir.filePath(written));
    QCOMPARE(lines.size(), 38); // 37 lines and the empty rest after the last line end
    QCOMPARE(lines.last(), QString());
    // Indexes follow the report layout checked in tst_errorreport: company at 10, customer at 14,
    // version at 18, time at 21, and so on.
    QCOMPARE(lines.value(10), QStringLiteral("<TD Style=\"Color: Navy;\"><b>Çağ Oto Müşteri Dernova<b>"));
    QCOMPARE(lines.value(14), QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.005 - Öztürk Yedek Parça<b>"));
    QCOMPARE(lines.value(18), QStringLiteral("<TD Style=\"Color: Navy;\"><b>2.4.0.17<b>"));
    QCOMPARE(lines.value(21), QStringLiteral("<TD Style=\"Color: Navy;\"><B>3.05.2024 09:07:05"));
    QCOMPARE(lines.value(23), QStringLiteral("<TD><b>Başlık<TD>Dernova - Çağ Oto"));
    QCOMPARE(lines.value(25), QStringLiteral("<TD><b>Sınf Adı<TD>DbError"));
    QCOMPARE(lines.value(27), QStringLiteral("<TD><b>Hatayı oluşturan<TD>QPushButton"));
    QCOMPARE(lines.value(29), QStringLiteral("<TD><b>Hata açıklaması<TD>DİKKAT! Hata Algılandı!"));
    QCOMPARE(lines.value(30), QStringLiteral("Tespit Edilen hata türü : "));
    QCOMPARE(lines.value(31), QStringLiteral("İlişki bulunamadı: TB_SEPET"));
    QCOMPARE(lines.value(36), QStringLiteral("</html>"));
}

void tst_TfrmHata::kaydetCancelled()
{
    TfrmHata::Context context = sampleContext();
    // An empty name is taken as a cancel: nothing is written and the form stays open.
    context.chooseFileName = [](QWidget *) { return QString(); };
    TfrmHata form(sampleError(), context);
    form.show();
    form.findChild<QPushButton *>(QStringLiteral("btnKAYDET"))->click();
    QVERIFY(form.isVisible());
}

void tst_TfrmHata::kaydetFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    TfrmHata::Context context = sampleContext();
    // The subfolder does not exist, so the save fails.
    context.chooseFileName = [&dir](QWidget *) { return dir.filePath(QStringLiteral("yok/rapor.html")); };
    TfrmHata form(sampleError(), context);
    form.show();
    Message seen;
    answerMessage(&seen);
    form.findChild<QPushButton *>(QStringLiteral("btnKAYDET"))->click();
    // The failure message begins with "Hata : " and shows the imgDikkat picture, and the form
    // stays open.
    QVERIFY2(seen.text.startsWith(QStringLiteral("Hata : ")), qPrintable(seen.text));
    QCOMPARE(seen.pictures, QStringList{QStringLiteral("imgDikkat")});
    QVERIFY(form.isVisible());
}

void tst_TfrmHata::cikis()
{
    int exits = 0;
    bool visibleAtExit = true;
    TfrmHata::Context context = sampleContext();
    // The lambda is copied into the context before the form exists. It reads the form through this
    // pointer, which is set right after construction.
    TfrmHata *formPtr = nullptr;
    context.exitProgram = [&] {
        ++exits;
        visibleAtExit = formPtr->isVisible();
    };
    TfrmHata form(sampleError(), context);
    formPtr = &form;
    form.show();
    form.findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
    QCOMPARE(exits, 1);
    // The form must already be hidden when exitProgram runs.
    QVERIFY(!visibleAtExit);
    QVERIFY(!form.isVisible());
}

void tst_TfrmHata::postaSent()
{
    SmtpSink::Options options;
    options.user = QStringLiteral("hata@dernova.test");
    options.password = QStringLiteral("ş1fre");
    SmtpSink sink(options);
    QString error;
    // Waits until the receiver accepts connections, and reports its error text if it never does.
    QVERIFY2(sink.waitUntilReady(&error), qPrintable(error));

    TfrmHata::Context context = sampleContext();
    int settingsRead = 0;
    // Counts reads: the settings are fetched once per send, when the button is clicked.
    context.mailSettings = [&] {
        ++settingsRead;
        MailSettings mail;
        mail.host = QStringLiteral("127.0.0.1");
        mail.port = sink.port();
        mail.userName = options.user;
        mail.password = options.password;
        mail.senderName = QStringLiteral("Çağ Oto - Dernova");
        mail.recipient = QStringLiteral("destek@dernova.test");
        return mail;
    };
    TfrmHata form(sampleError(), context);
    form.show();
    Message seen;
    answerMessage(&seen);
    form.findChild<QPushButton *>(QStringLiteral("btnPOSTA"))->click();

    QCOMPARE(settingsRead, 1);
    QCOMPARE(seen.text, QStringLiteral("Hata başarıyla gönderildi"));
    QCOMPARE(seen.pictures, QStringList{QStringLiteral("imgOlumlu")});
    // A successful send hides the form after the success message.
    QVERIFY(!form.isVisible());

    // Exactly one mail arrived. Its subject, sender name and HTML body match the report for the
    // sample error.
    const QList<QJsonObject> messages = sink.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].value(QLatin1String("subject")).toString(), QStringLiteral("Hata Kaydı"));
    QCOMPARE(messages[0].value(QLatin1String("from_name")).toString(), QStringLiteral("Çağ Oto - Dernova"));
    const QString body = messages[0].value(QLatin1String("body")).toString();
    QVERIFY(body.contains(QStringLiteral("<TD><b>Sınf Adı<TD>DbError")));
    QVERIFY(body.contains(QStringLiteral("<TD Style=\"Color: Navy;\"><b>120.01.005 - Öztürk Yedek Parça<b>")));
    QVERIFY(body.contains(QStringLiteral("İlişki bulunamadı: TB_SEPET")));
}

void tst_TfrmHata::postaFails_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("nothing listens") << QStringLiteral("closed port");
    QTest::newRow("no mail server set") << QStringLiteral("no host");
    QTest::newRow("settings unreadable") << QStringLiteral("throws");
}

void tst_TfrmHata::postaFails()
{
    QFETCH(QString, why);
    TfrmHata::Context context = sampleContext();
    // Three failures: nothing listening on the port, no host set, or reading the settings throws.
    // All must end in the same failure message.
    context.mailSettings = [why]() -> MailSettings {
        if (why == QLatin1String("throws"))
            throw std::runtime_error("EmailPass cannot be deciphered");
        MailSettings mail;
        if (why == QLatin1String("closed port")) {
            mail.host = QStringLiteral("127.0.0.1");
            // The no-host row skips this block, leaving host and port at their defaults.
            mail.port = closedLocalPort();
        }
        mail.userName = QStringLiteral("hata@dernova.test");
        mail.recipient = QStringLiteral("destek@dernova.test");
        return mail;
    };
    TfrmHata form(sampleError(), context);
    form.show();
    Message seen;
    answerMessage(&seen);
    form.findChild<QPushButton *>(QStringLiteral("btnPOSTA"))->click();

    QCOMPARE(seen.text, QStringLiteral("Hata gönderilemedi"));
    QCOMPARE(seen.pictures, QStringList{QStringLiteral("imgDikkat")});
    // After a failed send the form stays open, so the user can try again or save.
    QVERIFY(form.isVisible());
    // No override cursor may remain set after any failure, including the throwing one.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_TfrmHata::shower()
{
    QWidget mainWindow;
    // The title of this window becomes the caption box value of the shown form.
    mainWindow.setWindowTitle(QStringLiteral("Dernova B2B - Şube 1"));
    mainWindow.show();

    ErrorWindowSetup setup;
    // ErrorWindowSetup supplies the parent window and customer values through callbacks.
    // errorWindowShower returns a callable that shows a TfrmHata for one ErrorInfo.
    setup.mainWindow = [&mainWindow] { return &mainWindow; };
    setup.company = [] { return QStringLiteral("Çağ Oto"); };
    setup.customerCode = [] { return QStringLiteral("120.01.005"); };
    setup.customerName = [] { return QStringLiteral("Öztürk"); };
    const auto show = errorWindowShower(setup);

    struct Seen
    {
        QString className;
        QString caption;
        QString sinif;
        bool parented = false;
        // A QPointer turns null when its widget is deleted, so it shows whether the window was
        // freed.
        QPointer<QWidget> window;
    } seen;
    whenModal([&seen, &mainWindow](QWidget *modal) {
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.caption = modal->findChild<QLineEdit *>(QStringLiteral("edtBASLIK"))->text();
        seen.sinif = modal->findChild<QLineEdit *>(QStringLiteral("edtSINIF"))->text();
        seen.parented = modal->parentWidget() == &mainWindow;
        seen.window = modal;
        // Clicking Devam inside the callback closes the form, which lets show return.
        modal->findChild<QPushButton *>(QStringLiteral("btnDEVAM"))->click();
    });
    // Blocks until the modal form is closed by the callback above.
    show(sampleError());

    QCOMPARE(seen.className, QStringLiteral("TfrmHata"));
    QCOMPARE(seen.caption, QStringLiteral("Dernova B2B - Şube 1"));
    QCOMPARE(seen.sinif, QStringLiteral("DbError"));
    QVERIFY(seen.parented);
    QVERIFY(seen.window.isNull()); // freed when closed
    // No modal window may be left open after show returns.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_TfrmHata::activeWindow()
{
    QWidget named;
    named.setObjectName(QStringLiteral("frmSiparisEkle"));
    named.show();
    QApplication::setActiveWindow(&named);
    // A window with an object name reports that name.
    QCOMPARE(activeWindowName(), QStringLiteral("frmSiparisEkle"));

    QDialog unnamed;
    unnamed.show();
    QApplication::setActiveWindow(&unnamed);
    // A window without an object name reports its class name instead.
    QCOMPARE(activeWindowName(), QStringLiteral("QDialog"));
}

QTEST_MAIN(tst_TfrmHata)
#include "tst_tfrmhata.moc"
