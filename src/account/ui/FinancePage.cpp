/*
 * Builds the finance page as a tab control of six pages, loads each grid from its stored
 * procedure, and opens e-documents or invoice details from the movements grid. The settings decide
 * which tabs and buttons show, and applyVisibility reapplies them whenever they change. The tab
 * control's currentChanged signal drives pageChanged. That signal is how the movements page asks
 * for the password through the shared AccountPasswordGate, and how BA/BS and the bank accounts
 * load when shown. Each hook in Hooks replaces a built-in dialog or service when set, and user()
 * is read anew by each operation.
 */
#include "account/ui/FinancePage.h"

#include "account/AccountProcedures.h"
#include "account/EBelgeLink.h"
#include "account/ui/MonthlyDebtChart.h"
#include "account/ui/TFrmFaturaDetay.h"
#include "account/ui/TfrmNetsisSifre.h"
#include "common/BusyIndicator.h"
#include "common/Format.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"

#include <QAction>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Positive and negative amounts both get thousands separators and two decimals; the part after ';'
// is the negative form.
const QString kAmount = QStringLiteral(",0.00;-,0.00");
const QString kDate = QStringLiteral("dd/mm/yyyy");
const QString kFooter = QStringLiteral("###,##0.00");

QPushButton *makeButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// These boxes show totals only, so they are read-only and right-aligned like the grid's amount
// columns.
QLineEdit *makeAmountBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

// The movement rows as the grid shows them: the rows of ap_CariHareket with
// EBELGE_YAZI, "Yazdır" beside the print icon where EBELGE is "Getir".
RowSet movementDisplay(RowSet rows)
{
    // EBELGE's index is looked up once, before EBELGE_YAZI is added, and the lambda reads it for
    // each row r.
    const int ebelge = rows.columnIndex(QStringLiteral("EBELGE"));
    rows.addColumn(QStringLiteral("EBELGE_YAZI"), [&rows, ebelge](int r) -> QVariant {
        return rows.value(r, ebelge).toString() == QLatin1String("Getir") ? QStringLiteral("Yazdır") : QString();
    });
    return rows;
}

} // namespace

// The order matters: build() creates every widget the other two use, applyVisibility() hides what
// the default settings forbid, and clearMovements() gives the movements grid its EBELGE_YAZI
// column and zero totals before any load.
FinancePage::FinancePage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("tabFinans"));
    setWindowTitle(QStringLiteral("Finans"));
    build();
    applyVisibility();
    clearMovements();
}

FinancePage::~FinancePage() = default;

