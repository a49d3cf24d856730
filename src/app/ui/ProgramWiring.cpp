/*
 * Builds the main window's program-level wiring. It creates each feature wiring object, fills the
 * window's create, start, shutdown and close hook sets with lambdas, and holds the session user,
 * terminal rights and saved properties that those objects share. install only registers hooks and
 * toolbar actions; the window's start sequence calls them later. Customer changes from the
 * selection dialog, the basket and card choice all go through customerChanged, which notifies the
 * basket, finance, follow-up, order and search areas. Many members are created lazily and are
 * null-checked where they are used, so a hook run before the pages exist does nothing.
 */
#include "app/ui/ProgramWiring.h"

#include "account/ui/FinancePage.h"
#include "aging/ui/AgingPage.h"
#include "aging/ui/TFrmVade.h"
#include "app/ui/AgingWiring.h"
#include "app/ui/BannerWiring.h"
#include "app/ui/BasketWiring.h"
#include "app/ui/CatalogueWiring.h"
#include "app/ui/ProductInfoWiring.h"
#include "app/ui/DernovaApplication.h"
#include "app/ui/FinanceWiring.h"
#include "app/ui/FollowUpWiring.h"
#include "app/ui/HelpWiring.h"
#include "app/ui/MessagingWiring.h"
#include "app/ui/OrderFollowUpWiring.h"
#include "app/ui/PosWiring.h"
#include "app/ui/BackOfficeWiring.h"
#include "app/ui/RequestWiring.h"
#include "app/ui/OrderTransferWiring.h"
#include "app/ui/SalesSupportWiring.h"
#include "app/ui/ScrollingLineWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/NotificationSound.h"
#include "common/BusyIndicator.h"
#include "common/IniFile.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "common/web/WebPage.h"
#include "config/Appearance.h"
#include "config/AppearanceColors.h"
#include "config/ServerSettingsReader.h"
#include "config/SettingsEffects.h"
#include "config/SettingsKeys.h"
#include "config/TProperties.h"
#include "config/ui/AppearanceStyle.h"
#include "config/ui/ApplySettingsEffects.h"
#include "config/ui/SavedPropertiesUi.h"
#include "data/TDataListeModul.h"
#include "errors/ui/ErrorWindow.h"
#include "lookup/CustomerLists.h"
#include "lookup/CustomerSelection.h"
#include "lookup/ui/RehberCreate.h"
#include "lookup/ui/TBaseRehberForm.h"
#include "lookup/ui/TfrmMusteriBilgi.h"
#include "orders/ui/BasketGrid.h"
#include "orders/ui/BasketPage.h"
#include "orders/ui/OrderFollowUpPage.h"
#include "reports/ui/SaveToExcel.h"
#include "search/GridValues.h"
#include "search/StockInfoProcedures.h"
#include "search/ui/SearchPage.h"
#include "search/ui/TfrmKolonAyar.h"
#include "session/MusteriYukle.h"
#include "session/SessionHeartbeat.h"
#include "session/ui/SessionSteps.h"
#include "session/ui/TerminalRightsUi.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QUrl>

// The window is the QObject parent. The window, the data module and the application are held by
// reference.
ProgramWiring::ProgramWiring(TfrmListeMain &window, TDataListeModul &data, DernovaApplication &app)
    : QObject(&window)
    , m_window(window)
    , m_data(data)
    , m_app(app)
{
}

ProgramWiring::~ProgramWiring() = default;

FinanceWiring *ProgramWiring::finance() const
{
    return m_finance;
}

PosWiring *ProgramWiring::pos() const
{
    return m_pos;
}

