/*
 * Tests TfrmUserPasswordChange on a filled SQLite store for customer 120.01.005 signed in on
 * terminal 7. attach routes the dialog's messages into two parallel lists, so tests can compare
 * both the text and the kind. storedPassword reads the sifre7 column straight from TB_CARISABIT,
 * and tests compare it with SifreOzeti of the expected password. The cases cover the labels and
 * focus order, mandatory mode refusing every way of closing, which box gets focus after a failing
 * check, and cancelling in optional mode.
 */
#include "SessionTestEnv.h"

#include "session/PasswordChange.h"
#include "session/TProgramUser.h"
#include "session/ui/TfrmUserPasswordChange.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The password dialog over the checks of PasswordChange.
class TstTfrmUserPasswordChange : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestStore> m_store;
    TProgramUser m_user;
    QStringList m_messages;
    // Parallel to m_messages: index i holds the kind of message i.
    QList<int> m_kinds;

    void attach(TfrmUserPasswordChange &dialog)
    {
        dialog.setMessageHandler([this](const QString &text, int kind) {
            m_messages << text;
            m_kinds << kind;
        });
    }

    template<typename T>
    static T *child(QWidget *window, const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }

    // Trims whitespace from the stored value before it is compared with SifreOzeti.
    QString storedPassword()
    {
        return m_store->db()
            .scalar(QStringLiteral("SELECT sifre7 FROM TB_CARISABIT WHERE cari_kod = '120.01.005'"))
            .toString()
            .trimmed();
    }

private slots:
    void init()
    {
        m_store = std::make_unique<TestStore>(QStringLiteral("sqlite"));
        QVERIFY2(m_store->available(), qPrintable(m_store->error()));
        fillSessionStore(m_store->db());
        // A customer who signed in with the initial password on terminal 7.
        m_user = TProgramUser();
        m_user.KullaniciTipi = 0;
        m_user.KullaniciKodu = QStringLiteral("120.01.005");
        m_user.CariKodu = QStringLiteral("120.01.005");
        m_user.TerninalNo = 7;
        m_messages.clear();
        m_kinds.clear();
    }
    void cleanup() { m_store.reset(); }

    void window();
    void mandatoryCannotCloseUntilChanged();
    void failingCheckFocusesItsBox();
    void optionalCloses();
};

// The dialog starts out not mandatory. Focus opens on the old-password box, and Return moves it to
// the new-password box.
void TstTfrmUserPasswordChange::window()
{
    TfrmUserPasswordChange dialog(m_store->db(), m_user);
    QCOMPARE(dialog.objectName(), QStringLiteral("TfrmUserPasswordChange"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Şifre Değiştirme"));
    QCOMPARE(child<QLabel>(&dialog, "lblOldPassword")->text(), QStringLiteral("Eski Şifre"));
    QCOMPARE(child<QLabel>(&dialog, "lblNewPassword")->text(), QStringLiteral("Yeni Şifre"));
    QCOMPARE(child<QLabel>(&dialog, "lblRepeatPassword")->text(), QStringLiteral("Şifre Tekrarı"));
    QCOMPARE(child<QPushButton>(&dialog, "btnOk")->text(), QStringLiteral("Tamam"));
    QCOMPARE(child<QPushButton>(&dialog, "btnCancel")->text(), QStringLiteral("İptal"));
    for (const char *name : {"edtOldPassword", "edtNewPassword", "edtRepeatPassword"})
        QCOMPARE(child<QLineEdit>(&dialog, name)->echoMode(), QLineEdit::Password);
    QVERIFY(!dialog.Zorunlu());
    dialog.show();
    QCOMPARE(dialog.focusWidget(), child<QLineEdit>(&dialog, "edtOldPassword"));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.focusWidget(), child<QLineEdit>(&dialog, "edtNewPassword"));
    QVERIFY(m_messages.isEmpty());
}

// In mandatory mode Cancel, close() and Escape are each refused with the same message, three in
// all. close() returns false because the close is refused. With the right old password "qjz" and a
// matching new pair, the dialog sends one message of kind 0, is accepted, clears Zorunlu and
// stores the digest of the new password.
void TstTfrmUserPasswordChange::mandatoryCannotCloseUntilChanged()
{
    TfrmUserPasswordChange dialog(m_store->db(), m_user);
    attach(dialog);
    dialog.setZorunlu(true);
    dialog.show();

    QTest::mouseClick(child<QPushButton>(&dialog, "btnCancel"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    const QString mandatory = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");
    QCOMPARE(m_messages, QStringList({mandatory, mandatory, mandatory}));

    m_messages.clear();
    m_kinds.clear();
    child<QLineEdit>(&dialog, "edtOldPassword")->setText(QStringLiteral("qjz"));
    child<QLineEdit>(&dialog, "edtNewPassword")->setText(QStringLiteral("Yeni-ş7"));
    child<QLineEdit>(&dialog, "edtRepeatPassword")->setText(QStringLiteral("Yeni-ş7"));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnOk"), Qt::LeftButton);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Şifreniz başarıyla değiştirildi....")});
    QCOMPARE(m_kinds, QList<int>{0});
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.Zorunlu());
    QCOMPARE(storedPassword(), SifreOzeti(QStringLiteral("Yeni-ş7")));
}

// Both checks fail on the first click, but only the mismatch is reported, with focus on the repeat
// box. Once the repeat matches, the wrong old password is reported with kind 1 and focus moves to
// the old box. Nothing is written to the store.
void TstTfrmUserPasswordChange::failingCheckFocusesItsBox()
{
    TfrmUserPasswordChange dialog(m_store->db(), m_user);
    attach(dialog);
    dialog.setZorunlu(true);
    dialog.show();
    auto *oldBox = child<QLineEdit>(&dialog, "edtOldPassword");
    auto *newBox = child<QLineEdit>(&dialog, "edtNewPassword");
    auto *repeatBox = child<QLineEdit>(&dialog, "edtRepeatPassword");
    oldBox->setText(QStringLiteral("yanlış"));
    newBox->setText(QStringLiteral("yeni"));
    repeatBox->setText(QStringLiteral("yeni2"));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnOk"), Qt::LeftButton);
    QCOMPARE(m_messages.last(), PasswordChange::MismatchMessage);
    QCOMPARE(dialog.focusWidget(), repeatBox);

    repeatBox->setText(QStringLiteral("yeni"));
    QTest::mouseClick(child<QPushButton>(&dialog, "btnOk"), Qt::LeftButton);
    QCOMPARE(m_messages.last(), PasswordChange::WrongOldMessage);
    QCOMPARE(m_kinds.last(), 1);
    QCOMPARE(dialog.focusWidget(), oldBox);
    QVERIFY(dialog.isVisible());
    QCOMPARE(storedPassword(), SifreOzeti(QStringLiteral("qjz")));
}

// Without mandatory mode, Cancel rejects at once with no message, and the stored password stays
// that of "qjz".
void TstTfrmUserPasswordChange::optionalCloses()
{
    TfrmUserPasswordChange dialog(m_store->db(), m_user);
    attach(dialog);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, "btnCancel"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(storedPassword(), SifreOzeti(QStringLiteral("qjz")));
}

QTEST_MAIN(TstTfrmUserPasswordChange)
#include "tst_tfrmuserpasswordchange.moc"
