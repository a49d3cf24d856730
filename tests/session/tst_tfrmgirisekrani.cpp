/*
 * Exercises the TfrmGirisEkrani dialog against a fresh SQLite TestStore inside a SessionTestEnv.
 * init builds the environment and store and resets appState. Each test then calls prepare to build
 * the TProperties, data module, user and SignIn that the dialog works on. The dialog gets hooks()
 * that record messages and customer-display output in members instead of showing them, so the
 * tests can compare them afterwards. Modal cases drive the dialog from a whenModal callback once
 * exec() is running; the others show() it and click directly. cleanup releases everything in
 * reverse order of construction.
 */
#include "SessionTestEnv.h"
#include "ModalDriver.h"

#include "common/AppState.h"
#include "common/FileVersion.h"
#include "config/RememberedSignIn.h"
#include "config/SettingsKeys.h"
#include "data/TDataListeModul.h"
#include "session/Installation.h"
#include "session/SignIn.h"
#include "session/TProgramUser.h"
#include "session/SignInPicture.h"
#include "session/ui/TfrmGirisEkrani.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>

namespace K = SettingsKeys;

// The sign-in dialog on an SQLite store named by Ayarlar.ini.
class TstTfrmGirisEkrani : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionTestEnv> m_env;
    std::unique_ptr<TestStore> m_store;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TDataListeModul> m_data;
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<SignIn> m_signIn;
    // Texts passed to the message hook, in call order; the message kind argument is dropped.
    QStringList m_messages;
    // Panel index to text, as sent through setPanelText; a later text for the same panel replaces
    // the earlier one.
    QMap<int, QString> m_panels;
    QString m_customerName;

    // SignIn is built on references to the other members, so they must outlive it; this is why
    // cleanup resets m_signIn before them. girisTuru and terminal go to SessionTestEnv::pointAt
    // together with the store's settings.
    void prepare(int girisTuru, int terminal)
    {
        m_properties = std::make_unique<TProperties>();
        SessionTestEnv::pointAt(*m_properties, m_store->settings(), girisTuru, terminal);
        m_data = std::make_unique<TDataListeModul>();
        m_user = std::make_unique<TProgramUser>();
        m_signIn = std::make_unique<SignIn>(*m_properties, *m_data, *m_user, Installation::read());
    }

    // pictureAddress returns an empty string here; pictureArrivesWhileTheDialogAnswers replaces
    // only that hook and keeps the recording ones.
    TfrmGirisEkrani::Hooks hooks()
    {
        TfrmGirisEkrani::Hooks h;
        h.pictureAddress = [] { return QString(); };
        h.message = [this](const QString &text, int) { m_messages << text; };
        h.customerDisplay.setCustomerName = [this](const QString &name) { m_customerName = name; };
        h.customerDisplay.setPanelText = [this](int panel, const QString &text) { m_panels.insert(panel, text); };
        return h;
    }

    // findChild returns nullptr when no widget has that object name, so the names used below must
    // match the dialog's widgets exactly.
    template<typename T>
    static T *child(QWidget *window, const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

private slots:
    // If a QVERIFY here fails, Qt Test does not run that test function. Resetting appState keeps a
    // SignedIn flag from an earlier case from leaking into this one.
    void init()
    {
        m_env = std::make_unique<SessionTestEnv>();
        QVERIFY(m_env->valid());
        m_store = std::make_unique<TestStore>(QStringLiteral("sqlite"));
        QVERIFY2(m_store->available(), qPrintable(m_store->error()));
        fillSessionStore(m_store->db());
        appState() = AppState();
        m_messages.clear();
        m_panels.clear();
        m_customerName.clear();
    }
    // SignIn goes first because it holds references to the user, data and properties; the store is
    // reset before the environment it lives in.
    void cleanup()
    {
        m_signIn.reset();
        m_user.reset();
        m_data.reset();
        m_properties.reset();
        m_store.reset();
        m_env.reset();
        appState() = AppState();
    }

    void signInClosesTheDialog();
    void creationAndShow_data();
    void creationAndShow();
    void wrongPasswordStaysAndForgetsPassword();
    void enterMovesToTheNextControl();
    void links();
    void pictureArrivesWhileTheDialogAnswers();
};

