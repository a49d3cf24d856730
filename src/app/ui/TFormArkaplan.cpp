/*
 * Provides a frameless, unfocusable black tool window at partial opacity that covers the anchor's
 * screen between ModalBegin and ModalEnd, dimming what lies behind a modal window. It shows only
 * when the dimming callback agrees and the window system can render translucency. On X11 that
 * means some client owns the _NET_WM_CM_S selection for the display's screen.
 */
#include "app/ui/TFormArkaplan.h"

#include <QGuiApplication>
#include <QScreen>

#if defined(DERNOVA_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {

// Whether a compositing manager runs on the X server of the application: it
// owns the selection _NET_WM_CM_S<n> of screen n (the screen of DISPLAY).
bool x11CompositingManagerRunning()
{
#if defined(DERNOVA_HAVE_XCB) && QT_CONFIG(xcb)
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    int screen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    // The screen number is taken after the last dot only when that dot follows the colon: ':0.1'
    // gives 1, while 'host.name:0' keeps 0.
    if (const qsizetype dot = display.lastIndexOf('.'); dot > display.lastIndexOf(':'))
        screen = display.mid(dot + 1).toInt();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    // only_if_exists is 1, so the atom is not created. An unknown name comes back as XCB_ATOM_NONE
    // and is treated as no compositing manager.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, quint16(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    // The caller frees xcb replies with free().
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool running = owner && owner->owner != XCB_NONE;
    std::free(owner);
    return running;
#else
    return false;
#endif
}

} // namespace

TFormArkaplan::TFormArkaplan(QWidget *anchor, std::function<bool()> dimmingOn)
    : QWidget(anchor, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
    , m_anchor(anchor)
    , m_dimmingOn(std::move(dimmingOn))
{
    setObjectName(QStringLiteral("TFormArkaplan"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // 100 out of 255, about 0.39 opacity.
    setWindowOpacity(100.0 / 255.0);
}

bool TFormArkaplan::windowSystemShowsTranslucency()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return x11CompositingManagerRunning();
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("windows")
        || platform == QLatin1String("cocoa") || platform == QLatin1String("offscreen");
}

void TFormArkaplan::ModalBegin()
{
    if (!m_dimmingOn || !m_dimmingOn())
        return;
    // m_translucency, when set, replaces the platform check.
    if (!(m_translucency ? m_translucency() : windowSystemShowsTranslucency()))
        return;
    QScreen *screen = m_anchor ? m_anchor->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    show();
}

void TFormArkaplan::ModalEnd()
{
    // Checked again here, so ModalEnd does nothing while dimming is off.
    if (!m_dimmingOn || !m_dimmingOn())
        return;
    hide();
}
