#pragma once

#include "errors/MailSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Sends one HTML message by SMTP (libcurl): STARTTLS when the server offers
// it, login with the user name and password when they are given, sender
// address = user name.  Headers and body are in iso-8859-9 (Turkish letters);
// characters outside it reach the reader as HTML character references in the
// body and as "?" in the headers.
// Connecting gives up after 10 s, the whole send after 30 s.
class TMailSend
{
public:
    TMailSend(const QString &host, const QString &senderName, const QString &password,
              const QString &userName, int port = 587);
    explicit TMailSend(const MailSettings &settings);

    // Sends `lines` (one HTML line each) to `recipient` under `subject`; true
    // when the server accepted the message, false on any error (lastError()
    // then says why; it never carries the password).
    bool SendMesaj(const QString &recipient, const QString &subject, const QStringList &lines);

    QString lastError() const { return m_lastError; }

    // The complete message as sent (headers and base64 body, CRLF line ends).
    QByteArray message(const QString &recipient, const QString &subject, const QStringList &lines,
                       const QDateTime &date) const;

private:
    QString m_host;
    int m_port;
    QString m_senderName;
    QString m_password;
    QString m_userName;
    QString m_lastError;
};

// The text in iso-8859-9 bytes; a character outside the set becomes an HTML
// character reference ("&#8364;").
QByteArray toIso8859_9Html(const QString &text);
