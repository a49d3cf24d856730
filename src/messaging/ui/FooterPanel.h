#pragma once

#include <QWidget>

class BannerPicture;
class QToolButton;

// The footer panel pnlFooter, 54 pixels high: the picture imgFooter fills
// it; the buttons "Geri" (btnFooterPrior) and "İleri" (btnFooterNext) sit on
// the picture at its width - 64 and width - 40 once it is at least 900
// pixels wide.
class FooterPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PanelHeight = 54;

    explicit FooterPanel(QWidget *parent = nullptr);

    BannerPicture *picture() const { return m_picture; }
    QToolButton *priorButton() const { return m_prior; }
    QToolButton *nextButton() const { return m_next; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BannerPicture *m_picture;
    QToolButton *m_prior;
    QToolButton *m_next;
};
