/*
 * Turns the server settings row, the session's user type and salesman flag, and an EffectsContext
 * into plain data: lists of UiChange and TimerSwitch records that the window code applies later.
 * settingsEffects runs four steps in a fixed order. The read and user-type steps both append to
 * readChanges, page preparation fills pageChanges, and client customisation fills clientChanges.
 * The lookup methods search allChanges, which joins the parts in read, page, client order. The
 * finished result is kept in one function-local static that the start sequence sets and later
 * pages read.
 */
#include "config/SettingsEffects.h"

#include "common/Format.h"
#include "config/Appearance.h"
#include "config/ClientCustomisation.h"
#include "config/TProperties.h"

#include <algorithm>
#include <limits>

namespace {

// Wraps a UTF-8 literal so the widget names and the Turkish captions with non-ASCII letters
// convert the same way.
QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// Interval of the banner timers: BannerSure seconds, kept within a timer's range.
int bannerInterval(int seconds)
{
    // Multiplies in 64 bits so large second counts cannot overflow int before clamping. For
    // example, 5 s gives 5000 ms, a negative count gives 0, and 3,000,000 s (3e9 ms) is cut to
    // INT_MAX.
    const qint64 ms = qint64(seconds) * 1000;
    return int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

// A banner timer: started when on and the interval is positive (a zero
// interval would tick continuously; the original's timer then never fired),
// ticked once at once whenever on.
TimerSwitch bannerTimer(const char *name, bool on, int seconds)
{
    // With on true and BannerSure 0, the switch is disabled but still ticks once right away,
    // because tickAtOnce follows `on` alone.
    const int interval = bannerInterval(seconds);
    return TimerSwitch{S(name), on && interval > 0, interval, on};
}

// Appends the effects of the settings columns to readChanges and copies the window caption and
// status text. Several changes are only emitted when their setting is on, so the page keeps its
// designed state otherwise.
void readEffects(const ServerSettings &s, SettingsEffects &e)
{
    QList<UiChange> &c = e.readChanges;
    c << UiChange::visible(S("btnTaccat"), s.catalogueButtonVisible)
      << UiChange::caption(S("btnTaccat"), s.catalogueCaption);
    e.windowCaption = s.Company;
    e.statusText = s.statusBarText;

    c << UiChange::visible(S("rdoSevkiyatYeri"), s.IsCokluSube);
    e.loadBranches = s.IsCokluSube;

    c << UiChange::visible(S("WebBrowserPos"), !s.PosExternal)
      << UiChange::visible(S("btnPos"), !s.PosExternal)
      << UiChange::visible(S("btnIade"), s.returnButtonVisible)
      << UiChange::visible(S("pnlAylikCari"), s.AylikBorcGoster)
      << UiChange::visible(S("btnKampanya"), s.KampanyaSekmesi);

    // Only the true case adds changes. When the view is off, searchProcedure stays empty and the
    // grid keeps its own field, width and button caption.
    e.catalogueView = s.catalogueView;
    if (s.catalogueView) {
        c << UiChange::field(S("grdAramaViewResim"), S("STOK_IMG"))
          << UiChange::width(S("grdAramaViewResim"), 200)
          << UiChange::caption(S("btnGorunum"), S("Liste Görünüm"))
          << UiChange::property(S("btnGorunum"), S("tag"), 1);
        e.searchProcedure = S("ap_ListeNew");
    }

    e.customerNameBarVisible = s.customerNameBarVisible;
    c << UiChange::visible(S("pnlMusteriAdi"), s.customerNameBarVisible);

    c << UiChange::visible(S("ledHaber"), s.scrollingTextVisible);
    // Interval 0 leaves the timer's own interval in place, and the timer does not tick at once.
    e.timers << TimerSwitch{S("tmrYuruyenYazi"), s.scrollingTextVisible, 0, false};

    // A null POS_IMAGE arrives as an empty array, which adds no picture change, so the designed
    // image stays.
    if (!s.posImage.isEmpty())
        c << UiChange::picture(S("imgPOS"), s.posImage);

    c << UiChange::visible(S("pnlFooter"), s.FooterIsActive);
    e.timers << bannerTimer("tmrFooter", s.FooterIsActive, s.BannerSure);

    c << UiChange::visible(S("pnlIskonto"), s.discountPanelVisible);

    c << UiChange::visible(S("pnlBanner"), s.sideBannersActive);
    e.timers << bannerTimer("tmrBannerLeft", s.sideBannersActive, s.BannerSure)
             << bannerTimer("tmrBannerRight", s.sideBannersActive, s.BannerSure);
}

// Appends to the same readChanges after readEffects, so these visibility changes come later in
// allChanges order. Only user type 2 counts as staff here. Salesmen (type 1) get the second group
// through isSalesman but not the staff-only items.
void userTypeEffects(int userType, bool isSalesman, const EffectsContext &x, SettingsEffects &e)
{
    QList<UiChange> &c = e.readChanges;
    const bool staff = userType == 2;
    for (const char *name : {"mnItemArama_Excel", "mnItemSepet_Excel", "grdEvrakViewCiroAdi", "btnSatisDestek"})
        c << UiChange::visible(S(name), staff);
    // The notice timers need both the staff type and the matching session flag. Both default to
    // false in an EffectsContext built by effectsContext.
    e.timers << TimerSwitch{S("tmrSiparisOnay"), staff && x.siparisMessage, 0, false}
             << TimerSwitch{S("TimerPos"), staff && x.posMessage, 0, false};

    for (const char *name : {"btnPlasiyer", "btnSiparisIslem", "btnMusteriBilgi", "mmSiparisBakiye",
                             "mmSiparisBakiyeCari", "mmBugungiren", "mmEnCokSatan", "mmMarkaSatis",
                             "grdEvrakViewCiroTarih", "grdBugunViewBugunMiktar"})
        c << UiChange::visible(S(name), isSalesman);
    // The special-price column needs both the salesman flag and the session's OzelFiyat value.
    c << UiChange::enabled(S("actMusteriBilgileri"), isSalesman)
      << UiChange::visible(S("grdv_spt_OzelFiyat"), isSalesman && x.ozelFiyat);
}

// Fills pageChanges with the captions, visibility, dates and colours that pages apply when they
// are created, plus the fields pages read directly.
void pagePreparation(const ServerSettings &s, bool isSalesman, const EffectsContext &x, SettingsEffects &e)
{
    QList<UiChange> &c = e.pageChanges;

    // Stock-status captions: the first columns and their numbered siblings.
    const QString stock[] = {s.StokDurumCaption, s.StokDurumCaption1, s.StokDurumCaption2,
                             s.StokDurumCaption3};
    // Index 0 has no suffix, so StokDurumCaption names the base columns. StokDurumCaption2 goes to
    // the columns ending in "2", such as "grdAramaViewStokDurumu2". Four bases times four captions
    // give 16 changes.
    for (int i = 0; i < 4; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i);
        for (const char *base : {"grdAramaViewStokDurumu", "grdAramaViewBakiye", "grdv_Spt_stokdurum",
                                 "Grdv_Spt_Bakiye"})
            c << UiChange::caption(S(base) + suffix, stock[i]);
    }

    c << UiChange::visible(S("btnSanalPos"), s.SanalPos);

    // An invalid context date falls back to the current date, which keeps the ranges testable with
    // a fixed day.
    c << defaultDateRanges(x.today.isValid() ? x.today : QDate::currentDate());
    e.defaultInnerPages = {S("Cari Hareket"), S("Plasiyer Sipariş Analiz"), S("Sipariş Onay"),
                           S("Onaylanmamış Siparişler"), S("Bugün Giren Ürünler")};

    for (const char *name : {"grdBugunViewAracMarka", "grdEnCokSatanAracMarka", "grdFiyatDegisenAracMarka",
                             "grdHareketsizStokAracMarka"})
        c << UiChange::visible(S(name), x.aracMarka);

    // Discount captions, IskKolon1..7 in this order.
    const QString discount[] = {s.IskKolon1, s.IskKolon2, s.IskKolon3, s.IskKolon4,
                                s.IskKolon5, s.IskKolon6, s.IskKolon7};
    const char *basket[] = {"grdv_Spt_isk1", "grdv_spt_isk2", "grdv_spt_isk3", "grdv_spt_isk4",
                            "grdv_spt_isk5", "grdv_spt_KmpIsk", "grdv_spt_isk7"};
    // Each IskKolon caption goes to the search grid column of the same number and to the basket
    // column at the same position in `basket`. The sixth basket column is the campaign discount
    // column.
    for (int i = 0; i < 7; ++i) {
        c << UiChange::caption(S("grdAramaViewIsk") + QString::number(i + 1), discount[i])
          << UiChange::caption(S(basket[i]), discount[i]);
    }
    for (int i = 0; i < 3; ++i)
        c << UiChange::caption(S("lblGenel") + QString::number(i + 1), discount[i]);
    // The row labels take the last four discount captions: lblSatir1 gets IskKolon4, and lblSatir4
    // gets IskKolon7.
    for (int i = 0; i < 4; ++i)
        c << UiChange::caption(S("lblSatir") + QString::number(i + 1), discount[i + 3]);

    // An invalid colour (the campaign grid colour did not convert) leaves the panel's background
    // alone.
    if (x.campaignColor.isValid())
        c << UiChange::background(S("pnlKampanya"), x.campaignColor);

    e.basketExtraDiscountVisible = isSalesman;

    e.currencyPanelVisible = s.DovizVisible;
    e.euroId = x.euroId;
    e.dolarId = x.dolarId;
    c << UiChange::visible(S("pnlDoviz"), s.DovizVisible);

    // Changes are emitted only when MuadilVarYok is false; otherwise the three equivalent panels
    // keep their designed visibility.
    if (!s.MuadilVarYok) {
        c << UiChange::visible(S("pnlMuadilT"), true) << UiChange::visible(S("pnlMuadilK"), false)
          << UiChange::visible(S("pnlMuadilY"), false);
        e.equivalentsSecondPicture = true;
    }
}

// Returns an empty optional when findChange finds no change of that name and kind across all
// parts; otherwise it projects the found change with `pick`.
template<typename T>
std::optional<T> lastOf(const SettingsEffects &e, const QString &name, UiChange::Kind kind,
                        T (*pick)(const UiChange &))
{
    const auto change = findChange(e.allChanges(), name, kind);
    if (!change)
        return std::nullopt;
    return pick(*change);
}

} // namespace

