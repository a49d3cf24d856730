#pragma once

#include "data/RowSet.h"

#include <QString>

class Database;

// Sign-in and terminal rights.  Each procedure takes the connection and plain
// values, runs in one transaction with bound parameters only, and answers with
// the row set its callers read.
namespace Procedures {

// Result codes of ap_LoginKontrol's SONUC column.
enum LoginResult {
    LoginOk = 0,
    LoginDefinitionProblem = 2, // the user exists but a definition it needs is missing
    LoginRefused = 6,           // unknown or passive user
    LoginWrongPassword = 7,
};

// Checks a sign-in.  `passDigest` is the 32-digit password digest.  For
// customers (isPlasiyer false) the code is the customer code and the password
// is the one of the terminal; a terminal that is not defined (outside 1..12 or
// without a password) gives no row.  For salesmen and staff the code is the
// sign-in code and the terminal plays no part.
//
// Customer columns: SONUC, CARIDURUM, PLSKODU, IS_KARGOLIMIT, BYEDEK, FYEDEK,
// SYEDEK, IADEYETKI.  Salesman columns: SONUC, NETSISADI, NETSISFIFRE,
// KULLANICITIPI, PLSKISIT, PLSKODU, ISK_ISACTIVE, ISKKISIT_ISACTIVE, BYEDEK,
// FYEDEK, SYEDEK, SIPARIS_MESSAGE, POS_MESSAGE, ISOZELFIYAT, IADEYETKI.
// PLSKISIT lists the salesman's customer restrictions as "KIND=VALUE" entries
// separated by ';' (kinds PLASIYER and GRUP); empty when he is not restricted.
RowSet ap_LoginKontrol(Database &db, const QString &girisKodu, const QString &passDigest, int terminalNo,
                       bool isPlasiyer);

// The password column of a customer terminal ("sifre1" ... "sifre12"); empty
// for a terminal outside 1..12.  The only place that names these columns.
QString customerPasswordColumn(int terminalNo);

// The rights of one customer terminal: one row with SIPARIS_GECME, ARAMA_YAPSIN,
// HAREKET_GORME, YASLANDIRMA_GORME, POS_KULLANIM, BEKLEMEVRAK_GORME,
// ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, MUADIL_GOSTER and
// MIKTAR_GOSTERME (0/1), or no row when the terminal has no rights of its own.
RowSet ap_CariYetkiGetir(Database &db, const QString &cariKod, int terminalNo);

} // namespace Procedures
