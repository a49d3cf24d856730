#pragma once

#include <QObject>
#include <QString>

class Database;
class QTimer;
struct TProgramUser;

// Keeps this run's session record (TB_OTURUM, behind the online-customers list)
// alive: opened after a successful sign-in, refreshed every minute, removed when
// the program ends.  A record that vanished is opened again.
class SessionHeartbeat : public QObject
{
    Q_OBJECT

public:
    static constexpr int IntervalMs = 60000;

    explicit SessionHeartbeat(Database &db, QObject *parent = nullptr);
    // Removes the record when still running; errors are swallowed here.
    ~SessionHeartbeat() override;

    // Opens the record and starts the timer.  Throws DbError.
    void start(const QString &userCode, int terminalNo, const QString &tag);
    // The same for the signed-in session (its code, installation terminal and tag).
    void start(const TProgramUser &user);
    // Stops the timer and removes the record; call before the store closes.
    // Errors are reported through failed(), never thrown.
    void stop();

    bool isRunning() const { return m_id != 0; }
    qint64 sessionId() const { return m_id; }
    QTimer *timer() const { return m_timer; }

public slots:
    // One refresh (the timer's work).
    void beat();

signals:
    // A refresh or the removal failed; the text carries no secret.
    void failed(const QString &message);

private:
    Database &m_db;
    QTimer *m_timer;
    qint64 m_id = 0;
    QString m_userCode;
    int m_terminalNo = 0;
    QString m_tag;
};
