/*
 * Stores one result column compactly, choosing its storage from the first non-null value. Bools,
 * ints and text ids go to m_small. Int64s, double bit patterns, Money raw units, decimal
 * ten-thousandths and Julian days go to m_large. Anything else is kept as QVariants in m_variants.
 * Texts are interned into one character buffer (m_chars, with offsets in m_starts) and found again
 * through an open-addressing table in m_slots. Nulls are tracked in m_nulls only once a null
 * appears; a column keeps a single null metatype. A value that does not fit turns the column into
 * variants, and a Decimal column that meets a non-canonical text turns into Text. value rebuilds
 * the QVariant of a row, and compare, textRanks and reorder serve sorting.
 */
#include "data/RowColumn.h"

#include "common/Money.h"

#include <QCollator>
#include <QDate>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <numeric>

namespace {

// Compares without subtracting, so extreme values cannot overflow.
int sign(qint64 a, qint64 b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

// Accepts only the canonical form with exactly four fraction digits, so decimalText gives back the
// very same text. Example: "-12.3400" gives whole 12 and fraction 3400, so 123400 units, stored as
// -123400. "012.0000", "12.34", ".5000" and "-0.0000" are rejected.
bool RowColumn::parseDecimal(QStringView text, qint64 *tenThousandths)
{
    // [-]digits.dddd, no leading zero in a whole part of several digits, no "-0.0000".
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = n > 0 && text[0] == u'-';
    if (negative)
        ++i;
    const qsizetype wholeStart = i;
    qint64 whole = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        whole = whole * 10 + (text[i].unicode() - u'0');
        ++i;
        // A whole part of at most 14 digits stays below 10^14, and times 10^4 it stays below 2^63.
        if (i - wholeStart > 14) // far beyond any amount; keeps the units in range
            return false;
    }
    const qsizetype wholeDigits = i - wholeStart;
    if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeStart] == u'0'))
        return false;
    // After the whole part exactly five characters must remain: the dot and four digits.
    if (n - i != 5 || text[i] != u'.')
        return false;
    qint64 fraction = 0;
    for (++i; i < n; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        fraction = fraction * 10 + (text[i].unicode() - u'0');
    }
    const qint64 units = whole * 10000 + fraction;
    // "-0.0000" would come back from decimalText as "0.0000", so it is rejected.
    if (negative && units == 0)
        return false;
    *tenThousandths = negative ? -units : units;
    return true;
}

