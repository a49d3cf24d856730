/*
 * Wraps PostgreSQL LISTEN/NOTIFY for one Database. The channel set m_channels is what counts, and
 * each public call looks up the current driver again through driverOf, so listen() picks up a
 * reopened connection. connectDriver ties notified() to whichever driver is current and drops
 * notifications on channels this object did not subscribe.
 */
#include "data/StoreNotifications.h"

#include "data/Database.h"

#include <QSqlDatabase>
#include <QSqlDriver>

namespace {

// The PostgreSQL driver's notifications (SQLite's driver reports changes of
// its own connection's tables instead, which are no messages between
// terminals).
QSqlDriver *driverOf(const Database &db)
{
    // A closed store or SQLite gives null, which turns every caller into a no-op or a false
    // answer.
    if (!db.isOpen() || db.backend() != Backend::Postgres)
        return nullptr;
    QSqlDriver *driver = QSqlDatabase::database(db.connectionName(), false).driver();
    return driver && driver->hasFeature(QSqlDriver::EventNotifications) ? driver : nullptr;
}

} // namespace

StoreNotifications::StoreNotifications(Database &db, QObject *parent)
    : QObject(parent)
    , m_db(db)
{
}

StoreNotifications::~StoreNotifications()
{
    for (const QString &channel : std::as_const(m_channels)) {
        if (QSqlDriver *driver = driverOf(m_db); driver && driver->subscribedToNotifications().contains(channel))
            driver->unsubscribeFromNotification(channel);
    }
}

void StoreNotifications::connectDriver()
{
    QSqlDriver *driver = driverOf(m_db);
    // Connecting the same driver a second time would emit notified() twice for each notification.
    if (!driver || driver == m_driver)
        return;
    if (m_driver)
        disconnect(m_driver, nullptr, this, nullptr);
    m_driver = driver;
    connect(driver, &QSqlDriver::notification, this,
            [this](const QString &name, QSqlDriver::NotificationSource, const QVariant &payload) {
                if (m_channels.contains(name))
                    emit notified(name, payload.toString());
            });
    // Clearing the pointer when the driver is destroyed keeps connectDriver from disconnecting a
    // dead object later.
    connect(driver, &QObject::destroyed, this, [this] { m_driver = nullptr; });
}

bool StoreNotifications::subscribe(const QString &channel)
{
    // The channel is inserted before listening, so a later listen() tries a refused subscription
    // again.
    m_channels.insert(channel);
    return listen() && isListening(channel);
}

void StoreNotifications::unsubscribe(const QString &channel)
{
    if (!m_channels.remove(channel))
        return;
    if (QSqlDriver *driver = driverOf(m_db); driver && driver->subscribedToNotifications().contains(channel))
        driver->unsubscribeFromNotification(channel);
}

bool StoreNotifications::listen()
{
    QSqlDriver *driver = driverOf(m_db);
    if (!driver)
        return false;
    connectDriver();
    bool all = true;
    for (const QString &channel : std::as_const(m_channels)) {
        if (!driver->subscribedToNotifications().contains(channel))
            all = driver->subscribeToNotification(channel) && all;
    }
    return all;
}

bool StoreNotifications::isListening(const QString &channel) const
{
    QSqlDriver *driver = driverOf(m_db);
    return driver && m_channels.contains(channel) && driver->subscribedToNotifications().contains(channel);
}
