/*
 * Normalises a typed web address into a QUrl and passes only valid ones to the desktop's URL
 * handler; empty input yields an invalid QUrl.
 */
#include "common/ui/WebBrowserOpen.h"

#include <QDesktopServices>

QUrl webAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QUrl url = QUrl::fromUserInput(trimmed);
    return url.isValid() ? url : QUrl();
}

bool WebBrowserOpen(const QString &address)
{
    const QUrl url = webAddress(address);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}