// The web site answers late: the dialog is up and usable with the built-in
// picture meanwhile, and shows the downloaded one when it comes.
void TstTfrmGirisEkrani::pictureArrivesWhileTheDialogAnswers()
{
    prepare(1, 1);
    // A local server that accepts the picture request but answers only when the callback writes to
    // it, standing in for a slow web site.
    QTcpServer site;
    QVERIFY(site.listen(QHostAddress::LocalHost));
    // A solid 370x190 image encoded to PNG in memory; PNG is lossless, so the shown picture can be
    // compared pixel for pixel after conversion to RGB32.
    QImage sent(370, 190, QImage::Format_RGB32);
    sent.fill(QColor(200, 30, 30));
    QByteArray png;
    {
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(sent.save(&buffer, "PNG"));
    }
    TfrmGirisEkrani::Hooks h = hooks();
    // The address points at the port the local server picked in listen().
    h.pictureAddress = [&site] { return QStringLiteral("http://127.0.0.1:%1/orv/giris.jpg").arg(site.serverPort()); };
    TfrmGirisEkrani dialog(*m_signIn, h);
    bool builtInFirst = false;
    bool typedWhileWaiting = false;
    bool arrived = false;
    QImage shown;
    // Results are kept in flags and checked after exec() returns, because a QVERIFY inside the
    // lambda would only return from the lambda, not end the test.
    whenModal([&](QWidget *modal) {
        auto *logo = child<QLabel>(modal, "imgLogo");
        // Checked before any reply is written, so the dialog must already show the built-in
        // picture.
        builtInFirst = logo->pixmap().toImage() == TfrmGirisEkrani::builtInPicture().toImage();
        // The request is out, unanswered; the dialog takes keys meanwhile.
        if (!QTest::qWaitFor([&] { return site.hasPendingConnections(); }, 5000))
            return;
        QTcpSocket *request = site.nextPendingConnection();
        auto *code = child<QLineEdit>(modal, "edtUserCode");
        // Clearing first makes the typed code the whole field content, whatever the dialog filled
        // in.
        code->clear();
        QTest::keyClicks(code, QStringLiteral("120.01.005"));
        typedWhileWaiting = code->text() == QLatin1String("120.01.005");
        // Keeps the request unanswered for a while with the event loop running.
        QTest::qWait(200);
        // Content-Length equals the PNG size, so the client knows where the body ends.
        request->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(png.size())
                       + "\r\nConnection: close\r\n\r\n" + png);
        request->flush();
        // Waits up to 5000 ms for the label to change from the built-in picture.
        arrived = QTest::qWaitFor(
            [&] { return logo->pixmap().toImage() != TfrmGirisEkrani::builtInPicture().toImage(); }, 5000);
        shown = logo->pixmap().toImage();
        // Cancelling ends exec(); without it the dialog would stay modal.
        QTest::mouseClick(child<QPushButton>(modal, "btnVazgec"), Qt::LeftButton);
    });
    dialog.exec();

    QVERIFY(builtInFirst);
    QVERIFY(typedWhileWaiting);
    QVERIFY(arrived);
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), sent);
    // The downloaded picture is also written to SignInPicture::localPath().
    QVERIFY(QFile::exists(SignInPicture::localPath()));
}

