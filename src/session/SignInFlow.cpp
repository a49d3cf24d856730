/*
 * Handles the sign-in dialog's close request. Inside a busy scope it runs either the update or the
 * sign-in check through hooks supplied by the caller. The result decides whether the dialog may
 * close and which message to show. On success it stores the remembered code and terminal and sets
 * the application state. m_ready keeps a second request from running while one is still in
 * progress.
 */
#include "session/SignInFlow.h"

#include "common/AppState.h"
#include "common/BusyIndicator.h"
#include "config/SettingsError.h"
#include "data/DbError.h"
#include "session/Installation.h"

const QString SignInFlow::InitialPassword = QStringLiteral("qjz");

namespace {

// Uses the message() text of DbError and SettingsError, and what() for any other exception.
QString errorText(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return db->message();
    if (const auto *settings = dynamic_cast<const SettingsError *>(&e))
        return settings->message();
    return QString::fromUtf8(e.what());
}

} // namespace

SignInFlow::SignInFlow(int signInKind, const RememberedSignIn &remembered, Hooks hooks, AppState &state)
    : m_signInKind(signInKind)
    , m_remembered(remembered)
    , m_hooks(std::move(hooks))
    , m_state(state)
{
}

bool SignInFlow::closeRequested(bool confirmed, const QString &code, const QString &password, bool local)
{
    // A request while a check runs lets the dialog go.
    if (!m_ready)
        return true;
    // SignedIn is reset for every handled request, so it ends up true only when this request's
    // result is 0.
    m_ready = false;
    m_state.SignedIn = false;
    bool mayClose = true;
    QString message;
    {
        BusyScope busy;
        try {
            if (m_hooks.setLocalConnection)
                m_hooks.setLocalConnection(local);
            if (confirmed) {
                if (m_hooks.updateAvailable && m_hooks.updateAvailable()) {
                    if (m_hooks.runUpdate)
                        m_hooks.runUpdate();
                } else {
                    const SignInDecision decision = signInAttempt(code, password);
                    mayClose = decision.closes;
                    message = decision.message;
                }
            }
        } catch (const std::exception &e) {
            // Any exception keeps the dialog open and shows its text after "Hata : ".
            mayClose = false;
            message = QStringLiteral("Hata : ") + errorText(e);
        }
    }
    // The busy window is gone before a message asks for the user.
    m_ready = true;
    if (!message.isEmpty() && m_hooks.message)
        m_hooks.message(message, 1);
    return mayClose;
}

SignInDecision SignInFlow::signInAttempt(const QString &code, const QString &password)
{
    // A missing check hook counts as result 1, a connection failure, so the dialog stays open.
    const int result = m_hooks.check ? m_hooks.check(code, password) : 1;
    const SignInDecision decision = SignInDecision::forResult(result);
    if (decision.signedIn) {
        m_remembered.setBayiKodu(code);
        m_remembered.setTerminal(m_hooks.sessionTerminal ? m_hooks.sessionTerminal() : 1);
        m_state.SignedIn = true;
        if (m_signInKind == Installation::Customer && m_hooks.loadCustomer)
            m_hooks.loadCustomer(code);
        // Signing in with the fixed initial password makes a password change mandatory.
        if (password == InitialPassword)
            m_state.MustChangePassword = true;
    }
    return decision;
}

void SignInFlow::closing(bool local, bool rememberPassword, const QString &password)
{
    m_remembered.setLocal(local);
    m_remembered.setPassChk(rememberPassword);
    // The password is remembered only when the box is ticked; otherwise an empty value replaces
    // it.
    m_remembered.setPass(rememberPassword ? password : QString());
}
