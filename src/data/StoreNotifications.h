#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class Database;

// Notifications of one connection's store (PostgreSQL LISTEN/NOTIFY): once a
// channel is subscribed, notified() carries the payload of every
// notification sent on it, on the connection's thread, after the sending
// transaction has committed.  SQLite has none: subscribe() answers false and
// the caller keeps to polling.
//
// The server forgets the channels when the connection closes; listen()
// subscribes again what is not listened to (call it before each use of a
// connection that may have been reopened).
//
//   StoreNotifications orders(db);
//   connect(&orders, &StoreNotifications::notified, this, &Queue::reload);
//   orders.subscribe("dernova_siparis");
class StoreNotifications : public QObject
{
    Q_OBJECT

public:
    explicit StoreNotifications(Database &db, QObject *parent = nullptr);
    ~StoreNotifications() override;

    // False when the store has no notifications or the server refused; the
    // channel is still remembered for listen().
    bool subscribe(const QString &channel);
    void unsubscribe(const QString &channel);
    // Whether the connection listens on every subscribed channel now,
    // subscribing again where it does not; false on SQLite or a closed
    // connection.
    bool listen();
    bool isListening(const QString &channel) const;

signals:
    void notified(const QString &channel, const QString &payload);

private:
    void connectDriver();

    Database &m_db;
    QSet<QString> m_channels;
    QObject *m_driver = nullptr;
};
