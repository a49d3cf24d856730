#pragma once

#include <QDialog>

class Database;
class QLineEdit;
class QPushButton;

// "Sipariş Kilitle" / "Sipariş Kilit Aç": locks a waiting order request with
// a password and a reason, or opens its lock with the password it was locked
// with (OrderLock).  "Tamam" without a password keeps the window open with
// the focus on "Şifre"; a wrong password is told and the window stays; any
// other outcome is told and closes it.  "İptal" closes without change.
class TfrmSiparisKilit : public QDialog
{
    Q_OBJECT
public:
    // `locked` and `reason` as the approval queue shows the request.
    TfrmSiparisKilit(Database &db, qint64 siparisNo, bool locked, const QString &reason, const QString &user,
                     QWidget *parent = nullptr);

    bool isUnlocking() const { return m_locked; }

    // "Tamam".
    void confirm();

private:
    Database &m_db;
    qint64 m_siparisNo;
    bool m_locked;
    QString m_user;
    QLineEdit *edtSiparisNo;
    QLineEdit *edtSifre;
    QLineEdit *edtAciklama;
    QPushButton *btnTamam;
    QPushButton *btnIptal;
};
