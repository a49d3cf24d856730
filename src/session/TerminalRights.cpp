#include "session/TerminalRights.h"

#include "data/procedures/Login.h"
#include "session/SessionQueries.h"
#include "session/TProgramUser.h"

TerminalRights loadTerminalRights(Database &db, const QString &cariKod, int terminalNo)
{
    const RowSet rows = Procedures::ap_CariYetkiGetir(db, cariKod, terminalNo);
    TerminalRights rights;
    if (rows.isEmpty())
        return rights;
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

TerminalRights YetkiYukle(Database &db, TProgramUser &user)
{
    user.SiparisGecebilme = true;
    user.Aramayapsin = true;
    const TerminalRights rights = loadTerminalRights(db, user.CariKodu, user.TerninalNo);
    user.SiparisGecebilme = rights.siparisGecme;
    user.Aramayapsin = rights.aramaYapsin;
    return rights;
}
