/*
 * A frameless, top-most modal dialog that shows one message, either as a picture or as text under
 * a title line. The constructor builds the picture label and the text panel hidden and then shows
 * one of them. showText fixes the design size; showPicture sizes the window with
 * pictureWindowSize. showEvent centres the window on the primary screen's free area, and any mouse
 * press accepts it.
 */
#include "messaging/ui/TfrmBildirim.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

TfrmBildirim::TfrmBildirim(const Messages::Message &message, const QString &company, const QString &title,
                           QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog)
    , m_message(message)
{
    setObjectName(QStringLiteral("TfrmBildirim"));
    setWindowTitle(company);
    setModal(true);
    // Starting size only; showText or showPicture fixes the final one.
    resize(DesignSize);

    imgResim = new QLabel(this);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setAlignment(Qt::AlignCenter);
    // Hidden until showPicture; the text panel below likewise waits for showText.
    imgResim->hide();

    // The panel's background stands in for the picture the panel carries.
    pnlMesaj = new QFrame(this);
    pnlMesaj->setObjectName(QStringLiteral("pnlMesaj"));
    pnlMesaj->setAttribute(Qt::WA_StyledBackground);
    pnlMesaj->setStyleSheet(QStringLiteral(
        "#pnlMesaj { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dfe6ee);"
        " border: 1px solid #8a9bb0; }"));
    lblCompany = new QLabel(pnlMesaj);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    lblCompany->setTextFormat(Qt::PlainText);
    lblCompany->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    lblCompany->setFont(titleFont);
    lblCompany->setStyleSheet(QStringLiteral("background: #d01010; color: white; padding: 4px;"));
    lblMesaj = new QLabel(pnlMesaj);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setTextFormat(Qt::PlainText);
    lblMesaj->setAlignment(Qt::AlignCenter);
    lblMesaj->setWordWrap(true);
    // A fixed box inside the 400-wide window; long text wraps and anything beyond 185 pixels is
    // not shown.
    lblMesaj->setFixedSize(369, 185);
    QFont textFont(QStringLiteral("Calibri"));
    textFont.setPixelSize(13);
    lblMesaj->setFont(textFont);
    auto *panelLayout = new QVBoxLayout(pnlMesaj);
    panelLayout->setContentsMargins(0, 0, 0, 8);
    panelLayout->addWidget(lblCompany);
    panelLayout->addWidget(lblMesaj, 1, Qt::AlignHCenter);
    pnlMesaj->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(imgResim);
    layout->addWidget(pnlMesaj);

    // Set for every message but only visible with the text panel.
    lblCompany->setText(title);
    if (m_message.isPicture())
        showPicture();
    else
        showText();
}

void TfrmBildirim::showText()
{
    lblMesaj->setText(m_message.text);
    pnlMesaj->show();
    setFixedSize(DesignSize);
}

QSize TfrmBildirim::pictureWindowSize(const QSize &picture, const QSize &available)
{
    // An empty size means no picture could be read.
    if (picture.isEmpty())
        return UnreadablePictureSize;
    // With no screen, or when the picture fits, the window takes the picture's own size.
    if (available.isEmpty() || (picture.width() <= available.width() && picture.height() <= available.height()))
        return picture;
    // 3000 x 1000 on a 1920 x 1040 free area gives 1920 x 640.
    return picture.scaled(available, Qt::KeepAspectRatio);
}

void TfrmBildirim::showPicture()
{
    QImage image;
    // With empty data, or data loadFromData cannot decode, the image stays null.
    if (!m_message.picture.isEmpty())
        image.loadFromData(m_message.picture);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    const QSize size = pictureWindowSize(image.isNull() ? QSize() : image.size(), available);
    if (!image.isNull()) {
        QPixmap pixmap = QPixmap::fromImage(image);
        // Scaled only when the picture had to be fitted to the screen.
        if (pixmap.size() != size)
            pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        imgResim->setPixmap(pixmap);
    }
    // Shown even for an unreadable picture: an empty label at 408 x 371.
    imgResim->show();
    setFixedSize(size);
}

void TfrmBildirim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        // Centred here rather than in the constructor, because the size is final by now.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmBildirim::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // accept emits finished, which MessageDisplay uses to write the record and restart its timer.
    accept();
}
