#pragma once

#include "netsis/Netsis.h"

#include <QString>

#include <functional>

class Database;

// What the back-office work on the ERP's open order lines (closing lines,
// delivery notes) works with: the application store, the company store
// (dbSirket itself or the opened dbNetsis; throws NetsisError when it cannot
// be reached), the ERP sign-in and who the user is.
struct ErpDesk
{
    Database *app = nullptr;
    std::function<Database &()> companyStore;
    Netsis::Login login;
    QString userCode;     // KullaniciKodu
    QString salesmanCode; // closes the order balance log's operations
    bool projeAktif = false; // IS_PROJE
    QString projeKodu;       // PROJE_KODU
    QString firmaUnvan;
    // Called at the named points of a delivery note ("numbered", "built");
    // a test throws from it or cuts the company store off there.
    std::function<void(const char *step)> checkpoint;
};