void ProgramWiring::install()
{
    // "Excel'e Aktar" of every grid, the lookup dialogs' included, saves the
    // grid through SaveToExcel; each grid's owner decides whether the entry shows.
    const auto saveGrid = [](const GridExportData &data) { SaveToExcel(data, QApplication::activeWindow()); };
    // Both the grids and the lookup forms share one handler. The handler parents the export to
    // whichever window is active when the export runs, not when install ran.
    DataGrid::setDefaultExportHandler(saveGrid);
    TBaseRehberForm::setExportHandler(saveGrid);

    // These three wirings are made here, before any page exists; prepareSearchPage attaches the
    // banners and the scrolling line to the search page later.
    m_messaging = new MessagingWiring(m_window, m_data.dbSirket, m_user);
    m_messaging->install();
    m_banners = new BannerWiring(m_window, m_data.dbSirket);
    m_banners->install();
    m_scrollingLine = new ScrollingLineWiring(m_window, m_data.dbSirket, m_user);
    m_scrollingLine->install();

    auto &create = m_window.createHooks();
    create.installErrorCapture = [this] { installErrorCapture(); };
    create.createSessionObjects = [this] { createSessionObjects(); };

    // The start hooks only record what to call; nothing runs here.
    auto &start = m_window.startHooks();
    start.signIn = [this] { signIn(); };
    start.changePassword = [this] { SessionSteps::changePassword(m_data.dbSirket, m_user, true, &m_window); };
    start.readServerSettings = [this] { readServerSettings(); };
    start.chooseCustomer = [this] { chooseCustomer(); };
    start.programAktifMi = [this] { SessionSteps::programActive(m_data.dbSirket, m_user.KullaniciTipi); };
    start.preparePages = [this] { preparePages(); };
    start.finishPages = [this] { finishPages(); };
    start.terminalRights = [this] { terminalRights(); };
    start.restoreSavedProperties = [this] {
        if (m_saved)
            restoreSavedProperties(&m_window, *m_saved);
    };
    // Balances are shown only once the order wiring exists and the server setting
    // SiparisBakiyeGorunsun is on.
    start.orderBalances = [this] {
        if (m_orders && m_window.properties() && m_window.properties()->server().SiparisBakiyeGorunsun)
            m_orders->showBalancesWhenAny();
    };
    // Once terminal rights have hidden mmStokHareket, this also disables it, so a hidden entry
    // cannot be reached through its shortcut either.
    start.stokHareketMenu = [this] {
        if (auto *menu = m_window.findChild<QAction *>(QStringLiteral("mmStokHareket")))
            menu->setEnabled(menu->isVisible());
    };
    // Without properties the version is an empty string.
    start.serverVersion = [this] { return m_window.properties() ? m_window.properties()->server().Versiyon : QString(); };

    // The heartbeat is a child of this object, so only stopping it is needed here.
    m_window.shutdownHooks().freeSessionObjects = [this] {
        if (m_heartbeat)
            m_heartbeat->stop();
    };
    m_window.shutdownHooks().storeSavedProperties = [this] { storeSavedProperties(); };
    // Without a basket the close hook sees 0 lines.
    m_window.closeHooks().basketLineCount = [this] { return m_basket ? m_basket->wholeBasketLines() : 0; };

    // A tool action missing from the window simply gets no connection.
    if (QAction *select = m_window.toolAction(QStringLiteral("btnCariRehber")))
        connect(select, &QAction::triggered, this, [this] { selectCustomer(); });
    if (QAction *info = m_window.toolAction(QStringLiteral("btnMusteriBilgi")))
        connect(info, &QAction::triggered, this, [this] { showCustomerInformation(); });
    if (QAction *dueDates = m_window.toolAction(QStringLiteral("btnVade"))) {
        connect(dueDates, &QAction::triggered, this, [this] {
            TFrmVade calculator(&m_window);
            calculator.exec();
        });
    }
    m_help = new HelpWiring(m_window, m_user);
    m_help->install();
    if (QAction *change = m_window.toolAction(QStringLiteral("btnPasswordChange"))) {
        connect(change, &QAction::triggered, this, [this] {
            // Signed-out users get nothing. The start hook passes true to changePassword, while
            // this button passes false.
            if (appState().SignedIn)
                SessionSteps::changePassword(m_data.dbSirket, m_user, false, &m_window);
        });
    }
}

