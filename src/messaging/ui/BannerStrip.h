#pragma once

#include <QWidget>

class BannerPicture;
class QToolButton;

// The banner strip pnlBanner: the left banner at its left edge and the
// right one beside it, each 345 x 152, and the buttons "Geri" (btnPrior)
// and "İleri" (btnNext), 30 x 30, which follow the strip's right edge
// (at width - 64 and width - 40 once it is at least 250 pixels wide).
class BannerStrip : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PictureWidth = 345;
    static constexpr int PictureHeight = 152;
    static constexpr int ButtonSize = 30;

    explicit BannerStrip(QWidget *parent = nullptr);

    BannerPicture *left() const { return m_left; }
    BannerPicture *right() const { return m_right; }
    QToolButton *priorButton() const { return m_prior; }
    QToolButton *nextButton() const { return m_next; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BannerPicture *m_left;
    BannerPicture *m_right;
    QToolButton *m_prior;
    QToolButton *m_next;
};

// A 30 x 30 navigation button "Geri" or "İleri" (an arrow, the caption as
// its text and hint).
QToolButton *bannerButton(const QString &name, const QString &caption, Qt::ArrowType arrow, QWidget *parent);
