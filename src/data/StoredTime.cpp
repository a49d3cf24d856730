/*
 * Reads store values into QDate or QDateTime: native date types pass through, text is parsed, and
 * a null or unreadable value gives an invalid result.
 */
#include "data/StoredTime.h"

namespace {

template<typename Text>
QDate datePrefix(const Text &s)
{
    // The dashes at 4 and 7 are checked before any digit, and anything after the tenth character
    // is ignored.
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return {};
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8};
    const int lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (int k = starts[p]; k < starts[p] + lengths[p]; ++k) {
            const char16_t c = s[k].unicode();
            if (c < u'0' || c > u'9')
                return {};
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    }
    // QDate itself rejects impossible parts, such as month 13 or day 31 in a 30-day month, by
    // giving an invalid date.
    return QDate(parts[0], parts[1], parts[2]);
}

} // namespace

QDate isoDatePrefix(QLatin1StringView text)
{
    return datePrefix(text);
}

QDate storedDate(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return datePrefix(QStringView(value.toString()).trimmed());
}

QDateTime storedDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    QString s = value.toString().trimmed();
    // The ISO parser wants a 'T' between date and time, so the SQLite form with a space is
    // rewritten first.
    if (s.size() > 10 && s.at(10) == u' ')
        s[10] = u'T';
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid()) {
        // Text with no time part fails the first parse and is read as a date at midnight.
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (d.isValid())
            t = QDateTime(d, QTime(0, 0));
    }
    return t;
}

QVariant storedDateTimeValue(const QVariant &value)
{
    const QDateTime t = storedDateTime(value);
    return t.isValid() ? QVariant(t) : QVariant();
}