void FinancePage::build()
{
    // The tab control comes first because buildMovementsTab and buildGridTab parent their tabs to
    // it.
    pgcFinans = new QTabWidget(this);
    pgcFinans->setObjectName(QStringLiteral("pgcFinans"));

    // This call also creates the four buttons and grdCarihareketView that the connects at the end
    // of build() rely on.
    tabCariHareket = buildMovementsTab();
    tabCariHareket->setObjectName(QStringLiteral("tabCariHareket"));
    pgcFinans->addTab(tabCariHareket, QStringLiteral("Cari Hareket"));

    tabYaslandirma = new QWidget(pgcFinans);
    tabYaslandirma->setObjectName(QStringLiteral("tabYaslandirma"));
    // The empty layout is where setAgingPage later adds the aging widget.
    new QVBoxLayout(tabYaslandirma);
    pgcFinans->addTab(tabYaslandirma, QStringLiteral("Yaşlandırma Hesaplama"));

    // Grids and load buttons are created without a parent; buildGridTab reparents them into their
    // tab.
    grdEvrakView = new DataGrid;
    grdEvrakView->setObjectName(QStringLiteral("grdEvrakView"));
    grdEvrakView->setColumns({
        {.name = "grdEvrakViewEvrakTipi", .field = "EVRAK_TIPI", .caption = "Evrak Tipi", .width = 110},
        {.name = "grdEvrakViewEvrakNo", .field = "EVRAKNO", .caption = "Evrak No", .width = 90},
        {.name = "grdEvrakViewVadeTarih", .field = "VADETARIH", .caption = "Vade Tarihi", .width = 85, .format = kDate},
        {.name = "grdEvrakViewAsilBorclu", .field = "ASIL_BORCLU", .caption = "Asıl Borçlu", .width = 160},
        {.name = "grdEvrakViewTutar", .field = "TUTAR", .caption = "Tutar", .width = 100, .format = kAmount,
         .footer = GridColumn::FooterKind::Sum, .footerFormat = kFooter},
        {.name = "grdEvrakViewEvrakBilgi", .field = "EVRAK_BILGI", .caption = "Bankası / Düzenlendiği Yer", .width = 180},
        {.name = "grdEvrakViewCiroTarih", .field = "CIRO_TARIH", .caption = "Ciro Tarihi", .width = 85, .format = kDate,
         .visible = false},
        {.name = "grdEvrakViewCiroAdi", .field = "CIRO_ISIM", .caption = "Ciro Edilen", .width = 140, .visible = false},
        {.name = "grdEvrakViewSeriNo", .field = "SERINO", .caption = "Seri No", .width = 80},
    });
    btnEvrakGetir = makeButton(QStringLiteral("btnEvrakGetir"), QStringLiteral("Getir"), nullptr);
    tabEvrakListesi = buildGridTab(QStringLiteral("tabEvrakListesi"), grdEvrakView, btnEvrakGetir);
    pgcFinans->addTab(tabEvrakListesi, QStringLiteral("Beklemedeki Evrak Listesi"));

    cxGridDBTableView2 = new DataGrid;
    cxGridDBTableView2->setObjectName(QStringLiteral("cxGridDBTableView2"));
    cxGridDBTableView2->setColumns({
        {.name = "cxGridDBTableView2CariKodu", .field = "CARI_KODU", .caption = "Cari Kodu", .width = 100},
        {.name = "cxGridDBTableView2CariIsim", .field = "CARI_ISIM", .caption = "Cari İsim", .width = 200},
        {.name = "cxGridDBTableView2VergiDairesi", .field = "vergi_dairesi", .caption = "Veri Dairesi", .width = 120},
        {.name = "cxGridDBTableView2VergiNo", .field = "vergi_no", .caption = "Vergi No", .width = 100},
        {.name = "cxGridDBTableView2Ay", .field = "AY", .caption = "Ay", .width = 70},
        {.name = "cxGridDBTableView2BelgeAdedi", .field = "BELGE_ADEDI", .caption = "Belge Adedi", .width = 80},
        {.name = "cxGridDBTableView2Tip", .field = "TIP", .caption = "Tip", .width = 40},
        {.name = "cxGridDBTableView2Toplam", .field = "NETTOPLAM", .caption = "Toplam", .width = 110, .format = kAmount},
    });
    // The export action is hidden on BA/BS and on the bank accounts only; the other grids keep
    // theirs.
    cxGridDBTableView2->exportAction()->setVisible(false);
    tabBABS = buildGridTab(QStringLiteral("tabBABS"), cxGridDBTableView2, nullptr);
    pgcFinans->addTab(tabBABS, QStringLiteral("BA / BS"));

    view_banka_hesap_numaralari = new DataGrid;
    view_banka_hesap_numaralari->setObjectName(QStringLiteral("view_banka_hesap_numaralari"));
    view_banka_hesap_numaralari->setColumns({
        {.name = "view_banka_hesap_numaralariBankaAdi", .field = "banka_adi", .caption = "Banka Adı", .width = 160},
        {.name = "view_banka_hesap_numaralariSubesi", .field = "subesi", .caption = "Şubesi", .width = 120},
        {.name = "view_banka_hesap_numaralariHesapNo", .field = "hesap_no", .caption = "Hesap No", .width = 110},
        {.name = "view_banka_hesap_numaralariIbanNo", .field = "iban_no", .caption = "IBAN No", .width = 240},
        {.name = "view_banka_hesap_numaralariAciklama", .field = "aciklama", .caption = "Açıklama", .width = 200},
    });
    view_banka_hesap_numaralari->exportAction()->setVisible(false);
    tabBankaHesaplari = buildGridTab(QStringLiteral("tabBankaHesaplari"), view_banka_hesap_numaralari, nullptr);
    pgcFinans->addTab(tabBankaHesaplari, QStringLiteral("Banka Hesapları"));

    cxGridDBTableView7 = new DataGrid;
    cxGridDBTableView7->setObjectName(QStringLiteral("cxGridDBTableView7"));
    cxGridDBTableView7->setColumns({
        {.name = "cxGridDBTableView7Tarih", .field = "TARIH", .caption = "Tarih", .width = 85, .format = kDate},
        {.name = "cxGridDBTableView7BelgeNo", .field = "BELGE_NO", .caption = "Belge No", .width = 135},
        {.name = "cxGridDBTableView7Aciklama", .field = "ACIKLAMA", .caption = "Açıklama", .width = 240},
        {.name = "cxGridDBTableView7Puan", .field = "PUAN", .caption = "Puan", .width = 130, .format = kFooter,
         .footer = GridColumn::FooterKind::Sum, .footerFormat = kFooter, .footerLabel = "Toplam"},
    });
    BtnPuan = makeButton(QStringLiteral("BtnPuan"), QStringLiteral("Getir"), nullptr);
    tabPuan = buildGridTab(QStringLiteral("tabPuan"), cxGridDBTableView7, BtnPuan);
    pgcFinans->addTab(tabPuan, QStringLiteral("Kazanılan Puanlar"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcFinans);

    // Page switches made by the user load or guard pages through pageChanged. applyVisibility and
    // btnFinansClick block this signal while they switch.
    connect(pgcFinans, &QTabWidget::currentChanged, this, &FinancePage::pageChanged);
    connect(btnCariHesap, &QPushButton::clicked, this, &FinancePage::btnCariHesapClick);
    connect(btnCariPrint, &QPushButton::clicked, this, &FinancePage::statementRequested);
    connect(btnYaslandirma, &QPushButton::clicked, this, &FinancePage::agingRequested);
    connect(btnOncekiSene, &QPushButton::clicked, this, &FinancePage::previousYearRequested);
    connect(btnEvrakGetir, &QPushButton::clicked, this, &FinancePage::btnEvrakGetirClick);
    connect(BtnPuan, &QPushButton::clicked, this, &FinancePage::BtnPuanClick);
    // The signal passes the row and the column's position; MovementAction::forCell depends on the
    // column order set in buildMovementsTab.
    connect(grdCarihareketView, &DataGrid::rowDoubleClicked, this, &FinancePage::movementDoubleClicked);
}

QWidget *FinancePage::buildMovementsTab()
{
    auto *tab = new QWidget(pgcFinans);

    btnCariHesap = makeButton(QStringLiteral("btnCariHesap"), QStringLiteral("Cari Hesap Getir"), tab);
    btnCariPrint = makeButton(QStringLiteral("btnCariPrint"), QStringLiteral("Cari Hesap Yazdır"), tab);
    btnYaslandirma = makeButton(QStringLiteral("btnYaslandirma"), QStringLiteral("Yaşlandırma Hesapla"), tab);
    btnOncekiSene = makeButton(QStringLiteral("btnOncekiSene"), QStringLiteral("Önceki Sene "), tab);
    auto *bar = new QHBoxLayout;
    for (QPushButton *b : {btnCariHesap, btnCariPrint, btnYaslandirma, btnOncekiSene})
        bar->addWidget(b);
    bar->addStretch();

    // The monthly debit above the movements: its grid and its chart.
    pnlAylikCari = new QWidget(tab);
    pnlAylikCari->setObjectName(QStringLiteral("pnlAylikCari"));
    grdAylikBorcView = new DataGrid(pnlAylikCari);
    grdAylikBorcView->setObjectName(QStringLiteral("grdAylikBorcView"));
    grdAylikBorcView->setColumns({
        {.name = "grdAylikBorcViewSure", .field = "SURE", .caption = "Tarih Aralığı", .width = 110},
        {.name = "grdAylikBorcViewBorct", .field = "BORCT", .caption = "Borç", .width = 120, .format = kAmount},
    });
    m_chart = new MonthlyDebtChart(pnlAylikCari);
    auto *monthly = new QHBoxLayout(pnlAylikCari);
    monthly->setContentsMargins(0, 0, 0, 0);
    monthly->addWidget(grdAylikBorcView, 1);
    monthly->addWidget(m_chart, 2);
    // The minimum height keeps the chart readable when the movements grid takes the stretch.
    pnlAylikCari->setMinimumHeight(200);

    grdCarihareketView = new DataGrid(tab);
    grdCarihareketView->setObjectName(QStringLiteral("grdCarihareketView"));
    QIcon print = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    // The column positions are part of the double-click contract: the eight data columns must stay
    // at 0 ... 7 and E-Belge at 8. UUID and TIP are hidden here but remain in the row set for
    // forCell.
    grdCarihareketView->setColumns({
        {.name = "grdCarihareketViewTarih", .field = "TARIH", .caption = "Tarih", .width = 85, .format = kDate},
        {.name = "grdCarihareketViewBelgeNo", .field = "BELGE_NO", .caption = "Belge No", .width = 135},
        {.name = "grdCarihareketViewAciklama", .field = "ACIKLAMA", .caption = "Açıklama", .width = 220},
        {.name = "grdCarihareketViewPlasiyerKodu", .field = "PLASIYER_KODU", .caption = "Plasiyer Kodu", .width = 80},
        {.name = "grdCarihareketViewVadeTarihi", .field = "VADE_TARIHI", .caption = "Vade Tarihi", .width = 85,
         .format = kDate},
        {.name = "grdCarihareketViewBorc", .field = "BORC", .caption = "Borç", .width = 100, .format = kAmount},
        {.name = "grdCarihareketViewAlacak", .field = "ALACAK", .caption = "Alacak", .width = 100, .format = kAmount},
        {.name = "grdCarihareketViewBakiye", .field = "BAKIYE", .caption = "Bakiye", .width = 100, .format = kAmount},
        {.name = "grdCarihareketViewEBelge", .field = "EBELGE_YAZI", .caption = "E-Belge", .width = 80,
         .icon = [print](const QVariant &v) { return v.toString().isEmpty() ? QIcon() : print; }},
        {.name = "grdCarihareketViewUUID", .field = "UUID", .visible = false},
        {.name = "grdCarihareketViewTip", .field = "TIP", .visible = false},
    });
    grdCarihareketView->setHeaderHeight(40);

    numBorcToplami = makeAmountBox(QStringLiteral("numBorcToplami"), tab);
    numAlacakToplami = makeAmountBox(QStringLiteral("numAlacakToplami"), tab);
    grpBakiye = new QGroupBox(tab);
    grpBakiye->setObjectName(QStringLiteral("grpBakiye"));
    // The balance box sits inside grpBakiye because setTotals rewrites the group's title with the
    // balance's caption.
    numBakiye = makeAmountBox(QStringLiteral("numBakiye"), grpBakiye);
    (new QVBoxLayout(grpBakiye))->addWidget(numBakiye);
    auto *totals = new QHBoxLayout;
    totals->addStretch();
    // Wraps each total box in a titled group; the balance group is added as it is, since its title
    // changes.
    const auto titled = [tab](const QString &caption, QLineEdit *box) {
        auto *g = new QGroupBox(caption, tab);
        (new QVBoxLayout(g))->addWidget(box);
        return g;
    };
    totals->addWidget(titled(QStringLiteral("Borç Toplamı"), numBorcToplami));
    totals->addWidget(titled(QStringLiteral("Alacak Toplamı"), numAlacakToplami));
    totals->addWidget(grpBakiye);

    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(bar);
    layout->addWidget(pnlAylikCari);
    layout->addWidget(grdCarihareketView, 1);
    layout->addLayout(totals);
    return tab;
}

// A null loadButton means the tab has no button bar, and the grid fills the whole page.
QWidget *FinancePage::buildGridTab(const QString &name, DataGrid *grid, QPushButton *loadButton)
{
    auto *tab = new QWidget(pgcFinans);
    tab->setObjectName(name);
    auto *layout = new QVBoxLayout(tab);
    if (loadButton) {
        auto *bar = new QHBoxLayout;
        loadButton->setParent(tab);
        bar->addWidget(loadButton);
        bar->addStretch();
        layout->addLayout(bar);
    }
    grid->setParent(tab);
    layout->addWidget(grid, 1);
    return tab;
}

void FinancePage::setSettings(const FinanceSettings &settings)
{
    m_settings = settings;
    // New settings take effect at once; hidden tabs are not reloaded here.
    applyVisibility();
}

void FinancePage::applyVisibility()
{
    // Settings never count as showing a page (no loading, no password).
    const QSignalBlocker quiet(pgcFinans);
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabCariHareket), m_settings.hareketGorme);
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabEvrakListesi), m_settings.beklemeEvrakGorme);
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabPuan), m_settings.puanAktif);
    // The aging tab stays visible only while it is the page in front; otherwise it shows only
    // through showAgingPage.
    pgcFinans->setTabVisible(pgcFinans->indexOf(tabYaslandirma), pgcFinans->currentWidget() == tabYaslandirma);
    btnYaslandirma->setVisible(m_settings.yaslandirmaGorme);
    btnOncekiSene->setVisible(m_settings.previousYear);
    pnlAylikCari->setVisible(m_settings.aylikBorcGoster);
}

