/*
 * Decides from the user type and the passive switches in the settings row whether the program may
 * run, and returns the server's message when it may not.
 */
#include "session/ProgramActivity.h"

#include "session/SessionQueries.h"

std::optional<QString> ProgramAktifMi(Database &db, int userType)
{
    if (userType == 2)
        return std::nullopt;
    const ProgramPassive passive = SessionQueries::readProgramPassive(db);
    if ((userType == 0 && passive.customersPassive) || (userType == 1 && passive.salesmenPassive))
        return passive.message;
    return std::nullopt;
}
