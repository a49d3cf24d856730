/*
 * Draws small pixmaps and icons at run time and supplies the style's stock pictures and a shared
 * bold dialog font, so the dialogs need no image files. Each drawing starts from a transparent
 * pixmap, so only the shape covers the background.
 */
#include "common/ui/Pictures.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QWidget>

QPixmap standardPicture(const QWidget *widget, QStyle::StandardPixmap which, int size)
{
    // Passing the widget lets the style choose a picture for that widget; the widget must not be
    // null.
    return widget->style()->standardIcon(which, nullptr, widget).pixmap(size, size);
}

QPixmap portStatePicture(bool open, int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap's contents are undefined, so filling it with transparency keeps the corners
    // outside the circle see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = open ? QColor(0x2E, 0xA0, 0x43) : QColor(0xD0, 0x30, 0x30);
    painter.setPen(QPen(fill.darker(140), 1));
    painter.setBrush(fill);
    // The 1.5 inset keeps the 1-pixel outline inside the pixmap: at size 16 the circle spans 1.5
    // to 14.5.
    painter.drawEllipse(QRectF(1.5, 1.5, size - 3.0, size - 3.0));
    return pixmap;
}

QIcon copyIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
    // At size 16 each sheet is 10 wide and the offset is 5, so the sheets sit at (0,0) and (5,5);
    // a drawRect with a pen covers width + 1 pixels, so the second sheet ends at pixel 15, the
    // last column of the pixmap.
    const int sheet = size * 5 / 8;
    const int offset = size - sheet - 1;
    painter.drawRect(0, 0, sheet, sheet);
    // The second sheet is drawn last with a white brush, so it hides the part of the first sheet
    // it overlaps.
    painter.drawRect(offset, offset, sheet, sheet);
    return QIcon(pixmap);
}

QFont dialogFont(int pixelSize)
{
    QFont font;
    // The families are tried in order, and the first one installed is used.
    font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QLabel *pictureLabel(const QString &name, const QPixmap &picture, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
