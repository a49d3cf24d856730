#include "session/SignInPicture.h"

#include "common/IniFile.h"
#include "common/NetworkCheck.h"
#include "config/TProperties.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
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
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    bool ok = false;
    if (reply->isFinished() && reply->error() == QNetworkReply::NoError) {
        const QByteArray data = reply->readAll();
        QSaveFile file(path);
        ok = !data.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    } else {
        reply->abort();
    }
    delete reply;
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
