/*
 * Packs the text's windows-1254 bytes into 6-bit groups through a bit accumulator, highest bits
 * first, and writes each group as the kAlphabet character at that index. MetinCoz reverses this,
 * giving out a byte whenever eight bits are collected.
 */
#include "common/Encoding.h"

#include "common/Digest.h"

#include <QByteArray>

namespace {

constexpr char kAlphabet[] = "FynbgLOePfkZH9rQ_vWYVsautI2JxdhA1BqKXCD-lzi4U0GwmNTocjp5MR6783SE";
static_assert(sizeof(kAlphabet) == 65, "the alphabet has 64 characters");

int positionInAlphabet(QChar c)
{
    // A character above 0x7F cannot be in the alphabet, and casting it to char would truncate it.
    if (c.unicode() > 0x7F)
        return -1;
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == char(c.unicode()))
            return i;
    }
    return -1;
}

} // namespace

QString metinKodlaAlfabesi()
{
    return QString::fromLatin1(kAlphabet, 64);
}

QString MetinKodla(const QString &text)
{
    const QByteArray bytes = toWindows1254(text);
    QString out;
    out.reserve((bytes.size() * 8 + 5) / 6);
    unsigned accumulator = 0;
    int bits = 0;
    for (const char b : bytes) {
        accumulator = (accumulator << 8) | static_cast<unsigned char>(b);
        bits += 8;
        // One byte gives one full group with 2 bits left over; at the end those bits are shifted
        // up to form a last group. So 1 byte gives 2 characters and 3 bytes give 4.
        while (bits > 5) {
            bits -= 6;
            out.append(QLatin1Char(kAlphabet[accumulator >> bits]));
            accumulator &= (1u << bits) - 1;
        }
    }
    if (bits > 0)
        out.append(QLatin1Char(kAlphabet[accumulator << (6 - bits)]));
    return out;
}

QString MetinCoz(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 6 / 8);
    unsigned accumulator = 0;
    int bits = 0;
    for (const QChar c : text) {
        const int position = positionInAlphabet(c);
        if (position < 0)
            break;
        accumulator = (accumulator << 6) | unsigned(position);
        bits += 6;
        // Two characters give 12 bits: one byte and 4 bits left over. The leftover padding bits at
        // the end are dropped.
        if (bits > 7) {
            bits -= 8;
            bytes.append(char((accumulator >> bits) & 0xFF));
            accumulator &= (1u << bits) - 1;
        }
    }
    return fromWindows1254(bytes);
}
