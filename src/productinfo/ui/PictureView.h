#pragma once

#include <QImage>
#include <QScrollArea>

class QBuffer;
class QLabel;
class QMovie;

// One picture on a page of the picture window: fitted to the page (kept in
// proportion) or at its natural size, scrolled when larger than the page; a
// click on it switches between the two.  An animation runs while shown.  The
// view has no context menu of its own.
class PictureView : public QScrollArea
{
    Q_OBJECT
public:
    explicit PictureView(QWidget *parent = nullptr);
    ~PictureView() override;

    void showStill(const QImage &image);
    // The bytes of an animated GIF, played in a loop, and its first frame.
    void showAnimation(const QByteArray &gif, const QImage &firstFrame);

    bool isFitted() const { return m_fitted; }
    void setFitted(bool fitted);
    // The size the picture is drawn at now; empty without a picture.
    QSize shownSize() const;
    QMovie *movie() const { return m_movie; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();

    QLabel *m_label;
    QImage m_image;
    QByteArray m_gif;
    QBuffer *m_buffer = nullptr;
    QMovie *m_movie = nullptr;
    bool m_fitted = true;
};
