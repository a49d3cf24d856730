#pragma once

#include "data/RowSet.h"

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// The word list of the search, table tb_robot: a correct word (d_kelime) and
// the wrong spellings users type instead of it (y_kelime).  Both are stored
// folded (fold()).  Every function runs in one transaction with bound values.
namespace RobotWords {

// Rows of the list read at a time.
inline constexpr int PageSize = 50;

// Upper case (turkishUpper), then the characters of "İĞŞıÇÖÜ" replaced,
// position by position, by those of "IGSICOU"; everything else unchanged.
// ŞİŞE and SİSE both become SISE.
QString fold(const QString &text);

// The wrong spellings of a y_kelime text.  Several are separated by blanks,
// commas or semicolons, in any mix and number ("SİSE, SISHE;SSE" holds
// three); empty pieces are dropped.
QStringList wrongWords(const QString &yKelime);

// "select * from tb_robot order by d_kelime": `limit` rows from `offset`
// (same words: by key).  Columns inckeyno, d_kelime, y_kelime.
RowSet page(Database &db, int offset, int limit = PageSize);
// The entry of a correct word, compared folded (zero or one row).
RowSet byWord(Database &db, const QString &word);
// The entry of a key (zero rows for 0 or an unknown key).
RowSet byKey(Database &db, qint64 key);

// Writes an entry with both texts folded; key 0 makes a new one.  Refused
// (nullopt, nothing written) when either text holds nothing but blanks.  A
// new entry whose correct word is there already updates that entry instead,
// so a word is never stored twice.  Answers with the entry's key.
std::optional<qint64> save(Database &db, qint64 key, const QString &correct, const QString &wrong);

// Deletes the entry of the key.
void remove(Database &db, qint64 key);

} // namespace RobotWords
