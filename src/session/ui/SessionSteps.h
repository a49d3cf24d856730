#pragma once

#include "session/ui/TfrmGirisEkrani.h"

class Database;
class QWidget;
class TDataListeModul;
class TProperties;
struct TProgramUser;

// The session area's steps of the start sequence, one call each.
namespace SessionSteps {

// Reads the installation values and runs the sign-in dialog.  Returns
// appState().SignedIn.  Missing or unusable installation values show their
// message ("Kurulum ayarları eksik: ...", attention icon) and return false
// without a dialog.
bool signIn(TProperties &properties, TDataListeModul &data, TProgramUser &user,
            TfrmGirisEkrani::Hooks hooks = {});

// The password dialog, mandatory or not, over `parent`.  A change made while
// MustChangePassword was set clears it.  Returns whether the password changed.
bool changePassword(Database &db, const TProgramUser &user, bool mandatory, QWidget *parent = nullptr);

// The program-activity check: when the program is switched off for the user
// type, shows the server's message (attention icon), clears
// appState().SignedIn and returns false; the caller then ends the program.
bool programActive(Database &db, int userType);

} // namespace SessionSteps
