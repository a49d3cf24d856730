#pragma once

#include "data/CustomerRestriction.h"
#include "data/RowSet.h"
#include "lookup/RehberKind.h"
#include "lookup/SqlStatement.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

class Database;

// What narrows a lookup besides its filter boxes, as data.  Each part needs a
// kind whose source has the columns it compares (see RehberKind); handing it
// to another kind is a programming error (std::invalid_argument).
struct RehberKisit
{
    // The salesman's customers (PLASIYER_KODU / GRUBU of the source).
    CustomerRestrictions customers;
    // Accounts of one firm: AYNICARI equals the key, and an empty key admits
    // nothing.
    std::optional<QString> sameGroupKey;
    // Baskets written by this salesman (the basket views' PLASIYER_KODU).
    std::optional<QString> basketSalesman;
};

// The text of one filter box.
struct RehberFilter
{
    QString field;
    QString text;
};

struct RehberQuery
{
    TRehberListType type = TRehberListType::rbCari;
    // Boxes with an empty text are skipped; every field must be a column of
    // the kind (std::invalid_argument otherwise).
    QList<RehberFilter> filters;
    RehberKisit kisit;
};

namespace RehberSearch {

// The escape character of every LIKE the lookup area writes.
inline constexpr QChar LikeEscape = u'!';

// The text with the LIKE wildcards % and _ and the escape character escaped,
// so that it matches only itself.
QString escapeLike(const QString &text);

// The bound value of a "contains" filter: "%" + the text after
// TurkceKarakterCevir, escaped, + "%".
QString containsPattern(const QString &text);

// The condition " AND af_EngChange(<expression>,'') LIKE
// af_EngChange(:<param>,'') ESCAPE '!'".  `expression` must be built from
// fixed identifiers only.
QString foldedLikeCondition(const QString &expression, const QString &param);

// "SELECT <columns> FROM <source> WHERE 1=1", one folded LIKE per filled box
// (each column cast to text, so number and date columns filter too), the
// restrictions, then ORDER BY the kind's sort.
SqlStatement statement(const RehberQuery &query);

// Runs the statement.  DbError on failure.
RowSet search(Database &db, const RehberQuery &query);

} // namespace RehberSearch
