/*
 * Builds the virtual POS widget as a tab control of four pages and runs a page's show handler when
 * that page comes to the front, but only while the widget itself is visible. Everything outside
 * the database comes in through the Hooks callbacks. Each may be unset, and then a default user,
 * an empty address, no printing, or the program's own browser and message dialog is used. The
 * payment page stores a payment request before it builds the address from that request's number,
 * kept in m_lastPayment. The second system's tab depends on m_url2 from setSecondSystem, and the
 * receipts tab reloads on every showing.
 */
#include "pos/ui/SanalPosPage.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "common/ui/WebBrowserOpen.h"
#include "common/web/WebPage.h"
#include "pos/PosProcedures.h"
#include "pos/PosReceiptReport.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <exception>

const QString SanalPosPage::WaitingText = QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz..");
const QString SanalPosPage::NoAddressText =
    QStringLiteral("Sanal POS adresi tanımlı değil ya da http:// veya https:// ile başlamıyor.");

namespace {

// Sets the object name and hands the same widget back, so a tab can be created and named in one
// expression.
QWidget *named(QWidget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton *refreshButton(const char *name, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("Sayfayı Yenile"), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

SanalPosPage::SanalPosPage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
{
    setWindowTitle(QStringLiteral("Sanal Pos"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgcSanalPOS"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // "Sanal Pos Duyuru": the announcement picture, set from POS_IMAGE by
    // the settings.
    auto *tabDuyuru = named(new QWidget, "tabPosDuyuru");
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgPOS"));
    picture->setAlignment(Qt::AlignCenter);
    auto *scroll = new QScrollArea(tabDuyuru);
    scroll->setWidgetResizable(true);
    scroll->setWidget(picture);
    auto *duyuruLayout = new QVBoxLayout(tabDuyuru);
    duyuruLayout->setContentsMargins(0, 0, 0, 0);
    duyuruLayout->addWidget(scroll);
    m_pages->addTab(tabDuyuru, QStringLiteral("Sanal Pos Duyuru"));

    // "Sanal Pos İşlem".
    m_tabPos = named(new QWidget, "tabPos");
    m_waiting = new QLabel(WaitingText, m_tabPos);
    m_waiting->setObjectName(QStringLiteral("lblPosBekle"));
    m_waiting->setAlignment(Qt::AlignCenter);
    // Plain text, so the waiting message is shown as written and never parsed as rich text.
    m_waiting->setTextFormat(Qt::PlainText);
    m_btnPos = refreshButton("btnPos", m_tabPos);
    m_web = new WebPage(m_tabPos);
    m_web->setObjectName(QStringLiteral("WebBrowserPos"));
    auto *posTop = new QHBoxLayout;
    posTop->addWidget(m_waiting, 1);
    posTop->addWidget(m_btnPos);
    auto *posLayout = new QVBoxLayout(m_tabPos);
    posLayout->addLayout(posTop);
    posLayout->addWidget(m_web, 1);
    m_pages->addTab(m_tabPos, QStringLiteral("Sanal Pos İşlem"));
    // A press runs the same handler as showing the tab, so every press stores a new payment
    // request unless the order mark is pending.
    connect(m_btnPos, &QPushButton::clicked, this, &SanalPosPage::tabPosShow);

    // "Sanal Pos 2", hidden until DigerSanalPos finds the system.
    m_tabPos2 = named(new QWidget, "tabPos2");
    auto *btnPos2 = refreshButton("btnPos2", m_tabPos2);
    m_web2 = new WebPage(m_tabPos2);
    m_web2->setObjectName(QStringLiteral("WebBrowserPos2"));
    auto *pos2Top = new QHBoxLayout;
    pos2Top->addStretch(1);
    pos2Top->addWidget(btnPos2);
    auto *pos2Layout = new QVBoxLayout(m_tabPos2);
    pos2Layout->addLayout(pos2Top);
    pos2Layout->addWidget(m_web2, 1);
    // The tab is added and hidden at once. setSecondSystem later finds it by widget through
    // indexOf, not by this index.
    const int pos2 = m_pages->addTab(m_tabPos2, QStringLiteral("Sanal Pos 2"));
    m_pages->setTabVisible(pos2, false);
    connect(btnPos2, &QPushButton::clicked, this, &SanalPosPage::tabPos2Show);

    // "Pos Makbuzları".
    m_tabMakbuz = named(new QWidget, "tabPosMakbuz");
    m_receipts = new DataGrid(m_tabMakbuz);
    m_receipts->setObjectName(QStringLiteral("grdPosMakbuzView"));
    const QString time = QStringLiteral("dd.mm.yyyy hh:nn");
    m_receipts->setColumns({
        {.name = "grdPosMakbuzViewISLEMTARIHI", .field = "ISLEMTARIHI", .caption = "İşlem Tarihi", .width = 130,
         .format = time},
        {.name = "grdPosMakbuzViewBANKAADI", .field = "BANKAADI", .caption = "Banka Adı", .width = 140},
        {.name = "grdPosMakbuzViewTAKSITSAYISI", .field = "TAKSITSAYISI", .caption = "Taksit Sayısı", .width = 80},
        {.name = "grdPosMakbuzViewKARTUZERINDEKIISIM", .field = "KARTUZERINDEKIISIM", .caption = "Kart Sahibi",
         .width = 160},
        {.name = "grdPosMakbuzViewCepTelefonu", .field = "CepTelefonu", .caption = "Cep Tel", .width = 110},
        {.name = "grdPosMakbuzViewONAYKODU", .field = "ONAYKODU", .caption = "Provizyon No", .width = 100},
        {.name = "grdPosMakbuzViewISLEMNO", .field = "ISLEMNO", .caption = "İşlem No", .width = 120},
        {.name = "grdPosMakbuzViewKOMISYONLUTUTAR", .field = "KOMISYONLUTUTAR", .caption = "Tutar", .width = 100,
         .format = ",0.00;-,0.00"},
    });
    m_receiptAction = new QAction(QStringLiteral("Sanal Pos Makbuz"), this);
    m_receiptAction->setObjectName(QStringLiteral("mmPosMakbuz"));
    // Inserting before the menu's first action puts the receipt entry at the top. On an empty menu
    // value(0) is null, and Qt then appends the action.
    m_receipts->contextMenu()->insertAction(m_receipts->contextMenu()->actions().value(0), m_receiptAction);
    connect(m_receiptAction, &QAction::triggered, this, &SanalPosPage::printReceipt);
    connect(m_receipts, &DataGrid::rowDoubleClicked, this, [this](int, int) { printReceipt(); });
    auto *makbuzLayout = new QVBoxLayout(m_tabMakbuz);
    makbuzLayout->setContentsMargins(0, 0, 0, 0);
    makbuzLayout->addWidget(m_receipts);
    m_pages->addTab(m_tabMakbuz, QStringLiteral("Pos Makbuzları"));

    // Adding the first tab already emits currentChanged. The widget is not yet visible then, so
    // nothing runs, and pageShown makes up for it when the page comes to the front.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        // Only a page the user can see runs its show handler.
        if (isVisible())
            innerPageShown(index);
    });
}

void SanalPosPage::pageShown()
{
    innerPageShown(m_pages->currentIndex());
}

void SanalPosPage::innerPageShown(int index)
{
    // Dispatch compares widgets, so tab order does not matter. The announcement tab runs no
    // handler, and neither does an index of -1, for which widget returns null.
    QWidget *page = m_pages->widget(index);
    if (page == m_tabPos)
        tabPosShow();
    else if (page == m_tabPos2)
        tabPos2Show();
    else if (page == m_tabMakbuz)
        tabPosMakbuzShow();
}

void SanalPosPage::bringPaymentPage()
{
    // The blocker swallows currentChanged so tabPosShow is not run here. The caller runs it once
    // itself, which avoids two payment requests.
    const QSignalBlocker blocker(m_pages);
    m_pages->setCurrentWidget(m_tabPos);
}

void SanalPosPage::showReceiptPage()
{
    {
        // The blocker is scoped so that signals are back on before the explicit load. The load
        // therefore happens exactly once, also when the receipts tab was already current and no
        // currentChanged would fire.
        const QSignalBlocker blocker(m_pages);
        m_pages->setCurrentWidget(m_tabMakbuz);
    }
    tabPosMakbuzShow();
}

void SanalPosPage::applyExternal(bool external)
{
    // The payment site opens outside: only the waiting text stays.
    m_web->setVisible(!external);
    m_btnPos->setVisible(!external);
}

bool SanalPosPage::openOutside(const QUrl &address)
{
    if (m_hooks.openExternal)
        return m_hooks.openExternal(address);
    return WebBrowserOpen(address.toString(QUrl::FullyEncoded));
}

void SanalPosPage::openPayment(const QUrl &address, bool external)
{
    applyExternal(external);
    // Visibility was switched before the address is checked, so even a refused address leaves the
    // page in the chosen mode. The message is kind 1, sent through the hook or else through
    // MesajGoster.
    if (address.isEmpty() || !address.isValid()) {
        if (m_hooks.message)
            m_hooks.message(NoAddressText, 1);
        else
            MesajGoster(NoAddressText, 1);
        return;
    }
    if (external)
        openOutside(address);
    else
        m_web->open(address.toString(QUrl::FullyEncoded));
}

void SanalPosPage::tabPosShow()
{
    // The order placement has made its own request and opens its address.
    if (m_hooks.takeOrderMark && m_hooks.takeOrderMark())
        return;
    const Pos::PosUser user = m_hooks.user ? m_hooks.user() : Pos::PosUser();
    // The request is stored first because the address is built from its number. Nothing here
    // catches a failure of the store call, so it leaves tabPosShow with m_lastPayment unchanged.
    m_lastPayment = Procedures::ap_OdemeIstekKaydet(m_db, Pos::directPaymentRequest(user));
    const QUrl address = Pos::directPaymentAddress(m_hooks.sanalPosUrl ? m_hooks.sanalPosUrl() : QString(), m_lastPayment);
    openPayment(address, m_hooks.external && m_hooks.external());
}

void SanalPosPage::tabPos2Show()
{
    try {
        const Pos::PosUser user = m_hooks.user ? m_hooks.user() : Pos::PosUser();
        const QUrl address = Pos::secondSystemAddress(m_url2, user);
        // An invalid or empty address opens nothing and leaves the previous page showing.
        if (address.isValid() && !address.isEmpty())
            m_web2->open(address.toString(QUrl::FullyEncoded));
    } catch (...) {
        // The second system's page stays as it is.
    }
}

void SanalPosPage::tabPosMakbuzShow()
{
    const Pos::PosUser user = m_hooks.user ? m_hooks.user() : Pos::PosUser();
    m_receipts->setRowSet(Procedures::ap_BankaMakbuz(m_db, user.cariKodu));
    const int rows = m_receipts->rowSet().rowCount();
    // The rows come oldest first, so the last one is the newest receipt and becomes current.
    if (rows > 0)
        m_receipts->setCurrentRow(rows - 1);
}

void SanalPosPage::printReceipt()
{
    const RowSet &rows = m_receipts->rowSet();
    if (rows.isEmpty() || !m_hooks.printReport)
        return;
    int row = m_receipts->currentRow();
    // With no focused row the newest receipt is printed: with 5 rows and a current row of -1, row
    // 4.
    if (row < 0 || row >= rows.rowCount())
        row = rows.rowCount() - 1;
    m_hooks.printReport(PosReceiptReport::makbuz(rows, row, m_hooks.firmaUnvan ? m_hooks.firmaUnvan() : QString()));
}

void SanalPosPage::setSecondSystem(const QString &url)
{
    // Trimmed first, so an address of only blanks counts as none and hides the tab. tabPos2Show
    // builds its address from this value.
    m_url2 = url.trimmed();
    m_pages->setTabVisible(m_pages->indexOf(m_tabPos2), !m_url2.isEmpty());
}

bool SanalPosPage::secondSystemShown() const
{
    return m_pages->isTabVisible(m_pages->indexOf(m_tabPos2));
}
