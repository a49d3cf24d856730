#pragma once

#include "messaging/MessageProcedures.h"

#include <QByteArray>
#include <QString>

#include <optional>

class Database;

// The three ways a message reaches the user, and one message as its window
// shows it.
namespace Messages {

// start: once after sign-in (ap_GetMessage, place "A", never recorded);
// periodic: tmrReklam (ap_GetMessage, place "P", recorded by an insert);
// repeated: tmrReklam2 (ap_GetMessage2, recorded by an update).
enum class Source { Start, Periodic, Repeated };

// The user the procedures ask for (see MessageProcedures.h).
struct User
{
    QString plaKodu;
    QString cariKod;
    int terminalNo = 1;
};

struct Message
{
    Source source = Source::Start;
    QString tip;        // "M" text, "R" picture
    QString text;       // ACIKLAMA
    qint64 number = 0;  // INCKEYNO
    QByteArray picture; // RESIM, for "R"
    // "A" start of the run (nothing recorded) or "P" during the run.
    QString place() const { return source == Source::Start ? QStringLiteral("A") : QStringLiteral("P"); }
    Recording recording() const { return source == Source::Repeated ? Recording::Update : Recording::Insert; }
    bool isPicture() const { return tip == QLatin1String("R"); }
};

// The message a source has due for the user; none when there is nothing.
// Database errors are thrown (DbError).
std::optional<Message> fetch(Database &db, Source source, const User &user);

// Writes the display record of a message whose window has closed: nothing
// for the start message, otherwise the insert or update of its source.
void recordClosed(Database &db, const Message &message, const User &user);

} // namespace Messages
