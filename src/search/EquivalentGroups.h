#pragma once

#include <QStringList>

class Database;

// Joining products into an equivalence group and taking them out of it
// (TB_STOKSABIT.MUADILID; 0 is no group).
namespace EquivalentGroups {

// A key no group has had: the counter row TB_MUADILSAYAC moves on in one
// conditional update, past the highest key in use as well (keys written by
// other means are never handed out again).  Two callers at the same moment
// get two different keys: the update locks the row until the caller's
// transaction ends.  Runs in the caller's transaction, or in one of its own.
int nextKey(Database &db);

// Puts the products into one new group, all in one transaction; products
// without a row of their own in TB_STOKSABIT get one from the ERP's product
// master.  Answers with the new key (0 when no code was given, nothing is
// written then).
int join(Database &db, const QStringList &stockCodes);

// Takes the products out of their groups (key 0), in one transaction.
void separate(Database &db, const QStringList &stockCodes);

} // namespace EquivalentGroups
