#include "DemoPicture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <algorithm>

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

} // namespace

QByteArray demoPicture(quint64 seed, int width, int height)
{
    const int rowBytes = (width * 3 + 3) & ~3; // rows are padded to four bytes
    const quint32 pixelBytes = quint32(rowBytes * height);
    QByteArray out;
    out.reserve(int(54 + pixelBytes));
    // File header.
    out.append("BM", 2);
    put32(out, 54 + pixelBytes);
    put32(out, 0);
    put32(out, 54);
    // Information header: bottom-up rows, no compression, 72 dpi.
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, pixelBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);

    const int ground[3] = {int(200 + seed % 56), int(200 + (seed >> 8) % 56), int(200 + (seed >> 16) % 56)};
    const int part[3] = {int(40 + (seed >> 24) % 120), int(40 + (seed >> 32) % 120), int(40 + (seed >> 40) % 120)};
    const int cx = width / 2;
    const int cy = height / 2;
    const int radius = std::min(width, height) * 2 / 5;
    for (int y = 0; y < height; ++y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const int dx = x - cx;
            const int dy = y - cy;
            const int d2 = dx * dx + dy * dy;
            for (int c = 0; c < 3; ++c) {
                int v = ground[c];
                if (d2 <= radius * radius) // lighter towards the upper left
                    v = std::clamp(part[c] + (dy - dx) * 2, 0, 255);
                row[x * 3 + (2 - c)] = char(v); // BGR
            }
        }
        out.append(row);
    }
    return out;
}

namespace {

// LZW codes of a GIF frame, written without compression: every pixel is a
// literal code of nine bits, and the table is cleared before it would grow
// to ten-bit codes.
QByteArray gifFrameData(const QByteArray &pixels)
{
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    const auto put = [&](quint32 code) {
        bits |= code << count;
        count += 9;
        while (count >= 8) {
            codes.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    };
    constexpr quint32 Clear = 256, End = 257;
    constexpr int LiteralsPerClear = 250;
    for (int i = 0; i < pixels.size(); ++i) {
        if (i % LiteralsPerClear == 0)
            put(Clear);
        put(quint8(pixels.at(i)));
    }
    put(End);
    if (count > 0)
        codes.append(char(bits & 0xff));

    QByteArray out;
    out.append(char(8)); // minimum code size
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

} // namespace

QByteArray demoAnimation(quint64 seed, int width, int height, int frames)
{
    QByteArray out("GIF89a");
    put16(out, quint16(width));
    put16(out, quint16(height));
    out.append(char(0xF7)); // global colour table of 256 entries
    out.append(char(0));    // background colour
    out.append(char(0));    // no aspect ratio
    // Colour 0 the ground, 1 the part, 2 its rim; the rest black.
    QByteArray palette(256 * 3, '\0');
    const int colours[3][3] = {
        {int(200 + seed % 56), int(200 + (seed >> 8) % 56), int(200 + (seed >> 16) % 56)},
        {int(40 + (seed >> 24) % 120), int(40 + (seed >> 32) % 120), int(40 + (seed >> 40) % 120)},
        {20, 20, 20},
    };
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            palette[c * 3 + k] = char(colours[c][k]);
    out.append(palette);
    // Loop for ever.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);

    const int radius = std::min(width, height) / 4;
    for (int f = 0; f < frames; ++f) {
        // A disc rolling from left to right.
        const int cx = radius + (width - 2 * radius) * f / std::max(1, frames - 1);
        const int cy = height / 2;
        QByteArray pixels(width * height, '\0');
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (d2 <= radius * radius)
                    pixels[y * width + x] = char(d2 >= (radius - 2) * (radius - 2) ? 2 : 1);
            }
        }
        out.append("\x21\xF9\x04\x04", 4); // graphic control: keep the frame, no transparency
        put16(out, 25);                      // a quarter of a second
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2C)); // image descriptor: the whole screen
        put16(out, 0);
        put16(out, 0);
        put16(out, quint16(width));
        put16(out, quint16(height));
        out.append(char(0));
        out.append(gifFrameData(pixels));
    }
    out.append(char(0x3B));
    return out;
}

QByteArray demoEncodedPicture(quint64 seed, const char *format, int width, int height)
{
    const QImage image = QImage::fromData(demoPicture(seed, width, height), "BMP");
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, format))
        return {};
    return out;
}
