/*
 * Builds the modal password-change dialog for the session user and sends its Tamam button through
 * a PasswordChange object made from the database and that user. The constructor lays out three
 * masked boxes and two buttons. btnOkClick passes the three typed texts to PasswordChange::apply
 * and shows the outcome's message. It then either accepts the dialog or moves focus to the box the
 * outcome names. Every message goes through message(), which uses the handler given to
 * setMessageHandler or else MesajGoster, and done() keeps the dialog open while the change is
 * mandatory.
 */
#include "session/ui/TfrmUserPasswordChange.h"

#include "common/ui/TfrmUyari.h"
#include "data/DbError.h"
#include "session/TProgramUser.h"
#include "session/ui/EnterMovesFocus.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *passwordBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    // Typed characters show as '*'.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

} // namespace

TfrmUserPasswordChange::TfrmUserPasswordChange(Database &db, const TProgramUser &user, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_change(db, PasswordChange::Caller::fromSession(user))
{
    setObjectName(QStringLiteral("TfrmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    setMinimumWidth(320);
    // The main window's colour.
    if (parent) {
        QPalette own = palette();
        own.setColor(QPalette::Window, parent->palette().color(QPalette::Window));
        setPalette(own);
    }

    lblOldPassword = new QLabel(QStringLiteral("Eski Şifre"), this);
    lblOldPassword->setObjectName(QStringLiteral("lblOldPassword"));
    // The old password is masked as well: a password is never shown.
    edtOldPassword = passwordBox(QStringLiteral("edtOldPassword"), this);
    lblNewPassword = new QLabel(QStringLiteral("Yeni Şifre"), this);
    lblNewPassword->setObjectName(QStringLiteral("lblNewPassword"));
    edtNewPassword = passwordBox(QStringLiteral("edtNewPassword"), this);
    lblRepeatPassword = new QLabel(QStringLiteral("Şifre Tekrarı"), this);
    lblRepeatPassword->setObjectName(QStringLiteral("lblRepeatPassword"));
    edtRepeatPassword = passwordBox(QStringLiteral("edtRepeatPassword"), this);
    lblOldPassword->setBuddy(edtOldPassword);
    lblNewPassword->setBuddy(edtNewPassword);
    lblRepeatPassword->setBuddy(edtRepeatPassword);

    btnOk = new QPushButton(QStringLiteral("Tamam"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Tamam is the default button, and İptal is kept from becoming the default when it takes
    // focus, so a default-button press always means Tamam.
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("İptal"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);

    auto *form = new QGridLayout;
    form->addWidget(lblOldPassword, 0, 0);
    form->addWidget(edtOldPassword, 0, 1);
    form->addWidget(lblNewPassword, 1, 0);
    form->addWidget(edtNewPassword, 1, 1);
    form->addWidget(lblRepeatPassword, 2, 0);
    form->addWidget(edtRepeatPassword, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Tab runs down the three boxes in grid order, then to Tamam and İptal.
    setTabOrder(edtOldPassword, edtNewPassword);
    setTabOrder(edtNewPassword, edtRepeatPassword);
    setTabOrder(edtRepeatPassword, btnOk);
    setTabOrder(btnOk, btnCancel);
    edtOldPassword->setFocus();
    new EnterMovesFocus(this);

    connect(btnOk, &QPushButton::clicked, this, &TfrmUserPasswordChange::btnOkClick);
    // İptal goes through reject(), which ends in done(); while the change is mandatory done()
    // refuses, so İptal cannot close the dialog.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmUserPasswordChange::setMessageHandler(std::function<void(const QString &, int)> handler)
{
    m_message = std::move(handler);
}

void TfrmUserPasswordChange::message(const QString &text, int kind)
{
    if (m_message)
        m_message(text, kind);
    else
        MesajGoster(text, kind);
}

void TfrmUserPasswordChange::btnOkClick()
{
    PasswordChange::Outcome outcome;
    // A DbError ends the click: its text is shown with kind 1 and the dialog stays as it was,
    // mandatory flag included.
    try {
        outcome = m_change.apply(edtOldPassword->text(), edtNewPassword->text(), edtRepeatPassword->text());
    } catch (const DbError &e) {
        message(QStringLiteral("Hata : ") + e.message(), 1);
        return;
    }
    // The outcome's message is shown on success and on failure alike, before any close.
    message(outcome.message, outcome.kind);
    if (outcome.changed) {
        // The flag is cleared before accept() because accept() reaches done(), which would refuse
        // a mandatory dialog.
        m_zorunlu = false;
        accept();
        return;
    }
    // On failure the outcome names the box to correct; Box::None leaves focus where it is.
    switch (outcome.focus) {
    case PasswordChange::Box::Old:
        edtOldPassword->setFocus();
        break;
    case PasswordChange::Box::New:
        edtNewPassword->setFocus();
        break;
    case PasswordChange::Box::Repeat:
        edtRepeatPassword->setFocus();
        break;
    case PasswordChange::Box::None:
        break;
    }
}

void TfrmUserPasswordChange::done(int result)
{
    // Tamam's accept, İptal and QDialog's own reject on Escape all end here; while the flag is set
    // they only show the mandatory message.
    if (m_zorunlu) {
        message(PasswordChange::MandatoryMessage, 1);
        return;
    }
    QDialog::done(result);
}
