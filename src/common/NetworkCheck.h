#pragma once

#include <QString>

// True when a TCP connection to host:port opens; the connection is closed again.
bool PortAcikMi(const QString &host, int port, int timeoutMs = 5000);

// True when the address answers with HTTP status 200 or 302 (redirects are not
// followed); "http://" is put in front when no scheme is given.
bool UrlVarMi(const QString &address, int timeoutMs = 5000);
