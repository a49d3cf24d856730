/*
 * Owns one session record id and a one-minute timer. start opens the record and starts the timer,
 * each tick touches the record, and stop or destruction closes it. An id of 0 means there is no
 * record, and then beat, stop and the destructor leave the store alone.
 */
#include "session/SessionHeartbeat.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/procedures/Sessions.h"
#include "session/TProgramUser.h"

#include <QTimer>

SessionHeartbeat::SessionHeartbeat(Database &db, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("tmrOturum"));
    m_timer->setInterval(IntervalMs);
    connect(m_timer, &QTimer::timeout, this, &SessionHeartbeat::beat);
}

SessionHeartbeat::~SessionHeartbeat()
{
    m_timer->stop();
    // The store may already be closed at destruction, so the close is skipped in that case.
    if (m_id == 0 || !m_db.isOpen())
        return;
    try {
        Sessions::close(m_db, m_id);
    } catch (const std::exception &) {
        // Going away anyway; a record left behind expires by itself.
    }
}

void SessionHeartbeat::start(const QString &userCode, int terminalNo, const QString &tag)
{
    m_userCode = userCode;
    m_terminalNo = terminalNo;
    m_tag = tag;
    m_id = Sessions::open(m_db, userCode, terminalNo, tag);
    m_timer->start();
}

void SessionHeartbeat::start(const TProgramUser &user)
{
    start(user.KullaniciKodu, user.installationTerminal, user.sessionTag);
}

void SessionHeartbeat::stop()
{
    m_timer->stop();
    if (m_id == 0)
        return;
    // The id is cleared before the close, so a failed close is not tried again by a later stop or
    // by the destructor.
    const qint64 id = m_id;
    m_id = 0;
    try {
        Sessions::close(m_db, id);
    } catch (const DbError &e) {
        emit failed(e.message());
    }
}

void SessionHeartbeat::beat()
{
    if (m_id == 0)
        return;
    try {
        // When a touch finds no record, it is reopened with the values kept by start, which gives
        // a new id.
        if (!Sessions::touch(m_db, m_id))
            m_id = Sessions::open(m_db, m_userCode, m_terminalNo, m_tag);
    } catch (const DbError &e) {
        emit failed(e.message());
    }
}
