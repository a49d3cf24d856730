#include "data/StoredTime.h"

QDateTime storedDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    QString s = value.toString().trimmed();
    if (s.size() > 10 && s.at(10) == u' ')
        s[10] = u'T';
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid()) {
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
