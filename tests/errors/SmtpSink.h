#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

// A real SMTP server on 127.0.0.1 for one test (smtp_sink.py run with the
// system Python and aiosmtpd).  Accepted messages land in a folder and come
// back decoded by Python's mail parser.
class SmtpSink
{
public:
    struct Options
    {
        QString user;     // non-empty: a login with user and password is required
        QString password;
        bool refuseRecipients = false;
    };

    explicit SmtpSink(const Options &options)
    {
        QStringList args{QStringLiteral(DERNOVA_SMTP_SINK), QStringLiteral("--dir"), m_folder.path()};
        if (!options.user.isEmpty())
            args << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
        if (options.refuseRecipients)
            args << QStringLiteral("--refuse-rcpt");
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral("/usr/bin/python3"), args);
    }

    ~SmtpSink()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    SmtpSink(const SmtpSink &) = delete;
    SmtpSink &operator=(const SmtpSink &) = delete;

    // Waits until the server announced its port and accepts a connection.
    // On failure returns false with the reason in `error`.
    bool waitUntilReady(QString *error)
    {
        if (!m_process.waitForStarted()) {
            *error = QStringLiteral("python3 did not start: ") + m_process.errorString();
            return false;
        }
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(15000)) {
                *error = QStringLiteral("the SMTP server did not start: ")
                    + QString::fromUtf8(m_process.readAllStandardError());
                return false;
            }
        }
        const QByteArray line = m_process.readLine().trimmed();
        if (!line.startsWith("PORT ")) {
            *error = QStringLiteral("unexpected first line: ") + QString::fromUtf8(line);
            return false;
        }
        m_port = line.mid(5).toInt();
        for (int attempt = 0; attempt < 50; ++attempt) {
            QTcpSocket probe;
            probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
            if (probe.waitForConnected(200))
                return true;
        }
        *error = QStringLiteral("the SMTP server does not accept connections");
        return false;
    }

    int port() const { return m_port; }

    // The decoded messages in the order they arrived.
    QList<QJsonObject> messages() const
    {
        QList<QJsonObject> result;
        for (int n = 1;; ++n) {
            QFile file(QDir(m_folder.path()).filePath(QStringLiteral("%1.json").arg(n)));
            if (!file.open(QIODevice::ReadOnly))
                break;
            result << QJsonDocument::fromJson(file.readAll()).object();
        }
        return result;
    }

    // The bytes of the n-th message (from 1) as received.
    QByteArray rawMessage(int n) const
    {
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("%1.eml").arg(n)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    int m_port = 0;
};

// A local TCP port on which nothing listens (taken and given back).
inline int closedLocalPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const int port = server.serverPort();
    server.close();
    return port;
}
