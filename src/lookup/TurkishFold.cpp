/*
 * Implements the text fold behind af_EngChange from a single table of character pairs: ASCII A-Z
 * to a-z, then the Turkish, ERP-substituted and circumflexed letters. table() builds that list
 * once. map() turns it into the flat lookup array that fold() uses, and
 * translateFrom()/translateTo() lay the same pairs out as two parallel strings. registerOn()
 * installs sqliteFold as an SQLite function on an open connection, and install() adds registerOn
 * as a connection hook once.
 */
#include "lookup/TurkishFold.h"

#include "data/ConnectionHooks.h"
#include "data/Database.h"
#include "data/DbError.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <array>
#include <mutex>

#include <sqlite3.h>

namespace TurkishFold {

namespace {

QList<Pair> buildTable()
{
    QList<Pair> out;
    // The 26 ASCII capitals come first, so translateFrom() begins with "ABC...Z" and translateTo()
    // with "abc...z".
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        out.append({c, char16_t(c - u'A' + u'a')});
    const Pair letters[] = {
        // Turkish letters.
        {u'Ç', u'c'}, {u'ç', u'c'}, {u'Ğ', u'g'}, {u'ğ', u'g'}, {u'İ', u'i'}, {u'ı', u'i'},
        {u'Ö', u'o'}, {u'ö', u'o'}, {u'Ş', u's'}, {u'ş', u's'}, {u'Ü', u'u'}, {u'ü', u'u'},
        // What the ERP's text columns hold in place of Ş ş İ ı Ğ ğ.
        {u'Þ', u's'}, {u'þ', u's'}, {u'Ý', u'i'}, {u'ý', u'i'}, {u'Ð', u'g'}, {u'ð', u'g'},
        // Circumflexed vowels of loan words.
        {u'Â', u'a'}, {u'â', u'a'}, {u'Î', u'i'}, {u'î', u'i'}, {u'Û', u'u'}, {u'û', u'u'},
    };
    for (const Pair &p : letters)
        out.append(p);
    return out;
}

// Every changed character lies below this code point, so a flat array answers.
constexpr int MapSize = 0x180;

const std::array<char16_t, MapSize> &map()
{
    static const std::array<char16_t, MapSize> m = [] {
        // Every code point below MapSize starts out mapped to itself, so only the characters in
        // the table change.
        std::array<char16_t, MapSize> a{};
        for (int i = 0; i < MapSize; ++i)
            a[i] = char16_t(i);
        for (const Pair &p : table()) {
            // A table entry at or above MapSize would index past the flat array; the assert
            // catches such an entry.
            Q_ASSERT(p.from < MapSize);
            a[p.from] = p.to;
        }
        return a;
    }();
    return m;
}

void sqliteFold(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    // The second argument, the '' of af_EngChange(x,''), is never read; a SQL NULL input gives a
    // NULL result.
    if (argc < 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int bytes = sqlite3_value_bytes(argv[0]);
    // Plain ASCII (most codes and numbers) needs no decoding: only A-Z change.
    QByteArray folded(text, bytes);
    bool ascii = true;
    // Example: "AB12" stays on this byte-wise path and becomes "ab12". "ÇAY" hits a byte of 0x80
    // or above, so the whole text is decoded and folded by fold() instead, giving "cay".
    for (char &c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (!ascii)
        folded = fold(QString::fromUtf8(text, bytes)).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because folded is released when this function
    // returns.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

sqlite3 *sqliteHandle(Database &db)
{
    // The QSQLITE driver's handle() carries a sqlite3* in a QVariant. Its type name is checked
    // before the pointer is read out; any other driver or an invalid handle yields nullptr.
    const QVariant handle = QSqlDatabase::database(db.connectionName(), false).driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

const QList<Pair> &table()
{
    static const QList<Pair> t = buildTable();
    return t;
}

QString fold(const QString &text)
{
    const auto &m = map();
    QString out = text;
    // Code units at or above MapSize, surrogate halves included, pass through unchanged.
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u < MapSize)
            c = QChar(m[u]);
    }
    return out;
}

QString translateFrom()
{
    QString out;
    for (const Pair &p : table())
        out.append(QChar(p.from));
    return out;
}

QString translateTo()
{
    QString out;
    for (const Pair &p : table())
        out.append(QChar(p.to));
    return out;
}

void registerOn(Database &db)
{
    // Connections that are not SQLite, or are not open, are skipped without an error.
    if (db.backend() != Backend::Sqlite || !db.isOpen())
        return;
    sqlite3 *handle = sqliteHandle(db);
    if (!handle)
        throw DbError(DbError::Kind::Statement, QStringLiteral("The SQLite connection handle is not available."));
    // Registered with exactly two UTF-8 text arguments and as deterministic, matching the
    // af_EngChange(text, '') calls that the lookup area writes.
    const int rc = sqlite3_create_function_v2(handle, "af_EngChange", 2,
                                              SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                              &sqliteFold, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(DbError::Kind::Statement,
                      QStringLiteral("Cannot register af_EngChange: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))),
                      QString::number(rc));
}

void install()
{
    static std::once_flag once;
    // call_once makes repeated install() calls add the hook a single time.
    std::call_once(once, [] { ConnectionHooks::add(&registerOn); });
}

} // namespace TurkishFold
