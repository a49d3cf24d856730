#pragma once

#include <QString>
#include <QStringList>

// The normalised texts the product search compares: the text the user typed
// and the texts of a product are both brought to the same form, so that case,
// Turkish letters and the blanks, dashes, dots and slashes people put into part
// numbers make no difference ("0 986 452 041", "0986-452041" and "0986452041"
// are one key).
//
// A key is the text after the fold of af_EngChange (TurkishFold), with every
// other letter case-folded and only letters and digits kept.
namespace SearchKey {

// The separator between the pieces of a product's key.  It is not a letter
// or a digit, so no typed key can match across two pieces.
inline constexpr QChar PieceSeparator = u'|';

// Texts shorter than this are looked up as prefixes of the product codes, not
// anywhere in the texts (the trigram indexes need three characters).
inline constexpr int MinimumInfixLength = 3;

// No indexed piece is longer than this (the widest searched column, the OEM
// codes, holds 200 characters), so a longer key cannot match anything.
inline constexpr int MaximumPieceLength = 200;

QString normalise(const QString &text);

// The keys of one product.
struct ProductKeys
{
    // Stock code, name, manufacturer code and each OEM code (the OEM column
    // holds several, separated by commas or semicolons), normalised, without
    // empty pieces and without a piece that another piece already contains,
    // joined by PieceSeparator.
    QString text;
    QString code;  // the stock code alone
    QString maker; // the manufacturer code alone
};

ProductKeys forProduct(const QString &stockCode, const QString &name, const QString &makerCode,
                       const QString &oemCodes);

// The smallest text greater than every text that starts with `prefix`, in
// code-point order (SQLite's binary order, PostgreSQL's "C" order): the
// prefix with its last character raised by one.  Empty for an empty prefix.
QString prefixEnd(const QString &prefix);

} // namespace SearchKey
