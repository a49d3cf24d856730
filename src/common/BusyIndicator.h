#pragma once

#include <functional>

// The busy window around long operations, reachable without knowing the window.
// The busy window registers its show, hide and is-shown functions here when it
// is created and clears them when it goes; without one every call does nothing.
namespace BusyIndicator {

struct Handlers
{
    std::function<void()> show; // shows and paints at once
    std::function<void()> hide;
    std::function<bool()> isShown;
};

void setHandlers(Handlers handlers);
void show();
void hide();
bool isShown();

} // namespace BusyIndicator

// Shows the busy window for the life of the scope and hides it again when the
// scope ends, also when it ends through an exception.  A scope opened while the
// window is already shown leaves it shown, so scopes nest.
//
//     BusyScope busy;
//     runTheLongQuery();
class BusyScope
{
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool m_wasShown;
};
