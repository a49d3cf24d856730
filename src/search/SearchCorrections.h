#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The word list of tb_robot as the product search uses it: a typed text that
// holds a known wrong spelling is also looked for with the correct word in
// its place.  Everything is compared as search keys (SearchKey::normalise),
// so case, Turkish letters, blanks and punctuation do not matter, and a word
// that keeps no letter or digit (only quotes or blanks) corrects nothing.
namespace SearchCorrections {

// The keys one text is looked for with, the typed one included.
inline constexpr int MaximumKeys = 8;

struct Correction
{
    QString wrong;   // normalised wrong spelling
    QString correct; // normalised correct word
};

// Every (wrong spelling, correct word) pair of the list, normalised; pairs
// that would change nothing are left out.  The wrong spellings of an entry
// are separated as RobotWords::wrongWords says (blanks, commas, semicolons).
QList<Correction> read(Database &db);

// The typed key first, then each key made by putting a correct word in the
// place of a wrong spelling it holds (corrections combine: a key with two
// wrong spellings also gets the key with both corrected), without
// duplicates, at most `cap` keys.  Keys outside the lengths the text index
// answers (SearchKey::MinimumInfixLength ... MaximumPieceLength) are left out.
QStringList keys(const QString &key, const QList<Correction> &corrections, int cap = MaximumKeys);

} // namespace SearchCorrections
