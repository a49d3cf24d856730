/*
 * Keeps the registered handlers in one function-local static, and each call does something only
 * when its handler is set. BusyScope remembers whether the window was already shown, so only the
 * outermost scope hides it.
 */
#include "common/BusyIndicator.h"

namespace BusyIndicator {
namespace {
Handlers &current()
{
    static Handlers handlers;
    return handlers;
}
} // namespace

void setHandlers(Handlers handlers)
{
    current() = std::move(handlers);
}

void show()
{
    if (current().show)
        current().show();
}

void hide()
{
    if (current().hide)
        current().hide();
}

bool isShown()
{
    return current().isShown && current().isShown();
}

} // namespace BusyIndicator

BusyScope::BusyScope()
    : m_wasShown(BusyIndicator::isShown())
{
    BusyIndicator::show();
}

BusyScope::~BusyScope()
{
    if (!m_wasShown)
        BusyIndicator::hide();
}
