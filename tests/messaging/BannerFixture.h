/*
 * Test helpers that put banner and footer rows into an already migrated store and return their
 * keys. `add` reads the store's own clock. It places each row's start and end around that time
 * according to `When`. It writes the times in the form the backend keeps. It inserts into
 * TB_BANNER when `konum` is set and into TB_FOOTER when it is empty. `addValid` calls it
 * repeatedly to build ordered, currently valid rows with small JPEG pictures. `row` fills only the
 * fields most tests vary.
 */
#pragma once

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Migrations.h"
#include "data/StoredTime.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

// Banner rows for the banner tests: JPEG pictures, valid now, expired or not
// yet started.
namespace BannerFixture {

// Fills an image of the given size with one colour and encodes it as JPEG into the returned bytes,
// which the QBuffer writes into directly.
inline QByteArray jpeg(int width, int height, const QColor &colour = QColor(200, 40, 40))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// A time as the store keeps it (text on SQLite, a time stamp on PostgreSQL).
inline QVariant storeTime(Database &db, const QDateTime &t)
{
    // SQLite gets text with whole seconds, so any milliseconds of `t` are dropped; PostgreSQL gets
    // the QDateTime itself.
    if (db.backend() == Backend::Sqlite)
        return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t;
}

inline QDateTime storeNow(Database &db)
{
    // Asks the store for its current time in the backend's own dialect, so the windows built in
    // `add` follow the store's clock rather than the test machine's.
    return storedDateTime(db.scalar(QStringLiteral("SELECT ") + Dialect::now(db.backend())));
}

// Picks the validity window that `add` writes around the store's current time.
enum class When { Valid, Expired, EndsToday, Tomorrow, LaterToday };

struct Row
{
    // The target table follows from this field alone: a non-empty value also becomes the KONUM
    // column of TB_BANNER.
    QString konum; // empty: TB_FOOTER
    When when = When::Valid;
    QString isLink = QStringLiteral("A");
    QString searchText;
    QString brand;
    QString link;
    QByteArray picture;
    int sira = 0;
};

// The picture stays null here, so `add` stores a null RESIM for these rows.
inline Row row(const QString &konum, When when = When::Valid, const QString &isLink = QStringLiteral("A"),
               const QString &searchText = QString())
{
    Row r;
    r.konum = konum;
    r.when = when;
    r.isLink = isLink;
    r.searchText = searchText;
    return r;
}

inline qint64 add(Database &db, const Row &r)
{
    // Default window: started one day ago and ending at midnight ten days ahead, e.g. now 14:00 on
    // day D gives start 14:00 on D-1 and end 00:00 on D+10.
    const QDateTime now = storeNow(db);
    const QDate today = now.date();
    QDateTime start = now.addDays(-1);
    QDateTime end(today.addDays(10), QTime(0, 0));
    switch (r.when) {
    case When::Valid:
        break;
    case When::Expired:
        // One second before today's first moment, so the row ended yesterday.
        end = QDateTime(today.addDays(-1), QTime(23, 59, 59));
        break;
    case When::EndsToday:
        // The end lies at today's 00:00, already behind `now` except at exactly midnight; the
        // tests still expect this row to count as valid for the whole day.
        end = QDateTime(today, QTime(0, 0));
        break;
    case When::Tomorrow:
        start = QDateTime(today.addDays(1), QTime(0, 0));
        break;
    case When::LaterToday:
        // One hour ahead; after 23:00 this falls on tomorrow's date.
        start = now.addSecs(3600);
        break;
    }
    const bool banner = !r.konum.isEmpty();
    // A null picture is bound as a typed null byte array, so the column receives NULL as a blob.
    // `QByteArray("")` is empty but not null, so it is stored as an empty blob instead.
    QVariantMap params = {{QStringLiteral("resim"), r.picture.isNull() ? QVariant(QMetaType::fromType<QByteArray>())
                                                                       : QVariant(r.picture)},
                          {QStringLiteral("text"), r.searchText},
                          {QStringLiteral("brand"), r.brand},
                          {QStringLiteral("link"), r.link},
                          {QStringLiteral("islink"), r.isLink},
                          {QStringLiteral("start"), storeTime(db, start)},
                          {QStringLiteral("end"), storeTime(db, end)},
                          {QStringLiteral("sira"), r.sira}};
    QString sql;
    if (banner) {
        // Only TB_BANNER has a KONUM column, so this parameter is added for banner rows only.
        params.insert(QStringLiteral("konum"), r.konum);
        sql = QStringLiteral("INSERT INTO TB_BANNER (KONUM, RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, "
                             "BITIS_ZAMANI, SIRA) VALUES (:konum, :resim, :text, :brand, :link, :islink, :start, :end, :sira)");
    } else {
        sql = QStringLiteral("INSERT INTO TB_FOOTER (RESIM, ARAMATEXT, MARKA, LINK, ISLINK, BASLAMA_ZAMANI, "
                             "BITIS_ZAMANI, SIRA) VALUES (:resim, :text, :brand, :link, :islink, :start, :end, :sira)");
    }
    // On PostgreSQL, RETURNING hands back the new INCKEYNO from the same statement; other backends
    // read it from the last insert id afterwards.
    if (db.backend() == Backend::Postgres)
        return db.scalar(sql + QStringLiteral(" RETURNING INCKEYNO"), params).toLongLong();
    db.exec(sql, params);
    return db.lastInsertId().toLongLong();
}

// `count` valid entries of a place, searching for "T<n>", each with a small JPEG.
inline void addValid(Database &db, const QString &konum, int count)
{
    for (int i = 0; i < count; ++i) {
        Row r;
        r.konum = konum;
        r.searchText = QStringLiteral("T%1").arg(i);
        r.picture = jpeg(34, 15, QColor(10 * i % 255, 80, 120));
        r.sira = i;
        add(db, r);
    }
}

} // namespace BannerFixture