// Builds the text from the end of the buffer. Example: -123400 writes "3400", then '.', then "12",
// then '-', giving "-12.3400". Negating in unsigned arithmetic gives a defined magnitude for every
// qint64, and 32 units hold 19 digits, a dot and a sign.
QString RowColumn::decimalText(qint64 tenThousandths)
{
    // The same text as Money::toString, written without its formatting calls.
    char16_t buffer[32];
    int at = 32;
    const bool negative = tenThousandths < 0;
    quint64 magnitude = negative ? quint64(0) - quint64(tenThousandths) : quint64(tenThousandths);
    for (int d = 0; d < 4; ++d) {
        buffer[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    }
    buffer[--at] = u'.';
    // do-while writes a "0" for a zero whole part: 5 gives "0.0005".
    do {
        buffer[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative)
        buffer[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(buffer + at), 32 - at);
}

// Kinds share vectors: 32-bit storage, 64-bit storage or variants.
void RowColumn::reserve(int rows)
{
    switch (m_kind) {
    case Kind::Bool:
    case Kind::Int32:
    case Kind::Text:
        m_small.reserve(size_t(rows));
        break;
    case Kind::Int64:
    case Kind::Double:
    case Kind::Money:
    case Kind::Decimal:
    case Kind::Date:
        m_large.reserve(size_t(rows));
        break;
    case Kind::Variant:
        m_variants.reserve(size_t(rows));
        break;
    case Kind::Empty:
        break;
    }
}

void RowColumn::squeeze()
{
    m_small.shrink_to_fit();
    m_large.shrink_to_fit();
    m_variants.shrink_to_fit();
    m_nulls.shrink_to_fit();
    m_starts.shrink_to_fit();
    m_chars.squeeze();
}

// Type ids must match exactly. An Int column does not take a LongLong, for example; that value
// turns the column into variants instead of widening it. Decimal columns check their text further
// in append.
bool RowColumn::fits(const QVariant &value) const
{
    const int type = value.typeId();
    switch (m_kind) {
    case Kind::Empty:
        return true;
    case Kind::Bool:
        return type == QMetaType::Bool;
    case Kind::Int32:
        return type == QMetaType::Int;
    case Kind::Int64:
        return type == QMetaType::LongLong;
    case Kind::Double:
        return type == QMetaType::Double;
    case Kind::Money:
        return value.metaType() == QMetaType::fromType<Money>();
    case Kind::Decimal:
    case Kind::Text:
        return type == QMetaType::QString;
    case Kind::Date:
        return type == QMetaType::QDate;
    case Kind::Variant:
        return true;
    }
    return false;
}

// A string column becomes Decimal only when its first value parses canonically.
void RowColumn::start(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        m_kind = Kind::Bool;
        break;
    case QMetaType::Int:
        m_kind = Kind::Int32;
        break;
    case QMetaType::LongLong:
        m_kind = Kind::Int64;
        break;
    case QMetaType::Double:
        m_kind = Kind::Double;
        break;
    case QMetaType::QDate:
        m_kind = Kind::Date;
        break;
    case QMetaType::QString: {
        qint64 units = 0;
        m_kind = parseDecimal(*static_cast<const QString *>(value.constData()), &units) ? Kind::Decimal : Kind::Text;
        break;
    }
    default:
        m_kind = value.metaType() == QMetaType::fromType<Money>() ? Kind::Money : Kind::Variant;
        break;
    }
    // The nulls so far take a place in the new storage.
    const size_t rows = size_t(m_size);
    switch (m_kind) {
    case Kind::Bool:
    case Kind::Int32:
    case Kind::Text:
        m_small.assign(rows, 0);
        break;
    case Kind::Variant:
        m_variants.clear();
        for (int r = 0; r < m_size; ++r)
            m_variants.push_back(nullValue(r));
        break;
    case Kind::Empty:
        break;
    default:
        m_large.assign(rows, 0);
        break;
    }
}

// A typed null carries a metatype and an untyped one does not. The column keeps one null type: a
// typed null of a different type turns it into variants, so that each null keeps its own.
void RowColumn::append(const QVariant &value)
{
    if (value.isNull()) {
        const Null kind = value.metaType().isValid() ? Typed : Untyped;
        if (kind == Typed && m_nullType.isValid() && m_nullType != value.metaType() && m_kind != Kind::Variant)
            toVariants();
        if (kind == Typed && !m_nullType.isValid())
            m_nullType = value.metaType();
        switch (m_kind) {
        case Kind::Empty:
            break;
        case Kind::Bool:
        case Kind::Int32:
        case Kind::Text:
            m_small.push_back(0);
            break;
        case Kind::Variant:
            m_variants.push_back(value);
            break;
        default:
            m_large.push_back(0);
            break;
        }
        markNull(m_size, kind);
        ++m_size;
        return;
    }
    // The first non-null value fixes the kind. After that, a value of another type means variants
    // from then on.
    if (m_kind == Kind::Empty)
        start(value);
    else if (!fits(value))
        toVariants();
    // Example: after "12.5000", the text "12.5" does not parse, so the stored units are rewritten
    // as texts and the column carries on as Text.
    if (m_kind == Kind::Decimal) {
        qint64 units = 0;
        if (!parseDecimal(*static_cast<const QString *>(value.constData()), &units))
            decimalsToText();
    }
    store(value);
    // m_nulls stays empty until a null arrives; once it exists, it must cover every row.
    if (!m_nulls.empty())
        m_nulls.push_back(NotNull);
    ++m_size;
}

// Doubles are kept by their bit pattern and dates as Julian days. A null QString gets id -1, which
// keeps it apart from an empty text.
void RowColumn::store(const QVariant &value)
{
    switch (m_kind) {
    case Kind::Bool:
        m_small.push_back(value.toBool() ? 1 : 0);
        break;
    case Kind::Int32:
        m_small.push_back(*static_cast<const int *>(value.constData()));
        break;
    case Kind::Int64:
        m_large.push_back(*static_cast<const qlonglong *>(value.constData()));
        break;
    case Kind::Double:
        m_large.push_back(std::bit_cast<qint64>(*static_cast<const double *>(value.constData())));
        break;
    case Kind::Money:
        m_large.push_back(static_cast<const Money *>(value.constData())->raw());
        break;
    case Kind::Decimal: {
        qint64 units = 0;
        parseDecimal(*static_cast<const QString *>(value.constData()), &units);
        m_large.push_back(units);
        break;
    }
    case Kind::Text: {
        const QString &text = *static_cast<const QString *>(value.constData());
        m_small.push_back(text.isNull() ? -1 : intern(text));
        break;
    }
    case Kind::Date:
        m_large.push_back(static_cast<const QDate *>(value.constData())->toJulianDay());
        break;
    case Kind::Variant:
        m_variants.push_back(value);
        break;
    case Kind::Empty:
        break;
    }
}

// Created lazily: the first null fills every earlier row with NotNull before marking its own.
void RowColumn::markNull(int row, Null kind)
{
    if (m_nulls.empty()) {
        if (kind == NotNull)
            return;
        m_nulls.assign(size_t(row), NotNull);
    }
    if (size_t(row) < m_nulls.size())
        m_nulls[size_t(row)] = kind;
    else
        m_nulls.push_back(kind);
}

// Joins another column's rows onto this one. Only one storage vector is in use for a given kind,
// so concatenating all three copies just that one. Text ids point into the other column's buffer
// and must be interned again here. Mismatched kinds or null types fall back to appending row by
// row.
void RowColumn::append(const RowColumn &other)
{
    if (other.m_size == 0)
        return;
    // Null types clash only when both columns have one and they differ.
    const bool sameNulls = !m_nullType.isValid() || !other.m_nullType.isValid() || m_nullType == other.m_nullType;
    // An untouched column simply becomes a copy of the other.
    if (m_size == 0 && m_kind == Kind::Empty && m_nulls.empty()) {
        *this = other;
        return;
    }
    if (m_kind == other.m_kind && sameNulls && m_kind != Kind::Text) {
        if (!m_nullType.isValid())
            m_nullType = other.m_nullType;
        m_small.insert(m_small.end(), other.m_small.begin(), other.m_small.end());
        m_large.insert(m_large.end(), other.m_large.begin(), other.m_large.end());
        m_variants.insert(m_variants.end(), other.m_variants.begin(), other.m_variants.end());
    } else if (m_kind == Kind::Text && other.m_kind == Kind::Text && sameNulls) {
        if (!m_nullType.isValid())
            m_nullType = other.m_nullType;
        // Maps each of the other column's ids to an id in this column. Negative ids (null strings)
        // carry over unchanged.
        std::vector<qint32> ids(other.m_starts.size());
        for (size_t i = 0; i < ids.size(); ++i)
            ids[i] = intern(other.textOf(qint32(i)));
        m_small.reserve(m_small.size() + other.m_small.size());
        for (const qint32 id : other.m_small)
            m_small.push_back(id < 0 ? id : ids[size_t(id)]);
    } else {
        for (int r = 0; r < other.m_size; ++r)
            append(other.value(r));
        return;
    }
    // This column's nulls are first padded to its own size, because its m_nulls may be empty while
    // the other column's is not.
    if (!m_nulls.empty() || !other.m_nulls.empty()) {
        m_nulls.resize(size_t(m_size), NotNull);
        if (other.m_nulls.empty())
            m_nulls.resize(size_t(m_size + other.m_size), NotNull);
        else
            m_nulls.insert(m_nulls.end(), other.m_nulls.begin(), other.m_nulls.end());
    }
    m_size += other.m_size;
}

QVariant RowColumn::nullValue(int row) const
{
    if (m_nulls.empty() || m_nulls[size_t(row)] == Untyped)
        return QVariant();
    return QVariant(m_nullType);
}

bool RowColumn::isNull(int row) const
{
    return !m_nulls.empty() && m_nulls[size_t(row)] != NotNull;
}

QVariant RowColumn::value(int row) const
{
    // Out-of-range rows give an invalid QVariant.
    if (row < 0 || row >= m_size)
        return {};
    if (m_kind == Kind::Variant)
        return m_variants[size_t(row)];
    if (isNull(row) || m_kind == Kind::Empty)
        return nullValue(row);
    switch (m_kind) {
    case Kind::Bool:
        return QVariant(m_small[size_t(row)] != 0);
    case Kind::Int32:
        return QVariant(int(m_small[size_t(row)]));
    case Kind::Int64:
        return QVariant(qlonglong(m_large[size_t(row)]));
    case Kind::Double:
        return QVariant(std::bit_cast<double>(m_large[size_t(row)]));
    case Kind::Money:
        return QVariant::fromValue(Money::fromRaw(m_large[size_t(row)]));
    case Kind::Decimal:
        return QVariant(decimalText(m_large[size_t(row)]));
    case Kind::Text: {
        const qint32 id = m_small[size_t(row)];
        if (id < 0)
            return QVariant(QString());
        const QStringView text = textOf(id);
        // An empty text is not a null one.
        static const QString empty = QStringLiteral("");
        return QVariant(text.isEmpty() ? empty : text.toString());
    }
    case Kind::Date:
        return QVariant(QDate::fromJulianDay(m_large[size_t(row)]));
    case Kind::Empty:
    case Kind::Variant:
        break;
    }
    return {};
}

// Rebuilds every row through value(), so typed nulls and decimal texts survive, then frees the
// typed storage. The extra reserved place is for the value about to be appended. m_nulls is kept,
// so isNull still answers.
void RowColumn::toVariants()
{
    if (m_kind == Kind::Variant)
        return;
    std::vector<QVariant> values;
    values.reserve(size_t(m_size) + 1);
    for (int r = 0; r < m_size; ++r)
        values.push_back(value(r));
    m_small = {};
    m_large = {};
    m_chars = QString();
    m_starts = {};
    m_slots = {};
    m_variants = std::move(values);
    m_kind = Kind::Variant;
}

// Decimal storage lived in m_large, so m_small starts empty here. Null rows get a 0 placeholder id
// that m_nulls masks.
void RowColumn::decimalsToText()
{
    std::vector<qint64> units = std::move(m_large);
    m_large = {};
    m_kind = Kind::Text;
    m_small.reserve(units.size() + 1);
    for (size_t r = 0; r < units.size(); ++r)
        m_small.push_back(isNull(int(r)) ? 0 : intern(decimalText(units[r])));
}

// Texts lie back to back in m_chars; one ends where the next starts, and the last one at the
// buffer's end.
QStringView RowColumn::textOf(qint32 id) const
{
    const quint32 from = m_starts[size_t(id)];
    const quint32 to = size_t(id) + 1 < m_starts.size() ? m_starts[size_t(id) + 1] : quint32(m_chars.size());
    return QStringView(m_chars).mid(from, to - from);
}

// Linear probing, with -1 marking an empty slot. tableSize must be a power of two for the mask to
// work.
void RowColumn::rehash(size_t tableSize)
{
    m_slots.assign(tableSize, -1);
    for (qint32 id = 0; id < qint32(m_starts.size()); ++id) {
        size_t at = qHash(textOf(id)) & (tableSize - 1);
        while (m_slots[at] >= 0)
            at = (at + 1) & (tableSize - 1);
        m_slots[at] = id;
    }
}

// Returns the id of an equal stored text, or stores the text and returns a new id. The table is
// doubled whenever it would be more than half full.
qint32 RowColumn::intern(QStringView text)
{
    if (m_interning) {
        if (m_slots.empty())
            rehash(64);
        const size_t mask = m_slots.size() - 1;
        size_t at = qHash(text) & mask;
        while (m_slots[at] >= 0) {
            if (textOf(m_slots[at]) == text)
                return m_slots[at];
            at = (at + 1) & mask;
        }
    }
    const auto id = qint32(m_starts.size());
    m_starts.push_back(quint32(m_chars.size()));
    m_chars.append(text);
    if (!m_interning)
        return id;
    // Texts that hardly repeat (codes, names) are kept as they come: the
    // table would cost more than it saves.
    const size_t distinct = m_starts.size();
    // Stops interning once there are more than 1024 distinct texts making up over about half the
    // rows. Later duplicates are then stored again under new ids.
    if (distinct > 1024 && distinct * 2 > size_t(m_size) + 1) {
        m_interning = false;
        m_slots = {};
        return id;
    }
    if (distinct * 2 > m_slots.size())
        rehash(m_slots.size() * 2);
    else {
        const size_t mask = m_slots.size() - 1;
        size_t at = qHash(text) & mask;
        while (m_slots[at] >= 0)
            at = (at + 1) & mask;
        m_slots[at] = id;
    }
    return id;
}

// Nulls sort first: a null a against a non-null b gives 0 - 1 = -1, and two nulls compare equal.
int RowColumn::compare(int a, int b) const
{
    const bool nullA = isNull(a);
    const bool nullB = isNull(b);
    if (nullA || nullB)
        return int(nullB) - int(nullA);
    switch (m_kind) {
    case Kind::Bool:
    case Kind::Int32:
        return sign(m_small[size_t(a)], m_small[size_t(b)]);
    case Kind::Int64:
    case Kind::Money:
    case Kind::Decimal:
    case Kind::Date:
        return sign(m_large[size_t(a)], m_large[size_t(b)]);
    case Kind::Double: {
        const double x = std::bit_cast<double>(m_large[size_t(a)]);
        const double y = std::bit_cast<double>(m_large[size_t(b)]);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case Kind::Text: {
        const qint32 x = m_small[size_t(a)];
        const qint32 y = m_small[size_t(b)];
        // Null strings (-1) come before every text.
        if (x < 0 || y < 0)
            return sign(x, y);
        // Compares by UTF-16 code units, not by locale; textRanks gives the collated order.
        return textOf(x).compare(textOf(y));
    }
    case Kind::Variant: {
        const QVariant &x = m_variants[size_t(a)];
        const QVariant &y = m_variants[size_t(b)];
        if (x.isNull() || y.isNull())
            return int(y.isNull()) - int(x.isNull());
        // Values of mismatched types can be unordered. They are then compared as numbers when both
        // convert and differ, and otherwise as strings.
        const QPartialOrdering order = QVariant::compare(x, y);
        if (order == QPartialOrdering::Less)
            return -1;
        if (order == QPartialOrdering::Greater)
            return 1;
        if (order == QPartialOrdering::Equivalent)
            return 0;
        // Numbers beside numeric text (as the stores deliver amounts) by value.
        bool xNumber = false;
        bool yNumber = false;
        const double dx = x.toDouble(&xNumber);
        const double dy = y.toDouble(&yNumber);
        if (xNumber && yNumber && dx != dy)
            return dx < dy ? -1 : 1;
        return x.toString().compare(y.toString());
    }
    case Kind::Empty:
        break;
    }
    return 0;
}

// Gives each row the rank of its text in Turkish collation; equal texts share a rank. A null
// string ranks -1 and a null row -2, and every row of a non-text column gets -1. Ties in collation
// are broken by code units, so texts that collate equally but differ get separate ranks.
std::vector<int> RowColumn::textRanks() const
{
    std::vector<int> ranks(size_t(m_size), -1);
    if (m_kind != Kind::Text)
        return ranks;
    // Each distinct text is placed once; the rows take their text's place.
    std::vector<qint32> ids(m_starts.size());
    std::iota(ids.begin(), ids.end(), 0);
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::sort(ids.begin(), ids.end(), [&](qint32 x, qint32 y) {
        const int order = collator.compare(textOf(x), textOf(y));
        return order != 0 ? order < 0 : textOf(x).compare(textOf(y)) < 0;
    });
    std::vector<int> place(ids.size());
    int rank = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0 && textOf(ids[i]) != textOf(ids[i - 1]))
            ++rank;
        place[size_t(ids[i])] = rank;
    }
    for (int r = 0; r < m_size; ++r) {
        const qint32 id = m_small[size_t(r)];
        if (!isNull(r))
            ranks[size_t(r)] = id < 0 ? -1 : place[size_t(id)];
        else
            ranks[size_t(r)] = -2;
    }
    return ranks;
}

