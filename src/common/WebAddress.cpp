/*
 * Turns user text into an http or https base address: other schemes or a missing host give an
 * empty QUrl; the path gains a trailing '/'; query and fragment are dropped.
 */
#include "common/WebAddress.h"

QUrl webBaseAddress(const QString &text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    QString path = url.path();
    if (!path.endsWith(u'/'))
        path += u'/';
    url.setPath(path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}
