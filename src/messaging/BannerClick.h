#pragma once

#include "messaging/BannerEntry.h"

#include <QString>
#include <QUrl>

// What a double-click on an advertising picture does with its entry:
//  - ISLINK "A" with a search text or a brand: a product search for them;
//  - ISLINK "W" with an address: the address in the user's browser;
//  - anything else (another ISLINK, "A" with neither text nor brand, "W"
//    with no usable address): nothing.
struct BannerClick
{
    enum class Kind { None, Search, OpenAddress };

    static constexpr int MaxAddressLength = 299;

    Kind kind = Kind::None;
    QString searchText;
    QString brand;
    QUrl address;

    static BannerClick of(const BannerEntry &entry);

    // The address a LINK stands for: at most its first 299 characters,
    // blanks around it dropped, "http://" put in front when it names no
    // scheme; only an http or https address with a host is one (any other
    // gives an invalid address).  Quotes and inner blanks stay part of the
    // address (encoded); nothing of it reaches a shell.
    static QUrl addressOf(const QString &link);
};
