/*
 * Builds the sign-in picture's address and local file path, and downloads the picture. The
 * constructor checks the address and starts one GET through the object's own network manager.
 * done() writes the reply to the path and emits finished() with that path, or with an empty one on
 * any failure.
 */
#include "session/SignInPicture.h"

#include "common/IniFile.h"
#include "config/TProperties.h"

#include <QDir>
#include <QFileInfo>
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

QString addressOf(const TProperties &properties)
{
    return properties.GirisResmi() ? address(properties.CompanyWeb()) : QString();
}

QString localPath()
{
    return QDir(settingsFolder()).filePath(QStringLiteral("Media/Giris.jpg"));
}

} // namespace SignInPicture

SignInPictureDownload::SignInPictureDownload(const QString &url, const QString &path, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_path(path)
{
    // An empty or invalid address still gets its single finished() signal. It is queued by a
    // zero-delay timer, so it arrives from the event loop after the constructor has returned and
    // the caller has connected.
    const QUrl address(url);
    if (url.isEmpty() || !address.isValid()) {
        QTimer::singleShot(0, this, [this] { emit finished(QString()); });
        return;
    }
    QNetworkRequest request(address);
    // Redirects are followed except those that would step down from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = m_manager.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { done(reply); });
}

void SignInPictureDownload::done(QNetworkReply *reply)
{
    // The reply is freed only after this slot returns, because it is still emitting finished.
    reply->deleteLater();
    QString saved;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray data = reply->readAll();
        // QSaveFile writes to a temporary file and replaces m_path only on commit(). An empty
        // body, a short write or a failed mkpath therefore leaves any earlier picture in place and
        // yields an empty path.
        QSaveFile file(m_path);
        if (!data.isEmpty() && QDir().mkpath(QFileInfo(m_path).absolutePath()) && file.open(QIODevice::WriteOnly)
            && file.write(data) == data.size() && file.commit())
            saved = m_path;
    }
    emit finished(saved);
}