void ProgramWiring::installErrorCapture()
{
    ErrorWindowSetup w;
    // Every field is a callback, so the error window reads the company, customer and mail settings
    // at the moment it is shown.
    w.mainWindow = [this] { return static_cast<QWidget *>(&m_window); };
    w.company = [this] { return m_window.properties() ? m_window.properties()->server().Company : QString(); };
    w.customerCode = [this] { return m_user.CariKodu; };
    w.customerName = [this] { return m_user.Cariisim; };
    w.mailSettings = [this] {
        MailSettings m;
        m.host = IniOku(SettingsKeys::IniFileName, SettingsKeys::Mail, SettingsKeys::MailHost, QString());
        // A missing key gives port 587; a non-numeric value gives 0 through toInt().
        m.port = IniOku(SettingsKeys::IniFileName, SettingsKeys::Mail, SettingsKeys::MailPort, QStringLiteral("587")).toInt();
        m.userName = IniOku(SettingsKeys::IniFileName, SettingsKeys::Mail, SettingsKeys::MailUser, QString());
        m.recipient = IniOku(SettingsKeys::IniFileName, SettingsKeys::Mail, SettingsKeys::MailRecipient, QString());
        if (const TProperties *p = m_window.properties()) {
            m.senderName = p->server().Company + QStringLiteral(" - Dernova");
            const QString stored = p->EmailPass();
            // An empty stored password leaves m.password unset; only a non-empty one is
            // deciphered.
            if (!stored.isEmpty())
                m.password = p->decipher(stored);
        }
        return m;
    };
    w.exitProgram = [this] {
        appState().SignedIn = false;
        m_window.close();
    };

    ErrorCapture::Hooks h;
    h.hideBusyWindow = &BusyIndicator::hide;
    h.activeWindowName = &activeWindowName;
    // On a lost connection: a message, SignedIn cleared, the window closed. With a good connection
    // it returns at once.
    h.checkConnection = [this] {
        if (m_data.BaglantiKontrol())
            return;
        MesajGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), 1);
        appState().SignedIn = false;
        m_window.close();
    };
    h.showError = errorWindowShower(w);
    // The hooks are set before the terminate handler and the application's exception handler are
    // installed, so both find them in place.
    m_errors.setHooks(h);
    m_errors.installTerminateHandler();
    m_app.setExceptionHandler(m_errors.exceptionHandler());
}

void ProgramWiring::createSessionObjects()
{
    // Each create step starts from a fresh user. m_saved is made only when properties exist and is
    // keyed by CompanyBr.
    m_user = TProgramUser();
    // Read back by the start sequence once the pages exist.
    if (const TProperties *p = m_window.properties())
        m_saved = std::make_unique<SavedProperties>(p->CompanyBr());
}

CustomerDisplay ProgramWiring::customerDisplay()
{
    CustomerDisplay d;
    d.setCustomerName = [this](const QString &name) { m_window.setCustomerName(name); };
    d.setPanelText = [this](int panel, const QString &text) { m_window.setPanelText(panel, text); };
    return d;
}

// Fails without properties or when the sign-in dialog fails; only a successful sign-in starts a
// heartbeat, which pings for this user.
bool ProgramWiring::signIn()
{
    TProperties *p = m_window.properties();
    if (!p)
        return false;
    TfrmGirisEkrani::Hooks hooks;
    hooks.customerDisplay = customerDisplay();
    if (!SessionSteps::signIn(*p, m_data, m_user, hooks))
        return false;
    m_heartbeat = new SessionHeartbeat(m_data.dbSirket, this);
    m_heartbeat->start(m_user);
    return true;
}

// The message due at the start of the run, then the settings row; the
// representative panel follows the settings for every user.
void ProgramWiring::readServerSettings()
{
    if (m_messaging)
        m_messaging->showStartMessage();
    TProperties *p = m_window.properties();
    // Settings are read into p->server() for the user's type. Effects are built with the user's
    // messages and price flag and then stored as current. Only ReadPart is applied here;
    // preparePages and finishPages apply PagePart and ClientPart from the same stored effects.
    ServerSettingsReader::read(m_data.dbSirket, m_user.KullaniciTipi, p->server());
    EffectsContext context = effectsContext(*p);
    context.siparisMessage = m_user.SiparisMessage;
    context.posMessage = m_user.PosMessage;
    context.ozelFiyat = m_user.IsOzelFiyat;
    setCurrentSettingsEffects(settingsEffects(p->server(), m_user.KullaniciTipi, m_user.isSalesman(), context));
    m_window.applySettings(currentSettingsEffects(), SettingsEffects::ReadPart);
    if (m_messaging)
        m_messaging->loadRepresentative();
}

