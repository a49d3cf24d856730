/*
 * Runs one payment alert round per tick. It checks the wanted hook and asks
 * Procedures::ap_PosMessage for one unannounced payment of the last NewForHours hours for the
 * user. It turns the first row into a PaymentNotice and calls the sound and show hooks. attach
 * ties tick to a timer's timeout. An exception in a round is logged under the dernova.pos.alert
 * category, and that round returns false.
 */
#include "pos/PaymentAlert.h"

#include "common/Format.h"
#include "data/Database.h"
#include "pos/PosProcedures.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QTimer>

#include <exception>

Q_LOGGING_CATEGORY(lcPaymentAlert, "dernova.pos.alert")

PaymentAlert::PaymentAlert(Database &db, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
}

void PaymentAlert::attach(QTimer *timer)
{
    if (timer)
        connect(timer, &QTimer::timeout, this, [this] { tick(); });
}

std::optional<PaymentNotice> PaymentAlert::notice(const RowSet &rows)
{
    // No rows or fewer than three columns give no notice, so the reads below never go past the
    // columns.
    if (rows.isEmpty() || rows.columnCount() < 3)
        return std::nullopt;
    PaymentNotice n;
    n.message = rows.value(0, 0).toString() + u' ' + rows.value(0, 1).toString();
    n.title = Format::number(rows.value(0, 2), QStringLiteral("###,##0.00")) + QStringLiteral(" TL Ödeme");
    return n;
}

bool PaymentAlert::tick()
{
    // A missing wanted hook counts as not wanted, so nothing is queried.
    if (!m_hooks.wanted || !m_hooks.wanted())
        return false;
    try {
        // Without a user hook the user is empty, and ap_PosMessage returns no rows for it.
        const QString user = m_hooks.user ? m_hooks.user() : QString();
        // With NewForHours 24, a tick at 10:00 looks back to 10:00 of the day before.
        const QDateTime since = QDateTime::currentDateTime().addSecs(-qint64(NewForHours) * 3600);
        const std::optional<PaymentNotice> n = notice(Procedures::ap_PosMessage(m_db, user, since));
        if (!n)
            return false;
        // The sound plays before the alert is shown.
        if (m_hooks.playSound)
            m_hooks.playSound();
        if (m_hooks.show)
            m_hooks.show(n->message, n->title);
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcPaymentAlert) << "payment alert:" << e.what();
    } catch (...) {
        qCWarning(lcPaymentAlert) << "payment alert: unknown error";
    }
    return false;
}
