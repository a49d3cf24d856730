#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class Database;

// The pictures of a product as the document table keeps them: the rows of
// TBLEVRAK whose KOD is the stock code, in the order they were stored.
namespace ProductPictures {

enum class Type {
    Bitmap, // "BMP"
    Jpeg,   // "JPG"
    Png,    // "PNG"
    Gif,    // "GIF", shown animated
    Other,  // anything else: an empty page
};

// The type a file name gives: its last three characters, upper-cased.
Type typeOf(const QString &fileName);

struct Picture
{
    QString fileName;
    Type type = Type::Other;
    QByteArray bytes;
};

QList<Picture> load(Database &db, const QString &stokKodu);

} // namespace ProductPictures