CustomerSelection &ProgramWiring::customerSelection()
{
    // Built on first use and kept; later calls reuse the same selection object and its hooks.
    if (m_selection)
        return *m_selection;
    CustomerSelection::Hooks h;
    // Returns true when connected. Otherwise it shows a message, signs out, closes the window and
    // returns false.
    h.connectionCheck = [this] {
        if (m_data.BaglantiKontrol())
            return true;
        MesajGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), 1);
        appState().SignedIn = false;
        m_window.close();
        return false;
    };
    h.openLookup = [this](TRehberListType kind, const RehberKisit &kisit) {
        return RehberCreate(m_data.dbSirket, kind, kisit, &m_window);
    };
    h.clearSearch = [this] {
        if (m_searchPage)
            m_searchPage->actTemizle();
    };
    h.loadCustomer = [this](const QString &code) {
        // The old code is kept so customerChanged can tell whether MusteriYukle actually changed
        // the customer.
        const QString previous = m_user.CariKodu;
        MusteriYukle(m_data.dbSirket, m_user, code, customerDisplay());
        customerChanged(previous);
    };
    h.customerState = [this] { return m_user.Durumu; };
    h.message = [](const QString &text, int kind) { MesajGoster(text, kind); };
    h.sameGroupTest = [this](const QString &key) { return CustomerLists::ayniCariVar(m_data.dbSirket, key); };
    h.clearAccountMovements = [this] {
        if (m_finance)
            m_finance->clearAccountMovements();
    };
    h.overdueDebtWarning = [this] { if (m_aging) m_aging->VadeKontrol(); };
    h.dueTodayWarning = [this] { if (m_aging) m_aging->CekSenetUyari(); };
    m_selection = std::make_unique<CustomerSelection>(h);
    return *m_selection;
}

// cokluCari is false when properties are missing.
static CustomerSelection::User selectionUser(const TProgramUser &user, const TProperties *properties)
{
    CustomerSelection::User u;
    u.plasiyer = user.isSalesman();
    u.plasiyerCariKisit = user.PlasiyerCariKisit;
    u.ayniCari = user.AyniCari;
    u.cokluCari = properties && properties->server().CokluCari;
    return u;
}

void ProgramWiring::chooseCustomer()
{
    const auto result = customerSelection().startOfRun(selectionUser(m_user, m_window.properties()));
    // endProgram clears SignedIn and returns before the customer-selection action is touched.
    if (result.endProgram) {
        appState().SignedIn = false;
        return;
    }
    m_window.setCustomerSelectionAvailable(result.actionAvailable);
}

void ProgramWiring::selectCustomer()
{
    if (!appState().SignedIn)
        return;
    customerSelection().ackCariSecim(selectionUser(m_user, m_window.properties()));
}

// What depends on the customer follows a new one (MusteriYukle): prices
// depend on it, so a search with criteria runs again; without criteria the
// page is cleared.  ackCariSecim clears the criteria before it asks, so a
// choice through it leaves the page empty; the quick customer panel keeps
// the search.
void ProgramWiring::customerChanged(const QString &previous)
{
    // Each area is notified only when the code differs. Example: choosing the customer already
    // loaded leaves every page as it was.
    if (m_basket && m_user.CariKodu != previous)
        m_basket->customerChanged();
    if (m_finance && m_user.CariKodu != previous)
        m_finance->clearAccountMovements();
    if (m_followUp && m_user.CariKodu != previous)
        m_followUp->customerChanged();
    if (m_orders && m_user.CariKodu != previous)
        m_orders->customerChanged();
    // The search is also left alone while tabSepet is the current page.
    if (!m_searchPage || m_user.CariKodu == previous || m_window.currentPageName() == QLatin1String("tabSepet"))
        return;
    if (m_searchPage->hasCriteria())
        m_searchPage->actBul();
    else
        m_searchPage->actTemizle();
}

