#include "DemoPicture.h"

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
