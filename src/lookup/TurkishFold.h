#pragma once

#include <QList>
#include <QString>

class Database;

// The fold behind the database function af_EngChange(text, ''): Turkish
// letters, the letters the ERP stores in their place (þ Þ Ý ý Ð ð) and the
// circumflexed vowels become plain Latin lower case, A-Z become a-z; every
// other character stays as it is.  Comparing two folded texts therefore
// ignores these letters and the case of A-Z on both sides.
//
// This table is the one definition: SQLite gets the function from it on every
// connection (install()), and the PostgreSQL function of the migrations uses
// translate() with the character lists translateFrom()/translateTo() give.
namespace TurkishFold {

struct Pair
{
    char16_t from;
    char16_t to;
};

// Every character the fold changes, with its replacement, in a fixed order.
const QList<Pair> &table();

QString fold(const QString &text);

// The two argument lists of translate(): the changed characters and, at the
// same places, their replacements.
QString translateFrom();
QString translateTo();

// Registers af_EngChange with the connection when it is an SQLite one (on
// PostgreSQL the migration creates it).  Throws DbError when SQLite refuses.
void registerOn(Database &db);

// Makes every connection opened from now on carry the function (a connection
// hook calling registerOn).  Call once at program start, before the first
// connection opens; further calls do nothing.
void install();

} // namespace TurkishFold