void ProgramWiring::showCustomerInformation()
{
    if (!appState().SignedIn)
        return;
    // The dialog shows the user's fields as they are at the moment of the click.
    TfrmMusteriBilgi dialog({m_user.Cariisim, m_user.CariAdres, m_user.CariIl, m_user.CariIlce, m_user.CariTel}, &m_window);
    dialog.exec();
}

void ProgramWiring::preparePages()
{
    prepareSearchPage();
    prepareBasketPage();
    // Each block runs only while its pointer is null, so a second call creates nothing. It only
    // reinstalls the messaging pages and reapplies grid values and PagePart.
    if (!m_aging) {
        m_aging = new AgingWiring(m_window, m_data.dbSirket, m_user);
        m_aging->install();
    }
    if (!m_finance) {
        m_finance = new FinanceWiring(m_window, m_data.dbSirket, m_user, m_rights);
        m_finance->install();
        // The aging lives in the finance page's tab; each area prints the
        // other's report where the other one asks for it.
        m_finance->setAgingPage(m_aging->agingPage());
        // These lambdas use m_aging and m_finance without checks; both are already set when the
        // block creates them.
        m_finance->setAgingHandler([this] { m_aging->printAging(m_user.CariKodu); });
        m_aging->setShowStatement([this](const QString &code) { m_finance->printStatement(code); });
        m_aging->setDueTodayDocuments([this](const RowSet &rows) { m_finance->page()->showPendingDocuments(rows); });
    }
    // Before the rights: the equivalents handler enables its menu entry.
    if (!m_productInfo) {
        m_productInfo = new ProductInfoWiring(m_window, m_data.dbSirket, m_user);
        m_productInfo->install(m_searchPage);
    }
    if (!m_salesSupport) {
        m_salesSupport = new SalesSupportWiring(m_window, m_data.dbSirket, [this] { return m_user.PlasiyerKodu; });
        m_salesSupport->install();
    }
    if (!m_backOffice) {
        // BackOfficeWiring takes the sales support by reference, so that block must stay after the
        // one above.
        m_backOffice = new BackOfficeWiring(m_window, m_data, m_user, *m_salesSupport);
        m_backOffice->install();
    }
    if (!m_transfers) {
        OrderTransferWiring::Hooks hooks;
        hooks.openAging = [this](const QString &cariKodu) { m_aging->printAging(cariKodu); };
        hooks.openMerging = [this](const QString &cariKodu) { m_backOffice->openMerging(cariKodu, false); };
        // The merge hook calls m_backOffice and the aging hook calls m_aging; both are created
        // earlier in this method.
        m_transfers = new OrderTransferWiring(m_window, m_data, m_user, *m_salesSupport, hooks);
        m_transfers->install();
    }
    if (!m_catalogues) {
        // Web pages open inside the program unless Ayarlar.ini asks for the
        // user's own browser.
        const QString browser =
            IniOku(SettingsKeys::IniFileName, SettingsKeys::Web, SettingsKeys::SystemBrowser, QStringLiteral("0"));
        // Only exactly "1" after trimming selects the system browser; the default "0", or anything
        // else, keeps pages embedded. The mode is set before the catalogues are made.
        const bool systemBrowser = browser.trimmed() == QLatin1String("1");
        WebPage::setDefaultMode(systemBrowser ? WebPage::Mode::SystemBrowser : WebPage::Mode::Embedded);
        m_catalogues = new CatalogueWiring(m_window, m_data.dbSirket);
        m_catalogues->install();
    }
    if (!m_orders) {
        OrderFollowUpWiring::Hooks hooks;
        hooks.addBalanceToBasket = [this](const QString &stokKodu, const QString &fisNo, Money kalan) {
            // Returns false when the basket or its page is missing.
            return m_basket && m_basket->page() && m_basket->page()->addOrderBalance(stokKodu, fisNo, kalan);
        };
        hooks.addToFollowUp = [this](const QString &stokKodu, const QString &stokAdi) {
            if (m_followUp)
                m_followUp->addToList(stokKodu, stokAdi);
        };
        hooks.basketChanged = [this] {
            if (m_basket)
                m_basket->customerChanged();
        };
        hooks.openInvoice = [this](const QString &fatirsNo, const QString &cariKodu, const QDate &tarih,
                                   const QString &cariIsim) {
            // The salesman's delivery notes are sales delivery notes (FTIRSIP
            // '3'), never an invoice of the same number and date.
            if (m_finance && m_finance->page())
                m_finance->page()->openInvoice({fatirsNo, cariKodu, tarih, cariIsim, QStringLiteral("3")});
        };
        m_orders = new OrderFollowUpWiring(m_window, m_data.dbSirket, m_user, hooks);
        // The order wiring gets the search page and the aging wiring's salesman tabs; m_aging is
        // always set by this point.
        m_orders->install(m_searchPage, m_aging->salesmanTabs());
    }
    if (!m_followUp) {
        m_followUp = new FollowUpWiring(m_window, m_data.dbSirket, m_user, [this](const QString &code, const QString &origin) {
            if (m_basket)
                m_basket->SiparisEkle(code, origin);
        });
        // Follow-up needs m_orders->page()->tabs(), so it must be created after the order block.
        m_followUp->install(m_searchPage, m_aging->salesmanTabs(), m_orders->page()->tabs());
    }
    if (!m_requests) {
        m_requests = new RequestWiring(m_window, m_data.dbSirket, m_user);
        m_requests->install();
    }
    // Unlike the blocks around it, this runs on every call to preparePages.
    if (m_messaging)
        m_messaging->installPages(m_aging->salesmanTabs(), m_salesSupport);
    if (!m_pos) {
        m_pos = new PosWiring(m_window, m_data.dbSirket, m_user,
                              [this] { return m_basket && m_basket->takeOrderPaymentMark(); });
        m_pos->install(m_aging->salesmanTabs());
        m_pos->setPlaySound(&NotificationSound::play);
    }
    // Grid values and PagePart are applied only after every page and wiring exists.
    applyGridValues();
    m_window.applySettings(currentSettingsEffects(), SettingsEffects::PagePart);
}

