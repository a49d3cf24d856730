#pragma once

#include <QString>

// What an installation fixes before anyone signs in: who signs in at this
// workstation and its terminal number.  Kept in Ayarlar.ini, section
// [Kurulum] (written by dernova-admin write-ini --login-kind/--terminal).
struct Installation
{
    enum SignInKind { SalesmanOrStaff = 0, Customer = 1 };

    int girisTuru = Customer; // the sign-in kind
    int terminalNo = 1;       // a positive whole number

    // Reads [Kurulum] GirisTuru and TerminalNo.  A missing or unusable value
    // throws SettingsError whose message starts with "Kurulum ayarları eksik: "
    // and names the key.
    static Installation read();
};
