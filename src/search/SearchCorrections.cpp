/*
 * Turns the tb_robot list into normalised (wrong, correct) pairs and widens a typed search key
 * into variants with those corrections applied. read() gives the pairs once, and keys() uses them
 * for each key. keys() grows its list while it works, so a later correction also applies to keys
 * that earlier corrections produced.
 */
#include "search/SearchCorrections.h"

#include "data/Database.h"
#include "search/RobotWords.h"
#include "search/SearchKey.h"

namespace SearchCorrections {

QList<Correction> read(Database &db)
{
    const RowSet rows = db.query(QStringLiteral("SELECT d_kelime, y_kelime FROM tb_robot"));
    QList<Correction> out;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString correct = SearchKey::normalise(rows.value(r, 0).toString());
        if (correct.isEmpty())
            continue;
        for (const QString &word : RobotWords::wrongWords(rows.value(r, 1).toString())) {
            const QString wrong = SearchKey::normalise(word);
            // A wrong spelling that normalises to the correct word itself would only reproduce the
            // key, so it is skipped.
            if (!wrong.isEmpty() && wrong != correct)
                out.append({wrong, correct});
        }
    }
    return out;
}

QStringList keys(const QString &key, const QList<Correction> &corrections, int cap)
{
    QStringList out{key};
    for (const Correction &c : corrections) {
        if (out.size() >= cap)
            break;
        // Only the keys present before this correction are scanned. With corrections A→B and then
        // C→D, key "AC" first gives "BC". The second pass then scans "AC" and "BC" and adds "AD"
        // and "BD".
        const qsizetype known = out.size();
        for (qsizetype i = 0; i < known && out.size() < cap; ++i) {
            const QString &k = out.at(i);
            if (!k.contains(c.wrong))
                continue;
            // A correct word that holds its wrong spelling ("BALAT" for
            // "BALATA") is already right where the key holds it.
            if (c.correct.contains(c.wrong) && k.contains(c.correct))
                continue;
            // The copy leaves the listed key unchanged. replace() changes every occurrence of the
            // wrong spelling in the copy.
            const QString alt = QString(k).replace(c.wrong, c.correct);
            if (alt.size() < SearchKey::MinimumInfixLength || alt.size() > SearchKey::MaximumPieceLength)
                continue;
            if (!out.contains(alt))
                out << alt;
        }
    }
    return out;
}

} // namespace SearchCorrections