// Setting the same page again does nothing. A replaced page is detached from the tab rather than
// deleted, so its owner must delete it.
void FinancePage::setAgingPage(QWidget *page)
{
    if (m_agingPage == page)
        return;
    if (m_agingPage)
        m_agingPage->setParent(nullptr);
    m_agingPage = page;
    if (page)
        tabYaslandirma->layout()->addWidget(page);
}

void FinancePage::showAgingPage()
{
    const int index = pgcFinans->indexOf(tabYaslandirma);
    // The tab is made visible, then current. The resulting currentChanged reaches pageChanged,
    // which leaves the aging tab shown because it is the current page.
    pgcFinans->setTabVisible(index, true);
    pgcFinans->setCurrentIndex(index);
}

void FinancePage::btnFinansClick()
{
    // Forgetting the gate first makes the movements page ask for the password again when its show
    // runs below.
    m_gate.forget();
    // A user without HAREKET_GORME lands on the bank accounts page, which is never hidden.
    QWidget *target = m_settings.hareketGorme ? tabCariHareket : tabBankaHesaplari;
    {
        // One "shown" for the target, whatever page was in front before.
        const QSignalBlocker quiet(pgcFinans);
        pgcFinans->setCurrentWidget(target);
        pgcFinans->setTabVisible(pgcFinans->indexOf(tabYaslandirma), false);
    }
    // pageChanged is called directly because, with signals blocked, a target that was already
    // current would otherwise never run its show. Example: the user left on tabCariHareket comes
    // back through "Finans", and the password is still asked.
    pageChanged(pgcFinans->indexOf(target));
}

