/*
 * Checks settingsEffects, which turns a ServerSettings, a user type, a salesman flag and an
 * optional EffectsContext into a SettingsEffects. The result holds UiChange lists keyed by control
 * name and kind, timer switches, captions and a few direct fields. Tests look up single entries
 * through findChange or the visibility, caption, timer and date helpers and compare them with the
 * inputs. Also covered: the default date ranges for a given day, the brand customisation list,
 * currency rate captions, building a context from TProperties under ConfigTestEnv, and the effects
 * stored and read through setCurrentSettingsEffects.
 */
#include "ConfigTestEnv.h"

#include "config/ClientCustomisation.h"
#include "config/SettingsEffects.h"
#include "config/TProperties.h"

#include <QtTest>

namespace {

// Returns the flag of the Visible change for the control, or nullopt when there is none. Comparing
// the result with a bool therefore fails both when the change is missing and when its flag is
// wrong.
std::optional<bool> shown(const QList<UiChange> &changes, const char *name)
{
    const auto c = findChange(changes, QString::fromUtf8(name), UiChange::Kind::Visible);
    return c ? std::optional<bool>(c->flag) : std::nullopt;
}

} // namespace

class TestSettingsEffects : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a user type and salesman flag with the notices in the context, and lists
    // which control groups and timers must result.
    void userTypes_data();
    void userTypes();
    void ozelFiyatColumnOnlyForSalesmen_data();
    void ozelFiyatColumnOnlyForSalesmen();
    void columnEffects_data();
    void columnEffects();
    void textsOfTheWindow();
    void bannerTimers_data();
    void bannerTimers();
    void catalogueView();
    void posImage();
    void stockCaptions();
    void discountCaptions();
    void dateRanges_data();
    void dateRanges();
    void pagePreparationFlags();
    void emptyTableStillAdjustsForTheUser();
    void clientCustomisation_data();
    void clientCustomisation();
    void mirelListIsExactly();
    void brandReachesTheEffects();
    void currencyRates();
    void contextFromProperties();
    void currentEffects();
};

void TestSettingsEffects::userTypes_data()
{
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<bool>("siparisMessage");
    QTest::addColumn<bool>("posMessage");
    QTest::addColumn<bool>("staffItems");
    QTest::addColumn<bool>("salesmanItems");
    QTest::addColumn<bool>("orderTimer");
    QTest::addColumn<bool>("posTimer");
    // Type 3 behaves like type 0. Salesman items appear for types 1 and 2, staff items only for 2.
    // Each notice timer is enabled only for staff with the matching notice in the context, since
    // type 1 has both notices and both timers off.
    QTest::newRow("customer with both notices") << 0 << false << true << true << false << false << false << false;
    QTest::newRow("customer-like 3") << 3 << false << true << true << false << false << false << false;
    QTest::newRow("salesman with both notices") << 1 << true << true << true << false << true << false << false;
    QTest::newRow("staff, order notices") << 2 << true << true << false << true << true << true << false;
    QTest::newRow("staff, payment notices") << 2 << true << false << true << true << true << false << true;
    QTest::newRow("staff, no notices") << 2 << true << false << false << true << true << false << false;
}

