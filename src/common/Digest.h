#pragma once

#include <QByteArray>
#include <QString>

// Password digest: MD5 of the text's bytes in the Turkish ANSI code page
// (windows-1254), as 32 upper-case hexadecimal digits.
QString SifreOzeti(const QString &text);

// The text in windows-1254 bytes (characters outside the code page become '?').
// The seven byte values the code page leaves undefined (0x81, 0x8D, 0x8E, 0x8F,
// 0x90, 0x9D, 0x9E) map to and from the control characters of the same code, so
// that any byte string survives fromWindows1254 followed by toWindows1254.
QByteArray toWindows1254(const QString &text);

// windows-1254 bytes back to text.
QString fromWindows1254(const QByteArray &bytes);
