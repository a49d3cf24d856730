/*
 * Builds the parameterised SELECT of a lookup kind and runs it. statement() takes the kind's fixed
 * description and writes its columns and source. It adds one folded, escaped LIKE per filled
 * filter box, then the optional customer, same-group and basket-salesman restrictions, then the
 * kind's sort. search() hands the text and the bound values to the connection. Only identifiers
 * from the kind enter the text; every typed value travels as a bound parameter.
 */
#include "lookup/RehberSearch.h"

#include "common/TextConvert.h"
#include "data/Database.h"

#include <QStringList>

#include <stdexcept>

namespace RehberSearch {

namespace {

// Compares field names case-insensitively and returns a pointer into kind.columns, or nullptr when
// the kind has no such column.
const RehberColumn *findColumn(const RehberKind &kind, const QString &field)
{
    for (const RehberColumn &c : kind.columns) {
        if (c.field.compare(field, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace

QString escapeLike(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    // Example: "50%_!" becomes "50!%!_!!", so each wildcard and the escape character itself match
    // only literally.
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == LikeEscape)
            out.append(LikeEscape);
        out.append(c);
    }
    return out;
}

QString containsPattern(const QString &text)
{
    return u'%' + escapeLike(TurkceKarakterCevir(text)) + u'%';
}

QString foldedLikeCondition(const QString &expression, const QString &param)
{
    return QStringLiteral(" AND af_EngChange(") + expression + QStringLiteral(",'') LIKE af_EngChange(:") + param
        + QStringLiteral(",'') ESCAPE '") + LikeEscape + u'\'';
}

SqlStatement statement(const RehberQuery &query)
{
    const RehberKind &kind = rehberKind(query.type);
    SqlStatement out;

    QStringList fields;
    for (const RehberColumn &c : kind.columns)
        fields << c.field;
    // "WHERE 1=1" lets every later condition begin with " AND", whether or not another condition
    // comes before it.
    out.sql = QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + kind.source
        + QStringLiteral(" WHERE 1=1");

    for (const RehberFilter &f : query.filters) {
        // The field is checked before the empty-text skip, so an empty box on a field the kind
        // lacks still throws.
        const RehberColumn *column = findColumn(kind, f.field);
        if (!column)
            throw std::invalid_argument("filter on a field the lookup does not have");
        if (f.text.isEmpty())
            continue;
        // Parameters are numbered by how many are already bound. Filters come first, so filled
        // boxes get f0, f1, ... in order and skipped boxes take no number. Example: boxes CARI_KOD
        // "" and CARI_ISIM "ab" yield a single condition on :f0, bound to containsPattern("ab").
        const QString param = QStringLiteral("f%1").arg(out.params.size());
        out.sql += foldedLikeCondition(QStringLiteral("CAST(") + column->field + QStringLiteral(" AS TEXT)"), param);
        out.params.insert(param, containsPattern(f.text));
    }

    const RehberKisit &kisit = query.kisit;
    if (!kisit.customers.isEmpty()) {
        if (kind.salesmanColumn.isEmpty() || kind.groupColumn.isEmpty())
            throw std::invalid_argument("customer restrictions on a lookup without customer columns");
        // customerRestrictionCondition receives out.params, the map into which this statement's
        // bound values go.
        out.sql += customerRestrictionCondition(kisit.customers, kind.salesmanColumn, kind.groupColumn, out.params);
    }
    if (kisit.sameGroupKey) {
        if (!kind.hasSameGroupKey)
            throw std::invalid_argument("same-group restriction on a lookup without AYNICARI");
        // The AYNICARI <> '' test makes an empty key match no row, not even rows whose AYNICARI is
        // itself empty.
        out.sql += QStringLiteral(" AND AYNICARI <> '' AND AYNICARI = :aynicari");
        out.params.insert(QStringLiteral("aynicari"), *kisit.sameGroupKey);
    }
    if (kisit.basketSalesman) {
        if (!kind.hasBasketSalesman)
            throw std::invalid_argument("basket salesman restriction on a lookup without basket writers");
        out.sql += QStringLiteral(" AND PLASIYER_KODU = :sepet_plasiyer");
        out.params.insert(QStringLiteral("sepet_plasiyer"), *kisit.basketSalesman);
    }

    if (!kind.sort.isEmpty())
        out.sql += QStringLiteral(" ORDER BY ") + kind.sort;
    return out;
}

RowSet search(Database &db, const RehberQuery &query)
{
    const SqlStatement s = statement(query);
    return db.query(s.sql, s.params);
}

} // namespace RehberSearch
