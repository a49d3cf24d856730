#include "common/FileVersion.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

#define DERNOVA_TEXT_(x) #x
#define DERNOVA_TEXT(x) DERNOVA_TEXT_(x)
#define DERNOVA_STAMP_PREFIX "DERNOVA-FILE-VERSION:"

// The version stamp that DosyaVersiyonu finds in the executable.  Kept even if
// nothing refers to it.
extern "C" __attribute__((used)) const char dernovaVersionStamp[] =
    DERNOVA_STAMP_PREFIX DERNOVA_TEXT(DERNOVA_VERSION_MAJOR) "." DERNOVA_TEXT(
        DERNOVA_VERSION_MINOR) "." DERNOVA_TEXT(DERNOVA_VERSION_PATCH) "." DERNOVA_TEXT(DERNOVA_VERSION_TWEAK);

namespace {

constexpr QByteArrayView kPrefix(DERNOVA_STAMP_PREFIX);
constexpr qsizetype kMaxNumberDigits = 5;
// Prefix, four numbers, three dots and the closing byte.
constexpr qsizetype kMaxStampLength = kPrefix.size() + 4 * kMaxNumberDigits + 3 + 1;
constexpr qint64 kChunkSize = 1 << 20;

// The four numbers at `from`, followed by anything but a digit or a dot (or the
// end of the data).
std::optional<QString> parseNumbers(const QByteArray &data, qsizetype from)
{
    std::array<unsigned, 4> numbers{};
    qsizetype i = from;
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        if (n > 0) {
            if (i >= data.size() || data.at(i) != '.')
                return std::nullopt;
            ++i;
        }
        qsizetype digits = 0;
        unsigned value = 0;
        while (i < data.size() && data.at(i) >= '0' && data.at(i) <= '9') {
            if (++digits > kMaxNumberDigits)
                return std::nullopt;
            value = value * 10 + unsigned(data.at(i) - '0');
            ++i;
        }
        if (digits == 0 || value > 65535)
            return std::nullopt;
        numbers[n] = value;
    }
    if (i < data.size() && (data.at(i) == '.' || (data.at(i) >= '0' && data.at(i) <= '9')))
        return std::nullopt;
    return QString::asprintf("%u.%u.%u.%u", numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

QString programVersion()
{
    return QString::asprintf("%d.%d.%d.%d", DERNOVA_VERSION_MAJOR, DERNOVA_VERSION_MINOR,
                             DERNOVA_VERSION_PATCH, DERNOVA_VERSION_TWEAK);
}

QString DosyaVersiyonu(const QString &filePath)
{
    if (!QFileInfo(filePath).isFile())
        return {};
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};

    // Read in chunks; the unsearched end of each chunk (at most a stamp's length)
    // is carried over so that a stamp across a chunk boundary is still found.
    QByteArray buffer;
    for (;;) {
        const QByteArray chunk = file.read(kChunkSize);
        if (file.error() != QFileDevice::NoError)
            return {};
        const bool atEnd = chunk.isEmpty();
        buffer += chunk;

        qsizetype from = 0;
        qsizetype pending = -1;
        for (qsizetype at; (at = buffer.indexOf(kPrefix, from)) >= 0; from = at + 1) {
            if (!atEnd && buffer.size() - at < kMaxStampLength) {
                pending = at;
                break;
            }
            if (const auto version = parseNumbers(buffer, at + kPrefix.size()))
                return *version;
        }
        if (atEnd)
            return {};
        const qsizetype keep = pending >= 0
            ? pending
            : std::max(from, buffer.size() - (kPrefix.size() - 1));
        buffer.remove(0, keep);
    }
}
