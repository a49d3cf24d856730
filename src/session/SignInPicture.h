#pragma once

#include <QString>

class TProperties;

// The sign-in picture of the client's web site.
namespace SignInPicture {

// CompanyWeb + "/orv/giris.jpg".
QString address(const QString &companyWeb);

// Where the downloaded picture is kept: Media/Giris.jpg in the folder of
// Ayarlar.ini.
QString localPath();

// When GirisResmi is on and the address answers, downloads the picture to
// localPath() (creating the folder) and returns that path.  Empty when the
// picture is off, the address does not answer or anything fails.
QString fetch(const TProperties &properties, int timeoutMs = 5000);

// Downloads `url` into `path` (replaced only when the download is complete);
// false on any failure.  Runs a local event loop until the answer or the
// time-out.
bool download(const QString &url, const QString &path, int timeoutMs = 5000);

} // namespace SignInPicture