void ProgramWiring::prepareSearchPage()
{
    // Created once; later calls return at once.
    if (m_searchPage)
        return;
    SearchPage::Hooks hooks;
    // The user is rebuilt on every call, so the page always searches with the current customer and
    // salesman codes.
    hooks.user = [this] {
        SearchUser u;
        u.plasiyer = m_user.isSalesman();
        u.aramaYapsin = m_user.Aramayapsin;
        u.cariKodu = m_user.CariKodu;
        u.plasiyerKodu = m_user.PlasiyerKodu;
        u.terminalNo = m_user.TerninalNo;
        return u;
    };
    hooks.activeMinutes = [this] { return m_window.activeMinutes(); };
    hooks.muadilVarYok = [this] { return m_window.properties() && m_window.properties()->server().MuadilVarYok; };
    hooks.muadilUygulama = [this] { return m_window.properties() && m_window.properties()->server().MuadilUygulama; };
    auto *page = new SearchPage(m_data.dbSirket, hooks);
    m_searchPage = page;
    // The banners and the scrolling line run across the top of the page.
    if (m_banners)
        m_banners->attachSearchPage(page);
    if (m_scrollingLine)
        m_scrollingLine->attachSearchPage(page);
    // The page is added before the stored effects are honoured and colours set, so those steps act
    // on the page the window shows.
    m_window.addPage(QStringLiteral("tabArama"), page);
    // The settings read before the page existed (the product-information
    // panel, the menu entries of staff).
    honourSettingsEffects(page);
    const SettingsEffects &effects = currentSettingsEffects();
    if (const TProperties *p = m_window.properties()) {
        const ServerSettings &s = p->server();
        // Colours, equivalents entries, catalogue view and point columns are set only when
        // properties exist.
        const GridColours colours = gridColours(appearanceColors(*p), s);
        page->grid()->setGridStyle(colours.style);
        page->setRowColours(colours.styleColor1, colours.styleColor2, colours.styleColor3);
        page->setCampaignColour(colours.campaign);
        page->setTwoEquivalentEntries(s.MuadilVarYok);
        page->setCatalogueView(s.catalogueView || effects.catalogueView);
        page->setPointColumns(s.PuanUygulamasi, s.PuanDeger);
    }
    page->loadLists();
    // Rates are read once, when the page is created, and only while the currency panel is visible.
    if (effects.currencyPanelVisible) {
        page->setRates(StockInfo::exchangeRate(m_data.dbSirket, effects.euroId),
                       StockInfo::exchangeRate(m_data.dbSirket, effects.dolarId));
    }
    // The field-settings row action ignores the row and opens the column dialog.
    page->setRowAction(SearchPage::RowAction::FieldSettings, [this](const RowSet &, int) { showColumnSettings(); });
    if (QAction *search = m_window.toolAction(QStringLiteral("btnArama")))
        connect(search, &QAction::triggered, this, &ProgramWiring::showSearchPage);
    // Ctrl+F from anywhere in the window: the search page and its text.
    auto *ackHizliArama = new QAction(QStringLiteral("Hızlı Arama"), &m_window);
    ackHizliArama->setObjectName(QStringLiteral("ackHizliArama"));
    ackHizliArama->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // WindowShortcut on an action added to the window lets Ctrl+F fire from any widget inside it.
    ackHizliArama->setShortcutContext(Qt::WindowShortcut);
    m_window.addAction(ackHizliArama);
    connect(ackHizliArama, &QAction::triggered, this, &ProgramWiring::showSearchPage);
    // F3 clears the search from anywhere in the window and shows the page.
    m_window.addAction(page->clearAction());
    connect(page->clearAction(), &QAction::triggered, this, &ProgramWiring::showSearchPage);
}

