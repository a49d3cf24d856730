/*
 * Shows a small frameless, always-on-top "please wait" box and registers it as BusyIndicator's
 * show, hide and is-visible handlers. Showing centres it over the anchor window, or that window's
 * screen, and paints it at once; the destructor clears the handlers so BusyIndicator stops calling
 * into a destroyed window.
 */
#include "app/ui/TfrmPreloader.h"

#include "common/BusyIndicator.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

const QString TfrmPreloader::Caption = QStringLiteral("Lütfen Bekleyin...");

TfrmPreloader::TfrmPreloader(QWidget *anchor)
    : QFrame(anchor, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_anchor(anchor)
{
    setObjectName(QStringLiteral("TfrmPreloader"));
    // Showing the box leaves the focus where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(179, 42);
    // The thin edge of the window.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);

    m_label = new QLabel(Caption, this);
    m_label->setObjectName(QStringLiteral("lblBekleyin"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(21);
    m_label->setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_label);

    BusyIndicator::setHandlers({[this] { showBusy(); }, [this] { hideBusy(); },
                                [this] { return isVisible(); }});
}

TfrmPreloader::~TfrmPreloader()
{
    BusyIndicator::setHandlers({});
}

void TfrmPreloader::showBusy()
{
    centre();
    show();
    raise();
    // repaint() paints at once, so the text appears even while the event loop is busy.
    repaint();
}

void TfrmPreloader::hideBusy()
{
    hide();
}

void TfrmPreloader::centre()
{
    QRect area;
    // Over a visible anchor of 1920x1040 at 0,0, the area centre is (959,519) and the box centre
    // (89,20), so the box moves to (870,499); with no valid area it stays where it was.
    if (m_anchor && m_anchor->isVisible())
        area = m_anchor->frameGeometry();
    else if (QScreen *screen = m_anchor ? m_anchor->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}
