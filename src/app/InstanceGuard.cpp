#include "app/InstanceGuard.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>

#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr qsizetype kRecordSize = 8;
constexpr int kConnectTimeoutMs = 2000;
const QByteArray kComeForward = QByteArrayLiteral("COME_FORWARD\n");

// The operating system keeps shared memory of all users in one namespace here;
// the user id keeps the instances of different users apart, as the per-session
// namespace of other platforms does.
QString userPart()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return QString();
#endif
}

// Holds the record's lock for one scope.  The record is tiny and written at
// start and exit only; when the lock cannot be taken the work goes on without.
class RecordLock
{
public:
    explicit RecordLock(QSharedMemory &memory)
        : m_memory(memory)
        , m_locked(memory.lock())
    {
    }
    ~RecordLock()
    {
        if (m_locked)
            m_memory.unlock();
    }
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

private:
    QSharedMemory &m_memory;
    bool m_locked;
};

} // namespace

InstanceGuardError::InstanceGuardError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

InstanceGuard::InstanceGuard(const QString &executablePath, QObject *parent)
    : QObject(parent)
    , m_key(sectionName(QFileInfo(executablePath).absoluteFilePath()) + QLatin1Char('@') + userPart())
    , m_memory(new QSharedMemory(m_key, this))
{
    // Socket names must stay short (the path of a Unix socket is limited).
    m_serverName = QStringLiteral("dernova-")
        + QString::fromLatin1(QCryptographicHash::hash(m_key.toUtf8(), QCryptographicHash::Sha1).toHex().left(24));
}

InstanceGuard::~InstanceGuard()
{
    release();
}

QString InstanceGuard::sectionName(const QString &executablePath)
{
    QString name = executablePath;
    name.remove(QLatin1Char('\\'));
    return name;
}

bool InstanceGuard::CheckPrevious(qint32 ownerId, int maxInstances)
{
    if (!m_memory->create(kRecordSize)) {
        if (m_memory->error() != QSharedMemory::AlreadyExists)
            throw InstanceGuardError(m_memory->errorString());
        if (!m_memory->attach())
            return true;
    }

    RecordLock lock(*m_memory);
    const Record record = read();
    if (record.count < maxInstances) {
        registerAs(ownerId, record.count + 1);
        return false;
    }
    if (askToComeForward())
        return true;
    // The count is left by an instance that is gone: take its place.
    registerAs(ownerId, maxInstances);
    return false;
}

InstanceGuard::Record InstanceGuard::read() const
{
    Record record{};
    std::memcpy(&record, m_memory->constData(), sizeof record);
    if (record.count < 0)
        record.count = 0;
    return record;
}

void InstanceGuard::write(const Record &record)
{
    std::memcpy(m_memory->data(), &record, sizeof record);
}

void InstanceGuard::registerAs(qint32 ownerId, qint32 count)
{
    listen();
    write({ownerId, count});
    m_registered = true;
}

bool InstanceGuard::askToComeForward() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kComeForward);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

void InstanceGuard::listen()
{
    if (m_server)
        return;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The name belongs to this record; a socket file still there is left by an
    // instance that is gone.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qWarning("InstanceGuard: cannot listen on %s: %s", qPrintable(m_serverName),
                 qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceGuard::onNewConnection);
}

void InstanceGuard::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // The request is one line; it may arrive together with the hang-up.
        auto handle = [this, socket] {
            if (!socket->canReadLine() && socket->state() == QLocalSocket::ConnectedState)
                return;
            const QByteArray request = socket->readLine();
            socket->disconnect(this);
            socket->deleteLater();
            if (request == kComeForward)
                emit comeForwardRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        connect(socket, &QLocalSocket::disconnected, this, handle);
        handle();
    }
}

void InstanceGuard::release()
{
    if (m_registered) {
        m_registered = false;
        RecordLock lock(*m_memory);
        // Stop answering before the count goes down, so that a start that sees
        // the count also finds someone to bring forward.
        if (m_server) {
            m_server->close();
            delete m_server;
            m_server = nullptr;
        }
        if (m_memory->isAttached()) {
            Record record = read();
            record.count = record.count > 0 ? record.count - 1 : 0;
            write(record);
        }
    }
    if (m_memory->isAttached())
        m_memory->detach();
}
