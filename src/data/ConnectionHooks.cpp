#include "data/ConnectionHooks.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

#include <utility>

namespace ConnectionHooks {

namespace {

struct Entry
{
    int id = 0;
    Hook hook;
};

// Connections open on several threads (the picture threads open their own).
QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

QList<Entry> &entries()
{
    static QList<Entry> list;
    return list;
}

int &lastId()
{
    static int id = 0;
    return id;
}

} // namespace

int add(Hook hook)
{
    QMutexLocker guard(&lock());
    const int id = ++lastId();
    entries().append({id, std::move(hook)});
    return id;
}

void remove(int id)
{
    QMutexLocker guard(&lock());
    entries().removeIf([id](const Entry &e) { return e.id == id; });
}

void runAll(Database &db)
{
    QList<Entry> copy;
    {
        QMutexLocker guard(&lock());
        copy = entries();
    }
    // Run outside the lock: a hook may open or query connections itself.
    for (const Entry &e : std::as_const(copy)) {
        if (e.hook)
            e.hook(db);
    }
}

} // namespace ConnectionHooks
