#pragma once

#include <QString>

#include <functional>

struct AppState;
class MainTimers;

// The start sequence the main window runs when it is first shown.  The steps
// run in the order of the list in run(); each one that belongs to another area
// is a hook that area fills (an empty hook is skipped).  A step ends the program
// by clearing AppState::SignedIn: the remaining steps then do not run and the
// main window closes without the exit question.  Errors are not caught here:
// they reach the application's error handling and the remaining steps do not
// run.
class StartSequence
{
public:
    using Step = std::function<void()>;

    struct Hooks
    {
        // Sign-in dialog (session area): opens the application store, fills the
        // session and sets SignedIn.  While it is missing the program runs
        // without a session and the sequence stops right after this step.
        Step signIn;
        // Mandatory password change (session area); run when MustChangePassword.
        Step changePassword;
        // Messages due at start (messaging) and the server settings (config).
        Step readServerSettings;
        // Salesman: customer lookup, MusteriYukle; customer with several
        // accounts: customer selection action (session/customer lookup).
        Step chooseCustomer;
        // Program-activity check (session area).
        Step programAktifMi;
        // Page preparation from the settings, salesman lists of the analysis
        // pages, search-page lists (config, reports, search).
        Step preparePages;
        // Grid column titles, window caption, per-client customisation,
        // overdue-debt, due-today and virtual-POS warnings (search, config,
        // finance).
        Step finishPages;
        // Empties the cache of the hidden embedded browser (messaging).
        Step clearBrowserCache;
        // Terminal rights and the lock warnings of the customer (session).
        Step terminalRights;
        // The saved control properties (config), once every page's controls
        // exist and the switches and rights have decided what shows.
        Step restoreSavedProperties;
        // Notification sound of sales-support staff (orders).
        Step loadSound;
        // The server's version text (config).  While missing, no version check.
        std::function<QString()> serverVersion;
        // The version of this program; programVersion() when missing.
        std::function<QString()> programVersion;
        // Update wizard (messaging); returns only when the update failed.
        Step runUpdate;
        // Order balances page (orders).
        Step orderBalances;
        // Stock-movement menu entry (search).
        Step stokHareketMenu;
        // Dimming behind modal dialogs (the main window).
        Step installModalHooks;
        // Message dialog (text, kind 0 positive, 1 attention, 2 warning).
        std::function<void(const QString &, int)> message;
    };

    enum class Outcome {
        Working,  // every step ran; the program works
        Ended,    // a step ended the session; the program ends
        NoSignIn, // there is no sign-in yet; the program runs without a session
    };

    static const QString UpdateFailedMessage;

    StartSequence(AppState &state, MainTimers &timers, Hooks hooks = {});

    Hooks &hooks() { return m_hooks; }

    Outcome run();

private:
    void signIn();
    void mustChangePassword();
    void readServerSettings();
    void chooseCustomer();
    void programAktifMi();
    void preparePages();
    void clearBrowserCache();
    void terminalRights();
    void restoreSavedProperties();
    void loadSound();
    void checkVersion();
    void orderBalances();
    void stokHareketMenu();
    void installModalHooks();
    void startTimers();

    static void call(const Step &step);

    AppState &m_state;
    MainTimers &m_timers;
    Hooks m_hooks;
};
