#pragma once

#include <QString>

// The program's 6-bit text encoding: every 8-bit character code is packed into
// 6-bit groups, each written as one character of a fixed 64-character alphabet.
// No padding; n characters become ceil(8n/6) characters.  Used for remembered
// passwords, the program key and credentials kept in the database.
//
// The character codes are those of the Turkish ANSI code page (windows-1254):
// the text is encoded as its windows-1254 bytes and decoded back from them, so
// Turkish letters survive the round trip.  Characters outside the code page
// cannot be encoded and become '?'.
QString MetinKodla(const QString &text);

// Decodes MetinKodla's output; stops at the first character outside the alphabet
// and returns what was decoded up to there.
QString MetinCoz(const QString &text);

// The 64 characters of the encoding, in the order of their 6-bit values.  They
// are letters, digits, '-' and '_', so an encoded text is safe in ini files and
// SQL literals.
QString metinKodlaAlfabesi();