void FinancePage::tabFinansHide()
{
    m_gate.forget();
}

// Only a non-spontaneous hide forgets the password, so minimising the window keeps the account
// open.
void FinancePage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Another page of the main window came forward (not a minimised window).
    if (!event->spontaneous())
        tabFinansHide();
}

void FinancePage::pageChanged(int index)
{
    QWidget *page = pgcFinans->widget(index);
    // Leaving the aging page hides its tab again.
    if (page != tabYaslandirma)
        pgcFinans->setTabVisible(pgcFinans->indexOf(tabYaslandirma), false);
    // Only these three pages load on show; the pending papers and the points wait for their
    // "Getir", and the movements wait for "Cari Hesap Getir" after the password.
    if (page == tabCariHareket)
        tabCariHareketShow();
    else if (page == tabBABS)
        tabBABSShow();
    else if (page == tabBankaHesaplari)
        tabBankaHesaplariShow();
}

void FinancePage::tabCariHareketShow()
{
    // exec() below runs a nested event loop, and a page change inside it would come back here;
    // m_asking makes that call return at once.
    if (m_asking)
        return;
    const FinanceUser u = user();
    // Returns without a dialog when the gate says no password is needed for this user and setting,
    // or that it was already given.
    if (!m_gate.mustAsk(u.plasiyermi, m_settings.hesapPassword))
        return;
    m_asking = true;
    bool given = false;
    // The askPassword hook, when set, replaces TfrmNetsisSifre; the message hook is passed on to
    // the dialog.
    if (m_hooks.askPassword) {
        given = m_hooks.askPassword(u);
    } else {
        TfrmNetsisSifre dialog(m_db, u.kullaniciKodu, u.terminalNo, this);
        if (m_hooks.message)
            dialog.setMessageHandler(m_hooks.message);
        given = dialog.exec() == QDialog::Accepted;
    }
    m_asking = false;
    // A given password is recorded in the gate, so later visits skip the dialog until forget().
    if (given) {
        m_gate.accepted();
        return;
    }
    // A refused or cancelled password sends the user back to the search page when the hook is set;
    // otherwise the page stays in front.
    if (m_hooks.leaveToSearch)
        m_hooks.leaveToSearch();
}