// Only the values held by the settings object are filled. The session fields (siparisMessage,
// posMessage, ozelFiyat) and `today` keep their defaults, so the caller must set them before
// calling settingsEffects.
EffectsContext effectsContext(const TProperties &p)
{
    EffectsContext x;
    x.companyBr = p.CompanyBr();
    x.aracMarka = p.AracMarka();
    x.euroId = p.EuroID();
    x.dolarId = p.DolarID();
    x.campaignColor = colorFromValue(p.P_GridKmpColor());
    return x;
}

// `parts` is a bit mask. For example, PagePart|ClientPart (6) skips readChanges, and 0 returns an
// empty list.
QList<UiChange> SettingsEffects::allChanges(int parts) const
{
    QList<UiChange> all;
    if (parts & ReadPart)
        all << readChanges;
    if (parts & PagePart)
        all << pageChanges;
    if (parts & ClientPart)
        all << clientChanges;
    return all;
}

std::optional<bool> SettingsEffects::visibility(const QString &name) const
{
    return lastOf<bool>(*this, name, UiChange::Kind::Visible, [](const UiChange &c) { return c.flag; });
}

std::optional<QString> SettingsEffects::caption(const QString &name) const
{
    return lastOf<QString>(*this, name, UiChange::Kind::Caption, [](const UiChange &c) { return c.text; });
}

