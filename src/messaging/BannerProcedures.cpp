/*
 * Reads advertising entries and scrolling texts from the database. validKeys lists the keys of
 * entries valid now, in display order. pageOf takes a slice of those keys and fetches their
 * columns, and the Procedures functions wrap pageOf for each table. Banners::loadAll counts the
 * valid keys and fetches page after page into BannerEntry values. Each read runs in a read-only
 * transaction, and the current time comes from the database, not the local clock.
 */
#include "messaging/BannerProcedures.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/StoredTime.h"

#include <QDateTime>
#include <QHash>

namespace {

// The column names of every page RowSet; page() reads them by position, 0 to 5, in this order.
const QStringList kPageColumns = {QStringLiteral("INCKEYNO"), QStringLiteral("RESIM"), QStringLiteral("ARAMATEXT"),
                                  QStringLiteral("MARKA"),    QStringLiteral("LINK"),  QStringLiteral("ISLINK")};

QDateTime storeNow(Database &db)
{
    return storedDateTime(db.scalar(QStringLiteral("SELECT ") + Dialect::now(db.backend())));
}

// The two tables of pictures; the statements name one of them, never a
// value from outside.
struct PictureTable
{
    QString keys;    // the entries with their times, in display order
    QString details; // the columns of the page, for up to ten keys
};

PictureTable pictureTable(bool banner)
{
    if (banner) {
        return {QStringLiteral("SELECT INCKEYNO, BASLAMA_ZAMANI, BITIS_ZAMANI FROM TB_BANNER WHERE KONUM = :konum "
                               "ORDER BY SIRA, INCKEYNO"),
                QStringLiteral("SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK FROM TB_BANNER WHERE INCKEYNO IN (")};
    }
    return {QStringLiteral("SELECT INCKEYNO, BASLAMA_ZAMANI, BITIS_ZAMANI FROM TB_FOOTER ORDER BY SIRA, INCKEYNO"),
            QStringLiteral("SELECT INCKEYNO, RESIM, ARAMATEXT, MARKA, LINK, ISLINK FROM TB_FOOTER WHERE INCKEYNO IN (")};
}

// Valid: started (not after now) and not ended before today's midnight.
QList<qint64> validKeys(Database &db, bool banner, const QString &konum)
{
    const QDateTime now = storeNow(db);
    // An entry that ended at any time today still counts: with now at 14:30, an end of 09:00 the
    // same day is not before midnight and passes.
    const QDateTime midnight(now.date(), QTime(0, 0));
    QVariantMap params;
    if (banner)
        params.insert(QStringLiteral("konum"), konum);
    const RowSet rows = db.query(pictureTable(banner).keys, params);
    QList<qint64> keys;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QDateTime start = storedDateTime(rows.value(r, 1));
        const QDateTime end = storedDateTime(rows.value(r, 2));
        // Rows with a missing or unreadable start or end are left out.
        if (start.isValid() && end.isValid() && start <= now && end >= midnight)
            keys << rows.value(r, 0).toLongLong();
    }
    return keys;
}

RowSet pageOf(Database &db, bool banner, const QString &konum, int ipos)
{
    RowSet out(kPageColumns);
    // A banner KONUM other than "L" or "R" yields an empty page without touching the database.
    if (banner && konum != QLatin1String("L") && konum != QLatin1String("R"))
        return out;
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // mid clamps a negative position to 0 and returns fewer keys, or none, near the end of the
    // list.
    const QList<qint64> keys = validKeys(db, banner, konum).mid(qMax(0, ipos), Procedures::BannerPageSize);
    if (!keys.isEmpty()) {
        QString sql = pictureTable(banner).details;
        QVariantMap params;
        // Keys are bound as parameters k0, k1 and so on, so three keys give "IN (:k0, :k1, :k2)".
        for (int i = 0; i < keys.size(); ++i) {
            const QString name = QStringLiteral("k%1").arg(i);
            sql += (i ? QStringLiteral(", :") : QStringLiteral(":")) + name;
            params.insert(name, keys.at(i));
        }
        sql += QLatin1Char(')');
        const RowSet rows = db.query(sql, params);
        QHash<qint64, int> rowOf;
        for (int r = 0; r < rows.rowCount(); ++r)
            rowOf.insert(rows.value(r, 0).toLongLong(), r);
        // The IN query returns rows in no set order; walking the keys restores display order, and
        // a key whose row is gone is skipped.
        for (qint64 key : keys) {
            const int r = rowOf.value(key, -1);
            if (r >= 0)
                out.addRow(rows.row(r));
        }
    }
    tx.commit();
    return out;
}