void FinancePage::btnCariHesapClick()
{
    const FinanceUser u = user();
    // The busy indicator is held for the whole load, both procedures included.
    BusyScope busy;
    const CariHareketResult r = Procedures::ap_CariHareket(m_db, u.cariKodu);
    // Empty or not, the rows go through movementDisplay so the E-Belge column exists. An empty
    // result shows zero totals instead of the procedure's sums.
    if (r.rows.isEmpty()) {
        grdCarihareketView->setRowSet(movementDisplay(r.rows));
        setTotals(Money(), Money());
    } else {
        grdCarihareketView->setRowSet(movementDisplay(r.rows));
        // The last movement becomes current, so the grid opens at the most recent row.
        grdCarihareketView->setCurrentRow(r.rows.rowCount() - 1);
        setTotals(r.tBorc, r.tAlacak);
    }
    // The monthly debit is loaded only when its panel may show; the grid and the chart get the
    // same rows.
    if (m_settings.aylikBorcGoster) {
        const RowSet monthly = Procedures::ap_GetAylikBorc(m_db, u.cariKodu);
        grdAylikBorcView->setRowSet(monthly);
        m_chart->setRows(monthly);
    }
}

void FinancePage::setTotals(const Money &borc, const Money &alacak)
{
    numBorcToplami->setText(Format::number(borc, kAmount));
    numAlacakToplami->setText(Format::number(alacak, kAmount));
    // balanceDisplay picks both the amount shown and the group caption from the two totals.
    const Account::BalanceDisplay shown = Account::balanceDisplay(borc, alacak);
    numBakiye->setText(Format::number(shown.amount, kAmount));
    grpBakiye->setTitle(shown.caption);
}

