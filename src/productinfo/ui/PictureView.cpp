/*
 * Shows one picture in a scroll area, either fitted to the viewport or at its natural size. Every
 * change of picture, fit or size goes through relayout, which sizes either the movie frames or a
 * rescaled pixmap on the label. A left click on the label or the empty viewport toggles fitting.
 */
#include "productinfo/ui/PictureView.h"

#include <QBuffer>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPixmap>

PictureView::PictureView(QWidget *parent)
    : QScrollArea(parent)
    , m_label(new QLabel)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setContextMenuPolicy(Qt::NoContextMenu);
    setWidget(m_label);
    // Filtering both the label and the viewport lets a click on the picture or on the space around
    // it toggle the fit.
    m_label->installEventFilter(this);
    viewport()->installEventFilter(this);
    relayout();
}

PictureView::~PictureView()
{
    if (m_movie)
        m_movie->stop();
}

void PictureView::showStill(const QImage &image)
{
    m_image = image;
    relayout();
}

// The GIF bytes are kept in a member because the buffer reads them while the movie plays, well
// after this call returns.
void PictureView::showAnimation(const QByteArray &gif, const QImage &firstFrame)
{
    m_image = firstFrame;
    m_gif = gif;
    m_buffer = new QBuffer(&m_gif, this);
    m_buffer->open(QIODevice::ReadOnly);
    m_movie = new QMovie(m_buffer, QByteArrayLiteral("gif"), this);
    m_movie->setCacheMode(QMovie::CacheAll);
    m_label->setMovie(m_movie);
    m_movie->start();
    relayout();
}

void PictureView::setFitted(bool fitted)
{
    m_fitted = fitted;
    relayout();
}

// A fitted picture is scaled to the viewport both down and up, keeping proportion. Example:
// 800x600 in a 400x400 viewport gives 400x300, and 200x100 gives 400x200.
QSize PictureView::shownSize() const
{
    const QSize natural = m_image.size();
    if (natural.isEmpty() || !m_fitted)
        return natural;
    return natural.scaled(viewport()->size(), Qt::KeepAspectRatio);
}

bool PictureView::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_label || watched == viewport()) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        setFitted(!m_fitted);
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void PictureView::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Only a fitted picture depends on the viewport size.
    if (m_fitted)
        relayout();
}

void PictureView::relayout()
{
    const QSize size = shownSize();
    // When fitted, the label follows the viewport. At natural size it is resized to the picture
    // below, so the scroll bars appear when it is larger than the page.
    setWidgetResizable(m_fitted);
    if (m_movie) {
        m_movie->setScaledSize(size);
    } else if (!m_image.isNull()) {
        // The pixmap is always scaled from the stored image, so repeated resizes do not lose
        // quality.
        m_label->setPixmap(QPixmap::fromImage(size == m_image.size()
                                                  ? m_image
                                                  : m_image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    if (!m_fitted)
        m_label->resize(size);
}
