/*
 * Starts one background load of an area's entries. The thread opens its own Database from a copy
 * of the settings and fills a result shared with the finished handler. That handler then passes
 * the result to done in the receiver's thread.
 */
#include "messaging/BannerLoader.h"

#include "data/Database.h"
#include "messaging/BannerProcedures.h"

#include <QObject>
#include <QThread>

#include <exception>
#include <memory>

QThread *startBannerLoad(BannerPlace place, const ConnectionSettings &settings, QObject *receiver,
                         std::function<void(const BannerLoadResult &)> done)
{
    auto result = std::make_shared<BannerLoadResult>();
    ConnectionSettings own = settings;
    // Tags the connection: an empty name becomes "banner", and "App" becomes "App.banner".
    own.applicationName = settings.applicationName.isEmpty() ? QStringLiteral("banner")
                                                             : settings.applicationName + QStringLiteral(".banner");
    QThread *thread = QThread::create([place, own, result] {
        try {
            Database db;
            db.open(own, true);
            result->entries = Banners::loadAll(db, place);
            db.close();
            result->ok = true;
        } catch (const std::exception &e) {
            // Cleared so that a failure never hands over a partial list; ok stays false.
            result->entries.clear();
            result->error = QString::fromUtf8(e.what());
        } catch (...) {
            result->entries.clear();
            result->error = QStringLiteral("?");
        }
    });
    thread->setObjectName(QStringLiteral("banner"));
    // With the receiver as context, the callback runs in the receiver's thread and is dropped if
    // the receiver is gone.
    QObject::connect(thread, &QThread::finished, receiver, [result, done = std::move(done)] {
        if (done)
            done(*result);
    });
    // Freed once ended, also when the receiver has gone meanwhile.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return thread;
}
