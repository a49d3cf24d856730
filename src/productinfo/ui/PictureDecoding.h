#pragma once

#include "search/ProductPictures.h"

#include <QImage>

#include <stdexcept>

// What a stored picture gives when read by its type: a still picture, an
// animation (a GIF of several frames, shown moving), an empty page (a type
// that is not shown) or nothing readable.
namespace PictureDecoding {

enum class Outcome { Still, Animation, Empty, Broken };

struct Result
{
    Outcome outcome = Outcome::Empty;
    QImage image;    // the picture, or an animation's first frame
    int frames = 0;  // frames of the picture: 1 for a still one
    QString problem; // why a broken picture could not be read
};

// The picture read as the format its type names ("BMP" as a bitmap, "JPG" as
// JPEG, "PNG", "GIF"); the bytes are not tried as any other format.
Result decode(const ProductPictures::Picture &picture);

// The image format name of a shown type (for QImageReader and QMovie); empty
// for Other.
QByteArray formatName(ProductPictures::Type type);

} // namespace PictureDecoding

// A picture of a product that cannot be read.  The text names the product,
// the picture's place and file.
class PictureError : public std::runtime_error
{
public:
    PictureError(const QString &stokKodu, int number, const ProductPictures::Picture &picture);
};
