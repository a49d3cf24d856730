#include "account/EBelgeLink.h"

#include <QUrlQuery>

QUrl eBelgeUrl(const QString &baseAddress, const QString &musteriId, const QString &uuid, const QString &tip)
{
    QUrl url(baseAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/home/index"));
    QUrlQuery query;
    // Every value fully encoded: '&', '=', '+', '#' and blanks never change
    // the query's shape.
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    query.addQueryItem(QStringLiteral("MusteriId"), encoded(musteriId));
    query.addQueryItem(QStringLiteral("uuid"), encoded(uuid));
    query.addQueryItem(QStringLiteral("Tip"), encoded(tip));
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}
