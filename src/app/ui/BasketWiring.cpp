/*
 * Builds the basket page and ties it to the search page, the session user and the main window. The
 * constructor creates the order-line entry on a product-information object, both owned here, so
 * SiparisEkle works before install(). install() creates the page, the quick customer panel and the
 * order sender, registers tabSepet and adds the shortcuts. The hooks handed to the page, the entry
 * and the sender read m_user and the properties when called, not when set. A one-shot payment mark
 * passes between showPaymentPage and the payment page's show handler.
 */
#include "app/ui/BasketWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "common/ui/DataGrid.h"
#include "config/SettingsEffects.h"
#include "config/TProperties.h"
#include "config/ui/ApplySettingsEffects.h"
#include "lookup/ui/CustomerQuickPanel.h"
#include "lookup/ui/RehberCreate.h"
#include "common/ui/WebBrowserOpen.h"
#include "orders/OrderSend.h"
#include "orders/ui/BasketOrderSend.h"
#include "orders/ui/BasketPage.h"
#include "orders/ui/OrderEntry.h"
#include "orders/ui/TfrmSepetCariDegistirme.h"
#include "common/ui/TfrmUyari.h"
#include "productinfo/ui/TfrmResim.h"
#include "search/TStokBilgi.h"
#include "search/ui/SearchPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QUrl>

#include <utility>

BasketWiring::BasketWiring(TfrmListeMain &window, Database &db, TProgramUser &user, Hooks hooks)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
    , m_hooks(std::move(hooks))
    , m_info(std::make_unique<TStokBilgi>())
{
    OrderEntry::Hooks h;
    h.setup = [this] { return orderLineSetup(); };
    h.openOrderQuestion = [this] { return m_window.properties() && m_window.properties()->server().SiparisUyarisi; };
    // After a line is saved the basket reloads only while tabSepet is the current page.
    h.saved = [this](const QString &) {
        if (m_page && m_window.currentPageName() == QLatin1String("tabSepet"))
            m_page->actSepetOpen();
    };
    h.parent = &m_window;
    h.showPicture = [this](const QString &code, const QString &name) { showPictures(code, name); };
    m_entry = std::make_unique<OrderEntry>(db, *m_info, h);
}

BasketWiring::~BasketWiring() = default;

BasketPage *BasketWiring::page() const
{
    return m_page;
}

void BasketWiring::install(SearchPage *searchPage)
{
    // Once the page exists a second call returns here.
    if (m_page)
        return;
    m_searchPage = searchPage;
    BasketPage::Hooks h;
    // Read on each call, so a change of customer or salesman reaches the page without a reinstall.
    h.user = [this] {
        BasketView v;
        v.cariKodu = m_user.CariKodu;
        v.plasiyermi = m_user.Plasiyermi;
        v.plasiyerKodu = m_user.PlasiyerKodu;
        v.terminalNo = m_user.TerninalNo;
        return v;
    };
    h.salesman = [this] { return m_user.isSalesman(); };
    // A quantity change in the basket reuses the order-line entry with origin "sepet"; a product
    // chosen on the search page passes "liste".
    h.changeQuantity = [this](const QString &code) { SiparisEkle(code, QStringLiteral("sepet")); };
    h.showPicture = [this](const QString &code, const QString &name) { showPictures(code, name); };
    h.showEquivalents = m_hooks.showEquivalents;
    // m_orderSend is set in installOrderSend further on; the check covers a send before that or
    // after the sender is gone.
    h.sendOrder = [this] {
        if (m_orderSend)
            m_orderSend->run();
    };
    h.moveToCustomer = [this](const QList<qint64> &keys) { moveToCustomer(keys); };
    m_page = new BasketPage(m_db, h);
    m_page->setWindowTitle(QStringLiteral("Sepet"));
    m_page->setUserKind(m_user.KullaniciTipi, m_user.isSalesman());

    // Parented to the page, so it is deleted with it.
    m_quickPanel = new CustomerQuickPanel(m_page);
    m_quickPanel->setObjectName(QStringLiteral("pnlCari"));
    m_quickPanel->setDatabase(m_db);
    m_quickPanel->setRestrictions(m_user.PlasiyerCariKisit);
    const TProperties *p = m_window.properties();
    // Listing follows SepetRehber_HizliCari alone, but the panel is shown only to a salesman with
    // it on; without properties there is no listing and the overdue days are 0.
    const bool quickList = p && p->server().SepetRehber_HizliCari;
    m_quickPanel->setListingEnabled(quickList);
    m_quickPanel->setOverdueDays(p ? p->server().Vade_GecmisGun : 0);
    m_quickPanel->setVisible(m_user.isSalesman() && quickList);
    connect(m_quickPanel, &CustomerQuickPanel::customerChosen, this, [this](const QString &code) {
        if (m_hooks.cardChosen)
            m_hooks.cardChosen(code);
    });
    m_page->setSidePanel(m_quickPanel);
    // Needs m_page built, since the sender and the shipping locations are given to the page.
    installOrderSend();

    m_window.addPage(QStringLiteral("tabSepet"), m_page);
    honourSettingsEffects(m_page);
    // The extra-discount column follows the settings effects current at install.
    m_page->grid()->setColumnVisible(QStringLiteral("grdv_spt_CepIsk"),
                                     currentSettingsEffects().basketExtraDiscountVisible);
    // Showing tabSepet by any route refreshes it through showBasket.
    connect(&m_window, &TfrmListeMain::pageShown, this, [this](const QString &name) {
        if (name == QLatin1String("tabSepet"))
            showBasket();
    });
    if (m_searchPage) {
        connect(m_searchPage, &SearchPage::productChosen, this,
                [this](const QString &code) { SiparisEkle(code, QStringLiteral("liste")); });
    }
    installActions();
}

