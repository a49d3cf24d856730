/*
 * Reads cells of a PostgreSQL query straight from the libpq result that Qt's driver exposes as its
 * handle, instead of going through QSqlQuery::value for each cell. A PostgresRows is built for a
 * query with its column count, and read is then called once for each row the query stands on. On
 * the first row that has a result, the column kinds are learned from the result's field types.
 * Each cell is then parsed by its kind: texts are shared through one RecentTexts per column, short
 * decimals are turned into doubles by a fast path, and dates are read from their digits. Nulls
 * become null values of the column's type, and anything unusual falls back to the driver.
 */
#include "data/PostgresRows.h"
#include "data/StoredTime.h"

#include <QByteArrayView>
#include <QDate>
#include <QSqlQuery>
#include <QSqlResult>

#include <libpq-fe.h>

#include <optional>

namespace {

// The type identifiers of the server's built-in types.
enum Oid : unsigned {
    BoolOid = 16,
    Int8Oid = 20,
    Int2Oid = 21,
    Int4Oid = 23,
    TextOid = 25,
    Float4Oid = 700,
    Float8Oid = 701,
    BpcharOid = 1042,
    VarcharOid = 1043,
    DateOid = 1082,
    NumericOid = 1700,
};

// Returns null when the query has no result or its handle is not a libpq result, which is how
// applies tells PostgreSQL queries from others.
PGresult *currentResult(const QSqlQuery &q)
{
    const QVariant native = q.result() ? q.result()->handle() : QVariant();
    // The type is named after libpq's structure ("pg_result*"), or after its
    // typedef by older Qt versions.
    if (!native.isValid()
        || (qstrcmp(native.typeName(), "pg_result*") != 0 && qstrcmp(native.typeName(), "PGresult*") != 0))
        return nullptr;
    // The variant holds a PGresult pointer; constData points at that pointer, so it is
    // dereferenced once.
    return *static_cast<PGresult *const *>(native.constData());
}

// A decimal as the server writes it ("-1234.5000") with at most 15 digits:
// the digits are exactly a double and so is the power of ten, and their
// quotient is the correctly rounded double the general parser would give.
std::optional<double> shortDecimal(const char *text, int size)
{
    static constexpr double Powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Example: "-1234.5000" gives digits 12345000, a count of 8 and 4 decimals, so 12345000 / 1e4
    // = 1234.5, negated. Empty text, a lone "-", exponents, a second '.' and more than 15 digits
    // all return nullopt.
    int i = 0;
    const bool negative = size > 0 && text[0] == '-';
    if (negative)
        ++i;
    qint64 digits = 0;
    int count = 0;
    int decimals = -1;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // Fifteen digits stay below 2^53, so digits converts to a double exactly.
        if (c < '0' || c > '9' || ++count > 15)
            return std::nullopt;
        digits = digits * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    if (count == 0)
        return std::nullopt;
    // decimals never exceeds count (at most 15), so the index stays within Powers. "5." gives 0
    // decimals and divides by 1.
    const double d = double(digits) / Powers[decimals < 0 ? 0 : decimals];
    return negative ? -d : d;
}

} // namespace

bool PostgresRows::applies(const QSqlQuery &q)
{
    return currentResult(q) != nullptr;
}

// Every kind starts as Unknown until the first row with a result is read.
PostgresRows::PostgresRows(QSqlQuery &q, int columns)
    : m_query(q)
    , m_kinds(size_t(columns), Kind::Unknown)
    , m_recent(size_t(columns))
{
}

// NUMERIC is parsed here as a double only when the query asks for low-precision doubles. Otherwise
// it is left to the driver, like every type not listed.
void PostgresRows::learnKinds(const pg_result *result)
{
    const bool numericAsDouble = m_query.numericalPrecisionPolicy() == QSql::LowPrecisionDouble;
    for (size_t i = 0; i < m_kinds.size(); ++i) {
        switch (PQftype(result, int(i))) {
        case TextOid:
        case VarcharOid:
        case BpcharOid:
            m_kinds[i] = Kind::Text;
            break;
        case Int2Oid:
        case Int4Oid:
            m_kinds[i] = Kind::Int32;
            break;
        case Int8Oid:
            m_kinds[i] = Kind::Int64;
            break;
        case Float4Oid:
        case Float8Oid:
            m_kinds[i] = Kind::Double;
            break;
        case NumericOid:
            m_kinds[i] = numericAsDouble ? Kind::Double : Kind::Driver;
            break;
        case DateOid:
            m_kinds[i] = Kind::Date;
            break;
        case BoolOid:
            m_kinds[i] = Kind::Bool;
            break;
        default:
            m_kinds[i] = Kind::Driver;
            break;
        }
    }
}

void PostgresRows::read(RowSet::Row &values)
{
    const PGresult *result = currentResult(m_query);
    // The handle is unavailable, so every value comes from the driver.
    if (!result) {
        for (int i = 0; i < values.size(); ++i)
            values[i] = m_query.value(i);
        return;
    }
    // learnKinds sets every column, so checking the first kind is enough to know whether they were
    // learned. A query with no columns never learns them.
    if (!m_kinds.empty() && m_kinds.front() == Kind::Unknown)
        learnKinds(result);
    // In single-row mode the result holds the current row alone.
    const int row = m_query.isForwardOnly() ? 0 : m_query.at();
    for (int i = 0; i < values.size(); ++i)
        values[i] = value(result, row, i);
}

QVariant PostgresRows::value(const pg_result *result, int row, int column)
{
    const Kind kind = m_kinds[size_t(column)];
    // Driver columns skip the null check below, because the driver produces its own nulls.
    if (kind == Kind::Driver)
        return m_query.value(column);
    // A null keeps its column's type (for example a null int), so a consumer such as RowColumn can
    // tell what the column held.
    if (PQgetisnull(result, row, column)) {
        switch (kind) {
        case Kind::Int32:
            return QVariant(QMetaType(QMetaType::Int));
        case Kind::Int64:
            return QVariant(QMetaType(QMetaType::LongLong));
        case Kind::Double:
            return QVariant(QMetaType(QMetaType::Double));
        case Kind::Date:
            return QVariant(QMetaType(QMetaType::QDate));
        case Kind::Bool:
            return QVariant(QMetaType(QMetaType::Bool));
        default:
            return QVariant(QMetaType(QMetaType::QString));
        }
    }
    const char *text = PQgetvalue(result, row, column);
    const int size = PQgetlength(result, row, column);
    switch (kind) {
    case Kind::Text:
        // Equal short ASCII texts down this column come back as one shared string.
        return m_recent[size_t(column)].take(text, size);
    case Kind::Int32:
        return QByteArrayView(text, size).toInt();
    case Kind::Int64:
        return QByteArrayView(text, size).toLongLong();
    case Kind::Double: {
        // The fast path handles the server's usual decimal text; other forms go to the general
        // parser.
        if (const auto d = shortDecimal(text, size))
            return *d;
        bool ok = false;
        const double d = QByteArrayView(text, size).toDouble(&ok);
        // NaN and the infinities in the driver's own way.
        return ok ? QVariant(d) : m_query.value(column);
    }
    case Kind::Date: {
        // A year beyond four digits, "infinity" or a date BC in the driver's own way.
        const QDate d = isoDatePrefix(QLatin1StringView(text, size));
        // Only exactly ten characters are taken, so any longer or unusual text goes to the driver.
        return d.isValid() && size == 10 ? QVariant(d) : m_query.value(column);
    }
    case Kind::Bool:
        // PostgreSQL writes booleans as 't' or 'f'.
        return QVariant(text[0] == 't');
    default:
        return m_query.value(column);
    }
}
