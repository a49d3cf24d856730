/*
 * Bridges the procedures and the message window. fetch calls ap_GetMessage2 for repeated messages
 * and otherwise ap_GetMessage with place "A" or "P", then copies the single row into a Message.
 * recordClosed writes the matching display record once the window is closed.
 */
#include "messaging/MessageSource.h"

namespace Messages {

std::optional<Message> fetch(Database &db, Source source, const User &user)
{
    const RowSet rows = source == Source::Repeated
        ? Procedures::ap_GetMessage2(db, user.plaKodu, user.cariKod, user.terminalNo)
        : Procedures::ap_GetMessage(db, user.plaKodu, user.cariKod, user.terminalNo,
                                    source == Source::Start ? QStringLiteral("A") : QStringLiteral("P"));
    // The procedures return at most one row, so only row 0 is read.
    if (rows.isEmpty())
        return std::nullopt;
    Message m;
    m.source = source;
    m.tip = rows.value(0, QStringLiteral("TIP")).toString().trimmed();
    m.text = rows.value(0, QStringLiteral("ACIKLAMA")).toString();
    m.number = rows.value(0, QStringLiteral("INCKEYNO")).toLongLong();
    if (m.isPicture())
        m.picture = rows.value(0, QStringLiteral("RESIM")).toByteArray();
    return m;
}

void recordClosed(Database &db, const Message &message, const User &user)
{
    // Start messages leave no record, so they appear again at every start.
    if (message.place() != QLatin1String("P"))
        return;
    recordDisplay(db, message.recording(), message.number, user.terminalNo, userId(user.plaKodu, user.cariKod));
}

} // namespace Messages
