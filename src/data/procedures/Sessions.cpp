/*
 * Records running program sessions and asks which customers are online. open, touch and close keep
 * one TB_OTURUM row per program, with times in Unix seconds, and the SQLite branch of
 * onlineCondition reads those rows. On PostgreSQL the condition reads pg_stat_activity instead,
 * using the tag set as application_name. onlineCustomers combines the condition with onlineSince()
 * as the bound cut-off.
 */
#include "data/procedures/Sessions.h"
#include "data/Database.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>

namespace Sessions {

namespace {

qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

QString sessionTag(const QString &userCode, int terminalNo, const QString &version)
{
    return userCode + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") + version;
}

qint64 onlineSince()
{
    // Rows refreshed at or after this second count as live: at now = 1000 the cut-off is 820.
    return nowSeconds() - AliveSeconds;
}

qint64 open(Database &db, const QString &userCode, int terminalNo, const QString &tag)
{
    Database::Transaction tx(db);
    // With now = 100000, every row last seen before 13600 is deleted; the delete and the insert
    // share this one timestamp.
    const qint64 now = nowSeconds();
    // Rows of programs that died long ago are cleared on the way.
    db.exec(QStringLiteral("DELETE FROM TB_OTURUM WHERE SON_GORULME < :old"),
            {{QStringLiteral("old"), now - 24 * 3600}});
    const RowSet rows = db.query(
        QStringLiteral("INSERT INTO TB_OTURUM (GIRIS_KODU, TERMINAL_NO, OTURUM_ETIKETI, BILGISAYAR, SUREC_NO, "
                       "BASLANGIC, SON_GORULME) VALUES (:kod, :terminal, :tag, :host, :pid, :now, :now) "
                       "RETURNING OTURUM_ID"),
        {{QStringLiteral("kod"), userCode},
         {QStringLiteral("terminal"), terminalNo},
         {QStringLiteral("tag"), tag},
         {QStringLiteral("host"), QSysInfo::machineHostName()},
         {QStringLiteral("pid"), qint64(QCoreApplication::applicationPid())},
         {QStringLiteral("now"), now}});
    tx.commit();
    // The id comes from RETURNING OTURUM_ID in the first row of the result.
    return rows.value(0, 0).toLongLong();
}

bool touch(Database &db, qint64 id)
{
    // Zero affected rows means the row is gone, for instance removed by the one-day clean-up in
    // another program's open.
    return db.exec(QStringLiteral("UPDATE TB_OTURUM SET SON_GORULME = :now WHERE OTURUM_ID = :id"),
                   {{QStringLiteral("now"), nowSeconds()}, {QStringLiteral("id"), id}})
        > 0;
}

void close(Database &db, qint64 id)
{
    db.exec(QStringLiteral("DELETE FROM TB_OTURUM WHERE OTURUM_ID = :id"), {{QStringLiteral("id"), id}});
}

QString onlineCondition(Backend backend, const QString &column)
{
    // With application_name "C01.t3.v2", strpos finds ".t" at 4 and substr keeps the first 3
    // characters, "C01".
    if (backend == Backend::Postgres) {
        // The customer code is the tag up to its first ".t".  The server drops
        // a dead program's connection itself, so :online_since plays no part;
        // it is kept so that both stores take the same parameters.
        return column
            + QStringLiteral(" IN (SELECT substr(a.application_name, 1, strpos(a.application_name, '.t') - 1) "
                             "FROM pg_stat_activity a WHERE a.datname = current_database() "
                             "AND a.application_name LIKE '%.t%' AND CAST(:online_since AS BIGINT) > 0)");
    }
    // SON_GORULME is compared with the bound cut-off; IN tests membership, so a customer with
    // several live rows is listed once.
    return column + QStringLiteral(" IN (SELECT o.GIRIS_KODU FROM TB_OTURUM o WHERE o.SON_GORULME >= :online_since)");
}

QStringList onlineCustomers(Database &db)
{
    const RowSet rows = db.query(QStringLiteral("SELECT c.cari_kod FROM TB_CARISABIT c WHERE ")
                                     + onlineCondition(db.backend(), QStringLiteral("c.cari_kod"))
                                     + QStringLiteral(" ORDER BY c.cari_kod"),
                                 {{QStringLiteral("online_since"), onlineSince()}});
    QStringList out;
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.value(i, 0).toString();
    return out;
}

} // namespace Sessions