void ProgramWiring::prepareBasketPage()
{
    if (m_basket)
        return;
    BasketWiring::Hooks hooks;
    // This is the same sequence as the selection hook: the old code is kept and customerChanged
    // runs after loading.
    hooks.loadCustomer = [this](const QString &code) {
        const QString previous = m_user.CariKodu;
        MusteriYukle(m_data.dbSirket, m_user, code, customerDisplay());
        customerChanged(previous);
    };
    hooks.cardChosen = [this](const QString &code) {
        const QString previous = m_user.CariKodu;
        // The old code is taken before cardChosen, so customerChanged sees whether the card
        // changed the customer.
        customerSelection().cardChosen(code);
        customerChanged(previous);
    };
    hooks.programActive = [this] {
        // Returns true when signed out or when the program is active. Otherwise it closes the
        // window and returns false.
        if (!appState().SignedIn || SessionSteps::programActive(m_data.dbSirket, m_user.KullaniciTipi))
            return true;
        m_window.close();
        return false;
    };
    hooks.overdueWarning = [this] {
        if (m_aging)
            m_aging->VadeKontrol();
    };
    hooks.showPaymentPage = [this] {
        if (m_pos)
            m_pos->showPaymentPage();
    };
    hooks.openPayment = [this](const QUrl &address, bool external) {
        if (m_pos)
            m_pos->openPayment(address, external);
    };
    hooks.showEquivalents = [this](const QString &muadilKod) {
        if (m_productInfo && m_basket && m_basket->page())
            m_productInfo->basketEquivalents(muadilKod, *m_basket->page()->grid());
    };
    m_basket = new BasketWiring(m_window, m_data.dbSirket, m_user, hooks);
    m_basket->install(m_searchPage);
    if (const TProperties *p = m_window.properties()) {
        const GridColours colours = gridColours(appearanceColors(*p), p->server());
        m_basket->page()->grid()->setGridStyle(colours.style);
        // The basket takes the campaign colour first, then the three style colours, unlike the
        // search page's order.
        m_basket->page()->setRowColours(colours.campaign, colours.styleColor1, colours.styleColor2, colours.styleColor3);
    }
}

void ProgramWiring::applyGridValues()
{
    const GridValues values = GetGridValues(m_data.dbSirket, m_user.isSalesman(), m_user.CariKodu, m_user.KullaniciKodu);
    // Without properties StokDurum counts as 1.
    const int stokDurum = m_window.properties() ? m_window.properties()->server().StokDurum : 1;
    if (m_searchPage)
        m_searchPage->applyGridValues(values, stokDurum);
    if (m_basket && m_basket->page())
        BasketGrid::applyGridValues(*m_basket->page()->grid(), values, stokDurum);
    // The switches show what the terminal's rights may still hide (the first
    // time the start sequence applies them itself, a step later).
    if (m_rightsApplied)
        applyTerminalRights(&m_window, m_rights);
}

