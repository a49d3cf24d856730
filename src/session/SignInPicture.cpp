#include "session/SignInPicture.h"

#include "common/IniFile.h"
#include "common/NetworkCheck.h"
#include "config/TProperties.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace SignInPicture {

QString address(const QString &companyWeb)
{
    return companyWeb + QStringLiteral("/orv/giris.jpg");
}

QString localPath()
{
    return QDir(settingsFolder()).filePath(QStringLiteral("Media/Giris.jpg"));
}

bool download(const QString &url, const QString &path, int timeoutMs)
{
    if (!QCoreApplication::instance())
        return false;
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply> reply = getAndWait(manager, request, timeoutMs);
    bool ok = false;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray data = reply->readAll();
        QSaveFile file(path);
        ok = !data.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    }
    return ok;
}

QString fetch(const TProperties &properties, int timeoutMs)
{
    if (!properties.GirisResmi())
        return {};
    const QString url = address(properties.CompanyWeb());
    if (!UrlVarMi(url, timeoutMs))
        return {};
    const QString path = localPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {};
    return download(url, path, timeoutMs) ? path : QString();
}

} // namespace SignInPicture