void BasketWiring::installActions()
{
    // Without the btnSepet tool action no Ctrl+S action is added either.
    if (QAction *actSepet = m_window.toolAction(QStringLiteral("btnSepet"))) {
        connect(actSepet, &QAction::triggered, this, [this] {
            if (m_window.currentPageName() == QLatin1String("tabSepet"))
                showBasket();
            else
                m_window.showPage(QStringLiteral("tabSepet"));
        });
        // Ctrl+S presses the tool button.
        auto *ackSepet = new QAction(QStringLiteral("Sepet"), &m_window);
        ackSepet->setObjectName(QStringLiteral("ackSepet"));
        ackSepet->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        ackSepet->setShortcutContext(Qt::WindowShortcut);
        m_window.addAction(ackSepet);
        // Ctrl+S triggers the tool action, so it behaves like pressing btnSepet: refresh while
        // showing, otherwise switch to the page.
        connect(ackSepet, &QAction::triggered, actSepet, &QAction::trigger);
    }
    // Each entry holds the action name, its shortcut and the list type stored as an int for the
    // lambda.
    const struct
    {
        const char *name;
        QKeyCombination key;
        int kind;
    } lookups[] = {
        {"ackSepetSecim", Qt::CTRL | Qt::Key_M, int(TRehberListType::rbPlsAcikSepet)},
        {"ackTumSepetSecim", Qt::CTRL | Qt::Key_N, int(TRehberListType::rbTumAcikSepet)},
        {"ackMusteriSepetSecim", Qt::CTRL | Qt::Key_B, int(TRehberListType::rbMusteriAcikSepet)},
    };
    for (const auto &l : lookups) {
        auto *action = new QAction(&m_window);
        action->setObjectName(QLatin1String(l.name));
        action->setShortcut(QKeySequence(l.key));
        action->setShortcutContext(Qt::WindowShortcut);
        m_window.addAction(action);
        const int kind = l.kind;
        connect(action, &QAction::triggered, this, [this, kind] { chooseOpenBasket(kind); });
    }
}

// The open baskets a user may choose from: a salesman's own (Ctrl+M) and
// those of his customers (Ctrl+B); staff also every open basket (Ctrl+N).
void BasketWiring::chooseOpenBasket(int kind)
{
    const auto type = TRehberListType(kind);
    RehberKisit kisit;
    if (type == TRehberListType::rbTumAcikSepet) {
        // Only KullaniciTipi 2 may open the all-baskets list; any other type returns silently.
        if (m_user.KullaniciTipi != 2)
            return;
    } else {
        if (!m_user.isSalesman())
            return;
        // Ctrl+M limits the list to baskets of this user's code; Ctrl+B to the salesman's customer
        // restriction.
        if (type == TRehberListType::rbPlsAcikSepet)
            kisit.basketSalesman = m_user.KullaniciKodu;
        else
            kisit.customers = m_user.PlasiyerCariKisit;
    }
    const QString code = RehberCreate(m_db, type, kisit, &m_window);
    // An empty code, meaning nothing was chosen, changes nothing.
    if (!code.isEmpty() && m_hooks.loadCustomer)
        m_hooks.loadCustomer(code);
}