// order[i] is the row that moves to place i, with one entry per row; m_size does not change.
// Vectors not in use are left alone. Text ids move with their rows, so the character buffer stays
// as it is.
void RowColumn::reorder(const std::vector<int> &order)
{
    const auto gather = [&order](auto &values) {
        if (values.empty())
            return;
        std::remove_reference_t<decltype(values)> out;
        out.reserve(order.size());
        for (const int from : order)
            out.push_back(values[size_t(from)]);
        values = std::move(out);
    };
    gather(m_small);
    gather(m_large);
    gather(m_variants);
    gather(m_nulls);
}

// An estimate from capacities. m_nulls counts one byte per entry. Strings and byte arrays held in
// variants add a flat 32 bytes plus their capacity, and other variant payloads count only the
// QVariant itself.
qsizetype RowColumn::memoryUse() const
{
    qsizetype bytes = qsizetype(sizeof(RowColumn));
    bytes += qsizetype(m_small.capacity() * sizeof(qint32) + m_large.capacity() * sizeof(qint64)
                       + m_nulls.capacity() + m_starts.capacity() * sizeof(quint32)
                       + m_slots.capacity() * sizeof(qint32));
    bytes += m_chars.capacity() * qsizetype(sizeof(QChar));
    for (const QVariant &v : m_variants) {
        bytes += qsizetype(sizeof(QVariant));
        if (v.typeId() == QMetaType::QString)
            bytes += 32 + 2 * static_cast<const QString *>(v.constData())->capacity();
        else if (v.typeId() == QMetaType::QByteArray)
            bytes += 32 + static_cast<const QByteArray *>(v.constData())->capacity();
    }
    return bytes;
}
