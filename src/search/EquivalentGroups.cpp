/*
 * Hands out equivalence-group keys and writes them on the products' own rows in TB_STOKSABIT.
 * join() draws one key from nextKey() and sets it on each code, and separate() sets 0.
 */
#include "search/EquivalentGroups.h"

#include "data/Database.h"
#include "data/DbError.h"

namespace EquivalentGroups {

int nextKey(Database &db)
{
    Database::Transaction tx(db);
    // The row lock of the update orders concurrent callers; the second one
    // reads the first one's new value once it has committed.
    const QVariant key = db.scalar(QStringLiteral(
        "UPDATE TB_MUADILSAYAC SET SON_ID = CASE "
        "WHEN SON_ID >= (SELECT COALESCE(MAX(MUADILID), 0) FROM TB_STOKSABIT) THEN SON_ID + 1 "
        "ELSE (SELECT COALESCE(MAX(MUADILID), 0) FROM TB_STOKSABIT) + 1 END "
        "RETURNING SON_ID"));
    // Example: counter 40 with highest MUADILID 52 gives 53, and counter 60 gives 61. Without a
    // counter row the update returns null and this throws before the commit.
    if (key.isNull())
        throw DbError(DbError::Kind::Statement, QStringLiteral("TB_MUADILSAYAC has no row"));
    tx.commit();
    return key.toInt();
}

int join(Database &db, const QStringList &stockCodes)
{
    if (stockCodes.isEmpty())
        return 0;
    Database::Transaction tx(db);
    const int key = nextKey(db);
    Database::Statement update(db, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = ? WHERE STOK_KODU = ?"));
    Database::Statement insert(db, QStringLiteral(
        "INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MUADILID) "
        "SELECT STOK_KODU, STOK_ADI, URETICI_KODU, ? FROM TBLSTSABIT WHERE STOK_KODU = ?"));
    for (const QString &code : stockCodes) {
        // An update that touches no row means the product has no row of its own yet. The insert
        // copies one from TBLSTSABIT and adds nothing when the code is missing there too. A code
        // listed twice finds its new row the second time.
        if (update.exec({key, code}) == 0)
            insert.exec({key, code});
    }
    tx.commit();
    return key;
}

void separate(Database &db, const QStringList &stockCodes)
{
    if (stockCodes.isEmpty())
        return;
    Database::Transaction tx(db);
    Database::Statement update(db, QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 0 WHERE STOK_KODU = ?"));
    for (const QString &code : stockCodes)
        update.exec({code});
    tx.commit();
}

} // namespace EquivalentGroups
