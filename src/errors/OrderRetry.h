#pragma once

#include <QString>

class Database;

// An order whose transfer to the ERP failed carries ONAYLANMIS "X" and the
// reason in HATAACK.
bool hasFailedTransfer(const QString &onaylanmis);

// Puts an order whose transfer failed back among those waiting for transfer
// (ONAYLANMIS "X" -> "H").  Only an order still in "X" changes, so a window
// opened earlier cannot reset an order that another terminal has moved on
// since.  True when the order changed.  Throws DbError.
bool retryFailedTransfer(Database &db, const QString &siparisNo);
