#pragma once

#include "data/RowSet.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Database;
class QTimer;

// What the desktop alert of a card payment says.
struct PaymentNotice
{
    QString message; // column 0 + " " + column 1
    QString title;   // column 2 as "###,##0.00" + " TL Ödeme"
};

// The payment alert TimerPosTimer: on every tick of its timer (TimerPos,
// every 65 s, switched on for staff with the PosMessage flag) it asks
// ap_PosMessage for a card payment of the last day that the signed-in user
// has not been told of and, when there is one, plays the notification sound
// and shows the desktop alert.  Every such user is told of each payment once.
// Errors are logged and otherwise ignored; the timer keeps running.
class PaymentAlert : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Whether the signed-in user gets payment alerts at all (staff with
        // the PosMessage flag); no alert without it.
        std::function<bool()> wanted;
        // The signed-in user's code, under which the alerts are recorded; no
        // alert without one.
        std::function<QString()> user;
        // The notification sound; nothing when empty.
        std::function<void()> playSound;
        // The desktop alert with its text and title.
        std::function<void(const QString &text, const QString &title)> show;
    };

    // How far back a payment still counts as new for a user who has not
    // been told of it (signed out meanwhile, or given the right later).
    static constexpr int NewForHours = 24;

    PaymentAlert(Database &db, Hooks hooks, QObject *parent = nullptr);

    // Runs tick() on every timeout of `timer`.
    void attach(QTimer *timer);
    Hooks &hooks() { return m_hooks; }

    // One round: true when an alert was shown.
    bool tick();

    // The notice of ap_PosMessage's first row; none for an empty result.
    static std::optional<PaymentNotice> notice(const RowSet &rows);

private:
    Database &m_db;
    Hooks m_hooks;
};
