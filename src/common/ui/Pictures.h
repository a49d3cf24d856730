#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyle>

class QFont;
class QLabel;
class QWidget;

// Pictures and fonts shared by the dialogs of this folder.

// One of the style's standard pictures at the given size.
QPixmap standardPicture(const QWidget *widget, QStyle::StandardPixmap which, int size);

// A filled circle, green for an open port and red for a closed one.
QPixmap portStatePicture(bool open, int size);

// Two overlapping sheets: the icon of the copy button.
QIcon copyIcon(int size);

// Bold text of the given pixel size in Calibri, or a close substitute.
QFont dialogFont(int pixelSize);

// A label showing a picture, with its name as object name.
QLabel *pictureLabel(const QString &name, const QPixmap &picture, QWidget *parent);
