/*
 * Holds the raw bytes of the current entry and their decoded image. setPicture and resizeEvent
 * both go through decode. paintEvent only draws that image, or the window colour when there is
 * none.
 */
#include "messaging/ui/BannerPicture.h"

#include <QBuffer>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

const QString BannerPicture::Hint = QStringLiteral("Detaylar için çift tıklayınız..");

BannerPicture::BannerPicture(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setToolTip(Hint);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BannerPicture::setPicture(const QByteArray &jpeg)
{
    // Identical bytes are skipped unless they are non-empty and the last decode gave no image, as
    // happens when the control had no size yet.
    if (jpeg == m_bytes && (jpeg.isEmpty() || !m_image.isNull()))
        return;
    m_bytes = jpeg;
    decode();
    update();
}

void BannerPicture::decode()
{
    m_image = QImage();
    // With no size there is nothing to decode into. resizeEvent decodes again once a size arrives.
    if (m_bytes.isEmpty() || width() <= 0 || height() <= 0)
        return;
    QBuffer buffer(&m_bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The reader scales straight to the control's size, ignoring aspect ratio, so paintEvent draws
    // without further scaling.
    reader.setScaledSize(size());
    reader.read(&m_image);
}

void BannerPicture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(event->rect(), palette().window());
    else
        painter.drawImage(rect(), m_image);
}

void BannerPicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_bytes.isEmpty())
        decode();
}

void BannerPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    emit doubleClicked();
}
