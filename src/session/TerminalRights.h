#pragma once

#include <QString>

class Database;
struct TProgramUser;

// The rights of one customer terminal, one member per column of the rights row.
// Without a row every member keeps its default: everything allowed and shown,
// the quantity columns shown (miktarGosterme false).
struct TerminalRights
{
    bool rowFound = false;
    bool siparisGecme = true;      // SIPARIS_GECME: may place orders
    bool aramaYapsin = true;       // ARAMA_YAPSIN: may search
    bool hareketGorme = true;      // HAREKET_GORME: tabCariHareket
    bool yaslandirmaGorme = true;  // YASLANDIRMA_GORME: btnYaslandirma
    bool posKullanim = true;       // POS_KULLANIM: tabPos and btnSanalPos
    bool beklemeEvrakGorme = true; // BEKLEMEVRAK_GORME: tabEvrakListesi
    bool enCokSatanGorme = true;   // ENCOKSATAN_GORME: tabEnCokSatan
    bool repxpertGorme = true;     // REPXPERT_GORME: tabMarkaSatis
    bool resimGoster = true;       // RESIM_GOSTER: grdAramaViewResim, grdSepetViewResim
    bool muadilGoster = true;      // MUADIL_GOSTER: grdAramaViewmuadil, grdv_spt_Muadil, mmMuadilleriniGoster
    bool miktarGosterme = false;   // MIKTAR_GOSTERME: hides grdAramaViewBakiye and Grdv_Spt_Bakiye

    bool operator==(const TerminalRights &) const = default;
};

// The rights of the customer's terminal (ap_CariYetkiGetir).
TerminalRights loadTerminalRights(Database &db, const QString &cariKod, int terminalNo);

// Loads the rights of the session's current customer and terminal and sets the
// session's SiparisGecebilme and Aramayapsin from them (both true without a
// row).  The caller shows and hides the pages and columns the rights name.  Meant
// for customers: salesmen and staff keep their own rights.
TerminalRights YetkiYukle(Database &db, TProgramUser &user);
