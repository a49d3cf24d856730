#pragma once

#include "messaging/MessageSource.h"

#include <QDialog>

class QFrame;
class QLabel;

// The message window: borderless, always on top, centred on the desktop.  A
// text message shows its text under the title line; a picture message shows
// its picture, the window sized to it (a picture larger than the screen is
// fitted into it, keeping its proportions; one that cannot be read leaves the
// window at 408 x 371).  A click anywhere closes it; Escape too.  The text
// shows exactly as written (no markup is interpreted).
class TfrmBildirim : public QDialog
{
    Q_OBJECT
public:
    static constexpr QSize DesignSize{400, 250};
    static constexpr QSize UnreadablePictureSize{408, 371};

    // company: the window caption (setting Company); title: the title line of
    // a text message (setting MesajBaslik).
    TfrmBildirim(const Messages::Message &message, const QString &company, const QString &title,
                 QWidget *parent = nullptr);

    const Messages::Message &message() const { return m_message; }
    // The window size a picture gets on a screen with the given free area.
    static QSize pictureWindowSize(const QSize &picture, const QSize &available);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showText();
    void showPicture();

    Messages::Message m_message;
    QLabel *imgResim;
    QFrame *pnlMesaj;
    QLabel *lblMesaj;
    QLabel *lblCompany;
};