std::optional<QDate> SettingsEffects::date(const QString &name) const
{
    return lastOf<QDate>(*this, name, UiChange::Kind::Date,
                         [](const UiChange &c) { return c.value.toDate(); });
}

// Returns the first switch with that name, or null. The pointer points into `timers`, so it is
// only valid while this object lives and the list is not modified.
const TimerSwitch *SettingsEffects::timer(const QString &name) const
{
    for (const TimerSwitch &t : timers) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

SettingsEffects settingsEffects(const ServerSettings &settings, int userType, bool isSalesman,
                                const EffectsContext &context)
{
    // The steps run in order: readEffects must come before userTypeEffects because both append to
    // readChanges. Client changes are kept in their own part so they come last in allChanges.
    SettingsEffects e;
    readEffects(settings, e);
    userTypeEffects(userType, isSalesman, context, e);
    pagePreparation(settings, isSalesman, context, e);
    e.clientBrand = context.companyBr;
    e.clientChanges = clientCustomisation(context.companyBr, isSalesman);
    return e;
}

// For a day in year Y, the order and balance ranges run from 1 January of Y-1 to 31 December of Y.
// The commission and query ranges cover Y alone, and the remaining editors get the day itself.
QList<UiChange> defaultDateRanges(const QDate &today)
{
    const int year = today.year();
    const QDate yearStart(year, 1, 1);
    const QDate yearEnd(year, 12, 31);
    QList<UiChange> c;
    c << UiChange::date(S("dtSipBas"), QDate(year - 1, 1, 1)) << UiChange::date(S("dtSipBit"), yearEnd);
    // The order tab's balances ("Başlangıç Tarihi"/"Bitiş Tarihi") cover the
    // orders of last year and this one, as the salesman's order analysis
    // does: a first "Getir" on today alone would show nothing.
    c << UiChange::date(S("dtBaslangic"), QDate(year - 1, 1, 1)) << UiChange::date(S("dtBitis"), yearEnd);
    for (const char *prefix : {"dtPlsPrim", "dtTumPlsPrim", "dtSorgu"}) {
        c << UiChange::date(S(prefix) + S("Bas"), yearStart) << UiChange::date(S(prefix) + S("Bit"), yearEnd);
    }
    for (const char *name : {"dtsPlsSanalPOSBas", "dtsPlsSanalPOSBit", "dtTahsilatBas", "dtTahsilatBit",
                             "dtPAnalizIlk", "dtPAnalizSon"})
        c << UiChange::date(S(name), today);
    return c;
}

QList<UiChange> currencyRateChanges(double euroRate, double dolarRate)
{
    const QString pattern = QStringLiteral("##.0000");
    return {UiChange::caption(S("pnlEuro"), Format::number(euroRate, pattern)),
            UiChange::caption(S("pnlDolar"), Format::number(dolarRate, pattern))};
}

namespace {
// The object is created on first use and lives until the program ends. Callers of
// currentSettingsEffects get a reference to it, not a copy.
SettingsEffects &current()
{
    static SettingsEffects effects;
    return effects;
}
} // namespace

const SettingsEffects &currentSettingsEffects()
{
    return current();
}

void setCurrentSettingsEffects(const SettingsEffects &effects)
{
    // Replaces the whole stored value. References obtained earlier see the new contents.
    current() = effects;
}
