/*
 * Runs the session area's SQL: the customer card from the customer view, the program-passive
 * switches from the settings row, and password replacement for salesmen and customer terminals.
 * Both password changes share replacePassword, which reads the stored digest, compares it and
 * writes conditionally inside one transaction. flag turns the yes/no columns read by the other
 * queries into booleans.
 */
#include "session/SessionQueries.h"
#include "data/procedures/Login.h"

#include "data/Database.h"

namespace SessionQueries {

namespace {

// Where the customer card comes from.  Every column read below is one the
// customer view names too.
const QString kCustomerSource = QStringLiteral("VW_CARI");

// Digests are compared after trimming and without case, so " ab12 " matches "AB12". A null stored
// value or an empty digest never matches.
bool sameDigest(const QVariant &stored, const QString &digest)
{
    if (stored.isNull() || digest.isEmpty())
        return false;
    return stored.toString().trimmed().compare(digest.trimmed(), Qt::CaseInsensitive) == 0;
}

// Reads the stored password with `selectSql`, compares it with `oldDigest` and
// writes `newDigest` with `updateSql`, whose :eski condition keeps the row as
// read.  Both statements take :kod.
PasswordUpdate replacePassword(Database &db, const QString &selectSql, const QString &updateSql,
                               const QString &key, const QString &oldDigest, const QString &newDigest)
{
    // Each early return leaves the transaction uncommitted; only the successful path reaches
    // commit.
    Database::Transaction tx(db);
    const RowSet rows = db.query(selectSql, {{QStringLiteral("kod"), key}});
    if (rows.isEmpty())
        return PasswordUpdate::WrongOldPassword;
    const QVariant stored = rows.value(0, 0);
    if (!sameDigest(stored, oldDigest))
        return PasswordUpdate::WrongOldPassword;
    // The stored value, not the caller's digest, is bound to :eski, so the condition matches the
    // row as it was read even when it differed in case or spaces.
    const int changed = db.exec(updateSql, {{QStringLiteral("sifre"), newDigest},
                                            {QStringLiteral("kod"), key},
                                            {QStringLiteral("eski"), stored.toString()}});
    // Any count other than 1, for example 0 when another change came in between, is reported as a
    // wrong old password and nothing is committed.
    if (changed != 1)
        return PasswordUpdate::WrongOldPassword;
    tx.commit();
    return PasswordUpdate::Changed;
}

} // namespace

// Checks in order: null is false, then "E" or "H" in any case, then any number (0 is false; "2" or
// "1.5" is true), and last the variant's own bool conversion.
bool flag(const QVariant &value)
{
    if (value.isNull())
        return false;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("E"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok)
        return number != 0;
    return value.toBool();
}

QString customerPasswordColumn(int terminalNo)
{
    return Procedures::customerPasswordColumn(terminalNo);
}

std::optional<CustomerCard> loadCustomer(Database &db, const QString &code)
{
    const RowSet rows = db.query(QStringLiteral("SELECT cari_isim, adres1, il, ilce, tel1, cari_durumu, AYNICARI, "
                                                "IS_KARGOLIMIT, kosul_kodu FROM %1 WHERE cari_kod = :cari_kod")
                                     .arg(kCustomerSource),
                                 {{QStringLiteral("cari_kod"), code}});
    if (rows.isEmpty())
        return std::nullopt;
    // Columns are read by name, so their order in the SELECT does not matter here.
    auto text = [&](const char *column) { return rows.value(0, QLatin1String(column)).toString(); };
    CustomerCard card;
    card.cariIsim = text("cari_isim");
    card.adres1 = text("adres1");
    card.il = text("il");
    card.ilce = text("ilce");
    card.tel1 = text("tel1");
    card.cariDurumu = text("cari_durumu");
    card.ayniCari = text("AYNICARI");
    card.kosulKodu = text("kosul_kodu");
    card.kargoLimit = flag(rows.value(0, QStringLiteral("IS_KARGOLIMIT")));
    return card;
}

ProgramPassive readProgramPassive(Database &db)
{
    const RowSet rows = db.query(QStringLiteral("SELECT PROGRAMMUSTERI_ISPASSIVE, PROGRAMPLASIYER_ISPASSIVE, "
                                                "PROGRAMPASSIVE_MESSAGE FROM TB_AYARLAR"));
    ProgramPassive out;
    if (rows.isEmpty())
        return out;
    // Only the first row counts, and its columns are read by position in the SELECT order.
    out.customersPassive = flag(rows.value(0, 0));
    out.salesmenPassive = flag(rows.value(0, 1));
    out.message = rows.value(0, 2).toString();
    return out;
}

PasswordUpdate changeSalesmanPassword(Database &db, const QString &userCode, const QString &oldDigest,
                                      const QString &newDigest)
{
    return replacePassword(db, QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu = :kod"),
                           QStringLiteral("UPDATE tb_plasiyer SET sifre = :sifre "
                                          "WHERE plasiyer_giris_kodu = :kod AND sifre = :eski"),
                           userCode, oldDigest, newDigest);
}

PasswordUpdate changeCustomerPassword(Database &db, const QString &customerCode, int terminalNo,
                                      const QString &oldDigest, const QString &newDigest)
{
    // The column name comes from the fixed list, never from input.
    const QString column = customerPasswordColumn(terminalNo);
    // An empty column name stops the change before any SQL is built, because the name is spliced
    // into both statements.
    if (column.isEmpty())
        return PasswordUpdate::NoPasswordColumn;
    return replacePassword(db, QStringLiteral("SELECT %1 FROM TB_CARISABIT WHERE cari_kod = :kod").arg(column),
                           QStringLiteral("UPDATE TB_CARISABIT SET %1 = :sifre WHERE cari_kod = :kod AND %1 = :eski")
                               .arg(column),
                           customerCode, oldDigest, newDigest);
}

} // namespace SessionQueries