// A successful sign-in with code 120.01.005 and password 1234. The expected results cover the user
// fields, the customer display texts and the raw settings: the code and terminal are stored, and
// no password is kept.
void TstTfrmGirisEkrani::signInClosesTheDialog()
{
    prepare(1, 1);
    TfrmGirisEkrani dialog(*m_signIn, hooks());
    bool driven = false;
    whenModal([&](QWidget *modal) {
        // Confirms that the callback drove this dialog and not some other modal window.
        driven = modal == &dialog;
        auto *code = child<QLineEdit>(modal, "edtUserCode");
        code->clear();
        QTest::keyClicks(code, QStringLiteral("120.01.005"));
        QTest::keyClicks(child<QLineEdit>(modal, "edtPassword"), QStringLiteral("1234"));
        QTest::mouseClick(child<QPushButton>(modal, "btnGiris"), Qt::LeftButton);
    });
    dialog.exec();

    QVERIFY(driven);
    QVERIFY(!dialog.isVisible());
    QVERIFY(appState().SignedIn);
    QVERIFY(!appState().MustChangePassword);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(m_user->KullaniciKodu, QStringLiteral("120.01.005"));
    QCOMPARE(m_user->CariKodu, QStringLiteral("120.01.005"));
    QCOMPARE(m_user->TerninalNo, 1);
    QCOMPARE(m_customerName, QStringLiteral("ÖZ OTO"));
    QCOMPARE(m_panels.value(0), QStringLiteral("Kodu : 120.01.005"));
    QCOMPARE(m_panels.value(2), QStringLiteral("Terminal No: 1"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::BayiKodu), QStringLiteral("120.01.005"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::Terminal), QStringLiteral("1"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::PassChk), QStringLiteral("0"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::Pass), QString());
}

// Row 1 uses girisTuru 1 with the password remembered; row 2 uses girisTuru 0 without it.
void TstTfrmGirisEkrani::creationAndShow_data()
{
    QTest::addColumn<int>("girisTuru");
    QTest::addColumn<bool>("remember");
    QTest::newRow("customer, password remembered") << 1 << true;
    QTest::newRow("salesman, password not remembered") << 0 << false;
}

// Remembered values are written before construction. isReady is false until show(), so the fields
// below are filled on show, not in the constructor. chkLocal is checked in both rows but visible
// only for girisTuru 0. The remembered password appears only when remember is true. reject()
// closes the dialog without signing in.
void TstTfrmGirisEkrani::creationAndShow()
{
    QFETCH(int, girisTuru);
    QFETCH(bool, remember);
    prepare(girisTuru, 5);
    const RememberedSignIn remembered(*m_properties);
    QVERIFY(remembered.setBayiKodu(QStringLiteral("P01")));
    QVERIFY(remembered.setLocal(true));
    QVERIFY(remembered.setPassChk(remember));
    QVERIFY(remembered.setPass(QStringLiteral("hatır-ş")));

    TfrmGirisEkrani dialog(*m_signIn, hooks());
    QCOMPARE(dialog.objectName(), QStringLiteral("TfrmGirisEkrani"));
    QCOMPARE(dialog.size(), QSize(370, 463));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(child<QLabel>(&dialog, "lblVersiyon")->text(), QStringLiteral("Versiyon: ") + programVersion());
    QVERIFY(child<QPushButton>(&dialog, "btnGiris")->isDefault());
    QCOMPARE(child<QPushButton>(&dialog, "btnGiris")->text(), QStringLiteral("Giriş"));
    QCOMPARE(child<QPushButton>(&dialog, "btnVazgec")->text(), QStringLiteral("Vazgeç"));
    QCOMPARE(child<QCheckBox>(&dialog, "chkSifre")->text(), QStringLiteral("Şifremi Hatırla"));
    QVERIFY(!child<QLabel>(&dialog, "imgLogo")->pixmap().isNull());
    QVERIFY(!dialog.isReady());

    dialog.show();
    QVERIFY(dialog.isReady());
    QCOMPARE(child<QCheckBox>(&dialog, "chkLocal")->isVisible(), girisTuru == 0);
    QCOMPARE(child<QLabel>(&dialog, "lblTerminal")->text(), QStringLiteral("Terminal : 5"));
    QCOMPARE(child<QLineEdit>(&dialog, "edtUserCode")->text(), QStringLiteral("P01"));
    QVERIFY(child<QCheckBox>(&dialog, "chkLocal")->isChecked());
    QCOMPARE(child<QCheckBox>(&dialog, "chkSifre")->isChecked(), remember);
    auto *password = child<QLineEdit>(&dialog, "edtPassword");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(password->text(), remember ? QStringLiteral("hatır-ş") : QString());
    dialog.reject();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!appState().SignedIn);
}

