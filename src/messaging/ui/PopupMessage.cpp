/*
 * Desktop alerts that create themselves, stack at the bottom right of the primary screen, fade in,
 * stay, fade out and delete themselves. A static list holds each alert from its constructor to its
 * destructor, and place reads it to stand a new alert above the visible ones. One timer drives the
 * phases through step, with its interval changed per phase. A single static click handler, shared
 * by all alerts, runs after the clicked alert has closed.
 */
#include "messaging/ui/PopupMessage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

std::function<void()> &clickHandler()
{
    static std::function<void()> handler;
    return handler;
}

QList<PopupMessage *> &alerts()
{
    static QList<PopupMessage *> list;
    return list;
}

constexpr int Margin = 8;

} // namespace

PopupMessage *PopupMessage::alert(const QString &text, const QString &title)
{
    // The constructor fixes the size first, so place can position the alert by its height before
    // it shows.
    auto *popup = new PopupMessage(text, title);
    popup->place();
    popup->show();
    return popup;
}

void PopupMessage::setClickHandler(std::function<void()> handler)
{
    clickHandler() = std::move(handler);
}

QList<PopupMessage *> PopupMessage::live()
{
    return alerts();
}

QString PopupMessage::header(const QString &title)
{
    // A title "3" gives "Uyari (3)".
    return QStringLiteral("%1 (%2)").arg(QStringLiteral("Uyari"), title);
}

PopupMessage::PopupMessage(const QString &text, const QString &title)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("PopupMessage"));
    // Deleted once closed; the destructor takes it off the list.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#PopupMessage { background: #fffbe6; border: 1px solid #b08d2a; }"
                                 "#popupHeader { font-weight: bold; }"));

    // The alert picture: the program's own picture when it has one.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("popupPicture"));
    const QIcon icon = qApp->windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                                                   : qApp->windowIcon();
    picture->setPixmap(icon.pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);

    m_header = new QLabel(header(title), this);
    m_header->setObjectName(QStringLiteral("popupHeader"));
    m_header->setTextFormat(Qt::PlainText);
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("popupText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_header);
    texts->addWidget(m_text, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addWidget(picture);
    layout->addLayout(texts, 1);
    setFixedWidth(300);
    // At least 80 high, higher when the wrapped text needs it.
    setFixedHeight(qMax(80, sizeHint().height()));

    // Starts transparent; the first step sets 0.1.
    setWindowOpacity(0.0);
    m_timer = new QTimer(this);
    m_timer->setInterval(FadeInStepMs);
    connect(m_timer, &QTimer::timeout, this, &PopupMessage::step);
    m_timer->start();
    // Listed before place runs; place skips itself while reading the list.
    alerts().append(this);
}

PopupMessage::~PopupMessage()
{
    alerts().removeOne(this);
}

QString PopupMessage::headerText() const
{
    return m_header->text();
}

QString PopupMessage::messageText() const
{
    return m_text->text();
}

// Bottom right of the screen's free area, above the alerts already shown.
void PopupMessage::place()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // With the free area's bottom at 1039 this starts at 1031; a visible alert whose top is at 950
    // lowers it to 942.
    int bottom = free.bottom() - Margin;
    for (const PopupMessage *other : std::as_const(alerts())) {
        if (other != this && other->isVisible())
            bottom = qMin(bottom, other->geometry().top() - Margin);
    }
    // QRect's right and bottom are inclusive, hence the + 1; too many alerts clamp at the free
    // area's top.
    move(free.right() - Margin - width() + 1, qMax(free.top(), bottom - height() + 1));
}

void PopupMessage::setOpacity(qreal opacity)
{
    setWindowOpacity(opacity);
    emit opacityChanged(opacity);
}

void PopupMessage::step()
{
    switch (m_phase) {
    case Phase::FadingIn:
        ++m_step;
        // Steps 1 to 10 give 0.1 to 1.0, 250 ms in all.
        setOpacity(qreal(m_step) / FadeInSteps);
        if (m_step == FadeInSteps) {
            m_phase = Phase::Staying;
            // The single 3000 ms tick of Staying only switches to fading out; the first drop in
            // opacity comes 50 ms later.
            m_timer->setInterval(StayMs);
        }
        break;
    case Phase::Staying:
        m_phase = Phase::FadingOut;
        m_step = 0;
        m_timer->setInterval(FadeOutStepMs);
        break;
    case Phase::FadingOut:
        ++m_step;
        // 0.9 down to 0.0 over 500 ms, then the alert closes.
        setOpacity(qreal(FadeOutSteps - m_step) / FadeOutSteps);
        if (m_step == FadeOutSteps) {
            m_timer->stop();
            close();
        }
        break;
    }
}

void PopupMessage::click()
{
    m_timer->stop();
    emit clicked();
    // The handler may open windows; this alert is gone either way.
    const std::function<void()> handler = clickHandler();
    close();
    if (handler)
        handler();
}

void PopupMessage::mouseReleaseEvent(QMouseEvent *event)
{
    // Counts as a click only when released inside the alert, so a press dragged off it is ignored.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}
