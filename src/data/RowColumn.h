#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

// One column of a RowSet, kept by the type of its values rather than as one
// QVariant per cell: integers, booleans, dates and doubles in plain arrays,
// amounts (Money, or the stores' decimal text such as "1234.5000") as 64-bit
// ten-thousandths, texts once each in one shared character buffer with a
// 32-bit reference per row.  A value is turned back into its QVariant, of the
// same type and with the same content, only when it is read.
//
// The kind follows the first value that is not null; a later value of
// another type turns the column into a plain list of QVariants (never
// wrong, only larger).  Null values keep whether they were typed.
class RowColumn
{
public:
    RowColumn() = default;

    int size() const { return m_size; }
    void reserve(int rows);
    void append(const QVariant &value);
    // Appends every row of `other`.
    void append(const RowColumn &other);
    void squeeze();

    QVariant value(int row) const;
    bool isNull(int row) const;

    // The order of two rows: negative, 0 or positive.  Nulls come first,
    // numbers and amounts by value, dates by day, anything else as QVariant
    // orders it.  Texts are ordered through textRanks().
    int compare(int a, int b) const;
    // Whether the column holds texts, ordered by textRanks() rather than compare().
    bool holdsText() const { return m_kind == Kind::Text; }
    // The place of every row's text in the Turkish alphabetical order (equal
    // texts, equal places); nulls and null texts come first.
    std::vector<int> textRanks() const;

    // Row i becomes the former row order[i].
    void reorder(const std::vector<int> &order);

    // Approximate bytes held.
    qsizetype memoryUse() const;

    // The canonical decimal text of an amount in ten-thousandths, as
    // Money::toString writes it ("-12.5000"), and its reverse; false for any
    // other text (so that the text read back is always the text stored).
    static bool parseDecimal(QStringView text, qint64 *tenThousandths);
    static QString decimalText(qint64 tenThousandths);

private:
    enum class Kind : quint8 { Empty, Bool, Int32, Int64, Double, Money, Decimal, Text, Date, Variant };
    enum Null : quint8 { NotNull = 0, Untyped = 1, Typed = 2 };

    bool fits(const QVariant &value) const;
    void start(const QVariant &value);
    void store(const QVariant &value);
    void markNull(int row, Null kind);
    void toVariants();
    void decimalsToText();
    qint32 intern(QStringView text);
    QStringView textOf(qint32 id) const;
    void rehash(size_t tableSize);
    QVariant nullValue(int row) const;

    Kind m_kind = Kind::Empty;
    int m_size = 0;
    QMetaType m_nullType;              // type of the typed nulls
    std::vector<quint8> m_nulls;       // per row when any is null, else empty
    std::vector<qint32> m_small;       // Bool, Int32, Text (the text's id)
    std::vector<qint64> m_large;       // Int64, Double (bits), Money, Decimal, Date (Julian day)
    std::vector<QVariant> m_variants;  // Variant
    // Texts: every distinct text once, one after the other.
    QString m_chars;
    std::vector<quint32> m_starts;     // where text id i starts; it ends where i + 1 starts
    std::vector<qint32> m_slots;       // hash table of text ids (-1 free) while texts repeat
    bool m_interning = true;
};
