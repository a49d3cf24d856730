#pragma once

#include "data/ConnectionSettings.h"
#include "messaging/BannerEntry.h"

#include <QString>

#include <functional>

class QObject;
class QThread;

// The loader of one advertising area: a thread of its own opens its own
// connection with the given settings (never one of another thread), fetches
// the valid entries page by page (Banners::loadAll) and closes it again.
// The entries reach `done` on the thread of `receiver` once the thread has
// ended; the thread frees itself after that.  A failed load (no connection,
// a lost one, a statement error) hands over ok false and the error text.
struct BannerLoadResult
{
    bool ok = false;
    BannerEntries entries;
    QString error;
};

QThread *startBannerLoad(BannerPlace place, const ConnectionSettings &settings, QObject *receiver,
                         std::function<void(const BannerLoadResult &)> done);
