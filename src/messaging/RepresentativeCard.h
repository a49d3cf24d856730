#pragma once

#include <QString>
#include <QUrl>

#include <optional>

class Database;

// The salesman responsible for an account, as the representative panel of
// the main window shows him, and the chat link to his mobile number.
struct RepresentativeCard
{
    QString name;   // ACIKLAMA
    QString mobile; // CEPTEL
    QString email;  // EMAIL

    // TB_PLSKAYIT of the code (the session's CariPlasiyerKodu); none when
    // there is no such card.
    static std::optional<RepresentativeCard> read(Database &db, const QString &kod);
};

// The address that opens a chat with a mobile number: the chat service's
// send page with the query key "phone" holding the number with its country
// code.  Blanks and the usual separators are dropped; a Turkish number
// written with its leading 0 ("0532 410 11 01") gives 905324101101, one
// written without it (10 digits) gets 90 in front, one written with +90,
// 0090 or 90 keeps its code.  Invalid when the send address is not a web
// address or the text is no phone number.
QUrl chatAddress(const QString &sendAddress, const QString &mobile);

// The number as the "phone" key takes it (digits only, country code first);
// empty when the text is no phone number.
QString chatPhone(const QString &mobile);