void TestSettingsEffects::userTypes()
{
    QFETCH(int, userType);
    QFETCH(bool, salesman);
    QFETCH(bool, siparisMessage);
    QFETCH(bool, posMessage);
    QFETCH(bool, staffItems);
    QFETCH(bool, salesmanItems);
    QFETCH(bool, orderTimer);
    QFETCH(bool, posTimer);

    EffectsContext context;
    context.siparisMessage = siparisMessage;
    context.posMessage = posMessage;
    // Default settings, so only the user type, salesman flag and notices can change the result.
    const SettingsEffects e = settingsEffects(ServerSettings(), userType, salesman, context);

    for (const char *name : {"mnItemArama_Excel", "mnItemSepet_Excel", "grdEvrakViewCiroAdi", "btnSatisDestek"})
        QVERIFY2(shown(e.readChanges, name) == staffItems, name);
    for (const char *name : {"btnPlasiyer", "btnSiparisIslem", "btnMusteriBilgi", "mmSiparisBakiye",
                             "mmSiparisBakiyeCari", "mmBugungiren", "mmEnCokSatan", "mmMarkaSatis",
                             "grdEvrakViewCiroTarih", "grdBugunViewBugunMiktar"})
        QVERIFY2(shown(e.readChanges, name) == salesmanItems, name);
    // This control is switched through its enabled state, not its visibility, so it is looked up
    // by the Enabled kind.
    const auto action = findChange(e.readChanges, QStringLiteral("actMusteriBilgileri"), UiChange::Kind::Enabled);
    QVERIFY(action);
    QCOMPARE(action->flag, salesmanItems);

    // Both timers must always exist; only their enabled flag depends on the row.
    QVERIFY(e.timer(QStringLiteral("tmrSiparisOnay")));
    QCOMPARE(e.timer(QStringLiteral("tmrSiparisOnay"))->enabled, orderTimer);
    QVERIFY(e.timer(QStringLiteral("TimerPos")));
    QCOMPARE(e.timer(QStringLiteral("TimerPos"))->enabled, posTimer);
    // Follows the salesman argument, not the user type.
    QCOMPARE(e.basketExtraDiscountVisible, salesman);
}

// The special price column in the basket is shown only when the user is a salesman and the context
// has own prices; either one alone hides it.
void TestSettingsEffects::ozelFiyatColumnOnlyForSalesmen_data()
{
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<bool>("ozelFiyat");
    QTest::addColumn<bool>("expected");
    QTest::newRow("salesman with own prices") << true << true << true;
    QTest::newRow("salesman without") << true << false << false;
    QTest::newRow("customer with own prices") << false << true << false;
}

void TestSettingsEffects::ozelFiyatColumnOnlyForSalesmen()
{
    QFETCH(bool, salesman);
    QFETCH(bool, ozelFiyat);
    QFETCH(bool, expected);
    EffectsContext context;
    context.ozelFiyat = ozelFiyat;
    // User type 1 stands for a salesman and 0 for a customer, keeping the type consistent with the
    // flag.
    const SettingsEffects e = settingsEffects(ServerSettings(), salesman ? 1 : 0, salesman, context);
    QCOMPARE(e.visibility(QStringLiteral("grdv_spt_OzelFiyat")), std::optional<bool>(expected));
}

// Each row names a ServerSettings bool and the control it drives. When inverted is set, the
// control's visibility is the opposite of the flag, as with PosExternal hiding WebBrowserPos and
// btnPos.
void TestSettingsEffects::columnEffects_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("inverted");
    QTest::newRow("ISKATALOG") << "catalogueButtonVisible" << "btnTaccat" << false;
    QTest::newRow("IS_COKLUSUBE") << "IsCokluSube" << "rdoSevkiyatYeri" << false;
    QTest::newRow("SANALPOS_EXTERNAL browser") << "PosExternal" << "WebBrowserPos" << true;
    QTest::newRow("SANALPOS_EXTERNAL button") << "PosExternal" << "btnPos" << true;
    QTest::newRow("IADE_AKTIF") << "returnButtonVisible" << "btnIade" << false;
    QTest::newRow("AYLIKBORC_GOSTER") << "AylikBorcGoster" << "pnlAylikCari" << false;
    QTest::newRow("ISKAMPANYA") << "KampanyaSekmesi" << "btnKampanya" << false;
    QTest::newRow("MUSTERIISIM") << "customerNameBarVisible" << "pnlMusteriAdi" << false;
    QTest::newRow("YURUYENYAZI") << "scrollingTextVisible" << "ledHaber" << false;
    QTest::newRow("ALTBANNER") << "FooterIsActive" << "pnlFooter" << false;
    QTest::newRow("USTBANNER") << "sideBannersActive" << "pnlBanner" << false;
    QTest::newRow("FIYATSEKMESI") << "discountPanelVisible" << "pnlIskonto" << false;
    QTest::newRow("SANALPOS_ISACTIVE") << "SanalPos" << "btnSanalPos" << false;
    QTest::newRow("DOVIZ_ISVISIBLE") << "DovizVisible" << "pnlDoviz" << false;
}

