#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// The dimming background: a frameless black window, 100/255 opaque, covering
// the main window's screen.  ModalBegin shows it and ModalEnd hides it, each
// only while the screen dimming setting is on.
class TFormArkaplan : public QWidget
{
    Q_OBJECT

public:
    // `anchor` is the main window (its screen is covered); `dimmingOn` reads the
    // dimming setting at each call.
    explicit TFormArkaplan(QWidget *anchor = nullptr, std::function<bool()> dimmingOn = {});

    void setDimmingOn(std::function<bool()> dimmingOn) { m_dimmingOn = std::move(dimmingOn); }

    void ModalBegin();
    void ModalEnd();

private:
    QPointer<QWidget> m_anchor;
    std::function<bool()> m_dimmingOn;
};
