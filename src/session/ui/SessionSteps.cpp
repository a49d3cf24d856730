/*
 * Start-sequence steps that wrap the sign-in dialog, the password dialog and the program-activity
 * check. Each step reports through appState() and a bool return.
 */
#include "session/ui/SessionSteps.h"

#include "common/AppState.h"
#include "common/ui/TfrmUyari.h"
#include "config/SettingsError.h"
#include "session/Installation.h"
#include "session/ProgramActivity.h"
#include "session/SignIn.h"
#include "session/ui/TfrmUserPasswordChange.h"

namespace SessionSteps {

bool signIn(TProperties &properties, TDataListeModul &data, TProgramUser &user, TfrmGirisEkrani::Hooks hooks)
{
    // Cleared first, so every early return, and a dialog closed without signing in, reports false.
    appState().SignedIn = false;
    Installation installation;
    try {
        installation = Installation::read();
    } catch (const SettingsError &e) {
        MesajGoster(e.message(), 1);
        return false;
    }
    SignIn check(properties, data, user, installation);
    // Without a parent the dialog keeps its own task-bar button.
    TfrmGirisEkrani dialog(check, std::move(hooks));
    // The outcome is read from appState(), which the dialog's close request sets, not from
    // exec()'s return value.
    dialog.exec();
    return appState().SignedIn;
}

bool changePassword(Database &db, const TProgramUser &user, bool mandatory, QWidget *parent)
{
    TfrmUserPasswordChange dialog(db, user, parent);
    dialog.setZorunlu(mandatory);
    // It counts as a change only when the dialog was accepted and its Zorunlu() flag is off
    // afterwards.
    const bool changed = dialog.exec() == QDialog::Accepted && !dialog.Zorunlu();
    if (changed && mandatory)
        appState().MustChangePassword = false;
    return changed;
}

bool programActive(Database &db, int userType)
{
    // An empty optional means active. A value is the server's message, shown before signing out.
    const std::optional<QString> passive = ProgramAktifMi(db, userType);
    if (!passive)
        return true;
    MesajGoster(*passive, 1);
    appState().SignedIn = false;
    return false;
}

} // namespace SessionSteps
