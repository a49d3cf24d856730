#pragma once

#include <functional>

class MainTimers;

// The shut-down routine of the main window, run once when it closes (and when
// the program ends without closing it):
//   1. stop the polling timers,
//   2. close the application-database connection,
//   3. free the session objects (session, product information),
//   4. store the saved control properties,
//   5. free the settings object.
// Steps 2 to 5 are hooks of the areas that own those objects; a missing hook is
// skipped.
class ShutdownRoutine
{
public:
    struct Hooks
    {
        std::function<void()> closeAppDatabase;
        std::function<void()> freeSessionObjects;
        std::function<void()> storeSavedProperties;
        std::function<void()> freeSettings;
    };

    explicit ShutdownRoutine(MainTimers &timers, Hooks hooks = {});

    Hooks &hooks() { return m_hooks; }

    // Runs the steps the first time; later calls do nothing.
    void run();
    bool hasRun() const { return m_done; }

private:
    MainTimers &m_timers;
    Hooks m_hooks;
    bool m_done = false;
};
