#pragma once

#include "data/ConnectionSettings.h"
#include "messaging/BannerEntry.h"
#include "messaging/BannerLoader.h"
#include "messaging/BannerRotation.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QThread;

// One advertising area of the main window at work: its timer, its rotation
// and its loader.  The timer's ticks run the rotation; a tick that asks for
// a load stops the timer and starts the loader in its own thread, and the
// loader's end (on this object's thread) hands the entries to the rotation
// and starts the timer again, also when the load failed (the next tick then
// loads anew).  An area never runs two loaders.  While a load runs the
// picture keeps what it showed; the entries change only when the load ends.
class BannerArea : public QObject
{
    Q_OBJECT
public:
    using Settings = std::function<ConnectionSettings()>;

    BannerArea(BannerPlace place, QTimer *timer, Settings settings, QObject *parent = nullptr);
    ~BannerArea() override;

    BannerPlace place() const { return m_place; }
    // "Hata L: ", "Hata R: " or "Hata : ".
    QString errorPrefix() const;
    // Where rotation errors go (the prefix and the error text).
    void setErrorHandler(std::function<void(const QString &)> handler);
    // The reload limit of the settings (BANNER_TEKRAR), asked before every
    // tick so that a settings read later is followed.
    void setReloadLimitSource(std::function<int()> source) { m_limitSource = std::move(source); }
    // Whether the timer may run again after a load (the settings may have
    // switched the area off, or given it no interval: it then showed its
    // first entry and rests).  Always when not set.
    void setRunCondition(std::function<bool()> condition) { m_mayRun = std::move(condition); }

    // The timer's tick.
    void tick();
    // "İleri" and "Geri".
    void next();
    void prior();
    // A double-click holds the rotation while it runs: the timer stops and
    // afterwards runs again, when it ran before.
    void hold();
    void release();

    const BannerRotation &rotation() const { return m_rotation; }
    const BannerEntry *current() const { return m_rotation.current(); }
    bool isLoaded() const { return m_rotation.isLoaded(); }
    bool isLoading() const { return m_loading; }
    QTimer *timer() const;

signals:
    // The entry to show changed (or the area emptied).
    void currentChanged();
    // A load ended (successfully or not).
    void loadEnded(bool ok);

private:
    void startLoad();
    void loadDone(const BannerLoadResult &result);
    void restartTimer();

    BannerPlace m_place;
    QPointer<QTimer> m_timer;
    Settings m_settings;
    BannerRotation m_rotation;
    std::function<void(const QString &)> m_errorHandler;
    std::function<int()> m_limitSource;
    std::function<bool()> m_mayRun;
    QPointer<QThread> m_loader;
    bool m_loading = false;
    int m_holds = 0;
    bool m_ranBeforeHold = false;
};
