/*
 * Reads a product's stored pictures and sorts each into a type by the ending of its file name.
 */
#include "search/ProductPictures.h"

#include "data/Database.h"

namespace ProductPictures {

Type typeOf(const QString &fileName)
{
    // Only the last three characters count: "a.jpeg" ends in "PEG" and is Other. A name shorter
    // than three characters is compared whole.
    const QString ending = fileName.right(3).toUpper();
    if (ending == QLatin1String("BMP"))
        return Type::Bitmap;
    if (ending == QLatin1String("JPG"))
        return Type::Jpeg;
    if (ending == QLatin1String("PNG"))
        return Type::Png;
    if (ending == QLatin1String("GIF"))
        return Type::Gif;
    return Type::Other;
}

QList<Picture> load(Database &db, const QString &stokKodu)
{
    // Rows come in EVRAK_ID order, the same order ProductRows uses to pick a product's first
    // picture.
    const RowSet rows = db.readOnly(
        QStringLiteral("SELECT DOSYAADI, BILGI FROM TBLEVRAK WHERE KOD = :kod ORDER BY EVRAK_ID"),
        {{QStringLiteral("kod"), stokKodu}});
    QList<Picture> out;
    out.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        Picture p;
        p.fileName = rows.value(r, 0).toString();
        p.type = typeOf(p.fileName);
        p.bytes = rows.value(r, 1).toByteArray();
        out << p;
    }
    return out;
}

} // namespace ProductPictures