void ProgramWiring::showColumnSettings()
{
    if (!appState().SignedIn)
        return;
    // The salesman flag is taken once and captured by the save hook.
    const bool salesman = m_user.isSalesman();
    const GridValues loaded = GetGridValues(m_data.dbSirket, salesman, m_user.CariKodu, m_user.KullaniciKodu);
    QStringList captions;
    if (const TProperties *p = m_window.properties()) {
        const ServerSettings &s = p->server();
        // Without properties the dialog gets no discount-column captions.
        captions = {s.IskKolon1, s.IskKolon2, s.IskKolon3, s.IskKolon4, s.IskKolon5, s.IskKolon6, s.IskKolon7};
    }
    TfrmKolonAyar::Hooks hooks;
    hooks.save = [this, salesman](const GridValues &values) {
        // Saving writes the values and then reapplies them to both grids, and to the rights once
        // those are applied.
        GridValues::write(m_data.dbSirket, salesman, m_user.CariKodu, m_user.KullaniciKodu, values);
        applyGridValues();
    };
    TfrmKolonAyar dialog(loaded, captions, hooks, &m_window);
    dialog.exec();
}

// Showing the search page focuses its text and asks again whether the
// program is switched on for this kind of user.
void ProgramWiring::showSearchPage()
{
    // The page is shown before focusing, and afterwards a program that has been switched off
    // closes the window.
    m_window.showPage(QStringLiteral("tabArama"));
    if (m_searchPage)
        m_searchPage->quickSearch()->setFocus();
    if (appState().SignedIn && !SessionSteps::programActive(m_data.dbSirket, m_user.KullaniciTipi))
        m_window.close();
}

void ProgramWiring::finishPages()
{
    m_window.applySettings(currentSettingsEffects(), SettingsEffects::ClientPart);
    // The second payment system is looked up here, once the pages exist.
    if (m_pos)
        m_pos->DigerSanalPos();
    if (m_aging) {
        // Both warnings run for every user at the end of the start sequence.
        m_aging->VadeKontrol();
        m_aging->CekSenetUyari();
        // A customer whose invoices have come due is shown them, in red, on
        // the finance page's aging tab.
        if (!m_user.isSalesman() && m_finance && m_aging->agingPage()
            && m_aging->agingPage()->YaslandirmaRaporu2(m_user.CariKodu))
            m_finance->showAgingPage();
    }
}

void ProgramWiring::terminalRights()
{
    // Salesmen get no rights, so m_rightsApplied stays false and applyGridValues never reapplies
    // rights for them.
    if (!m_user.isSalesman()) {
        m_rights = YetkiYukle(m_data.dbSirket, m_user);
        applyTerminalRights(&m_window, m_rights);
        m_rightsApplied = true;
    }
    lockWarnings();
}

void ProgramWiring::lockWarnings()
{
    const ServerSettings &s = m_window.properties()->server();
    // Example: a non-salesman with Durumu "B" sees FaturaMesaj only while FaturaKilit is on. A
    // salesman sees fixed texts for "B" and "C" and nothing for other states.
    if (!m_user.isSalesman()) {
        if (s.FaturaKilit && m_user.Durumu == QLatin1String("B"))
            MesajGoster(s.FaturaMesaj, 1);
        return;
    }
    if (m_user.Durumu == QLatin1String("B"))
        MesajGoster(QStringLiteral("Müşteri Fatura işlemlerine kilitli"), 1);
    else if (m_user.Durumu == QLatin1String("C"))
        MesajGoster(QStringLiteral("Müşteri Tüm işlemlere Kilitli"), 1);
}

void ProgramWiring::storeSavedProperties()
{
    // The :: prefix calls the free function, not this member of the same name.
    if (m_saved)
        ::storeSavedProperties(&m_window, *m_saved);
}
