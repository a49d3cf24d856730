/*
 * Builds the two due-date warnings from the server settings. overdueCheck() asks
 * ap_VadeKontrolSistemi for the overdue amount and compares it with the lower limit. VadeKontrol()
 * adds the on/off switch and the message hook on top of that check. CekSenetUyari() reads today's
 * cheques and notes and names the type of the first one.
 */
#include "aging/DueWarnings.h"

#include "aging/AgingProcedures.h"
#include "common/Format.h"
#include "config/ServerSettings.h"

DueWarningSettings DueWarningSettings::from(const ServerSettings &server)
{
    DueWarningSettings s;
    s.overdueOn = server.Vade_UyariSistemi;
    s.overdueDays = server.Vade_GecmisGun;
    s.lowerLimit = Money::fromDouble(server.Vade_AltLimit);
    s.overdueText = server.Vade_Mesaj;
    s.dueTodayOn = server.CekSenetBugunUyari;
    return s;
}

namespace DueWarnings {

QString overdueMessage(Money amount, const QString &overdueText)
{
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + Format::number(amount, QStringLiteral("###,##0.00"))
           + QStringLiteral(" TL Dir.") + overdueText;
}

QString dueTodayMessage(const QString &evrakTipi)
{
    return QStringLiteral("Ödemesi gelen ") + evrakTipi + QStringLiteral(" Bulunmaktadır.")
           + QStringLiteral(" Senet-Çek bilgilerinize  Finans – Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ");
}

OverdueCheck overdueCheck(Database &db, const QString &cariKod, const DueWarningSettings &settings,
                          const QDate &today)
{
    OverdueCheck c;
    // No store read: the default result has a zero amount and exceeds false.
    if (cariKod.isEmpty())
        return c;
    c.amount = Procedures::ap_VadeKontrolSistemi(db, cariKod, settings.overdueDays, today);
    // Strictly above: an amount equal to the limit raises no warning.
    c.exceeds = c.amount > settings.lowerLimit;
    return c;
}

void VadeKontrol(Database &db, const QString &cariKod, const DueWarningSettings &settings, const QDate &today,
                 const Message &message)
{
    if (!settings.overdueOn)
        return;
    const OverdueCheck c = overdueCheck(db, cariKod, settings, today);
    // The hook may be empty; the check avoids calling an empty std::function, which would throw.
    if (c.exceeds && message)
        message(overdueMessage(c.amount, settings.overdueText), 1);
}

RowSet CekSenetUyari(Database &db, const QString &cariKod, const DueWarningSettings &settings, const QDate &today,
                     const Message &message)
{
    if (!settings.dueTodayOn || cariKod.isEmpty())
        return {};
    RowSet rows = Procedures::ap_CekSenet_BuGun(db, cariKod, today);
    if (!rows.isEmpty() && message)
        message(dueTodayMessage(rows.value(0, QStringLiteral("EVRAK_TIPI")).toString()), 1);
    return rows;
}

} // namespace DueWarnings
