#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// The areas of advertising in the main window: the left and right banners
// (TB_BANNER, KONUM "L" and "R") and the footer pictures (TB_FOOTER).
enum class BannerPlace { Left, Right, Footer };

// One loaded entry: the six columns of the page procedures.  The picture
// stays as the JPEG bytes it came as; the window decodes the one it shows.
struct BannerEntry
{
    qint64 id = 0;         // INCKEYNO
    QByteArray picture;    // RESIM
    QString searchText;    // ARAMATEXT
    QString brand;         // MARKA
    QString link;          // LINK
    QString isLink;        // ISLINK: "A" search, "W" web address
};

using BannerEntries = QList<BannerEntry>;

Q_DECLARE_METATYPE(BannerEntry)
