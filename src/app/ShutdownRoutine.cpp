/*
 * Runs the shut-down steps once: the timers stop first, then each non-empty hook in its fixed
 * order.
 */
#include "app/ShutdownRoutine.h"

#include "app/MainTimers.h"

ShutdownRoutine::ShutdownRoutine(MainTimers &timers, Hooks hooks)
    : m_timers(timers)
    , m_hooks(std::move(hooks))
{
}

void ShutdownRoutine::run()
{
    if (m_done)
        return;
    // Set before the steps, so a call made while they run returns at once.
    m_done = true;
    m_timers.stopForShutdown();
    for (const auto &step : {m_hooks.closeAppDatabase, m_hooks.freeSessionObjects,
                             m_hooks.storeSavedProperties, m_hooks.freeSettings}) {
        if (step)
            step();
    }
}
