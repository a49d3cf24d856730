/*
 * Builds and sends one HTML mail through libcurl's SMTP support. message() assembles the whole
 * MIME message as bytes: iso-8859-9 text, RFC 2047 words in the headers and a base64 body.
 * SendMesaj feeds those bytes to libcurl through readUpload, making one connection per call, and
 * stores any failure in m_lastError. libcurl's global setup runs once per process, before the
 * first handle is made.
 */
#include "errors/TMailSend.h"

#include <QRegularExpression>
#include <QUuid>

#include <curl/curl.h>

#include <cstring>
#include <memory>
#include <mutex>

namespace {

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTotalTimeoutSeconds = 30;
// The same name appears in the Content-Type header and in every encoded word, so it must match the
// bytes that toIso8859_9 produces.
const QByteArray kCharset = QByteArrayLiteral("iso-8859-9");

// The six letters where iso-8859-9 differs from Latin-1.
char turkishByte(char32_t code)
{
    switch (code) {
    case 0x011E: return char(0xD0); // Ğ
    case 0x0130: return char(0xDD); // İ
    case 0x015E: return char(0xDE); // Ş
    case 0x011F: return char(0xF0); // ğ
    case 0x0131: return char(0xFD); // ı
    case 0x015F: return char(0xFE); // ş
    default: return 0;
    }
}

// These are Latin-1 code points whose byte stands for a Turkish letter in iso-8859-9. Copying them
// through would show the wrong letter, so they leave as references or "?" instead.
bool replacedLatin1(char32_t code)
{
    return code == 0xD0 || code == 0xDD || code == 0xDE || code == 0xF0 || code == 0xFD
        || code == 0xFE;
}

QByteArray toIso8859_9(const QString &text, bool htmlReferences);

// An encoded word (RFC 2047) list for a header value, each word short enough
// for a header line.
QByteArray encodedWords(const QString &text)
{
    const QByteArray bytes = toIso8859_9(text, false);
    constexpr int chunk = 45; // 60 base64 characters per word
    QByteArrayList words;
    // A 100-byte value gives three words of 45, 45 and 10 bytes. An empty value still gives one
    // empty word, because the loop also runs while words is empty.
    for (qsizetype at = 0; at < bytes.size() || words.isEmpty(); at += chunk)
        words << "=?" + kCharset + "?B?" + bytes.mid(at, chunk).toBase64() + "?=";
    // Joining with CRLF plus a space folds the header over several lines.
    return words.join("\r\n ");
}

QByteArray address(const QString &mailbox)
{
    // Surrounding spaces are dropped before the angle brackets are added: " a@b " gives "<a@b>".
    return '<' + mailbox.trimmed().toUtf8() + '>';
}

struct Upload
{
    QByteArray data;
    qsizetype offset = 0;
};

// libcurl's read callback. It copies at most size * count bytes from the current offset and
// advances the offset; returning 0 ends the upload.
size_t readUpload(char *buffer, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = qMin(room, upload->data.size() - upload->offset);
    if (n <= 0)
        return 0;
    memcpy(buffer, upload->data.constData() + upload->offset, size_t(n));
    upload->offset += n;
    return size_t(n);
}

void initialiseCurl()
{
    static std::once_flag once;
    // call_once makes the global init run only once, even when senders are built on several
    // threads.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

QByteArray toIso8859_9Html(const QString &text)
{
    return toIso8859_9(text, true);
}

namespace {

QByteArray toIso8859_9(const QString &text, bool htmlReferences)
{
    QByteArray out;
    out.reserve(text.size());
    // The checks run in this order: ASCII, then the Turkish letters, then the rest of Latin-1 from
    // 0xA0, then a reference or "?". "€" gives "&#8364;" in the body and "?" in a header; code
    // points 0x80 to 0x9F also take that last branch.
    for (char32_t code : text.toUcs4()) {
        if (code < 0x80) {
            out += char(code);
        } else if (const char byte = turkishByte(code)) {
            out += byte;
        } else if (code >= 0xA0 && code <= 0xFF && !replacedLatin1(code)) {
            out += char(code);
        } else if (htmlReferences) {
            out += "&#" + QByteArray::number(quint32(code)) + ';';
        } else {
            out += '?';
        }
    }
    return out;
}

} // namespace

TMailSend::TMailSend(const QString &host, const QString &senderName, const QString &password,
                     const QString &userName, int port)
    : m_host(host)
    , m_port(port)
    , m_senderName(senderName)
    , m_password(password)
    , m_userName(userName)
{
    initialiseCurl();
}

TMailSend::TMailSend(const MailSettings &settings)
    : TMailSend(settings.host, settings.senderName, settings.password, settings.userName,
                settings.port)
{
}

QByteArray TMailSend::message(const QString &recipient, const QString &subject,
                              const QStringList &lines, const QDateTime &date) const
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QByteArray body;
    for (const QString &line : lines) {
        // Line breaks inside a line split it further, so every body line ends in CRLF.
        for (const QString &part : line.split(breaks))
            body += toIso8859_9Html(part) + "\r\n";
    }

    QByteArray from = address(m_userName);
    if (!m_senderName.isEmpty())
        from = encodedWords(m_senderName) + ' ' + from;
    // The Message-ID domain is the part of the user name after "@"; a fixed name is used when
    // there is none.
    QByteArray domain = m_userName.section(QLatin1Char('@'), 1).trimmed().toUtf8();
    if (domain.isEmpty())
        domain = "dernova";

    QByteArray out;
    out += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    out += "From: " + from + "\r\n";
    out += "To: " + address(recipient) + "\r\n";
    out += "Subject: " + encodedWords(subject) + "\r\n";
    out += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '@' + domain
        + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/html; charset=" + kCharset + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    const QByteArray encoded = body.toBase64();
    // The base64 body is cut into lines of 76 characters.
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        out += encoded.mid(at, 76) + "\r\n";
    return out;
}

bool TMailSend::SendMesaj(const QString &recipient, const QString &subject, const QStringList &lines)
{
    m_lastError.clear();
    std::unique_ptr<CURL, void (*)(CURL *)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        m_lastError = QStringLiteral("libcurl could not start");
        return false;
    }

