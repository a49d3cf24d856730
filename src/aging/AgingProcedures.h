#pragma once

#include "aging/Aging.h"
#include "data/CustomerRestriction.h"
#include "data/RowSet.h"

#include <QDate>
#include <QString>

class Database;

// The customer fields the aging procedures hand back beside their rows.
struct AgingCustomer
{
    QString isim;     // @CARIISIM
    QString adres;    // @CARIADRES
    QString il;       // @CARIL
    QString ilce;     // @CARIILCE
    QString tel;      // @CARITEL
    QString kosulKod; // @CARIKOSULKOD
    QString kull2s, kull3s, kull4s, kull6s, kull8s; // @KULL2S ... @KULL8S
    Money kull8n;                                   // @KULL8N
};

// The rows and output values of ap_GetYaslandirma / ap_GetYaslandirmaRNK.
struct YaslandirmaResult
{
    RowSet rows;
    int gecikmeGun = 0; // @GECIKMEGUN
    QDate odemeVade;    // @ODEMEVADE
    AgingCustomer cari;
    Aging::Buckets buckets{}; // open amount per bucket S1 ... S7
};

// The aging procedures of the application store.  "today" is the day the
// ages are counted from (callers pass QDate::currentDate()); every procedure
// runs in one read transaction and uses the horizon Aging::HorizonDays.
namespace Procedures {

// Open documents oldest first with the columns FISNO, ACIKLAMA, VADE, TUTAR,
// ADAT, GUN, TOPLAM, TARIH (amounts as decimal text).  A customer without
// debt has no rows.
YaslandirmaResult ap_GetYaslandirma(Database &db, const QString &cariKod, const QDate &today);

// The same documents for the aging page with the columns tarih, fisno,
// aciklama, vade, tutar, gun, TOPLAM, ORTALAMA and KirmiziMi.
YaslandirmaResult ap_GetYaslandirmaRNK(Database &db, const QString &cariKod, const QDate &today);

// The aging of every customer of a salesman (all customers for an empty
// code) with KOD_ACIKLAMA (the customer group), PLASIYER_KODU, IL, ILCE,
// CARI_KOD, CARI_ISIM, KOSUL_KODU, VADE (the total delay in days), BAKIYE,
// KILIT (cari_durumu) and the buckets S1 ... S7, ordered by group and code.
// Only the customers the signed-in user's restrictions admit are listed,
// whatever the code: a salesman without a code still sees only his own.
RowSet ap_BolgeYaslandirmaListesi(Database &db, const QString &plasiyerKodu, const CustomerRestrictions &restrictions,
                                  const QDate &today);

// The overdue amount S1: the open amounts more than `vadeGun` days past due.
Money ap_VadeKontrolSistemi(Database &db, const QString &cariKod, int vadeGun, const QDate &today);

// The open amounts more than `vadeGun` days past due when `bakiye` is aged
// against the customer's debits over `horizon` days.
Money af_YaslandirmaToplami(Database &db, const QString &cariKod, Money bakiye, int vadeGun, int horizon,
                            const QDate &today);

// Waiting cheques and notes of the customer due today, in the order they
// were entered, with the columns of PendingDocuments.
RowSet ap_CekSenet_BuGun(Database &db, const QString &cariKod, const QDate &today);

} // namespace Procedures
