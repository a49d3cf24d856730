/*
 * Checks whether a network service answers. PortAcikMi opens a blocking TCP connection and drops
 * it at once; UrlVarMi builds a GET request for an address and judges the answer by its HTTP
 * status. UrlVarMi relies on getAndWait, which runs a local event loop that ends either when the
 * reply finishes or when a single-shot timer fires, and which aborts a reply still running at that
 * point. Only UrlVarMi needs an application object, because its network manager and event loop
 * depend on one.
 */
#include "common/NetworkCheck.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

bool PortAcikMi(const QString &host, int port, int timeoutMs)
{
    // Blank hosts and ports outside 1 ... 65535 are refused before the cast to quint16, which
    // would otherwise wrap a port such as 70000 to 4464.
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535)
        return false;
    QTcpSocket socket;
    socket.connectToHost(host.trimmed(), quint16(port));
    const bool open = socket.waitForConnected(timeoutMs);
    // abort() drops the connection at once instead of closing it gracefully; only whether it
    // opened counts.
    socket.abort();
    return open;
}

bool UrlVarMi(const QString &address, int timeoutMs)
{
    // The network access manager needs an event loop, hence an application object.
    if (!QCoreApplication::instance())
        return false;

    QString target = address.trimmed();
    const QString lower = target.toLower();
    if (!lower.contains(QLatin1String("https://")) && !lower.contains(QLatin1String("http://")))
        target.prepend(QLatin1String("http://"));
    const QUrl url(target, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));

    const std::unique_ptr<QNetworkReply> reply = getAndWait(manager, request, timeoutMs);
    // A reply aborted at the time-out counts as status 0. A connection failure has no status
    // attribute and also gives 0, so neither can pass.
    const int status = reply->error() == QNetworkReply::OperationCanceledError
        ? 0
        : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirects are not followed, so a redirecting site reports its own 302 instead of the status
    // of the page it points to.
    return status == 200 || status == 302;
}

std::unique_ptr<QNetworkReply> getAndWait(QNetworkAccessManager &manager, const QNetworkRequest &request,
                                          int timeoutMs)
{
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // The loop is skipped for a reply that has already finished, because its finished signal would
    // not come again and the loop would wait out the whole time-out.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop has returned through the timer, so the reply is cancelled and the caller sees
    // OperationCanceledError.
    if (!reply->isFinished())
        reply->abort();
    return reply;
}
