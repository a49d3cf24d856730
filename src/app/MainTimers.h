#pragma once

#include <QList>
#include <QObject>

class QTimer;

// The polling timers of the main window.  Each is a QTimer carrying its name as
// object name, created with its interval and disabled; the areas that own them
// connect their timeout and the start sequence and the server settings switch
// them on.
class MainTimers : public QObject
{
    Q_OBJECT

public:
    explicit MainTimers(QObject *parent = nullptr);

    QTimer *tmrTakipListesi;      // follow-up list, hourly
    QTimer *tmrReklam;            // messages and notifications
    QTimer *tmrReklam2;           // messages and notifications, second round
    QTimer *tmrSiparisOnay;       // order approvals (sales-support staff)
    QTimer *tmrYuruyenYazi;       // scrolling text
    QTimer *tmrBannerLeft;        // left banner
    QTimer *tmrBannerRight;       // right banner
    QTimer *tmrFooter;            // footer pictures
    QTimer *TimerPos;             // card payments (sales-support staff)
    QTimer *TimerVersiyonKontrol; // version check

    // Null for a name that is not one of the timers above.
    QTimer *timer(const QString &name) const;
    QList<QTimer *> all() const { return m_all; }

    // Stops the nine timers that shut-down stops (all but the version check,
    // which ends with the process).
    void stopForShutdown();
    // The timers the end of a successful start sequence switches on.
    void startAfterStartSequence();

private:
    QTimer *make(const char *name, int intervalMs);

    QList<QTimer *> m_all;
};
