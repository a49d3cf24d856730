#pragma once

#include "config/UiChange.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    bool resimGoster = true;       // RESIM_GOSTER: grdAramaViewResim, grdv_spt_Resim
    bool muadilGoster = true;      // MUADIL_GOSTER: grdAramaViewmuadil, grdv_spt_Muadil, mmMuadilleriniGoster
    bool miktarGosterme = false;   // MIKTAR_GOSTERME: hides grdAramaViewBakiye and Grdv_Spt_Bakiye

    bool operator==(const TerminalRights &) const = default;
};

// What the rights do to the controls they name, in the form the settings use
// (see applyTerminalRights in session/ui):  a right that is off hides its
// pages, buttons and columns, and hides and disables its menu item; a
// quantity right (MIKTAR_GOSTERME) hides the balance columns of the search
// and basket grids, the other warehouses' balances included.  A right that is
// on changes nothing, so that the column switches and settings decide; only
// the equivalents menu item is shown and enabled.
QList<UiChange> terminalRightChanges(const TerminalRights &rights);

// The names of the quantity (balance) columns the quantity right hides.
const QStringList &quantityColumnNames();

// The rights of the customer's terminal (ap_CariYetkiGetir).
TerminalRights loadTerminalRights(Database &db, const QString &cariKod, int terminalNo);

// Loads the rights of the session's current customer and terminal and sets the
// session's SiparisGecebilme and Aramayapsin from them (both true without a
// row).  The caller shows and hides the pages and columns the rights name.  Meant
// for customers: salesmen and staff keep their own rights.
TerminalRights YetkiYukle(Database &db, TProgramUser &user);