// Runs each row with the flag off and on, so a control that ignored its flag would fail one of the
// two runs.
void TestSettingsEffects::columnEffects()
{
    QFETCH(QString, field);
    QFETCH(QString, control);
    QFETCH(bool, inverted);
    for (bool on : {false, true}) {
        ServerSettings s;
        // flags and names are parallel arrays: index i of names gives the field that flags[i]
        // points to, so both must keep the same order.
        bool *flags[] = {&s.catalogueButtonVisible, &s.IsCokluSube, &s.PosExternal, &s.returnButtonVisible,
                         &s.AylikBorcGoster, &s.KampanyaSekmesi, &s.customerNameBarVisible,
                         &s.scrollingTextVisible, &s.FooterIsActive, &s.discountPanelVisible, &s.SanalPos,
                         &s.DovizVisible, &s.sideBannersActive};
        const char *names[] = {"catalogueButtonVisible", "IsCokluSube", "PosExternal", "returnButtonVisible",
                               "AylikBorcGoster", "KampanyaSekmesi", "customerNameBarVisible",
                               "scrollingTextVisible", "FooterIsActive", "discountPanelVisible", "SanalPos",
                               "DovizVisible", "sideBannersActive"};
        bool found = false;
        for (size_t i = 0; i < std::size(names); ++i) {
            if (field == QLatin1String(names[i])) {
                *flags[i] = on;
                found = true;
            }
        }
        // Fails a data row whose field name is not in names, which would otherwise test nothing.
        QVERIFY(found);
        // Customer without salesman rights and the default context, so only the chosen flag
        // varies.
        const SettingsEffects e = settingsEffects(s, 0, false);
        QCOMPARE(e.visibility(control), std::optional<bool>(inverted ? !on : on));
    }
}

// Window caption, status text and the btnTaccat caption come straight from settings. loadBranches
// follows IsCokluSube. tmrYuruyenYazi exists but stays disabled until scrollingTextVisible is set.
void TestSettingsEffects::textsOfTheWindow()
{
    ServerSettings s;
    s.Company = QStringLiteral("Mirel Sipariş");
    s.statusBarText = QStringLiteral("Destek hattı 0212");
    s.catalogueCaption = QStringLiteral("E-Katalog");
    s.customerNameBarVisible = true;
    s.IsCokluSube = true;
    const SettingsEffects e = settingsEffects(s, 1, true);
    QCOMPARE(e.windowCaption, s.Company);
    QCOMPARE(e.statusText, s.statusBarText);
    QCOMPARE(e.caption(QStringLiteral("btnTaccat")), std::optional<QString>(s.catalogueCaption));
    QVERIFY(e.customerNameBarVisible);
    QVERIFY(e.loadBranches);
    QVERIFY(e.timer(QStringLiteral("tmrYuruyenYazi")));
    QVERIFY(!e.timer(QStringLiteral("tmrYuruyenYazi"))->enabled);
    s.scrollingTextVisible = true;
    QVERIFY(settingsEffects(s, 1, true).timer(QStringLiteral("tmrYuruyenYazi"))->enabled);
}

// Side banner timers follow ust and the footer timer follows alt, each as "E" or not. The interval
// is seconds times 1000 for all three, so 7 gives 7000. tickAtOnce follows the active flag, while
// enabled also needs a nonzero interval.
void TestSettingsEffects::bannerTimers_data()
{
    QTest::addColumn<QString>("ust");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("sideOn");
    QTest::addColumn<bool>("footerOn");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("sideTick");
    QTest::addColumn<bool>("footerTick");
    QTest::newRow("both on") << "E" << "E" << 7 << true << true << 7000 << true << true;
    QTest::newRow("side only") << "E" << "H" << 12 << true << false << 12000 << true << false;
    QTest::newRow("footer only") << "H" << "E" << 5 << false << true << 5000 << false << true;
    QTest::newRow("both off") << "H" << "H" << 5 << false << false << 5000 << false << false;
    // A zero interval would tick without pause: ticked once, never started.
    QTest::newRow("zero seconds") << "E" << "E" << 0 << false << false << 0 << true << true;
}

