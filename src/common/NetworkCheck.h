#pragma once

#include <QString>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// True when a TCP connection to host:port opens; the connection is closed again.
bool PortAcikMi(const QString &host, int port, int timeoutMs = 5000);

// True when the address answers with HTTP status 200 or 302 (redirects are not
// followed, nothing comes from a cache, the agent is "InetURL:/1.0"); "http://"
// is put in front when no scheme is given.  Runs a local event loop until the
// answer or the time-out, so it needs a QCoreApplication (false without one).
bool UrlVarMi(const QString &address, int timeoutMs = 5000);

// Sends a GET through `manager` and runs a local event loop until the answer
// or the time-out.  A reply still running at the time-out is aborted (its
// error is then OperationCanceledError).  The manager must outlive the reply.
std::unique_ptr<QNetworkReply> getAndWait(QNetworkAccessManager &manager, const QNetworkRequest &request,
                                          int timeoutMs);
