/*
 * Lays out a footer of fixed height: a picture that fills the panel, with two navigation buttons
 * on top of it. The constructor puts the buttons at the left, centred in height. Each resize
 * stretches the picture to the panel and, from 900 pixels wide on, moves the buttons to its right
 * end.
 */
#include "messaging/ui/FooterPanel.h"

#include "messaging/ui/BannerPicture.h"
#include "messaging/ui/BannerStrip.h"

#include <QResizeEvent>
#include <QToolButton>

FooterPanel::FooterPanel(QWidget *parent)
    : QWidget(parent)
    , m_picture(new BannerPicture(QStringLiteral("imgFooter"), this))
    , m_prior(bannerButton(QStringLiteral("btnFooterPrior"), QStringLiteral("Geri"), Qt::LeftArrow, this))
    , m_next(bannerButton(QStringLiteral("btnFooterNext"), QStringLiteral("İleri"), Qt::RightArrow, this))
{
    setObjectName(QStringLiteral("pnlFooter"));
    setFixedHeight(PanelHeight);
    // (54 - 30) / 2 = 12, so the 30-pixel buttons sit centred in the 54-pixel panel.
    const int y = (PanelHeight - BannerStrip::ButtonSize) / 2;
    m_prior->move(0, y);
    m_next->move(24, y);
}

void FooterPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    const int w = m_picture->width();
    // Narrower than 900, the buttons keep their last place, at first the left corner.
    if (w >= 900) {
        const int y = (PanelHeight - BannerStrip::ButtonSize) / 2;
        m_prior->move(w - 64, y);
        m_next->move(w - 40, y);
    }
    // Keeps the buttons stacked above the picture they overlap.
    m_prior->raise();
    m_next->raise();
}