void TestSettingsEffects::bannerTimers()
{
    QFETCH(QString, ust);
    QFETCH(QString, alt);
    QFETCH(int, seconds);
    QFETCH(bool, sideOn);
    QFETCH(bool, footerOn);
    QFETCH(int, interval);
    QFETCH(bool, sideTick);
    QFETCH(bool, footerTick);
    ServerSettings s;
    // Mirrors the reader's rule that only "E" means yes, so the data rows can be written in the
    // column's own form.
    s.sideBannersActive = ust == QLatin1String("E");
    s.FooterIsActive = alt == QLatin1String("E");
    s.BannerSure = seconds;
    const SettingsEffects e = settingsEffects(s, 0, false);
    for (const char *name : {"tmrBannerLeft", "tmrBannerRight"}) {
        const TimerSwitch *t = e.timer(QLatin1String(name));
        QVERIFY(t);
        QCOMPARE(t->enabled, sideOn);
        QCOMPARE(t->intervalMs, interval);
        QCOMPARE(t->tickAtOnce, sideTick);
    }
    const TimerSwitch *footer = e.timer(QStringLiteral("tmrFooter"));
    QVERIFY(footer);
    QCOMPARE(footer->enabled, footerOn);
    QCOMPARE(footer->intervalMs, interval);
    QCOMPARE(footer->tickAtOnce, footerTick);
}

// With catalogueView off, no search procedure and no btnGorunum caption are produced. Turning it
// on sets procedure ap_ListeNew, the button caption and a tag property of 1, binds the image
// column to STOK_IMG and widens it to 200.
void TestSettingsEffects::catalogueView()
{
    ServerSettings s;
    SettingsEffects e = settingsEffects(s, 0, false);
    QVERIFY(!e.catalogueView);
    QVERIFY(e.searchProcedure.isEmpty());
    QVERIFY(!e.caption(QStringLiteral("btnGorunum")));

    s.catalogueView = true;
    e = settingsEffects(s, 0, false);
    QVERIFY(e.catalogueView);
    QCOMPARE(e.searchProcedure, QStringLiteral("ap_ListeNew"));
    QCOMPARE(e.caption(QStringLiteral("btnGorunum")), std::optional<QString>(QStringLiteral("Liste Görünüm")));
    const auto tag = findChange(e.readChanges, QStringLiteral("btnGorunum"), UiChange::Kind::Property);
    QVERIFY(tag);
    QCOMPARE(tag->text, QStringLiteral("tag"));
    QCOMPARE(tag->value, QVariant(1));
    const auto field = findChange(e.readChanges, QStringLiteral("grdAramaViewResim"), UiChange::Kind::Field);
    QVERIFY(field);
    QCOMPARE(field->text, QStringLiteral("STOK_IMG"));
    const auto width = findChange(e.readChanges, QStringLiteral("grdAramaViewResim"), UiChange::Kind::Width);
    QVERIFY(width);
    QCOMPARE(width->number, 200);
}

// No Picture change appears for an empty posImage. With bytes present, the change carries the same
// bytes in its value.
void TestSettingsEffects::posImage()
{
    ServerSettings s;
    QVERIFY(!findChange(settingsEffects(s, 0, false).readChanges, QStringLiteral("imgPOS"), UiChange::Kind::Picture));
    s.posImage = QByteArray("\x89PNG", 4);
    const auto picture = findChange(settingsEffects(s, 0, false).readChanges, QStringLiteral("imgPOS"),
                                    UiChange::Kind::Picture);
    QVERIFY(picture);
    QCOMPARE(picture->value.toByteArray(), s.posImage);
}

