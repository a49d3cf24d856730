#pragma once

#include <QString>
#include <optional>

class Database;

// The program-activity check for a user type.  Empty: the program may run.  A
// value: the program is switched off for this kind of user; the caller shows the
// text (the server's own message, attention icon) and ends the program.
//
// Type 2 (staff) is never checked.  Otherwise the switches are read anew from the
// settings row (an empty table leaves the program active); type 0 stops on
// PROGRAMMUSTERI_ISPASSIVE, type 1 on PROGRAMPLASIYER_ISPASSIVE, every other type
// passes.
std::optional<QString> ProgramAktifMi(Database &db, int userType);
