/*
 * Creates the main window's polling timers, each a QTimer child of this object named after its
 * member, given its interval and left stopped; the start sequence starts three here and one
 * itself, and shut-down stops every timer but the version check.
 */
#include "app/MainTimers.h"

#include <QTimer>

MainTimers::MainTimers(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("MainTimers"));
    // Intervals are in ms: 3600000 is one hour, 600000 ten minutes, 60000 one minute, 18000
    // eighteen seconds.
    tmrTakipListesi = make("tmrTakipListesi", 3600000);
    tmrReklam = make("tmrReklam", 405000);
    tmrReklam2 = make("tmrReklam2", 360000);
    tmrSiparisOnay = make("tmrSiparisOnay", 60000);
    tmrYuruyenYazi = make("tmrYuruyenYazi", 30000);
    tmrBannerLeft = make("tmrBannerLeft", 18000);
    tmrBannerRight = make("tmrBannerRight", 18000);
    tmrFooter = make("tmrFooter", 18000);
    TimerPos = make("TimerPos", 65000);
    TimerVersiyonKontrol = make("TimerVersiyonKontrol", 600000);
}

QTimer *MainTimers::make(const char *name, int intervalMs)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervalMs);
    m_all.append(timer);
    return timer;
}

QTimer *MainTimers::timer(const QString &name) const
{
    // Linear search by object name; the names given in the constructor are distinct, so the first
    // match is the only one.
    for (QTimer *t : m_all) {
        if (t->objectName() == name)
            return t;
    }
    return nullptr;
}

void MainTimers::stopForShutdown()
{
    for (QTimer *t : {tmrTakipListesi, tmrReklam, tmrReklam2, tmrSiparisOnay, tmrYuruyenYazi,
                      tmrBannerLeft, tmrBannerRight, tmrFooter, TimerPos})
        t->stop();
}

void MainTimers::startAfterStartSequence()
{
    tmrReklam->start();
    tmrReklam2->start();
    TimerVersiyonKontrol->start();
}
