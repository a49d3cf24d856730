#pragma once

#include "data/RowSet.h"

#include <QString>

class Database;

// The message procedures over TB_REKLAM and the display records of
// TB_REKLAMDETAY.  A user is named as the procedures take it: plaKodu is the
// salesman code of salesmen and staff (empty for customers), cariKod the
// customer code of customers (empty for salesmen and staff).  The display
// records carry the one that is set as musteri_id.  Each call runs in one
// transaction with bound parameters only; times are the store's own clock.
namespace Procedures {

// The message due for the user on this terminal at a place: "A" (start of a
// run) gives the first current start message, shown at every start; "P"
// (during the run) the first current message the user has not yet been shown
// on this terminal.  Columns TIP, ACIKLAMA, INCKEYNO, RESIM (RESIM only for
// "R"); at most one row.
RowSet ap_GetMessage(Database &db, const QString &plaKodu, const QString &cariKod, int terminalNo,
                     const QString &yeri);

// The repeated message due: a current message of the run with a repeat
// interval whose last display on this terminal lies that interval or longer
// in the past.  The same columns; at most one row.
RowSet ap_GetMessage2(Database &db, const QString &plaKodu, const QString &cariKod, int terminalNo);

// The current notices of the salesman notification page, newest first:
// BASLIK, ACIKLAMA.
RowSet ap_PlasiyerBildirim(Database &db);

} // namespace Procedures

namespace Messages {

// Who the display records name: the customer code when there is one,
// otherwise the salesman code.
QString userId(const QString &plaKodu, const QString &cariKod);

enum class Recording { Insert, Update };

// Records a display of a message on a terminal.  Insert: the first display
// (a row that exists already stays as it is).  Update: a repeated display
// moves GOSTERIM_ZAMANI to now; a row that is missing is written anew, so a
// display is never lost.
void recordDisplay(Database &db, Recording recording, qint64 reklamId, int terminalNo, const QString &musteriId);

} // namespace Messages
