#pragma once

#include "session/PasswordChange.h"

#include <QDialog>
#include <functional>

class Database;
class QLabel;
class QLineEdit;
class QPushButton;
struct TProgramUser;

// The password dialog "Şifre Değiştirme".  "Tamam" runs PasswordChange; while
// Zorunlu is set the dialog cannot be closed until the password has changed.
class TfrmUserPasswordChange : public QDialog
{
    Q_OBJECT

public:
    TfrmUserPasswordChange(Database &db, const TProgramUser &user, QWidget *parent = nullptr);

    bool Zorunlu() const { return m_zorunlu; }
    void setZorunlu(bool mandatory) { m_zorunlu = mandatory; }

    // Message dialog; MesajGoster until set.
    void setMessageHandler(std::function<void(const QString &text, int kind)> handler);

public slots:
    void done(int result) override;

private:
    void btnOkClick();
    void message(const QString &text, int kind);

    PasswordChange m_change;
    bool m_zorunlu = false;
    std::function<void(const QString &, int)> m_message;

    QLabel *lblOldPassword;
    QLineEdit *edtOldPassword;
    QLabel *lblNewPassword;
    QLineEdit *edtNewPassword;
    QLabel *lblRepeatPassword;
    QLineEdit *edtRepeatPassword;
    QPushButton *btnOk;
    QPushButton *btnCancel;
};
