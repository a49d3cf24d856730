/*
 * Turns an advertising entry into the action its double-click takes. It checks the kind letter,
 * then the search text, brand or address that kind needs, and addressOf builds and checks the web
 * address.
 */
#include "messaging/BannerClick.h"

BannerClick BannerClick::of(const BannerEntry &entry)
{
    BannerClick click;
    const QString kind = entry.isLink.trimmed();
    if (kind == QLatin1String("A")) {
        const QString text = entry.searchText.trimmed();
        const QString brand = entry.brand.trimmed();
        // An "A" entry with both fields blank stays None.
        if (text.isEmpty() && brand.isEmpty())
            return click;
        click.kind = Kind::Search;
        click.searchText = text;
        click.brand = brand;
    } else if (kind == QLatin1String("W")) {
        const QUrl url = addressOf(entry.link);
        if (!url.isValid())
            return click;
        click.kind = Kind::OpenAddress;
        click.address = url;
    }
    return click;
}

QUrl BannerClick::addressOf(const QString &link)
{
    QString text = link.left(MaxAddressLength).trimmed();
    if (text.isEmpty())
        return {};
    // A link without "://" is read as an http address.
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // A link naming another scheme, such as ftp, or having no host gives an empty QUrl.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return {};
    return url;
}
