/*
 * Drives one advertising area. The timer's ticks feed the rotation, which decides whether to move,
 * reload or load. A load stops the timer and runs in a separate thread, then ends in loadDone,
 * which hands the result to the rotation and restarts the timer. m_loading, m_holds and
 * m_ranBeforeHold together decide when the timer may run again.
 */
#include "messaging/BannerArea.h"

#include <QThread>
#include <QTimer>

#include <exception>

BannerArea::BannerArea(BannerPlace place, QTimer *timer, Settings settings, QObject *parent)
    : QObject(parent)
    , m_place(place)
    , m_timer(timer)
    , m_settings(std::move(settings))
{
    // A null timer leaves the area driven only by explicit tick calls.
    if (timer)
        connect(timer, &QTimer::timeout, this, &BannerArea::tick);
}

BannerArea::~BannerArea()
{
    // The loader's connection must be closed by its own thread before the
    // program goes on to end.
    if (m_loader)
        m_loader->wait();
}

QTimer *BannerArea::timer() const
{
    return m_timer;
}

QString BannerArea::errorPrefix() const
{
    switch (m_place) {
    case BannerPlace::Left:
        return QStringLiteral("Hata L: ");
    case BannerPlace::Right:
        return QStringLiteral("Hata R: ");
    case BannerPlace::Footer:
        break;
    }
    return QStringLiteral("Hata : ");
}

void BannerArea::setErrorHandler(std::function<void(const QString &)> handler)
{
    m_errorHandler = std::move(handler);
}

void BannerArea::tick()
{
    // Ticks during a load are ignored, which keeps one loader per area.
    if (m_loading)
        return;
    try {
        if (m_limitSource)
            m_rotation.setConfiguredLimit(m_limitSource());
        switch (m_rotation.tick()) {
        case BannerRotation::Tick::Load:
            startLoad();
            return;
        case BannerRotation::Tick::Moved:
            emit currentChanged();
            return;
        case BannerRotation::Tick::Reload:
            emit currentChanged();
            startLoad();
            return;
        }
    } catch (const std::exception &e) {
        // Without an error handler the error is dropped and the timer keeps running.
        if (m_errorHandler)
            m_errorHandler(errorPrefix() + QString::fromUtf8(e.what()));
    }
}

void BannerArea::startLoad()
{
    if (m_timer)
        m_timer->stop();
    m_loading = true;
    const ConnectionSettings settings = m_settings ? m_settings() : ConnectionSettings();
    m_loader = startBannerLoad(m_place, settings, this, [this](const BannerLoadResult &r) { loadDone(r); });
}

void BannerArea::loadDone(const BannerLoadResult &result)
{
    m_loading = false;
    m_loader = nullptr;
    if (result.ok)
        m_rotation.loaded(result.entries);
    else
        m_rotation.loadFailed();
    restartTimer();
    emit currentChanged();
    emit loadEnded(result.ok);
}

void BannerArea::restartTimer()
{
    // A held area gets its timer back when the hold ends.
    if (m_mayRun && !m_mayRun())
        return;
    // During a hold the restart is only recorded, and release() starts the timer.
    if (m_holds > 0) {
        m_ranBeforeHold = true;
        return;
    }
    if (m_timer && m_timer->interval() > 0)
        m_timer->start();
}

void BannerArea::next()
{
    if (!m_rotation.isLoaded())
        return;
    m_rotation.next();
    emit currentChanged();
}

void BannerArea::prior()
{
    if (!m_rotation.isLoaded())
        return;
    m_rotation.prior();
    emit currentChanged();
}

void BannerArea::hold()
{
    // Only the first of nested holds records whether the timer was running; later holds just
    // count.
    if (m_holds++ == 0) {
        m_ranBeforeHold = m_timer && m_timer->isActive();
        if (m_timer)
            m_timer->stop();
    }
}

void BannerArea::release()
{
    // A release without a hold is ignored, and only the last of nested releases can restart the
    // timer.
    if (m_holds == 0 || --m_holds > 0)
        return;
    // While a load runs the timer stays stopped; loadDone restarts it through restartTimer.
    if (m_ranBeforeHold && !m_loading && m_timer && m_timer->interval() > 0)
        m_timer->start();
    m_ranBeforeHold = false;
}
