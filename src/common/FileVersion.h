#pragma once

#include <QString>

// The version compiled into the running executable, "%d.%d.%d.%d".
QString programVersion();

// The version stamp of an executable file as "%d.%d.%d.%d"; empty when the file
// carries none or cannot be read.  Every program linking this library carries
// its version as the text "DERNOVA-FILE-VERSION:" followed by the four numbers
// (each 0-65535, separated by dots) and a NUL byte; the first well-formed stamp
// in the file counts.
QString DosyaVersiyonu(const QString &filePath);
