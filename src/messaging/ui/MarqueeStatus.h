#pragma once

#include <QPixmap>
#include <QWidget>

class QTimer;

// The marquee of the scrolling line: its caption runs from the right edge to
// the left, one pixel per scroll delay, and starts again at the right edge
// once it has left.  It costs next to nothing while it runs: the caption is
// drawn once into a picture, a frame timer of at least 33 ms moves it as far
// as the delay asks (so the speed does not depend on the frame rate), only
// the strip the caption covers is painted again, and nothing runs while the
// marquee is hidden.
class MarqueeStatus : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FramePeriodMs = 33;

    explicit MarqueeStatus(QWidget *parent = nullptr);

    // The caption and its hint; the caption starts again at the right edge.
    void setCaption(const QString &text);
    QString caption() const { return m_text; }
    // Milliseconds per pixel.
    void setScrollDelay(int ms);
    int scrollDelay() const { return m_delayMs; }

    void start();
    void stop();
    bool isRunning() const { return m_running; }
    // Where the caption's left edge is now (the widget's width at the start).
    int captionX() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void frame();
    void render();
    void runTimer();

    QString m_text;
    QPixmap m_picture;
    QTimer *m_timer;
    int m_delayMs = 30;
    double m_offset = 0; // pixels moved since the caption started at the right edge
    bool m_running = false;
};
