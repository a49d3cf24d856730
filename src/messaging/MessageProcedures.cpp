/*
 * Runs the message queries against TB_REKLAM and writes display records into TB_REKLAMDETAY. Both
 * message procedures build the same audience filter, read the candidates in SIRA, INCKEYNO order
 * inside one read-only transaction, and pick the first current row in C++ against the database
 * clock. resultRow then turns that row into the shared result shape, reading the picture only for
 * "R". recordDisplay is the write side. Its rows decide what ap_GetMessage leaves out for place
 * "P" and what ap_GetMessage2 treats as due.
 */
#include "messaging/MessageProcedures.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/StoredTime.h"

#include <QDateTime>

namespace {

// ap_GetMessage and ap_GetMessage2 both return these columns, and so does an empty result, so
// callers can always look values up by name.
const QStringList kResultColumns = {QStringLiteral("TIP"), QStringLiteral("ACIKLAMA"), QStringLiteral("INCKEYNO"),
                                    QStringLiteral("RESIM")};

// Times come from the database server rather than the client, so start, end and last-display
// comparisons all use the store's clock.
QDateTime storeNow(Database &db)
{
    return storedDateTime(db.scalar(QStringLiteral("SELECT ") + Dialect::now(db.backend())));
}

// Whether a message is current: from its start (open when empty) to its end
// (open when empty).
bool current(const QVariant &from, const QVariant &until, const QDateTime &now)
{
    // A bound that storedDateTime does not turn into a valid time leaves that side open. Both
    // bounds are inclusive, so a message ending at 12:00 is still current at exactly 12:00.
    const QDateTime start = storedDateTime(from);
    const QDateTime end = storedDateTime(until);
    return (!start.isValid() || start <= now) && (!end.isValid() || now <= end);
}

// The users a message reaches: everybody ('T'), or the user's kind ('M'
// customers, 'P' salesmen and staff), everyone of it or the one code.
QString audience(const QString &plaKodu, const QString &cariKod, QVariantMap &params)
{
    // A non-empty cariKod makes the user a customer, matched as kind 'M' with the customer code.
    // Otherwise the user is kind 'P' with the salesman code.
    const bool customer = !cariKod.isEmpty();
    params.insert(QStringLiteral("kind"), customer ? QStringLiteral("M") : QStringLiteral("P"));
    params.insert(QStringLiteral("kod"), customer ? cariKod : plaKodu);
    // COALESCE makes a null HEDEF_KODU behave like an empty one, so such a message reaches
    // everyone of the kind as well as 'T' messages.
    return QStringLiteral("r.AKTIF = 1 AND r.HEDEF IN ('T', :kind) AND COALESCE(r.HEDEF_KODU, '') IN ('', :kod)");
}

// The result row of a chosen message (the picture read only for "R").
RowSet resultRow(Database &db, const RowSet &candidates, int row)
{
    // A negative row means no candidate was current. The caller then gets an empty set that still
    // has the result columns.
    RowSet out(kResultColumns);
    if (row < 0)
        return out;
    const QString tip = candidates.value(row, QStringLiteral("TIP")).toString().trimmed();
    const QVariant key = candidates.value(row, QStringLiteral("INCKEYNO"));
    QVariant picture;
    // The picture is read by a separate query only for the chosen "R" row, so the candidate query
    // never carries picture data.
    if (tip == QLatin1String("R"))
        picture = db.scalar(QStringLiteral("SELECT RESIM FROM TB_REKLAM WHERE INCKEYNO = :k"), {{QStringLiteral("k"), key}});
    out.addRow({tip, candidates.value(row, QStringLiteral("ACIKLAMA")), key.toLongLong(), picture});
    return out;
}

} // namespace

namespace Procedures {

RowSet ap_GetMessage(Database &db, const QString &plaKodu, const QString &cariKod, int terminalNo, const QString &yeri)
{
    const QString user = Messages::userId(plaKodu, cariKod);
    const QString place = yeri.trimmed().toUpper();
    // An empty user or a place other than "A" or "P" returns the empty result without touching the
    // database. The place is trimmed and upper-cased first, so " p" counts as "P".
    if (user.isEmpty() || (place != QLatin1String("A") && place != QLatin1String("P")))
        return RowSet(kResultColumns);

    QVariantMap params;
    QString sql = QStringLiteral("SELECT r.INCKEYNO, r.TIP, r.ACIKLAMA, r.BASLANGIC, r.BITIS FROM TB_REKLAM r WHERE ")
        + audience(plaKodu, cariKod, params) + QStringLiteral(" AND r.YERI = :yeri");
    params.insert(QStringLiteral("yeri"), place);
    // For "P", a message that already has a display record for this terminal and user is excluded,
    // so each one comes at most once per terminal and user. "A" has no such filter and repeats at
    // every start.
    if (place == QLatin1String("P")) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM TB_REKLAMDETAY d WHERE d.reklam_id = r.INCKEYNO "
                              "AND d.terminal_no = :terminal AND d.musteri_id = :user)");
        params.insert(QStringLiteral("terminal"), terminalNo);
        params.insert(QStringLiteral("user"), user);
    }
    sql += QStringLiteral(" ORDER BY r.SIRA, r.INCKEYNO");

    // now and the candidates are read in the same transaction, and resultRow also runs before the
    // commit.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const QDateTime now = storeNow(db);
    const RowSet candidates = db.query(sql, params);
    int chosen = -1;
    for (int r = 0; r < candidates.rowCount() && chosen < 0; ++r) {
        if (current(candidates.value(r, 3), candidates.value(r, 4), now))
            chosen = r;
    }
    RowSet out = resultRow(db, candidates, chosen);
    tx.commit();
    return out;
}

