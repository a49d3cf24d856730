#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

// A picture of an advertising area: the JPEG of the current entry stretched
// over the whole control (not proportional), the hint "Detaylar için çift
// tıklayınız.." and a signal on double-click.  Bytes that are no picture, or
// none, leave it empty.  The picture is decoded once per entry and size,
// straight to the size shown.
class BannerPicture : public QWidget
{
    Q_OBJECT
public:
    static const QString Hint;

    explicit BannerPicture(const QString &name, QWidget *parent = nullptr);

    void setPicture(const QByteArray &jpeg);
    void clear() { setPicture({}); }
    // Whether a picture is shown (false for none or unreadable bytes).
    bool hasPicture() const { return !m_image.isNull(); }
    const QImage &image() const { return m_image; }

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void decode();

    QByteArray m_bytes;
    QImage m_image;
};
