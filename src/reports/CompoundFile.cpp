/*
 * Wraps a stream that the caller has already written from streamOffset on into a single-stream
 * compound file. finish pads the stream to whole sectors of at least 4096 bytes and sizes the FAT
 * and DIFAT together. It then appends the directory sector, the FAT sectors and any DIFAT sectors
 * behind the stream, in that order, and finally seeks back to write the 512-byte header at offset
 * 0. Sector numbers count from the first sector after the header, so sector 0 is the stream's
 * first sector. put16 and put32 write little-endian values at byte offsets into a buffer.
 */
#include "reports/CompoundFile.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr int sectorSize = 512;
constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr quint32 difatSector = 0xFFFFFFFC;
constexpr quint32 noStream = 0xFFFFFFFF;
constexpr int headerDifatEntries = 109;
// 128 four-byte sector numbers fit in one 512-byte sector.
constexpr int entriesPerSector = sectorSize / 4;
constexpr qint64 miniStreamCutoff = 4096;

void put16(QByteArray &bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, int at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// One 128-byte directory entry.
QByteArray entry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    // Names are stored as UTF-16 in 64 bytes; 31 characters leave the last slot for the
    // terminating zero.
    const QString shortName = name.left(31);
    for (int i = 0; i < shortName.size(); ++i)
        put16(e, 2 * i, shortName.at(i).unicode());
    // The length is in bytes with the terminator: "Workbook" gives (8 + 1) * 2 = 18. Empty names,
    // used for the unused entries, give 0.
    put16(e, 64, quint16(name.isEmpty() ? 0 : (shortName.size() + 1) * 2));
    e[66] = char(type);
    e[67] = char(1); // black
    put32(e, 68, noStream);
    put32(e, 72, noStream);
    // The root passes 1 here, the index of the stream's entry written right after it.
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

} // namespace

namespace CompoundFile {

bool finish(QIODevice &device, const QString &streamName, qint64 streamSize)
{
    // The directory's size field is 32 bits.
    if (streamSize > 0xFFFFFFFFLL)
        return false;
    // Worked example: 100 bytes pad to 4096 (8 sectors), and 10000 bytes round up to 10240 (20
    // sectors).
    qint64 padded = qMax(streamSize, miniStreamCutoff);
    padded = (padded + sectorSize - 1) / sectorSize * sectorSize;
    // The padding starts at the stream's true end, whatever the device's position was.
    if (!device.seek(streamOffset + streamSize))
        return false;
    if (padded > streamSize && device.write(QByteArray(int(padded - streamSize), '\0')) != padded - streamSize)
        return false;
    const quint32 streamSectors = quint32(padded / sectorSize);

    // FAT sectors to describe every sector, their own and the DIFAT's included.
    quint32 fats = 1;
    // The FAT must map its own sectors and the DIFAT's, so its size is recomputed until it stops
    // growing. With 200 stream sectors, 1 FAT gives 202 sectors and needs 2; 2 FATs give 203
    // sectors, which still need only 2.
    quint32 difats = 0;
    for (;;) {
        // Each DIFAT sector lists 127 FAT sectors, rounded up: 110 FAT sectors give (1 + 126) /
        // 127 = 1.
        difats = fats > headerDifatEntries ? (fats - headerDifatEntries + entriesPerSector - 2) / (entriesPerSector - 1) : 0;
        const quint32 total = streamSectors + 1 + fats + difats;
        const quint32 needed = (total + entriesPerSector - 1) / entriesPerSector;
        if (needed <= fats)
            break;
        fats = needed;
    }
    // The directory follows the stream and the FATs follow it; sector n lies at file offset (n +
    // 1) * 512.
    const quint32 directory = streamSectors;
    const quint32 firstFat = directory + 1;
    const quint32 firstDifat = firstFat + fats;

    QByteArray dir;
    // The root has no mini stream, so it has no start sector and a size of 0.
    dir += entry(QStringLiteral("Root Entry"), 5, 1, endOfChain, 0);
    // The recorded size is the padded length, so the stream reads with its trailing zeros.
    dir += entry(streamName, 2, noStream, 0, quint32(padded));
    // Two unused entries fill the 512-byte directory sector with 4 entries of 128 bytes.
    dir += entry(QString(), 0, noStream, 0, 0);
    dir += entry(QString(), 0, noStream, 0, 0);
    if (device.write(dir) != dir.size())
        return false;

    // The 0xFF fill leaves every sector that is not set below marked free.
    QByteArray fat(int(fats) * sectorSize, '\xFF');
    // The stream is one chain: with 8 sectors, 0 points to 1, and so on up to 7, which ends the
    // chain.
    for (quint32 i = 0; i < streamSectors; ++i)
        put32(fat, int(i) * 4, i + 1 == streamSectors ? endOfChain : i + 1);
    put32(fat, int(directory) * 4, endOfChain);
    for (quint32 i = 0; i < fats; ++i)
        put32(fat, int(firstFat + i) * 4, fatSector);
    for (quint32 i = 0; i < difats; ++i)
        put32(fat, int(firstDifat + i) * 4, difatSector);
    if (device.write(fat) != fat.size())
        return false;

    // FAT sectors beyond the header's 109 are listed in the DIFAT sectors,
    // 127 to a sector, each sector ending with the number of the next.
    if (difats > 0) {
        // Slots that no FAT number fills stay free.
        QByteArray difat(int(difats) * sectorSize, '\xFF');
        // The FAT sector numbered i goes to DIFAT sector k / 127, slot k % 127: i = 109 lands in
        // sector 0, slot 0, and i = 236 in sector 1, slot 0.
        for (quint32 i = headerDifatEntries; i < fats; ++i) {
            const quint32 k = i - headerDifatEntries;
            put32(difat, int((k / (entriesPerSector - 1)) * sectorSize + (k % (entriesPerSector - 1)) * 4),
                  firstFat + i);
        }
        // The last DIFAT sector ends its chain with endOfChain.
        for (quint32 s = 0; s < difats; ++s)
            put32(difat, int(s * sectorSize + (entriesPerSector - 1) * 4),
                  s + 1 == difats ? endOfChain : firstDifat + s + 1);
        if (device.write(difat) != difat.size())
            return false;
    }

    // The header comes last because it needs the final FAT and DIFAT counts.
    QByteArray header(sectorSize, '\0');
    static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    header.replace(0, 8, QByteArray(signature, 8));
    put16(header, 24, 0x003E); // minor version
    put16(header, 26, 0x0003); // major version 3
    put16(header, 28, 0xFFFE); // little-endian
    put16(header, 30, 9);      // 512-byte sectors
    put16(header, 32, 6);      // 64-byte mini sectors
    put32(header, 44, fats);
    put32(header, 48, directory);
    put32(header, 56, quint32(miniStreamCutoff));
    // Both the mini FAT and the mini stream stay empty, since every stream reaches the 4096-byte
    // cutoff.
    put32(header, 60, endOfChain); // no mini FAT
    put32(header, 64, 0);
    put32(header, 68, difats > 0 ? firstDifat : endOfChain);
    put32(header, 72, difats);
    // The first 109 FAT sector numbers go in the header itself, and the rest of its slots are
    // free.
    for (int i = 0; i < headerDifatEntries; ++i)
        put32(header, 76 + i * 4, quint32(i) < fats ? firstFat + quint32(i) : freeSector);
    // Offset 0 is the sector the caller left empty by starting the stream at streamOffset.
    return device.seek(0) && device.write(header) == header.size();
}

} // namespace CompoundFile