RowSet ap_GetMessage2(Database &db, const QString &plaKodu, const QString &cariKod, int terminalNo)
{
    const QString user = Messages::userId(plaKodu, cariKod);
    if (user.isEmpty())
        return RowSet(kResultColumns);

    QVariantMap params;
    // The inner join keeps only messages that already have a display record for this terminal and
    // user. A message with TEKRAR_DAKIKA of 0 or less never repeats.
    const QString sql =
        QStringLiteral("SELECT r.INCKEYNO, r.TIP, r.ACIKLAMA, r.BASLANGIC, r.BITIS, r.TEKRAR_DAKIKA, d.GOSTERIM_ZAMANI "
                       "FROM TB_REKLAM r JOIN TB_REKLAMDETAY d ON d.reklam_id = r.INCKEYNO "
                       "AND d.terminal_no = :terminal AND d.musteri_id = :user WHERE ")
        + audience(plaKodu, cariKod, params)
        + QStringLiteral(" AND r.YERI = 'P' AND r.TEKRAR_DAKIKA > 0 ORDER BY r.SIRA, r.INCKEYNO");
    params.insert(QStringLiteral("terminal"), terminalNo);
    params.insert(QStringLiteral("user"), user);

    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const QDateTime now = storeNow(db);
    const RowSet candidates = db.query(sql, params);
    int chosen = -1;
    for (int r = 0; r < candidates.rowCount() && chosen < 0; ++r) {
        if (!current(candidates.value(r, 3), candidates.value(r, 4), now))
            continue;
        const QDateTime last = storedDateTime(candidates.value(r, 6));
        const qint64 minutes = candidates.value(r, 5).toLongLong();
        // A message last shown at 10:00 with TEKRAR_DAKIKA 30 becomes due at 10:30 or later. A
        // last display that is not a valid time makes it due at once.
        if (!last.isValid() || last.addSecs(minutes * 60) <= now)
            chosen = r;
    }
    RowSet out = resultRow(db, candidates, chosen);
    tx.commit();
    return out;
}

RowSet ap_PlasiyerBildirim(Database &db)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const QDateTime now = storeNow(db);
    const RowSet all = db.query(QStringLiteral("SELECT BASLIK, ACIKLAMA, BASLANGIC, BITIS FROM TB_PLASIYERBILDIRIM "
                                               "ORDER BY KAYIT_ZAMANI DESC, INCKEYNO DESC"));
    // The transaction ends right after the query. Filtering by time happens afterwards in memory
    // and keeps the newest-first order.
    tx.commit();
    RowSet out(QStringList{QStringLiteral("BASLIK"), QStringLiteral("ACIKLAMA")});
    for (int r = 0; r < all.rowCount(); ++r) {
        if (current(all.value(r, 2), all.value(r, 3), now))
            out.addRow({all.value(r, 0), all.value(r, 1)});
    }
    return out;
}

} // namespace Procedures

namespace Messages {

QString userId(const QString &plaKodu, const QString &cariKod)
{
    const QString customer = cariKod.trimmed();
    // The customer code wins whenever it is set. Both codes are trimmed, so this matches the key
    // written by recordDisplay callers.
    return customer.isEmpty() ? plaKodu.trimmed() : customer;
}

void recordDisplay(Database &db, Recording recording, qint64 reklamId, int terminalNo, const QString &musteriId)
{
    const QVariantMap params = {{QStringLiteral("REKLAM_ID"), reklamId},
                                {QStringLiteral("TERMINAL_NO"), terminalNo},
                                {QStringLiteral("MUSTERI_ID"), musteriId}};
    Database::Transaction tx(db);
    int changed = 0;
    if (recording == Recording::Update) {
        // For Update, changed counts the rows whose GOSTERIM_ZAMANI moved to the database's now.
        changed = db.exec(QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = ") + Dialect::now(db.backend())
                              + QStringLiteral(" WHERE REKLAM_ID=:REKLAM_ID AND TERMINAL_NO=:TERMINAL_NO "
                                               "AND MUSTERI_ID=:MUSTERI_ID"),
                          params);
    }
    // Insert always reaches this step, and Update reaches it only when no row matched. ON CONFLICT
    // DO NOTHING leaves an existing row untouched, so a repeated insert does not fail.
    if (changed == 0) {
        db.exec(QStringLiteral("INSERT INTO tb_reklamdetay (reklam_id, terminal_no, musteri_id) "
                               "VALUES (:REKLAM_ID, :TERMINAL_NO, :MUSTERI_ID) "
                               "ON CONFLICT (reklam_id, terminal_no, musteri_id) DO NOTHING"),
                params);
    }
    tx.commit();
}

} // namespace Messages
