#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// The dimming background: a frameless black window, 100/255 opaque, covering
// the main window's screen.  ModalBegin shows it and ModalEnd hides it, each
// only while the screen dimming setting is on and the window system can show
// a translucent window; where it cannot (X11 without a compositing manager,
// many remote-desktop sessions) the window would come out opaque black and
// hide the screen, so nothing is dimmed there.
class TFormArkaplan : public QWidget
{
    Q_OBJECT

public:
    // `anchor` is the main window (its screen is covered); `dimmingOn` reads the
    // dimming setting at each call.
    explicit TFormArkaplan(QWidget *anchor = nullptr, std::function<bool()> dimmingOn = {});

    void setDimmingOn(std::function<bool()> dimmingOn) { m_dimmingOn = std::move(dimmingOn); }
    // Whether translucency can be shown, asked at each ModalBegin;
    // windowSystemShowsTranslucency() unless set.
    void setTranslucencyCheck(std::function<bool()> check) { m_translucency = std::move(check); }

    // The window system's answer: on X11 whether a compositing manager owns
    // the selection _NET_WM_CM_S<screen>; Wayland, Windows and macOS always
    // compose; the offscreen platform draws every window itself and counts as
    // composing; other platforms (framebuffer, VNC, minimal) do not.
    static bool windowSystemShowsTranslucency();

    void ModalBegin();
    void ModalEnd();

private:
    QPointer<QWidget> m_anchor;
    std::function<bool()> m_dimmingOn;
    std::function<bool()> m_translucency;
};
