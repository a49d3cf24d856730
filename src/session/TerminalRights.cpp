/*
 * Reads a customer terminal's rights row and turns it into session flags and control changes.
 * loadTerminalRights maps the row's columns onto TerminalRights, and terminalRightChanges lists
 * the hide and disable changes those rights imply. YetkiYukle loads the rights for the session's
 * current customer and terminal and copies the order and search rights onto the user.
 */
#include "session/TerminalRights.h"

#include "data/procedures/Login.h"
#include "session/SessionQueries.h"
#include "session/TProgramUser.h"

TerminalRights loadTerminalRights(Database &db, const QString &cariKod, int terminalNo)
{
    const RowSet rows = Procedures::ap_CariYetkiGetir(db, cariKod, terminalNo);
    TerminalRights rights;
    // With no row, the default-built struct comes back with rowFound false and every right
    // allowed.
    if (rows.isEmpty())
        return rights;
    // Only the first row is read; each named column is turned into a bool by SessionQueries::flag.
    auto column = [&](const char *name) { return SessionQueries::flag(rows.value(0, QLatin1String(name))); };
    rights.rowFound = true;
    rights.siparisGecme = column("SIPARIS_GECME");
    rights.aramaYapsin = column("ARAMA_YAPSIN");
    rights.hareketGorme = column("HAREKET_GORME");
    rights.yaslandirmaGorme = column("YASLANDIRMA_GORME");
    rights.posKullanim = column("POS_KULLANIM");
    rights.beklemeEvrakGorme = column("BEKLEMEVRAK_GORME");
    rights.enCokSatanGorme = column("ENCOKSATAN_GORME");
    rights.repxpertGorme = column("REPXPERT_GORME");
    rights.resimGoster = column("RESIM_GOSTER");
    rights.muadilGoster = column("MUADIL_GOSTER");
    rights.miktarGosterme = column("MIKTAR_GOSTERME");
    return rights;
}

const QStringList &quantityColumnNames()
{
    static const QStringList names = {
        QStringLiteral("grdAramaViewBakiye"),  QStringLiteral("grdAramaViewBakiye1"), QStringLiteral("grdAramaViewBakiye2"),
        QStringLiteral("grdAramaViewBakiye3"), QStringLiteral("Grdv_Spt_Bakiye"),     QStringLiteral("Grdv_Spt_Bakiye1"),
        QStringLiteral("Grdv_Spt_Bakiye2"),    QStringLiteral("Grdv_Spt_Bakiye3"),
    };
    return names;
}

QList<UiChange> terminalRightChanges(const TerminalRights &rights)
{
    QList<UiChange> changes;
    // A right that is on adds no change at all, so the column switches and settings keep control
    // of those controls.
    const auto hideUnless = [&changes](bool right, std::initializer_list<const char *> names) {
        if (right)
            return;
        for (const char *name : names)
            changes << UiChange::visible(QLatin1String(name), false);
    };
    hideUnless(rights.hareketGorme, {"tabCariHareket"});
    hideUnless(rights.yaslandirmaGorme, {"btnYaslandirma"});
    hideUnless(rights.posKullanim, {"tabPos", "btnSanalPos"});
    hideUnless(rights.beklemeEvrakGorme, {"tabEvrakListesi"});
    hideUnless(rights.enCokSatanGorme, {"tabEnCokSatan"});
    hideUnless(rights.repxpertGorme, {"tabMarkaSatis"});
    hideUnless(rights.resimGoster, {"grdAramaViewResim", "grdv_spt_Resim"});
    hideUnless(rights.muadilGoster, {"grdAramaViewmuadil", "grdv_spt_Muadil"});
    const QString menu = QStringLiteral("mmMuadilleriniGoster");
    // Unlike the other controls, the menu item always gets two changes. With muadilGoster true it
    // gets visible true and enabled true; with it false, both are false.
    changes << UiChange::visible(menu, rights.muadilGoster) << UiChange::enabled(menu, rights.muadilGoster);
    // This right works the other way round: true hides all eight balance columns, and false adds
    // nothing.
    if (rights.miktarGosterme) {
        for (const QString &name : quantityColumnNames())
            changes << UiChange::visible(name, false);
    }
    return changes;
}

TerminalRights YetkiYukle(Database &db, TProgramUser &user)
{
    user.SiparisGecebilme = true;
    user.Aramayapsin = true;
    const TerminalRights rights = loadTerminalRights(db, user.CariKodu, user.TerninalNo);
    // Without a row both flags end up true, from the TerminalRights defaults.
    user.SiparisGecebilme = rights.siparisGecme;
    user.Aramayapsin = rights.aramaYapsin;
    return rights;
}