// Caption i goes to four grid columns whose names take no suffix for i = 0 and suffix i otherwise.
// For example, StokDurumCaption2 goes to grdAramaViewStokDurumu2, grdAramaViewBakiye2,
// grdv_Spt_stokdurum2 and Grdv_Spt_Bakiye2.
void TestSettingsEffects::stockCaptions()
{
    ServerSettings s;
    s.StokDurumCaption = QStringLiteral("Merkez");
    s.StokDurumCaption1 = QStringLiteral("İkitelli");
    s.StokDurumCaption2 = QStringLiteral("Ankara");
    s.StokDurumCaption3 = QStringLiteral("İzmir");
    const SettingsEffects e = settingsEffects(s, 0, false);
    const QString captions[] = {s.StokDurumCaption, s.StokDurumCaption1, s.StokDurumCaption2, s.StokDurumCaption3};
    for (int i = 0; i < 4; ++i) {
        const QString suffix = i ? QString::number(i) : QString();
        for (const char *base : {"grdAramaViewStokDurumu", "grdAramaViewBakiye", "grdv_Spt_stokdurum", "Grdv_Spt_Bakiye"})
            QCOMPARE(e.caption(QLatin1String(base) + suffix), std::optional<QString>(captions[i]));
    }
}

// Each of the seven discount names goes to the search grid column numbered 1 to 7 and to the
// basket column at the same index in basket, whose names do not follow one pattern.
void TestSettingsEffects::discountCaptions()
{
    ServerSettings s;
    s.IskKolon1 = QStringLiteral("Genel 1");
    s.IskKolon2 = QStringLiteral("Genel 2");
    s.IskKolon3 = QStringLiteral("Genel 3");
    s.IskKolon4 = QStringLiteral("Satır 1");
    s.IskKolon5 = QStringLiteral("Satır 2");
    s.IskKolon6 = QStringLiteral("Kampanya");
    s.IskKolon7 = QStringLiteral("Satır 4");
    const SettingsEffects e = settingsEffects(s, 0, false);
    const QString captions[] = {s.IskKolon1, s.IskKolon2, s.IskKolon3, s.IskKolon4, s.IskKolon5, s.IskKolon6, s.IskKolon7};
    const char *basket[] = {"grdv_Spt_isk1", "grdv_spt_isk2", "grdv_spt_isk3", "grdv_spt_isk4",
                            "grdv_spt_isk5", "grdv_spt_KmpIsk", "grdv_spt_isk7"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(e.caption(QStringLiteral("grdAramaViewIsk%1").arg(i + 1)), std::optional<QString>(captions[i]));
        QCOMPARE(e.caption(QLatin1String(basket[i])), std::optional<QString>(captions[i]));
    }
    // As tested, lblGenelN takes IskKolonN and lblSatirN takes IskKolon(N+3); lblGenel4 gets no
    // caption.
    QCOMPARE(e.caption(QStringLiteral("lblGenel1")), std::optional<QString>(s.IskKolon1));
    QCOMPARE(e.caption(QStringLiteral("lblGenel3")), std::optional<QString>(s.IskKolon3));
    QCOMPARE(e.caption(QStringLiteral("lblSatir1")), std::optional<QString>(s.IskKolon4));
    QCOMPARE(e.caption(QStringLiteral("lblSatir4")), std::optional<QString>(s.IskKolon7));
    QVERIFY(!e.caption(QStringLiteral("lblGenel4")));
}

// The days sit on year boundaries and a leap day, so the last-year and this-year arithmetic is
// checked where it could slip.
void TestSettingsEffects::dateRanges_data()
{
    QTest::addColumn<QDate>("today");
    QTest::newRow("mid-year") << QDate(2024, 6, 15);
    QTest::newRow("new year's day") << QDate(2025, 1, 1);
    QTest::newRow("new year's eve") << QDate(2023, 12, 31);
    QTest::newRow("leap day") << QDate(2024, 2, 29);
}

