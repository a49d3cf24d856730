#pragma once

#include "common/Money.h"
#include "data/RowSet.h"

#include <QDate>
#include <QString>

#include <functional>

class Database;
struct ServerSettings;

// The server settings the two due-date warnings read.
struct DueWarningSettings
{
    bool overdueOn = false;   // VADE_UYARI (Vade_UyariSistemi)
    int overdueDays = 0;      // VADE_GECMISGUN (Vade_GecmisGun)
    Money lowerLimit;         // VADE_ALTLIMIT (Vade_AltLimit)
    QString overdueText;      // VADE_MESAJ (Vade_Mesaj), appended to the warning
    bool dueTodayOn = false;  // CEKSENET_BUGUN_UYARI (CekSenetBugunUyari)

    static DueWarningSettings from(const ServerSettings &server);
};

// The answer of the overdue check.
struct OverdueCheck
{
    bool exceeds = false; // the overdue amount is above the lower limit
    Money amount;         // the overdue amount (S1 of ap_VadeKontrolSistemi)
};

// The overdue-debt warning VadeKontrol and the due-today cheque and note
// warning CekSenetUyari of the current customer.  The message dialog comes in
// as a hook (text, kind); kind 1 is the attention icon.
namespace DueWarnings {

using Message = std::function<void(const QString &text, int kind)>;

// "Vadesi Geçmiş Ödenmeyen Borç Tutarınız " + amount ("###,##0.00") +
// " TL Dir." + the text of the setting.
QString overdueMessage(Money amount, const QString &overdueText);
// "Ödemesi gelen " + type + " Bulunmaktadır." + the pointer to the pending
// document list.
QString dueTodayMessage(const QString &evrakTipi);

// The overdue amount of the customer (open amounts more than overdueDays days
// past due) and whether it is strictly above the lower limit.  Reads the
// store whatever the switch VADE_UYARI says; an empty customer code has
// nothing overdue.
OverdueCheck overdueCheck(Database &db, const QString &cariKod, const DueWarningSettings &settings,
                          const QDate &today);

// VadeKontrol: with the warning switched on, shows the overdue message when
// the check exceeds the limit; otherwise shows nothing.
void VadeKontrol(Database &db, const QString &cariKod, const DueWarningSettings &settings, const QDate &today,
                 const Message &message);

// CekSenetUyari: with the warning switched on, reads the customer's waiting
// cheques and notes due today (ap_CekSenet_BuGun) and, when there is one,
// shows the message naming the type of the first.  Returns the rows read
// (empty when switched off) for the pending-document list.
RowSet CekSenetUyari(Database &db, const QString &cariKod, const DueWarningSettings &settings, const QDate &today,
                     const Message &message);

} // namespace DueWarnings