void FinancePage::clearMovements()
{
    // An empty RowSet still gets EBELGE_YAZI, so the grid keeps its E-Belge column while empty.
    grdCarihareketView->setRowSet(movementDisplay(RowSet()));
    setTotals(Money(), Money());
}

void FinancePage::btnEvrakGetirClick()
{
    grdEvrakView->setRowSet(Procedures::ap_CekSenet(m_db, user().cariKodu));
    // The busy indicator is hidden once the list has loaded.
    BusyIndicator::hide();
}

void FinancePage::showPendingDocuments(const RowSet &rows)
{
    // These rows replace the list without a query and stay until btnEvrakGetirClick reloads it.
    grdEvrakView->setRowSet(rows);
}

void FinancePage::BtnPuanClick()
{
    cxGridDBTableView7->setRowSet(Procedures::ap_Puan(m_db, user().cariKodu));
}

void FinancePage::tabBABSShow()
{
    cxGridDBTableView2->setRowSet(Procedures::ap_BABS(m_db, user().cariKodu));
}

void FinancePage::tabBankaHesaplariShow()
{
    view_banka_hesap_numaralari->setRowSet(Procedures::ap_BankaBilgileri(m_db));
}

void FinancePage::movementDoubleClicked(int row, int column)
{
    // The action is decided from the grid's current row set, so it follows whatever the grid
    // shows.
    const MovementAction action = MovementAction::forCell(grdCarihareketView->rowSet(), row, column);
    switch (action.kind) {
    case MovementAction::None:
        return;
    case MovementAction::EDocument: {
        // A portal setting the link cannot be built from is reported with message kind 1, and
        // nothing opens.
        const QString problem = eBelgePortalProblem(m_settings.eBelgePortal);
        if (!problem.isEmpty()) {
            message(problem, 1);
            return;
        }
        const QUrl url = eBelgeUrl(m_settings.eBelgePortal, m_settings.musteriId, action.uuid, action.tip);
        // The openUrl hook replaces QDesktopServices when set; its result is not checked.
        if (m_hooks.openUrl)
            m_hooks.openUrl(url);
        else
            QDesktopServices::openUrl(url);
        return;
    }
    case MovementAction::Invoice: {
        const FinanceUser u = user();
        // The customer comes from user(), and the document number, date and kind come from the
        // clicked row.
        openInvoice({action.belgeNo, u.cariKodu, action.tarih, u.cariIsim, action.ftirsip});
        return;
    }
    }
}

