/*
 * Lays out the banner strip. The two pictures sit side by side from the left, and the Geri and
 * İleri buttons are placed by fixed coordinates at construction. On each resize of at least 250
 * pixels the buttons move to the right edge.
 */
#include "messaging/ui/BannerStrip.h"

#include "messaging/ui/BannerPicture.h"

#include <QResizeEvent>
#include <QToolButton>

// Arrow-only square buttons. The caption still sets the text and the tooltip, but only the arrow
// is drawn.
QToolButton *bannerButton(const QString &name, const QString &caption, Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(caption);
    button->setArrowType(arrow);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(BannerStrip::ButtonSize, BannerStrip::ButtonSize);
    return button;
}

BannerStrip::BannerStrip(QWidget *parent)
    : QWidget(parent)
    , m_left(new BannerPicture(QStringLiteral("imgBannerLeft"), this))
    , m_right(new BannerPicture(QStringLiteral("imgBannerRight"), this))
    , m_prior(bannerButton(QStringLiteral("btnPrior"), QStringLiteral("Geri"), Qt::LeftArrow, this))
    , m_next(bannerButton(QStringLiteral("btnNext"), QStringLiteral("İleri"), Qt::RightArrow, this))
{
    setObjectName(QStringLiteral("pnlBanner"));
    setFixedHeight(PictureHeight);
    m_left->setGeometry(0, 0, PictureWidth, PictureHeight);
    m_right->setGeometry(PictureWidth, 0, PictureWidth, PictureHeight);
    // Centres the buttons vertically on the picture height, e.g. (PictureHeight - ButtonSize) / 2.
    const int y = (PictureHeight - ButtonSize) / 2;
    m_prior->move(2 * PictureWidth, y);
    m_next->move(2 * PictureWidth + 24, y);
}

void BannerStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = event->size().width();
    // Below 250 pixels wide the buttons keep their previous positions.
    if (w < 250)
        return;
    const int y = (PictureHeight - ButtonSize) / 2;
    // At width 800, İleri moves to x 760 and Geri to x 736.
    m_next->move(w - 40, y);
    m_prior->move(w - 64, y);
    // raise puts İleri above its siblings, so it stays clickable where it overlaps a picture.
    m_next->raise();
}