bool BasketWiring::SiparisEkle(const QString &stokKodu, const QString &origin)
{
    return m_entry->SiparisEkle(stokKodu, origin);
}

void BasketWiring::showBasket()
{
    if (!m_page)
        return;
    // A false programActive stops before the basket is read; an unset hook counts as active.
    if (m_hooks.programActive && !m_hooks.programActive())
        return;
    m_page->actSepetOpen();
    // The quick panel is refreshed only for a salesman, and only while it is visible.
    if (m_user.isSalesman() && m_quickPanel && m_quickPanel->isVisible())
        m_quickPanel->refresh();
}

void BasketWiring::customerChanged()
{
    if (m_page && m_window.currentPageName() == QLatin1String("tabSepet"))
        m_page->actSepetOpen();
}

int BasketWiring::wholeBasketLines()
{
    // With no current customer the count is 0 and no query runs; otherwise ap_Sepet with tumu set
    // counts every row of the whole basket.
    if (m_user.CariKodu.isEmpty())
        return 0;
    BasketView v;
    v.cariKodu = m_user.CariKodu;
    v.tumu = true;
    return Procedures::ap_Sepet(m_db, v).rows.rowCount();
}

OrderLineSetup BasketWiring::orderLineSetup() const
{
    OrderLineSetup s;
    // Without the search page or its grid, the column flags and captions keep their defaults.
    if (const DataGrid *grid = m_searchPage ? m_searchPage->grid() : nullptr) {
        const auto shown = [grid](const char *name) { return grid->isColumnVisible(QLatin1String(name)); };
        const auto caption = [grid](const char *name) {
            const int c = grid->columnIndex(QLatin1String(name));
            // A missing column gives an empty caption instead of indexing at -1.
            return c < 0 ? QString() : grid->columns().at(c).caption;
        };
        s.listPriceVisible = shown("grdAramaViewListeFiyati");
        s.netPriceVisible = shown("grdAramaViewNetMaliyet");
        s.vatNetPriceVisible = shown("grdAramaViewKDVDahilMaliyet");
        // Either column counts: a hidden StokDurumu1 with a visible Bakiye1 still gives
        // warehouse2Visible true.
        s.warehouse2Visible = shown("grdAramaViewStokDurumu1") || shown("grdAramaViewBakiye1");
        s.warehouse3Visible = shown("grdAramaViewStokDurumu2") || shown("grdAramaViewBakiye2");
        s.statusCaptions[0] = caption("grdAramaViewStokDurumu");
        s.statusCaptions[1] = caption("grdAramaViewStokDurumu1");
        s.statusCaptions[2] = caption("grdAramaViewStokDurumu2");
        s.factoryColumnVisible = shown("grdAramaViewFabrikaStok");
        s.factoryCaption = caption("grdAramaViewFabrikaStok");
    }
    if (const TProperties *p = m_window.properties()) {
        const ServerSettings &server = p->server();
        s.puan = server.PuanUygulamasi;
        s.puanDeger = server.PuanDeger;
        // A salesman always gets the note field; others only when KalemNot is set.
        s.noteVisible = m_user.isSalesman() || server.KalemNot;
        s.minimumAsQuantity = server.MinSiparisGelsin;
    }
    s.specialPriceVisible = m_user.IsOzelFiyat;
    s.salesman = m_user.isSalesman();
    s.pocketDiscountRight = m_user.CepIsk;
    s.discountRestricted = m_user.CepIskKisit;
    s.writer.cariKodu = m_user.CariKodu;
    s.writer.plasiyermi = m_user.Plasiyermi;
    s.writer.plasiyerKodu = m_user.PlasiyerKodu;
    s.writer.terminalNo = m_user.TerninalNo;
    // The record id is the salesman code for a salesman and the customer code otherwise.
    s.writer.kayitId = m_user.isSalesman() ? m_user.PlasiyerKodu : m_user.CariKodu;
    return s;
}

