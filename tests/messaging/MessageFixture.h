#pragma once

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Migrations.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

// Messages of every kind for the message tests:
//  1 start message for everybody            ("Hoş geldiniz")
//  2 run message for customers, repeated every 60 minutes, with quotes and markup
//  3 picture message (800 x 600 PNG) for salesmen and staff
//  4 run message switched off
//  5 run message whose time has passed
//  6 run message whose time has not come
//  7 run message for customer C2 only, before the others
namespace MessageFixture {

inline const QString QuotedText = QStringLiteral("Fiyat \"özel\" <b>indirim</b> & 'kampanya' <br>bugün");

inline QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A time as the store keeps it (text on SQLite, a time stamp on PostgreSQL).
inline QVariant storeTime(Database &db, const QDateTime &t)
{
    if (db.backend() == Backend::Sqlite)
        return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return t;
}

inline QDateTime storeNow(Database &db)
{
    const QVariant v = db.scalar(QStringLiteral("SELECT ") + Dialect::now(db.backend()));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    return QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

inline void fill(Database &db)
{
    Migrations(db).apply();
    const QDateTime now = storeNow(db);
    Database::Transaction tx(db);
    Database::Statement add(db, QStringLiteral(
        "INSERT INTO TB_REKLAM (TIP, ACIKLAMA, RESIM, YERI, HEDEF, HEDEF_KODU, TEKRAR_DAKIKA, BASLANGIC, BITIS, SIRA, AKTIF) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant none;
    const QVariant noBlob(QMetaType::fromType<QByteArray>());
    add.exec({QStringLiteral("M"), QStringLiteral("Hoş geldiniz"), noBlob, QStringLiteral("A"), QStringLiteral("T"), none, 0,
              none, none, 0, 1});
    add.exec({QStringLiteral("M"), QuotedText, noBlob, QStringLiteral("P"), QStringLiteral("M"), none, 60,
              storeTime(db, now.addDays(-1)), storeTime(db, now.addDays(30)), 0, 1});
    add.exec({QStringLiteral("R"), QStringLiteral("Resim"), png(800, 600), QStringLiteral("P"), QStringLiteral("P"), none, 0,
              none, none, 0, 1});
    add.exec({QStringLiteral("M"), QStringLiteral("Kapalı"), noBlob, QStringLiteral("P"), QStringLiteral("T"), none, 0,
              none, none, -5, 0});
    add.exec({QStringLiteral("M"), QStringLiteral("Geçmiş"), noBlob, QStringLiteral("P"), QStringLiteral("T"), none, 0,
              none, storeTime(db, now.addDays(-1)), -5, 1});
    add.exec({QStringLiteral("M"), QStringLiteral("Gelecek"), noBlob, QStringLiteral("P"), QStringLiteral("T"), none, 0,
              storeTime(db, now.addDays(1)), none, -5, 1});
    add.exec({QStringLiteral("M"), QStringLiteral("Yalnız C2"), noBlob, QStringLiteral("P"), QStringLiteral("M"),
              QStringLiteral("C2"), 0, none, none, -1, 1});
    tx.commit();
}

} // namespace MessageFixture
