#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>

class QLocalServer;
class QSharedMemory;

// The shared record could not be created or opened again.
class InstanceGuardError : public std::runtime_error
{
public:
    explicit InstanceGuardError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Keeps a second copy of the program from running from the same executable.
//
// All instances started from one executable path (by one user) share an 8-byte
// record in shared memory: the id of the instance that registered last (its
// process id; the window handle of other platforms) and a signed 32-bit count of
// registered instances.  A registered instance also listens on a local socket
// named after the same key; a later start that finds the count at the maximum
// asks the registered instance through it to come to the front.  A copy of the
// program in another folder has another key and runs beside it.
//
// A crashed instance leaves its record behind.  When the count says the maximum
// is reached but nobody answers on the socket, the record is stale and the new
// instance takes it over.
//
// Needs a QCoreApplication: the socket is served by its event loop.
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    explicit InstanceGuard(const QString &executablePath, QObject *parent = nullptr);
    ~InstanceGuard() override;

    // The record's name: the executable's full path with every backslash removed.
    static QString sectionName(const QString &executablePath);

    // True when as many instances as allowed already run (one of them has been
    // asked to come to the front); false when this instance has registered
    // itself.  Throws InstanceGuardError when the record cannot be created.
    bool CheckPrevious(qint32 ownerId, int maxInstances);

    // This instance counts in the record.
    bool registered() const { return m_registered; }

    // Name of the local socket the registered instance listens on.
    QString serverName() const { return m_serverName; }

    // Takes this instance out of the record (the count goes down by one) and
    // stops listening.  Runs at destruction if not called before.
    void release();

signals:
    // Another start of the same executable asks this instance to come to the
    // front (restore, raise and activate its window).
    void comeForwardRequested();

private:
    struct Record
    {
        qint32 owner;
        qint32 count;
    };

    Record read() const;
    void write(const Record &record);
    void registerAs(qint32 ownerId, qint32 count);
    bool askToComeForward() const;
    void listen();
    void onNewConnection();

    QString m_key;
    QString m_serverName;
    QSharedMemory *m_memory;
    QLocalServer *m_server = nullptr;
    bool m_registered = false;
};