// "Seçili Ürünleri Farklı Cariye aktar": the ticked rows of the view go to
// the customer chosen in TfrmSepetCariDegistirme; the page reads the basket
// again afterwards.
void BasketWiring::moveToCustomer(const QList<qint64> &keys)
{
    // Returns silently for a non-salesman, with no current customer or with no page.
    if (!m_user.isSalesman() || m_user.CariKodu.isEmpty() || !m_page)
        return;
    if (keys.isEmpty()) {
        MesajGoster(QStringLiteral("Farklı cariye aktarılacak seçili ürün yok."), 1);
        return;
    }
    BasketMoveCaller caller;
    caller.view.cariKodu = m_user.CariKodu;
    caller.view.plasiyermi = m_user.Plasiyermi;
    caller.view.plasiyerKodu = m_user.PlasiyerKodu;
    caller.view.terminalNo = m_user.TerninalNo;
    // tumu follows the page's current toggle, so the dialog works on the same rows the page shows.
    caller.view.tumu = m_page->tumu();
    caller.kullaniciKodu = m_user.KullaniciKodu;
    caller.customers = m_user.PlasiyerCariKisit;
    TfrmSepetCariDegistirme::Hooks h;
    h.chooseCustomer = [this] {
        RehberKisit kisit;
        kisit.customers = m_user.PlasiyerCariKisit;
        // The customer lookup opens over the active modal dialog, the move dialog itself, when
        // there is one, otherwise over the main window.
        QWidget *modal = QApplication::activeModalWidget();
        return RehberCreate(m_db, TRehberListType::rbCari, kisit, modal ? modal : static_cast<QWidget *>(&m_window));
    };
    TfrmSepetCariDegistirme dialog(m_db, caller, m_user.Cariisim, keys, h, &m_window);
    dialog.exec();
}

// The picture window for a product of the order-line dialog or the basket:
// no result set to walk.
void BasketWiring::showPictures(const QString &stokKodu, const QString &stokAdi)
{
    QWidget *modal = QApplication::activeModalWidget();
    showProductPictures(m_db, stokKodu, stokAdi, nullptr, modal ? modal : static_cast<QWidget *>(&m_window));
}

void BasketWiring::installOrderSend()
{
    const TProperties *p = m_window.properties();
    // Shipping locations are loaded once here, with IsCokluSube as it stands at install.
    m_page->setShippingLocations(Orders::SevkiyatYerleriYukle(m_db, p && p->server().IsCokluSube));

    BasketOrderSend::Hooks h;
    h.user = [this] {
        OrderUser u;
        u.cariKodu = m_user.CariKodu;
        u.plasiyermi = m_user.Plasiyermi;
        u.plasiyerKodu = m_user.PlasiyerKodu;
        u.terminalNo = m_user.TerninalNo;
        u.siparisGecebilme = m_user.SiparisGecebilme;
        u.kargoLimitAktif = m_user.KargoLimitAktif;
        u.durumu = m_user.Durumu;
        return u;
    };
    h.settings = [this] {
        const TProperties *props = m_window.properties();
        // Built from the properties on each call; the defaults apply when there are none.
        return props ? OrderSendSettings::from(props->server()) : OrderSendSettings();
    };
    h.reloadCustomer = [this] {
        if (m_hooks.loadCustomer && !m_user.CariKodu.isEmpty())
            m_hooks.loadCustomer(m_user.CariKodu);
    };
    h.overdueWarning = [this] {
        if (m_hooks.overdueWarning)
            m_hooks.overdueWarning();
    };
    h.showPaymentPage = [this] { showPaymentPage(); };
    h.openPayment = [this](const QUrl &address, bool external) { openPayment(address, external); };
    m_orderSend = new BasketOrderSend(m_db, *m_page, h, &m_window);
}

BasketOrderSend *BasketWiring::orderSend() const
{
    return m_orderSend;
}

bool BasketWiring::takeOrderPaymentMark()
{
    // Returns the mark and clears it in one step, so a second call gives false until the mark is
    // set again.
    return std::exchange(m_orderPaymentMark, false);
}

void BasketWiring::showPaymentPage()
{
    // The page must not make a direct-payment request of its own now.
    m_orderPaymentMark = true;
    if (m_hooks.showPaymentPage)
        m_hooks.showPaymentPage();
    // The virtual POS page takes the mark when it shows; a mark nobody took
    // must not hold back the next direct payment.
    m_orderPaymentMark = false;
    if (QAction *pos = m_window.toolAction(QStringLiteral("btnSanalPos"))) {
        // Pressed, without running its action.
        const bool blocked = pos->blockSignals(true);
        pos->setCheckable(true);
        pos->setChecked(true);
        pos->blockSignals(blocked);
    }
}

void BasketWiring::openPayment(const QUrl &address, bool external)
{
    // Without the hook the address goes fully encoded to WebBrowserOpen, and `external` is not
    // used.
    if (m_hooks.openPayment)
        m_hooks.openPayment(address, external);
    else
        WebBrowserOpen(address.toString(QUrl::FullyEncoded));
}
