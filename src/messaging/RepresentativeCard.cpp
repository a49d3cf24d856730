/*
 * Reads a salesman's card from TB_PLSKAYIT and builds a chat address for his mobile number.
 * chatAddress relies on chatPhone, which reduces the text to country code plus digits or rejects
 * it.
 */
#include "messaging/RepresentativeCard.h"

#include "data/Database.h"

#include <QUrlQuery>

std::optional<RepresentativeCard> RepresentativeCard::read(Database &db, const QString &kod)
{
    if (kod.trimmed().isEmpty())
        return std::nullopt;
    const RowSet rows = db.readOnly(QStringLiteral("SELECT ACIKLAMA, CEPTEL, EMAIL FROM TB_PLSKAYIT WHERE KOD=:KOD"),
                                    {{QStringLiteral("KOD"), kod}});
    if (rows.isEmpty())
        return std::nullopt;
    return RepresentativeCard{rows.value(0, 0).toString().trimmed(), rows.value(0, 1).toString().trimmed(),
                              rows.value(0, 2).toString().trimmed()};
}

QString chatPhone(const QString &mobile)
{
    QString text = mobile.trimmed();
    bool international = false;
    if (text.startsWith(u'+')) {
        international = true;
        text.remove(0, 1);
    }
    QString digits;
    // Only ASCII digits are kept. Spaces, dashes, brackets, dots and slashes are dropped, and any
    // other character, such as a letter, makes the whole text invalid.
    for (const QChar c : std::as_const(text)) {
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
        else if (!(c.isSpace() || c == u'-' || c == u'(' || c == u')' || c == u'.' || c == u'/'))
            return {};
    }
    // "0049 30 1234567" becomes 49301234567 here. It is then accepted as international with 11
    // digits, inside 8 to 15, and not starting with 0.
    if (!international && digits.startsWith(QLatin1String("00"))) {
        international = true;
        digits.remove(0, 2);
    }
    if (international)
        return digits.size() >= 8 && digits.size() <= 15 && !digits.startsWith(u'0') ? digits : QString();
    // Each accepted national form ends as 12 digits starting with 90. Any other length, such as a
    // 7-digit local number, gives an empty result.
    if (digits.size() == 11 && digits.startsWith(u'0'))
        return u'9' + digits;
    if (digits.size() == 10 && !digits.startsWith(u'0'))
        return QStringLiteral("90") + digits;
    if (digits.size() == 12 && digits.startsWith(QLatin1String("90")))
        return digits;
    return {};
}

QUrl chatAddress(const QString &sendAddress, const QString &mobile)
{
    const QString phone = chatPhone(mobile);
    // StrictMode makes a malformed send address invalid. Only http or https with a host is
    // accepted.
    QUrl url(sendAddress.trimmed(), QUrl::StrictMode);
    if (phone.isEmpty() || !url.isValid() || url.host().isEmpty()
        || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    QUrlQuery query(url);
    // Any "phone" key already in the send address is replaced, so the query ends up with exactly
    // one.
    query.removeAllQueryItems(QStringLiteral("phone"));
    query.addQueryItem(QStringLiteral("phone"), phone);
    url.setQuery(query);
    return url;
}