QString text(const RowSet &rows, int row, int column)
{
    return rows.value(row, column).toString();
}

} // namespace

namespace Procedures {

RowSet ap_GetBannerTr(Database &db, const QString &konum, int ipos)
{
    // Trims and upper-cases the position, so " l " reads as "L".
    return pageOf(db, true, konum.trimmed().toUpper(), ipos);
}

RowSet ap_GetFooterTr(Database &db, int ipos)
{
    return pageOf(db, false, QString(), ipos);
}

RowSet ap_GetYuruyenYazi(Database &db, const QString &plaKodu, const QString &cariKod)
{
    RowSet out(QStringList{QStringLiteral("yazi"), QStringLiteral("sure")});
    // A customer code takes precedence over the plate code; with both blank nothing is queried.
    const bool customer = !cariKod.trimmed().isEmpty();
    const QString code = customer ? cariKod.trimmed() : plaKodu.trimmed();
    if (code.isEmpty())
        return out;
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const QDateTime now = storeNow(db);
    const RowSet rows = db.query(
        QStringLiteral("SELECT YAZI, SURE, BASLANGIC, BITIS FROM TB_YURUYENYAZI WHERE AKTIF = 1 "
                       "AND HEDEF IN ('T', :kind) AND COALESCE(HEDEF_KODU, '') IN ('', :kod) ORDER BY SIRA, INCKEYNO"),
        {{QStringLiteral("kind"), customer ? QStringLiteral("M") : QStringLiteral("P")}, {QStringLiteral("kod"), code}});
    // The transaction ends here because the time-window check runs in memory.
    tx.commit();
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QDateTime start = storedDateTime(rows.value(r, 2));
        const QDateTime end = storedDateTime(rows.value(r, 3));
        // Unlike the banner check, a missing start or end leaves that side of the window open.
        if ((!start.isValid() || start <= now) && (!end.isValid() || now <= end))
            out.addRow({rows.value(r, 0), rows.value(r, 1)});
    }
    return out;
}

} // namespace Procedures

namespace Banners {

QString konum(BannerPlace place)
{
    switch (place) {
    case BannerPlace::Left:
        return QStringLiteral("L");
    case BannerPlace::Right:
        return QStringLiteral("R");
    case BannerPlace::Footer:
        break;
    }
    return QString();
}

int validCount(Database &db, BannerPlace place)
{
    const bool banner = place != BannerPlace::Footer;
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // Counts with the same rule as the pages read later, each read in its own transaction.
    const int count = int(validKeys(db, banner, konum(place)).size());
    tx.commit();
    return count;
}

BannerEntries page(Database &db, BannerPlace place, int ipos)
{
    const RowSet rows = place == BannerPlace::Footer ? Procedures::ap_GetFooterTr(db, ipos)
                                                     : Procedures::ap_GetBannerTr(db, konum(place), ipos);
    BannerEntries out;
    out.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        BannerEntry e;
        e.id = rows.value(r, 0).toLongLong();
        e.picture = rows.value(r, 1).toByteArray();
        e.searchText = text(rows, r, 2);
        e.brand = text(rows, r, 3);
        e.link = text(rows, r, 4);
        e.isLink = text(rows, r, 5);
        out << e;
    }
    return out;
}

BannerEntries loadAll(Database &db, BannerPlace place)
{
    const int count = validCount(db, place);
    BannerEntries out;
    if (count <= 0)
        return out;
    // With a page size of 10, 25 valid entries give 25/10+1 = 3 pages read at positions 0, 10 and
    // 20; a count up to the page size gives a single page.
    const int pages = count <= Procedures::BannerPageSize ? 1 : count / Procedures::BannerPageSize + 1;
    for (int p = 0; p < pages; ++p)
        out << page(db, place, p * Procedures::BannerPageSize);
    return out;
}

} // namespace Banners
