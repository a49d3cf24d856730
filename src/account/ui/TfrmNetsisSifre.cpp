/*
 * Builds the password prompt and checks the typed password when Tamam is pressed. The constructor
 * lays out a read-only box with the user code it was given, a masked password box and two buttons.
 * İptal rejects the dialog directly, while Tamam runs okClicked. okClicked passes the stored user
 * code, the terminal number and the typed text to AccountPassword::check and acts on its four
 * outcomes; only Match closes the dialog.
 */
#include "account/ui/TfrmNetsisSifre.h"

#include "account/AccountPassword.h"
#include "common/ui/TfrmUyari.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

const QString TfrmNetsisSifre::WrongPasswordMessage = QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..");

TfrmNetsisSifre::TfrmNetsisSifre(Database &db, const QString &kullaniciKodu, int terminalNo, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_kullaniciKodu(kullaniciKodu)
    , m_terminalNo(terminalNo)
{
    setObjectName(QStringLiteral("TfrmNetsisSifre"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    setModal(true);

    // The box only displays the code; okClicked checks m_kullaniciKodu, so the box's text never
    // reaches the check.
    edtKullanici = new QLineEdit(kullaniciKodu, this);
    edtKullanici->setObjectName(QStringLiteral("edtKullanici"));
    edtKullanici->setReadOnly(true);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kullanıcı Adı"), edtKullanici);
    form->addRow(QStringLiteral("Şifre"), edtSifre);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // Because this is the default button, Enter in the password box presses Tamam.
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnTamam);
    buttons->addWidget(btnIptal);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(btnTamam, &QPushButton::clicked, this, &TfrmNetsisSifre::okClicked);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    edtSifre->setFocus();
}

void TfrmNetsisSifre::okClicked()
{
    using AccountPassword::Outcome;
    switch (AccountPassword::check(m_db, m_kullaniciKodu, m_terminalNo, edtSifre->text())) {
    case Outcome::Match:
        accept();
        return;
    // NoRow does nothing: no message and no close, so the user can only leave with İptal.
    case Outcome::NoRow:
        return;
    case Outcome::Wrong:
    // Wrong and Refused give the same message with kind 1. The injected handler replaces
    // MesajGoster when it is set.
    case Outcome::Refused:
        if (m_message)
            m_message(WrongPasswordMessage, 1);
        else
            MesajGoster(WrongPasswordMessage, 1);
        // Selecting the old text lets the next attempt overwrite it in one go.
        edtSifre->selectAll();
        edtSifre->setFocus();
        return;
    }
}
