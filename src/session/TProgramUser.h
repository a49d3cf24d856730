#pragma once

#include "data/CustomerRestriction.h"

#include <QString>

// The signed-in user and the customer being served.  One instance lives for the
// whole run (owned by the main window); the sign-in fills it once and every
// change of the current customer refills the customer fields.
struct TProgramUser
{
    // 0 customer, 1 salesman, 2 sales-support staff, 3 and 4 customer-like.
    int KullaniciTipi = 0;
    QString KullaniciKodu;      // the code the user signed in with
    QString CariKodu;           // the current customer
    QString PlasiyerKodu;       // salesmen and staff: the code typed; customers: empty
    QString Plasiyermi = QStringLiteral("H"); // "E" salesmen and staff, "H" customers
    QString CariPlasiyerKodu;   // salesman responsible for the account
    QString Durumu;             // "B" locked for invoices, "C" locked for everything
    int TerninalNo = 1;
    bool CepIsk = false;
    bool CepIskKisit = false;
    bool SiparisGecebilme = true;
    bool Aramayapsin = true;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false;
    bool PosMessage = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;
    CustomerRestrictions PlasiyerCariKisit;
    QString TicarisetUser;
    QString TicarisetPassword;
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString KosulKodu;
    QString AyniCari;
    bool bYedek = false;
    double FYedek = 0;
    QString SYedek;

    // The program name this run shows the server (user code, installation
    // terminal, version), fixed when the sign-in connects, and the installation's
    // terminal number it carries.  For salesmen and staff the latter differs from
    // TerninalNo, which the sign-in forces to 1.
    QString sessionTag;
    int installationTerminal = 1;

    bool isSalesman() const { return Plasiyermi == QLatin1String("E"); }
};
