#include "DemoErp.h"

#include "data/Database.h"
#include "netsis/Netsis.h"

void loadDemoErp(Database &db, QMap<QString, qint64> &counts)
{
    Netsis::setUser(db, QStringLiteral("NETSIS"), QStringLiteral("netsis"));
    counts.insert(QStringLiteral("TBLNETKULLANICI"), 1);

    // The head office prices with conditions, the other branches without.
    const int branches = db.exec(QStringLiteral(
        "INSERT INTO TBLSFATUPRM (SUBE_KODU, C_YEDEK16) SELECT DISTINCT SUBE_KODU, "
        "CASE WHEN SUBE_KODU = 0 THEN 'E' ELSE 'H' END FROM TB_SUBELER"));
    counts.insert(QStringLiteral("TBLSFATUPRM"), branches);

    // Payment days of the conditions: 30, 45, 60, ... in the order of their codes.
    const RowSet conditions = db.query(QStringLiteral("SELECT KOSUL_KODU FROM TBLKOSUL ORDER BY KOSUL_KODU"));
    Database::Statement days(db, QStringLiteral("UPDATE TBLKOSUL SET ODEGUN = ? WHERE KOSUL_KODU = ?"));
    for (int r = 0; r < conditions.rowCount(); ++r)
        days.exec({30 + 15 * (r % 4), conditions.value(r, 0)});
}
