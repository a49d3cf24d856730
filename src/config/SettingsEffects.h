#pragma once

#include "config/ServerSettings.h"
#include "config/UiChange.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TProperties;

// A timer of the main window switched by the settings.
struct TimerSwitch
{
    QString name;
    bool enabled = false;
    int intervalMs = 0;      // 0 keeps the timer's own interval
    bool tickAtOnce = false; // run its tick handler once right away

    friend bool operator==(const TimerSwitch &, const TimerSwitch &) = default;
};

// What the session and the settings object add to the decisions.  The session
// values come in as plain values so that this stays free of the session area.
struct EffectsContext
{
    bool siparisMessage = false; // session: order-approval notices (staff)
    bool posMessage = false;     // session: card-payment notices (staff)
    bool ozelFiyat = false;      // session: IsOzelFiyat
    QString companyBr;           // client brand, selects the customisation
    bool aracMarka = false;      // vehicle-brand columns of the stock reports
    int euroId = 2;              // currency numbers of the rate panels
    int dolarId = 1;
    QColor campaignColor;        // colour of the campaign grid style
    QDate today;                 // date ranges; invalid: the current date
};

// The built-in values of the settings object that the decisions use.
EffectsContext effectsContext(const TProperties &properties);

// Everything the settings row decides about the user interface, as data: the
// main window applies it (applySettingsEffects) and pages created later honour
// their part (honourSettingsEffects, or by reading the fields).
struct SettingsEffects
{
    enum Part { ReadPart = 0x1, PagePart = 0x2, ClientPart = 0x4, AllParts = 0x7 };

    // --- after the settings read: the columns' effects and the user-type and
    //     salesman adjustments
    QList<UiChange> readChanges;
    QList<TimerSwitch> timers;
    QString windowCaption;          // PRG_BASLIK
    QString statusText;             // PRG_BILGI, the last status-bar panel
    bool customerNameBarVisible = false;
    bool catalogueView = false;     // the search grid shows large pictures
    QString searchProcedure;        // "ap_ListeNew" in the catalogue view; empty: the page's own
    bool loadBranches = false;      // several branches: the shipping dialog loads the branch list

    // --- page preparation
    QList<UiChange> pageChanges;    // captions, visibility, default dates, colours
    QStringList defaultInnerPages;  // captions of the inner pages shown first
    bool basketExtraDiscountVisible = false;
    bool currencyPanelVisible = false; // show the euro and dollar rates
    int euroId = 2;
    int dolarId = 1;
    bool equivalentsSecondPicture = false; // the first two NewMuadil entries take picture 2

    // --- client customisation
    QString clientBrand;
    QList<UiChange> clientChanges;

    // Every change in the order it is applied: read, pages, client.
    QList<UiChange> allChanges(int parts = AllParts) const;
    // The last decision about a name across all parts; empty when none.
    std::optional<bool> visibility(const QString &name) const;
    std::optional<QString> caption(const QString &name) const;
    std::optional<QDate> date(const QString &name) const;
    const TimerSwitch *timer(const QString &name) const;
};

// The decisions for a session.  `userType` is the session's KullaniciTipi
// (0 customer, 1 salesman, 2 staff, 3 and 4 customer-like), `isSalesman` its
// Plasiyermi == "E" (salesmen and staff).
SettingsEffects settingsEffects(const ServerSettings &settings, int userType, bool isSalesman,
                                const EffectsContext &context = {});

// Default dates of the date editors for a given day:
//   dtSipBas..dtSipBit                       1 January of the previous year .. 31 December
//   dtPlsPrimBas.., dtTumPlsPrimBas.., dtSorguBas..   1 January .. 31 December
//   dtsPlsSanalPOSBas.., dtTahsilatBas.., dtBaslangic/dtBitis, dtPAnalizIlk/Son   today
QList<UiChange> defaultDateRanges(const QDate &today);

// The captions of the two currency panels, the rates written "##.0000".
QList<UiChange> currencyRateChanges(double euroRate, double dolarRate);

// The current session's decisions, set once by the start sequence and read
// by the pages created afterwards (user-interface thread only).
const SettingsEffects &currentSettingsEffects();
void setCurrentSettingsEffects(const SettingsEffects &effects);
