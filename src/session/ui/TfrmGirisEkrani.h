#pragma once

#include "session/MusteriYukle.h"
#include "session/SignInFlow.h"

#include <QDialog>
#include <QPixmap>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SignIn;

// The sign-in dialog.  Shows the picture, the remembered code, boxes and
// password, and signs in on "Giriş" (the close request, see SignInFlow).  After
// exec() appState().SignedIn tells whether the user is in.
class TfrmGirisEkrani : public QDialog
{
    Q_OBJECT

public:
    // The remote-support program started by "Yardım", from the program folder.
    static const QString RemoteSupportProgram; // "vuzaviravuDORE.exe"

    struct Hooks
    {
        // Where the main window shows the customer of a customer sign-in.
        CustomerDisplay customerDisplay;
        // The address of the sign-in picture, empty for the built-in one;
        // SignInPicture::addressOf the settings when missing.  The picture is
        // fetched in the background; the dialog answers meanwhile.
        std::function<QString()> pictureAddress;
        // Message dialog; MesajGoster when missing.
        std::function<void(const QString &text, int kind)> message;
        // Update component; no update check when missing.
        std::function<bool()> updateAvailable;
        std::function<void()> runUpdate;
    };

    explicit TfrmGirisEkrani(SignIn &signIn, Hooks hooks = {}, QWidget *parent = nullptr);
    ~TfrmGirisEkrani() override;

    // The picture shown when none is downloaded.
    static QPixmap builtInPicture();

    bool isReady() const;

public slots:
    // Every close ("Giriş" accepts, "Vazgeç", Escape and the window's close
    // reject) passes the close request first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void loadPicture();
    void showPicture(const QString &path);
    void openPortCheck();
    void startRemoteSupport();
    void message(const QString &text, int kind);

    SignIn &m_signIn;
    Hooks m_hooks;
    std::unique_ptr<SignInFlow> m_flow;

    QLabel *imgLogo;
    QLabel *lblUserCode;
    QLineEdit *edtUserCode;
    QLabel *lblPassword;
    QLineEdit *edtPassword;
    QCheckBox *chkSifre;
    QCheckBox *chkLocal;
    QPushButton *btnGiris;
    QPushButton *btnVazgec;
    QLabel *lnkPortKontrol;
    QLabel *lnkYardim;
    QLabel *lblTerminal;
    QLabel *lblVersiyon;
};