void TestSettingsEffects::dateRanges()
{
    QFETCH(QDate, today);
    const QList<UiChange> dates = defaultDateRanges(today);
    const auto dateOf = [&](const char *name) {
        const auto c = findChange(dates, QLatin1String(name), UiChange::Kind::Date);
        return c ? c->value.toDate() : QDate();
    };
    // All ranges are derived from today's year only, except the six that use today itself.
    const int y = today.year();
    QCOMPARE(dateOf("dtSipBas"), QDate(y - 1, 1, 1));
    QCOMPARE(dateOf("dtSipBit"), QDate(y, 12, 31));
    // The order tab's balances start with last year and this one.
    QCOMPARE(dateOf("dtBaslangic"), QDate(y - 1, 1, 1));
    QCOMPARE(dateOf("dtBitis"), QDate(y, 12, 31));
    for (const char *prefix : {"dtPlsPrim", "dtTumPlsPrim", "dtSorgu"}) {
        QCOMPARE(dateOf((QByteArray(prefix) + "Bas").constData()), QDate(y, 1, 1));
        QCOMPARE(dateOf((QByteArray(prefix) + "Bit").constData()), QDate(y, 12, 31));
    }
    for (const char *name : {"dtsPlsSanalPOSBas", "dtsPlsSanalPOSBit", "dtTahsilatBas", "dtTahsilatBit",
                             "dtPAnalizIlk", "dtPAnalizSon"})
        QCOMPARE(dateOf(name), today);
    // Exactly 16 entries: 2 order dates, 2 balance dates, 3 prefixes times 2, and 6 dates set to
    // today.
    QCOMPARE(dates.size(), 16);

    EffectsContext context;
    context.today = today;
    // context.today feeds the same ranges into settingsEffects, reachable through its date helper.
    QCOMPARE(settingsEffects(ServerSettings(), 0, false, context).date(QStringLiteral("dtSipBas")),
             std::optional<QDate>(QDate(y - 1, 1, 1)));
}

// Context values pass into the effects. aracMarka shows four grid columns, the currency ids are
// copied, and the campaign colour becomes a Background change in pageChanges. The equivalents
// legend and the currency panel follow MuadilVarYok and DovizVisible.
void TestSettingsEffects::pagePreparationFlags()
{
    ServerSettings s;
    EffectsContext context;
    context.aracMarka = true;
    context.euroId = 7;
    context.dolarId = 8;
    context.campaignColor = QColor(198, 255, 198);
    SettingsEffects e = settingsEffects(s, 0, false, context);
    for (const char *name : {"grdBugunViewAracMarka", "grdEnCokSatanAracMarka", "grdFiyatDegisenAracMarka",
                             "grdHareketsizStokAracMarka"})
        QCOMPARE(e.visibility(QLatin1String(name)), std::optional<bool>(true));
    QCOMPARE(e.euroId, 7);
    QCOMPARE(e.dolarId, 8);
    const auto panel = findChange(e.pageChanges, QStringLiteral("pnlKampanya"), UiChange::Kind::Background);
    QVERIFY(panel);
    QCOMPARE(panel->value.value<QColor>(), QColor(198, 255, 198));
    QCOMPARE(e.defaultInnerPages,
             QStringList({QStringLiteral("Cari Hareket"), QStringLiteral("Plasiyer Sipariş Analiz"),
                          QStringLiteral("Sipariş Onay"), QStringLiteral("Onaylanmamış Siparişler"),
                          QStringLiteral("Bugün Giren Ürünler")}));
    // No equivalents marker in the data: the simple legend.
    QVERIFY(e.equivalentsSecondPicture);
    QCOMPARE(e.visibility(QStringLiteral("pnlMuadilT")), std::optional<bool>(true));
    QCOMPARE(e.visibility(QStringLiteral("pnlMuadilK")), std::optional<bool>(false));
    QCOMPARE(e.visibility(QStringLiteral("pnlMuadilY")), std::optional<bool>(false));
    QVERIFY(!e.currencyPanelVisible);

    s.MuadilVarYok = true;
    s.DovizVisible = true;
    context.aracMarka = false;
    e = settingsEffects(s, 0, false, context);
    QVERIFY(!e.equivalentsSecondPicture);
    // Negating the optional tests for absence: once MuadilVarYok is set, no visibility change for
    // pnlMuadilT is produced at all.
    QVERIFY(!e.visibility(QStringLiteral("pnlMuadilT")));
    QVERIFY(e.currencyPanelVisible);
    // Unlike the legend panel, the vehicle brand columns get an explicit false when aracMarka is
    // off.
    QCOMPARE(e.visibility(QStringLiteral("grdBugunViewAracMarka")), std::optional<bool>(false));
}