void FinancePage::message(const QString &text, int kind)
{
    // The message hook, when set, replaces MesajGoster.
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}

void FinancePage::openInvoice(const InvoiceRequest &request)
{
    // When the hook is set, it handles the request alone and no dialog is built.
    if (m_hooks.openInvoice) {
        m_hooks.openInvoice(request);
        return;
    }
    // The dialog gets the page's hooks and portal settings, so its printing, links and messages
    // behave like the page's.
    TFrmFaturaDetay::Hooks h;
    h.printReport = m_hooks.printReport;
    h.openUrl = m_hooks.openUrl;
    h.message = m_hooks.message;
    h.eBelgePortal = m_settings.eBelgePortal;
    h.musteriId = m_settings.musteriId;
    h.firmaUnvan = m_settings.firmaUnvan;
    TFrmFaturaDetay dialog(m_db, h, window());
    // These fields must be set before exec(), because the dialog's first show reads them to load
    // the invoice.
    dialog.FaturaNo = request.faturaNo;
    dialog.CariKodu = request.cariKodu;
    // The dialog keeps a date-time, so the date is taken at the start of that day.
    dialog.fTarih = request.tarih.startOfDay();
    dialog.FTIRSIP = request.ftirsip;
    dialog.setCustomerName(request.cariIsim);
    dialog.exec();
}

QWidget *FinancePage::tab(const QString &name) const
{
    // Tabs are matched by objectName and searched in all tabs, hidden ones included; no match
    // returns nullptr.
    for (int i = 0; i < pgcFinans->count(); ++i) {
        if (pgcFinans->widget(i)->objectName() == name)
            return pgcFinans->widget(i);
    }
    return nullptr;
}

bool FinancePage::isTabShown(const QString &name) const
{
    QWidget *t = tab(name);
    // An unknown name counts as not shown.
    return t && pgcFinans->isTabVisible(pgcFinans->indexOf(t));
}

DataGrid *FinancePage::grid(const QString &name) const
{
    // findChild searches every descendant, so grids on any tab are found by their object names.
    return findChild<DataGrid *>(name);
}

QLineEdit *FinancePage::totalBox(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

QString FinancePage::balanceCaption() const
{
    return grpBakiye->title();
}

QPushButton *FinancePage::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

FinanceUser FinancePage::user() const
{
    // Without the user hook, a default FinanceUser is used: empty codes, plasiyermi "H" and
    // terminal 1.
    return m_hooks.user ? m_hooks.user() : FinanceUser();
}
