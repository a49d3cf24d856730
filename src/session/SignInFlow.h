#pragma once

#include "config/RememberedSignIn.h"
#include "session/SignInDecision.h"

#include <QString>
#include <functional>

struct AppState;

// The close-request logic of the sign-in dialog, without the window: the ready
// flag, the busy window, the local-connection choice, the update check, the
// sign-in check and what each result does, and the remembered sign-in written
// when the dialog closes.
class SignInFlow
{
public:
    // The password every new user gets; signing in with it forces a change.
    static const QString InitialPassword; // "qjz"

    struct Hooks
    {
        // The sign-in check (KullaniciGirisTest with the installation's kind).
        std::function<int(const QString &code, const QString &password)> check;
        // TProperties::setLocalConnection.
        std::function<void(bool local)> setLocalConnection;
        // The session's terminal number after the check (written to [Giris] Terminal).
        std::function<int()> sessionTerminal;
        // MusteriYukle with the code typed (customers only), data and window part.
        std::function<void(const QString &code)> loadCustomer;
        // Message dialog (text, kind).
        std::function<void(const QString &text, int kind)> message;
        // Update component: whether a newer version waits, and its wizard.
        std::function<bool()> updateAvailable;
        std::function<void()> runUpdate;
    };

    SignInFlow(int signInKind, const RememberedSignIn &remembered, Hooks hooks, AppState &state);

    // The dialog is shown: ready for a close request.
    void markReady() { m_ready = true; }
    bool isReady() const { return m_ready; }

    // A close request ("Giriş" when `confirmed`, "Vazgeç" or the window's close
    // otherwise).  Returns whether the dialog may close.  Errors of the check
    // are shown as "Hata : " and the text; the dialog then stays.
    bool closeRequested(bool confirmed, const QString &code, const QString &password, bool local);

    // The dialog closes: remembers the two boxes, and the password only when
    // "Şifremi Hatırla" is ticked (else an empty value).
    void closing(bool local, bool rememberPassword, const QString &password);

private:
    SignInDecision signInAttempt(const QString &code, const QString &password);

    int m_signInKind;
    RememberedSignIn m_remembered;
    Hooks m_hooks;
    AppState &m_state;
    bool m_ready = false;
};