    QString host = m_host.trimmed();
    // A bare IPv6 address is put in brackets for the URL: "::1" becomes "[::1]".
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const QByteArray url = "smtp://" + host.toUtf8() + ':' + QByteArray::number(m_port);
    const QByteArray user = m_userName.toUtf8();
    const QByteArray password = m_password.toUtf8();
    const QByteArray mailFrom = address(m_userName);
    std::unique_ptr<curl_slist, void (*)(curl_slist *)> recipients(
        curl_slist_append(nullptr, address(recipient).constData()), curl_slist_free_all);

    // libcurl receives pointers to the upload, the recipient list and the error buffer, so all
    // three must stay alive until curl_easy_perform returns.
    Upload upload{message(recipient, subject, lines, QDateTime::currentDateTime()), 0};
    char errorBuffer[CURL_ERROR_SIZE] = {};

    CURL *h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    // Without a user name, no login is attempted.
    if (!user.isEmpty())
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    if (!password.isEmpty())
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, mailFrom.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &readUpload);
    curl_easy_setopt(h, CURLOPT_READDATA, &upload);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    // Keeps libcurl from using signals for its timeouts.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode result = curl_easy_perform(h);
    if (result == CURLE_OK)
        return true;
    m_lastError = QString::fromUtf8(curl_easy_strerror(result));
    // The buffer starts zeroed, so its first byte shows whether libcurl wrote any detail.
    if (errorBuffer[0])
        m_lastError += QStringLiteral(": ") + QString::fromUtf8(errorBuffer);
    return false;
}
