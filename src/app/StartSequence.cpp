/*
 * Runs the start steps as a fixed table of member functions, checking AppState::SignedIn after
 * each so any step can end the program by clearing it. Most steps only forward to an area's hook;
 * the password change depends on MustChangePassword, the version check compares texts and may
 * force an end, and the timers start between and after the steps.
 */
#include "app/StartSequence.h"

#include "common/AppState.h"
#include "app/MainTimers.h"
#include "common/FileVersion.h"

#include <QTimer>

const QString StartSequence::UpdateFailedMessage = QStringLiteral("Güncelleme başarısız..");

StartSequence::StartSequence(AppState &state, MainTimers &timers, Hooks hooks)
    : m_state(state)
    , m_timers(timers)
    , m_hooks(std::move(hooks))
{
}

StartSequence::Outcome StartSequence::run()
{
    // Without a sign-in hook no step runs, not even the timers; the program continues without a
    // session.
    if (!m_hooks.signIn)
        return Outcome::NoSignIn;

    using Member = void (StartSequence::*)();
    static constexpr Member steps[] = {
        &StartSequence::signIn,
        &StartSequence::mustChangePassword,
        &StartSequence::readServerSettings,
        &StartSequence::chooseCustomer,
        &StartSequence::programAktifMi,
        &StartSequence::preparePages,
        &StartSequence::clearBrowserCache,
        &StartSequence::terminalRights,
        &StartSequence::restoreSavedProperties,
        &StartSequence::loadSound,
        &StartSequence::checkVersion,
        &StartSequence::orderBalances,
        &StartSequence::stokHareketMenu,
        &StartSequence::installModalHooks,
        &StartSequence::startTimers,
    };
    for (Member step : steps) {
        (this->*step)();
        // If the sign-in hook leaves SignedIn false, the sequence ends after the very first step.
        if (!m_state.SignedIn)
            return Outcome::Ended;
    }
    return Outcome::Working;
}

void StartSequence::call(const Step &step)
{
    // Calling an empty std::function throws bad_function_call, so empty hooks are skipped instead.
    if (step)
        step();
}

void StartSequence::signIn()
{
    call(m_hooks.signIn);
}

void StartSequence::mustChangePassword()
{
    if (m_state.MustChangePassword)
        call(m_hooks.changePassword);
}

void StartSequence::readServerSettings()
{
    call(m_hooks.readServerSettings);
}

void StartSequence::chooseCustomer()
{
    call(m_hooks.chooseCustomer);
}

void StartSequence::programAktifMi()
{
    call(m_hooks.programAktifMi);
}

void StartSequence::preparePages()
{
    call(m_hooks.preparePages);
    // The follow-up list timer starts between the two page hooks, before the other timers.
    m_timers.tmrTakipListesi->start();
    call(m_hooks.finishPages);
}

void StartSequence::clearBrowserCache()
{
    call(m_hooks.clearBrowserCache);
}

void StartSequence::terminalRights()
{
    call(m_hooks.terminalRights);
}

void StartSequence::restoreSavedProperties()
{
    call(m_hooks.restoreSavedProperties);
}

void StartSequence::loadSound()
{
    call(m_hooks.loadSound);
}

void StartSequence::checkVersion()
{
    if (!m_hooks.serverVersion)
        return;
    const QString own = m_hooks.programVersion ? m_hooks.programVersion() : ::programVersion();
    // Plain text equality: any difference, e.g. server "2.1" against own "2.1.0", runs the update.
    if (m_hooks.serverVersion() == own)
        return;
    call(m_hooks.runUpdate);
    // The wizard replaces and restarts the program; coming back means it failed.
    if (m_hooks.message)
        m_hooks.message(UpdateFailedMessage, 1);
    // Clearing SignedIn makes run() return Ended right after this step.
    m_state.SignedIn = false;
}

void StartSequence::orderBalances()
{
    call(m_hooks.orderBalances);
}

void StartSequence::stokHareketMenu()
{
    call(m_hooks.stokHareketMenu);
}

void StartSequence::installModalHooks()
{
    call(m_hooks.installModalHooks);
}

void StartSequence::startTimers()
{
    m_timers.startAfterStartSequence();
}
