/*
 * Runs the customer-choice sequences against the hooks, calling each through call(), which skips
 * unset ones. Free choice (plasiyer) opens the rbCari lookup limited to the salesman's customers.
 * A CokluCari customer opens rbMusteri limited to the group key. Only ackCariSecim's free-choice
 * path issues the two warnings after loading.
 */
#include "lookup/CustomerSelection.h"

const QString CustomerSelection::InvoiceLockMessage = QStringLiteral("Müşteri Fatura işlemlerine kilitli");
const QString CustomerSelection::FullLockMessage = QStringLiteral("Müşteri Tüm işlemlere Kilitli");

namespace {

// Invokes a std::function only when it holds a target, forwarding the arguments; an unset hook is
// a no-op.
template<typename F, typename... Args>
void call(const F &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

CustomerSelection::CustomerSelection(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

void CustomerSelection::load(const QString &code)
{
    call(m_hooks.loadCustomer, code);
}

void CustomerSelection::lockMessage()
{
    // Without a state hook the state is empty. Like any value other than "B" or "C", it shows no
    // message.
    const QString state = m_hooks.customerState ? m_hooks.customerState() : QString();
    if (state == QLatin1String("B"))
        call(m_hooks.message, InvoiceLockMessage, 1);
    else if (state == QLatin1String("C"))
        call(m_hooks.message, FullLockMessage, 1);
}

CustomerSelection::Outcome CustomerSelection::ackCariSecim(const User &user)
{
    // The search is cleared before the connection check, so it is cleared even when the check
    // fails and ConnectionLost is returned.
    call(m_hooks.clearSearch);
    if (m_hooks.connectionCheck && !m_hooks.connectionCheck())
        return Outcome::ConnectionLost;

    if (choosesFreely(user)) {
        RehberKisit kisit;
        kisit.customers = user.plasiyerCariKisit;
        const QString code = m_hooks.openLookup ? m_hooks.openLookup(TRehberListType::rbCari, kisit) : QString();
        if (!code.isEmpty())
            load(code);
        // Also when nothing was chosen: the current customer stays, its
        // movements are cleared and the warnings come again.
        call(m_hooks.clearAccountMovements);
        lockMessage();
        call(m_hooks.overdueDebtWarning);
        call(m_hooks.dueTodayWarning);
        return Outcome::Done;
    }

    // Outside free choice, the lookup opens only with CokluCari. A chosen code is loaded without
    // clearing movements, without a lock message and without warnings. Without CokluCari, only the
    // search clearing happens.
    if (user.cokluCari) {
        RehberKisit kisit;
        kisit.sameGroupKey = user.ayniCari;
        const QString code = m_hooks.openLookup ? m_hooks.openLookup(TRehberListType::rbMusteri, kisit) : QString();
        if (!code.isEmpty())
            load(code);
    }
    return Outcome::Done;
}

CustomerSelection::StartResult CustomerSelection::startOfRun(const User &user)
{
    StartResult result;
    if (choosesFreely(user)) {
        RehberKisit kisit;
        kisit.customers = user.plasiyerCariKisit;
        const QString code = m_hooks.openLookup ? m_hooks.openLookup(TRehberListType::rbCari, kisit) : QString();
        // At start an empty choice ends the program. A loaded customer gets no clearing, lock
        // message or warnings here.
        if (code.isEmpty()) {
            result.endProgram = true;
            return result;
        }
        load(code);
        result.actionAvailable = true;
        return result;
    }
    // Short-circuits, so the same-group test runs only for a CokluCari user with a non-empty key
    // and a set hook.
    result.actionAvailable = user.cokluCari && !user.ayniCari.isEmpty() && m_hooks.sameGroupTest
        && m_hooks.sameGroupTest(user.ayniCari);
    return result;
}

void CustomerSelection::cardChosen(const QString &code)
{
    // An empty code is ignored. A loaded card clears the movements and checks the lock but raises
    // no warnings.
    if (code.isEmpty())
        return;
    load(code);
    call(m_hooks.clearAccountMovements);
    lockMessage();
}
