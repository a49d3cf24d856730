#pragma once

#include <QString>

class QIODevice;

// The OLE2 compound file (version 3, 512-byte sectors) around one stream, as
// Excel 97-2003 workbooks carry their "Workbook" stream.  The stream is
// written first, straight to the device from streamOffset on; finish() then
// adds the directory and the allocation tables after it and writes the header
// in front.  Layout: stream sectors, one directory sector, the FAT sectors,
// then DIFAT sectors when more than 109 FAT sectors are needed.  Streams
// shorter than 4096 bytes are padded to that size so that no mini stream is
// needed.
namespace CompoundFile {

inline constexpr qint64 streamOffset = 512;

// streamSize: bytes written since streamOffset.  False when the device
// refuses a write or a seek.
bool finish(QIODevice &device, const QString &streamName, qint64 streamSize);

} // namespace CompoundFile
