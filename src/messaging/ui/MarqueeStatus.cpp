/*
 * Scrolls a caption leftwards from a pixmap that is drawn again only when the text, font, palette
 * or size changes. A timer ticks every max(delay, 33) ms, and each tick adds interval / delay
 * pixels to a fractional offset. The caption's x is the width minus that offset; once the caption
 * has fully left, it wraps back to the right edge. The timer runs only while started, visible and
 * holding text, and runTimer checks these three again after each change.
 */
#include "messaging/ui/MarqueeStatus.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

MarqueeStatus::MarqueeStatus(QWidget *parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("MarqueeStatus"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &MarqueeStatus::frame);
    QFont f = font();
    f.setBold(true);
    setFont(f);
}

void MarqueeStatus::setCaption(const QString &text)
{
    m_text = text;
    setToolTip(text);
    // Zero offset puts the caption's left edge back at the widget's right edge.
    m_offset = 0;
    render();
    update();
    runTimer();
}

void MarqueeStatus::setScrollDelay(int ms)
{
    // At least 1, so frame never divides by zero.
    ms = std::max(ms, 1);
    if (ms == m_delayMs)
        return;
    m_delayMs = ms;
    runTimer();
}

void MarqueeStatus::start()
{
    m_running = true;
    runTimer();
}

void MarqueeStatus::stop()
{
    m_running = false;
    m_timer->stop();
}

int MarqueeStatus::captionX() const
{
    return width() - int(std::floor(m_offset));
}

void MarqueeStatus::runTimer()
{
    if (m_running && isVisible() && !m_text.isEmpty())
        m_timer->start(std::max(m_delayMs, int(FramePeriodMs)));
    else
        m_timer->stop();
}

void MarqueeStatus::render()
{
    if (m_text.isEmpty()) {
        m_picture = QPixmap();
        return;
    }
    const QFontMetrics metrics(font());
    const qreal ratio = devicePixelRatioF();
    // Text advance plus 2 by the widget's height (at least 1), scaled by the device pixel ratio so
    // the text stays sharp on dense screens.
    QPixmap picture(QSize(metrics.horizontalAdvance(m_text) + 2, std::max(height(), 1)) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, int(picture.width() / ratio), std::max(height(), 1)), Qt::AlignVCenter | Qt::AlignLeft,
                     m_text);
    m_picture = picture;
}

void MarqueeStatus::frame()
{
    const int before = captionX();
    m_offset += double(m_timer->interval()) / m_delayMs;
    const int textWidth = m_picture.isNull() ? 0 : int(m_picture.width() / m_picture.devicePixelRatio());
    // Width 200, caption 150: the offset goes back to 0 once it passes 350, when the caption's
    // right end is left of x 0.
    if (captionX() + textWidth < 0)
        m_offset = 0;
    const int after = captionX();
    // Less than a whole pixel moved: nothing to repaint.
    if (after == before)
        return;
    // The caption's old and new place; the rest of the strip stays as it is.
    const int left = std::min(before, after);
    // Covers both positions; before 100, after 97, caption 150 gives x 97 and width 153.
    const int right = std::max(before, after) + textWidth;
    update(QRect(left, 0, right - left, height()).intersected(rect()));
}

void MarqueeStatus::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // WA_OpaquePaintEvent means the widget must cover the region itself, so the background is
    // filled first.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!m_picture.isNull())
        painter.drawPixmap(captionX(), 0, m_picture);
}

void MarqueeStatus::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    runTimer();
}

void MarqueeStatus::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer->stop();
}

void MarqueeStatus::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The picture's height follows the widget's height.
    render();
}

void MarqueeStatus::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        render();
}