// Default settings, as after reading an empty table, still produce the user-dependent changes.
// pnlMusteriAdi gets an explicit false and the window caption stays empty.
void TestSettingsEffects::emptyTableStillAdjustsForTheUser()
{
    EffectsContext context;
    context.siparisMessage = true;
    const SettingsEffects e = settingsEffects(ServerSettings(), 2, true, context);
    QCOMPARE(e.visibility(QStringLiteral("btnSatisDestek")), std::optional<bool>(true));
    QCOMPARE(e.visibility(QStringLiteral("btnPlasiyer")), std::optional<bool>(true));
    QVERIFY(e.timer(QStringLiteral("tmrSiparisOnay"))->enabled);
    QCOMPARE(e.visibility(QStringLiteral("pnlMusteriAdi")), std::optional<bool>(false));
    QVERIFY(e.windowCaption.isEmpty());
}

// The brand must match exactly: case, trailing space, other names and the empty string all give no
// changes. The matching brand gives 14 changes for a customer and 15 for a salesman, the extra one
// showing mmStokHareket.
void TestSettingsEffects::clientCustomisation_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("stockMovements");
    QTest::newRow("Mirel customer") << "Mirel" << false << 14 << false;
    QTest::newRow("Mirel salesman") << "Mirel" << true << 15 << true;
    QTest::newRow("lower case") << "mirel" << true << 0 << false;
    QTest::newRow("upper case") << "MIREL" << true << 0 << false;
    QTest::newRow("trailing space") << "Mirel " << true << 0 << false;
    QTest::newRow("unknown brand") << "Başka" << true << 0 << false;
    QTest::newRow("empty") << "" << true << 0 << false;
}

void TestSettingsEffects::clientCustomisation()
{
    QFETCH(QString, brand);
    QFETCH(bool, salesman);
    QFETCH(int, count);
    QFETCH(bool, stockMovements);
    const QList<UiChange> changes = ::clientCustomisation(brand, salesman);
    QCOMPARE(changes.size(), count);
    // value_or(false) treats a missing change as hidden, so non-salesman and unknown-brand rows
    // expect false.
    QCOMPARE(shown(changes, "mmStokHareket").value_or(false), stockMovements);
}

void TestSettingsEffects::mirelListIsExactly()
{
    const QList<UiChange> c = ::clientCustomisation(QStringLiteral("Mirel"), true);
    // The order matters: entries are compared index by index, so reordering the produced list
    // fails even with the same contents.
    const QList<UiChange> expected = {
        UiChange::sameVisibilityAs(QStringLiteral("grdAramaViewBakiye1"), QStringLiteral("grdAramaViewBakiye")),
        UiChange::sameVisibilityAs(QStringLiteral("grdAramaViewBakiye2"), QStringLiteral("grdAramaViewBakiye")),
        UiChange::sameVisibilityAs(QStringLiteral("Grdv_Spt_Bakiye1"), QStringLiteral("grdAramaViewBakiye")),
        UiChange::sameVisibilityAs(QStringLiteral("Grdv_Spt_Bakiye2"), QStringLiteral("grdAramaViewBakiye")),
        UiChange::visible(QStringLiteral("mmMuafakatname"), true),
        UiChange::visible(QStringLiteral("grdAramaViewKoliAdet"), true),
        UiChange::visible(QStringLiteral("btnGorunum"), true),
        UiChange::width(QStringLiteral("edtHizliArama"), 400),
        UiChange::caption(QStringLiteral("grdAramaViewNetMaliyet"), QStringLiteral("Maliyet")),
        UiChange::caption(QStringLiteral("grdAramaViewKDVDahilMaliyet"), QStringLiteral("Net Maliyet")),
        UiChange::caption(QStringLiteral("Grdv_Spt_NetFiyat"), QStringLiteral("Maliyet")),
        UiChange::caption(QStringLiteral("grdv_Spt_KDVNetFiyat"), QStringLiteral("Net Maliyet")),
        UiChange::caption(QStringLiteral("Grdv_Spt_NetToplam"), QStringLiteral("Toplam")),
        UiChange::caption(QStringLiteral("Grdv_Spt_KDVNetToplam"), QStringLiteral("Net Toplam")),
        UiChange::visible(QStringLiteral("mmStokHareket"), true),
    };
    QCOMPARE(c.size(), expected.size());
    for (int i = 0; i < c.size(); ++i)
        QVERIFY2(c.at(i) == expected.at(i), qPrintable(c.at(i).name));
    // The customised brand list must hold exactly this one brand.
    QCOMPARE(customisedBrands(), QStringList{QStringLiteral("Mirel")});
}

