/*
 * Builds the lock dialog for one order request. It has a read-only order number, a password field
 * of up to 50 characters and a reason field limited to OrderLock::MaxReason. The `locked` flag
 * given at construction picks the title. In confirm it also picks whether OrderLock::unlock or
 * OrderLock::lock runs, and whether the locked or unlocked message is shown. confirm turns each
 * OrderLock::Result into a message and then either keeps the dialog open or accepts it.
 */
#include "orders/ui/TfrmSiparisKilit.h"

#include "common/ui/TfrmUyari.h"
#include "data/DbError.h"
#include "orders/OrderLock.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same widget, so creating and naming fit in one expression.
template <class T>
T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TfrmSiparisKilit::TfrmSiparisKilit(Database &db, qint64 siparisNo, bool locked, const QString &reason,
                                   const QString &user, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
    , m_siparisNo(siparisNo)
    , m_locked(locked)
    , m_user(user)
{
    setObjectName(QStringLiteral("TfrmSiparisKilit"));
    setWindowTitle(locked ? QStringLiteral("Sipariş Kilit Aç") : QStringLiteral("Sipariş Kilitle"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // The number is shown for information only; confirm uses m_siparisNo, not this field's text.
    edtSiparisNo = named(new QLineEdit(QString::number(siparisNo), this), "edtSiparisNo");
    edtSiparisNo->setReadOnly(true);
    edtSifre = named(new QLineEdit(this), "edtSifre");
    edtSifre->setEchoMode(QLineEdit::Password);
    edtSifre->setMaxLength(50);
    edtAciklama = named(new QLineEdit(reason, this), "edtAciklama");
    edtAciklama->setMaxLength(OrderLock::MaxReason);
    edtAciklama->setMinimumWidth(320);
    // Opening a lock keeps its reason as it was.
    edtAciklama->setReadOnly(locked);
    form->addRow(QStringLiteral("Sipariş No"), edtSiparisNo);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    form->addRow(QStringLiteral("Kilit Sebebi"), edtAciklama);
    layout->addLayout(form);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnTamam = named(new QPushButton(QStringLiteral("Tamam"), this), "btnTamam");
    btnIptal = named(new QPushButton(QStringLiteral("İptal"), this), "btnIptal");
    // As the default button, Tamam runs confirm when Enter is pressed in a field.
    btnTamam->setDefault(true);
    buttons->addWidget(btnTamam);
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);

    connect(btnTamam, &QPushButton::clicked, this, &TfrmSiparisKilit::confirm);
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    edtSifre->setFocus();
}

void TfrmSiparisKilit::confirm()
{
    // An empty password stops here, before any database call.
    if (edtSifre->text().isEmpty()) {
        edtSifre->setFocus();
        return;
    }
    OrderLock::Result result;
    try {
        // Only lock sends the reason; unlock takes the password and user alone.
        result = m_locked ? OrderLock::unlock(m_db, m_siparisNo, edtSifre->text(), m_user)
                          : OrderLock::lock(m_db, m_siparisNo, edtSifre->text(), edtAciklama->text(), m_user);
    } catch (const DbError &e) {
        // A database error is shown with kind 2 and leaves the dialog open for another try.
        MesajGoster(QStringLiteral("Hata : ") + e.message(), 2);
        return;
    }
    switch (result) {
    case OrderLock::Result::Done:
        MesajGoster(m_locked ? OrderLock::UnlockedMessage : OrderLock::LockedMessage, 0);
        accept();
        return;
    // For a rejected password the text is selected, so the next typing replaces it.
    case OrderLock::Result::EmptyPassword:
    case OrderLock::Result::WrongPassword:
        edtSifre->setFocus();
        edtSifre->selectAll();
        MesajGoster(OrderLock::message(result), 1);
        return;
    case OrderLock::Result::ReasonTooLong:
        // Only the reason field gets the focus here; its text is kept for editing.
        edtAciklama->setFocus();
        MesajGoster(OrderLock::message(result), 1);
        return;
    // These outcomes are shown with kind 1 and still accept the dialog, the same way success does.
    case OrderLock::Result::AlreadyLocked:
    case OrderLock::Result::NotLocked:
    case OrderLock::Result::NotWaiting:
        MesajGoster(OrderLock::message(result), 1);
        accept();
        return;
    }
}
