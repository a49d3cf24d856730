/*
 * Reads stored product pictures strictly as the format their type names, and reports whether each
 * is still, animated, not shown or unreadable. PictureError builds the user message for an
 * unreadable one.
 */
#include "productinfo/ui/PictureDecoding.h"

#include <QBuffer>
#include <QImageReader>

namespace PictureDecoding {

QByteArray formatName(ProductPictures::Type type)
{
    using T = ProductPictures::Type;
    switch (type) {
    case T::Bitmap: return QByteArrayLiteral("bmp");
    case T::Jpeg: return QByteArrayLiteral("jpeg");
    case T::Png: return QByteArrayLiteral("png");
    case T::Gif: return QByteArrayLiteral("gif");
    case T::Other: break;
    }
    return {};
}

Result decode(const ProductPictures::Picture &picture)
{
    Result result;
    const QByteArray format = formatName(picture.type);
    // Type Other returns the default result, Outcome::Empty with no image and 0 frames.
    if (format.isEmpty())
        return result;
    // QBuffer needs a modifiable byte array, so the reader works on a copy.
    QByteArray bytes = picture.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // Without autodetection, bytes in another format fail to read instead of opening under that
    // other format.
    reader.setAutoDetectImageFormat(false);
    // The frame count is taken before reading; it can be 0 or less when unknown, which is why it
    // is raised to at least 1.
    const int frames = reader.imageCount();
    if (!reader.read(&result.image) || result.image.isNull()) {
        result.outcome = Outcome::Broken;
        result.problem = reader.errorString();
        result.image = QImage();
        return result;
    }
    result.frames = qMax(1, frames);
    // Only a GIF of more than one frame animates; a multi-frame picture of any other type is shown
    // still.
    result.outcome = picture.type == ProductPictures::Type::Gif && result.frames > 1 ? Outcome::Animation
                                                                                     : Outcome::Still;
    return result;
}

} // namespace PictureDecoding

namespace {

std::string pictureErrorText(const QString &stokKodu, int number, const ProductPictures::Picture &picture)
{
    // The type shown is the last three characters of the file name in upper case, for example
    // "a.jpg" gives "JPG".
    const QString type = picture.fileName.right(3).toUpper();
    return QStringLiteral("%1 kodlu ürünün %2. resmi (%3) açılamadı: resim bozuk ya da %4 biçiminde değil.")
        .arg(stokKodu)
        .arg(number)
        .arg(picture.fileName, type)
        .toStdString();
}

} // namespace

PictureError::PictureError(const QString &stokKodu, int number, const ProductPictures::Picture &picture)
    : std::runtime_error(pictureErrorText(stokKodu, number, picture))
{
}
