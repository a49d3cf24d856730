#pragma once

#include "data/RowSet.h"

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// The complementary product groups (TB_TAMAMLAYICI_URUN) and their products
// (tb_tamamlayici_urundetay), as their maintenance window edits them.  Each
// function runs in one transaction with bound values only.
namespace ComplementGroups {

// Every group by name: TAMAMLAYICI_ID, ACIKLAMA.
RowSet groups(Database &db);
// The products of a group by code: tamamlayici_id, stok_kodu, stok_adi (the
// name from the product table; empty when the code has none).
RowSet lines(Database &db, qint64 groupId);

// Writes a group under its name; id 0 makes a new one.  Refused (nullopt,
// nothing written) when the name holds nothing but blanks.  Answers with the
// group's key.
std::optional<qint64> saveGroup(Database &db, qint64 id, const QString &name);
// Deletes a group with its products.
void removeGroup(Database &db, qint64 id);

// Why a product line was not written.
enum class LineResult {
    Saved,
    NoGroup,     // no group chosen (key 0)
    NoCode,      // empty stock code
    UnknownCode, // no such product in tb_stoksabit
    Duplicate,   // the group holds the product already
};

// Writes a product line of a group: `previous` is the line's code before the
// change, empty for a new line.  Nothing is written unless the answer is Saved.
LineResult saveLine(Database &db, qint64 groupId, const QString &previous, const QString &code);
// Deletes a product line.
void removeLine(Database &db, qint64 groupId, const QString &code);

// The groups a product belongs to (vw_tamamlayici_grupstok): stok_kodu,
// tamamlayici_id, aciklama, by name.
RowSet groupsOf(Database &db, const QString &stokKodu);
// The stock codes of one group, in code order.
QStringList products(Database &db, qint64 tamamlayiciId);

} // namespace ComplementGroups
