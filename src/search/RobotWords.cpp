/*
 * Reads and writes the tb_robot word list. Each reading function sends one statement through
 * read(), which wraps it in a read-only transaction. save() and remove() each open a write
 * transaction of their own. Words are folded before they are compared or stored, so byWord() looks
 * an entry up in the same form that save() writes.
 */
#include "search/RobotWords.h"

#include "common/TextConvert.h"
#include "data/Database.h"

#include <QRegularExpression>

namespace RobotWords {

namespace {

// The three columns every read returns, in this order; each caller appends its own WHERE or ORDER
// BY clause, hence the trailing blank.
const QString Columns = QStringLiteral("SELECT inckeyno, d_kelime, y_kelime FROM tb_robot ");

RowSet read(Database &db, const QString &sql, const QVariantMap &params)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet rows = db.query(sql, params);
    tx.commit();
    return rows;
}

} // namespace

QString fold(const QString &text)
{
    static const QString from = QStringLiteral("İĞŞıÇÖÜ");
    static const QString to = QStringLiteral("IGSICOU");
    // Each replace swaps one character of `from` for the one at the same index of `to`, so the two
    // strings must stay the same length.
    QString out = turkishUpper(text);
    for (qsizetype i = 0; i < from.size(); ++i)
        out.replace(from.at(i), to.at(i));
    return out;
}

QStringList wrongWords(const QString &yKelime)
{
    // Static, so the pattern is built once. The "+" turns a run such as ", ;" into one separator,
    // and SkipEmptyParts drops the empty piece a leading or trailing separator leaves.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    return yKelime.split(separators, Qt::SkipEmptyParts);
}

RowSet page(Database &db, int offset, int limit)
{
    // The qMax calls clamp negative input: page(db, -5, -1) runs with LIMIT 0 OFFSET 0 and returns
    // no rows. inckeyno breaks ties between equal words, so successive pages neither repeat nor
    // skip a row.
    return read(db, Columns + QStringLiteral("ORDER BY d_kelime, inckeyno LIMIT :n OFFSET :o"),
                {{QStringLiteral("n"), qMax(0, limit)}, {QStringLiteral("o"), qMax(0, offset)}});
}

RowSet byWord(Database &db, const QString &word)
{
    // Trimmed and folded as save() stores d_kelime, so "şişe " finds the entry stored as SISE.
    return read(db, Columns + QStringLiteral("WHERE d_kelime = :d_kelime"),
                {{QStringLiteral("d_kelime"), fold(word.trimmed())}});
}

RowSet byKey(Database &db, qint64 key)
{
    return read(db, Columns + QStringLiteral("WHERE inckeyno = :inckeyno"), {{QStringLiteral("inckeyno"), key}});
}

std::optional<qint64> save(Database &db, qint64 key, const QString &correct, const QString &wrong)
{
    // Trimming comes before folding, so a text of blanks alone ends up empty and is refused below.
    const QString d = fold(correct.trimmed());
    const QString y = fold(wrong.trimmed());
    if (d.isEmpty() || y.isEmpty())
        return std::nullopt;
    Database::Transaction tx(db);
    // The look-up of an existing entry and the write that follows share one transaction.
    if (key == 0) {
        const QVariant existing = db.scalar(QStringLiteral("SELECT inckeyno FROM tb_robot WHERE d_kelime = :d"),
                                            {{QStringLiteral("d"), d}});
        if (!existing.isNull())
            key = existing.toLongLong();
    }
    if (key == 0) {
        // RETURNING hands back the generated inckeyno as the scalar's value.
        key = db.scalar(QStringLiteral("INSERT INTO tb_robot (d_kelime, y_kelime) VALUES (:d, :y) RETURNING inckeyno"),
                        {{QStringLiteral("d"), d}, {QStringLiteral("y"), y}})
                  .toLongLong();
    } else {
        // A nonzero key that matches no row updates nothing, and that key is still returned.
        db.exec(QStringLiteral("UPDATE tb_robot SET d_kelime = :d, y_kelime = :y WHERE inckeyno = :k"),
                {{QStringLiteral("d"), d}, {QStringLiteral("y"), y}, {QStringLiteral("k"), key}});
    }
    tx.commit();
    return key;
}

void remove(Database &db, qint64 key)
{
    Database::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM tb_robot WHERE inckeyno = :k"), {{QStringLiteral("k"), key}});
    tx.commit();
}

} // namespace RobotWords
