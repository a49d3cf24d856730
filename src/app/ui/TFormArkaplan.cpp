#include "app/ui/TFormArkaplan.h"

#include <QGuiApplication>
#include <QScreen>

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
    setWindowOpacity(100.0 / 255.0);
}

void TFormArkaplan::ModalBegin()
{
    if (!m_dimmingOn || !m_dimmingOn())
        return;
    QScreen *screen = m_anchor ? m_anchor->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
    show();
}

void TFormArkaplan::ModalEnd()
{
    if (!m_dimmingOn || !m_dimmingOn())
        return;
    hide();
}