// context.companyBr selects the customisation. The produced changes must equal a direct
// clientCustomisation call and must be visible through caption(); any other brand leaves both
// empty.
void TestSettingsEffects::brandReachesTheEffects()
{
    EffectsContext context;
    context.companyBr = QStringLiteral("Mirel");
    SettingsEffects e = settingsEffects(ServerSettings(), 2, true, context);
    QCOMPARE(e.clientBrand, QStringLiteral("Mirel"));
    QCOMPARE(e.clientChanges, ::clientCustomisation(QStringLiteral("Mirel"), true));
    QCOMPARE(e.caption(QStringLiteral("Grdv_Spt_NetToplam")), std::optional<QString>(QStringLiteral("Toplam")));
    context.companyBr = QStringLiteral("Other");
    e = settingsEffects(ServerSettings(), 2, true, context);
    QVERIFY(e.clientChanges.isEmpty());
    QVERIFY(!e.caption(QStringLiteral("Grdv_Spt_NetToplam")));
}

void TestSettingsEffects::currencyRates()
{
    // Rates are written with four decimals and a comma separator, without a leading zero: 36.12345
    // becomes "36,1235" and 0.5 becomes ",5000".
    const QList<UiChange> c = currencyRateChanges(36.12345, 0.5);
    QCOMPARE(findChange(c, QStringLiteral("pnlEuro"), UiChange::Kind::Caption)->text, QStringLiteral("36,1235"));
    QCOMPARE(findChange(c, QStringLiteral("pnlDolar"), UiChange::Kind::Caption)->text, QStringLiteral(",5000"));
}

void TestSettingsEffects::contextFromProperties()
{
    // The test environment must be set up before TProperties is built, because effectsContext
    // reads its values from it.
    ConfigTestEnv env;
    QVERIFY(env.valid());
    const TProperties properties;
    const EffectsContext x = effectsContext(properties);
    QCOMPARE(x.companyBr, QStringLiteral("Mirel"));
    QCOMPARE(x.aracMarka, false);
    QCOMPARE(x.euroId, 2);
    QCOMPARE(x.dolarId, 1);
    QCOMPARE(x.campaignColor, QColor(198, 255, 198));
}

// Set and get the process-wide effects. Setting a default SettingsEffects at the end leaves an
// empty state for anything that runs later.
void TestSettingsEffects::currentEffects()
{
    SettingsEffects e;
    e.windowCaption = QStringLiteral("Başlık");
    setCurrentSettingsEffects(e);
    QCOMPARE(currentSettingsEffects().windowCaption, QStringLiteral("Başlık"));
    setCurrentSettingsEffects(SettingsEffects());
    QVERIFY(currentSettingsEffects().windowCaption.isEmpty());
}

QTEST_GUILESS_MAIN(TestSettingsEffects)
#include "tst_settingseffects.moc"