// A wrong password leaves the dialog open and ready, with one message. After chkSifre is unchecked
// and the dialog cancelled, the raw settings show Pass empty and PassChk and Local at "0".
void TstTfrmGirisEkrani::wrongPasswordStaysAndForgetsPassword()
{
    prepare(1, 1);
    const RememberedSignIn remembered(*m_properties);
    QVERIFY(remembered.setBayiKodu(QStringLiteral("120.01.005")));
    QVERIFY(remembered.setPassChk(true));
    QVERIFY(remembered.setPass(QStringLiteral("eski")));

    TfrmGirisEkrani dialog(*m_signIn, hooks());
    dialog.show();
    auto *password = child<QLineEdit>(&dialog, "edtPassword");
    password->setText(QStringLiteral("yanlış"));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnGiris"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isReady());
    QVERIFY(!appState().SignedIn);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Şifreniz yanlış tekrar deneyiniz...")});

    child<QCheckBox>(&dialog, "chkSifre")->setChecked(false);
    QTest::mouseClick(child<QPushButton>(&dialog, "btnVazgec"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::Pass), QString());
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::PassChk), QStringLiteral("0"));
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::Local), QStringLiteral("0"));
    // A failed sign-in does not touch the remembered code.
    QCOMPARE(SessionTestEnv::raw(K::Giris, K::BayiKodu), QStringLiteral("120.01.005"));
}

// Return on the code field moves focus to the password; keypad Enter, sent with KeypadModifier,
// moves it on to btnGiris. Neither key press signs in.
void TstTfrmGirisEkrani::enterMovesToTheNextControl()
{
    prepare(1, 1);
    TfrmGirisEkrani dialog(*m_signIn, hooks());
    dialog.show();
    auto *code = child<QLineEdit>(&dialog, "edtUserCode");
    code->setFocus();
    QCOMPARE(dialog.focusWidget(), code);
    QTest::keyClick(code, Qt::Key_Return);
    QCOMPARE(dialog.focusWidget(), child<QLineEdit>(&dialog, "edtPassword"));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(dialog.focusWidget(), child<QPushButton>(&dialog, "btnGiris"));
    // Enter did not sign in on the way.
    QVERIFY(dialog.isVisible());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!appState().SignedIn);
}

// prepare(0, 1) selects girisTuru 0. linkActivated is emitted directly instead of clicking the
// link text. Each link reports through the message hook and leaves the dialog open: the port check
// names the bad [Connect] Host value, and help reports that RemoteSupportProgram was not found.
void TstTfrmGirisEkrani::links()
{
    prepare(0, 1);
    // A Host value that does not decipher.
    QVERIFY(SessionTestEnv::set(K::Connect, K::Host, QStringLiteral("QUJDREVG")));
    TfrmGirisEkrani dialog(*m_signIn, hooks());
    dialog.show();
    auto *portCheck = child<QLabel>(&dialog, "lnkPortKontrol");
    QVERIFY(portCheck->text().contains(QStringLiteral("Port Kontrol")));
    emit portCheck->linkActivated(QStringLiteral("lnkPortKontrol"));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.at(0).contains(QStringLiteral("[Connect] Host")), qPrintable(m_messages.at(0)));

    auto *help = child<QLabel>(&dialog, "lnkYardim");
    QVERIFY(help->text().contains(QStringLiteral("Yardım")));
    emit help->linkActivated(QStringLiteral("lnkYardim"));
    QCOMPARE(m_messages.size(), 2);
    QVERIFY2(m_messages.at(1).startsWith(QStringLiteral("Uzak destek programı bulunamadı: ")), qPrintable(m_messages.at(1)));
    QVERIFY(m_messages.at(1).endsWith(TfrmGirisEkrani::RemoteSupportProgram));
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TstTfrmGirisEkrani)
#include "tst_tfrmgirisekrani.moc"
