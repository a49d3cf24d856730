#pragma once

#include <QString>

// Where error reports go.  Filled by the caller from the settings (the
// password comes from EmailPass decoded with MetinCoz); nothing of it is
// compiled into the program.  The password is never logged or shown.
struct MailSettings
{
    QString host;       // SMTP server
    int port = 587;     // submission port (STARTTLS where the server offers it)
    QString userName;   // login, also the sender address
    QString password;
    QString senderName; // display name of the sender, e.g. Company + " - Dernova"
    QString recipient;  // mailbox that receives the reports
};
