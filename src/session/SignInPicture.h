#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;
class TProperties;

// The sign-in picture of the client's web site.
namespace SignInPicture {

// CompanyWeb + "/orv/giris.jpg".
QString address(const QString &companyWeb);

// The picture's address when GirisResmi is on; empty when it is off.
QString addressOf(const TProperties &properties);

// Where the downloaded picture is kept: Media/Giris.jpg in the folder of
// Ayarlar.ini.
QString localPath();

} // namespace SignInPicture

// Fetches the sign-in picture in the background: one GET of `url` with a
// time limit, started at once, never waiting.  The picture is saved to
// `path` (its folder created; the file replaced only by a complete picture)
// and finished() tells the path.  When the address does not answer in time,
// answers with an error or nothing, or the file cannot be written,
// finished() comes with an empty path.  finished() comes once, from the event
// loop, also for an empty address.
class SignInPictureDownload : public QObject
{
    Q_OBJECT

public:
    SignInPictureDownload(const QString &url, const QString &path, int timeoutMs = 10000, QObject *parent = nullptr);

signals:
    void finished(const QString &path);

private:
    void done(QNetworkReply *reply);

    QNetworkAccessManager m_manager;
    QString m_path;
};
