/*
 * Turns texts into the comparison keys of the product search. normalise folds the Turkish letters,
 * case-folds the rest and keeps letters and digits only. forProduct runs each product column
 * through normalise and joins the pieces that survive into the stored key. prefixEnd gives the
 * exclusive upper end of a prefix range over such keys.
 */
#include "search/SearchKey.h"

#include "lookup/TurkishFold.h"

#include <QRegularExpression>

#include <algorithm>

namespace SearchKey {

QString normalise(const QString &text)
{
    const QString folded = TurkishFold::fold(text);
    QString out;
    out.reserve(folded.size());
    const qsizetype n = folded.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = folded.at(i);
        // A character outside the basic plane arrives as two UTF-16 units, so it is tested and
        // folded as one code point and both units are consumed together; an unpaired surrogate
        // fails the letter test below and is dropped.
        if (c.isHighSurrogate() && i + 1 < n && folded.at(i + 1).isLowSurrogate()) {
            const char32_t ucs = QChar::surrogateToUcs4(c, folded.at(i + 1));
            ++i;
            if (QChar::isLetterOrNumber(ucs)) {
                const char32_t lower = QChar::toCaseFolded(ucs);
                out.append(QChar::highSurrogate(lower));
                out.append(QChar::lowSurrogate(lower));
            }
            continue;
        }
        if (c.isLetterOrNumber())
            out.append(c.toCaseFolded());
    }
    return out;
}

ProductKeys forProduct(const QString &stockCode, const QString &name, const QString &makerCode,
                       const QString &oemCodes)
{
    static const QRegularExpression oemSeparator(QStringLiteral("[,;]"));
    ProductKeys keys;
    keys.code = normalise(stockCode);
    keys.maker = normalise(makerCode);

    QStringList pieces{keys.code, normalise(name), keys.maker};
    // Each OEM code becomes its own piece. SkipEmptyParts drops the empty parts that doubled
    // separators leave; pieces that normalise to nothing are dropped in the loop below.
    for (const QString &oem : oemCodes.split(oemSeparator, Qt::SkipEmptyParts))
        pieces << normalise(oem);

    // Longest first, so that a piece is dropped when a longer one holds it;
    // stable, so that equal lengths keep the column order.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QStringList kept;
    for (const QString &piece : std::as_const(pieces)) {
        if (piece.isEmpty())
            continue;
        // Example: code "abc123" and OEM "abc123x". The OEM piece sorts first and is kept, then
        // "abc123" is found inside it and dropped. A duplicate piece is dropped the same way.
        const bool covered = std::any_of(kept.cbegin(), kept.cend(),
                                         [&piece](const QString &k) { return k.contains(piece); });
        if (!covered)
            kept << piece;
    }
    keys.text = kept.join(PieceSeparator);
    return keys;
}

QString prefixEnd(const QString &prefix)
{
    if (prefix.isEmpty())
        return {};
    QList<uint> ucs = prefix.toUcs4();
    // Example: "ab" gives "ac", so every key starting with "ab" lies in the range from "ab" up to,
    // but not including, "ac".
    ucs.last() += 1;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(ucs.constData()), ucs.size());
}

} // namespace SearchKey
