#include "common/ui/WebBrowserOpen.h"

#include <QDesktopServices>
#include <QUrl>

bool WebBrowserOpen(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return false;
    const QUrl url = QUrl::fromUserInput(trimmed);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}
