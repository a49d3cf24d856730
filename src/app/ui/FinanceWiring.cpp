/*
 * Builds the finance page tabFinans and ties it to the main window, the signed-in user and the
 * terminal rights. install creates the page with hooks that read the user when called and send
 * leaving and printing back here. It then connects the page's statement, aging and previous-year
 * signals and the btnFinans action. currentSettings merges the rights with the server settings
 * from the window's properties. It is pushed to the page on install, on each showFinance and
 * whenever the previous-year handler changes.
 */
#include "app/ui/FinanceWiring.h"

#include "account/AccountProcedures.h"
#include "account/AccountReports.h"
#include "account/ui/FinancePage.h"
#include "app/ui/TfrmListeMain.h"
#include "config/TProperties.h"
#include "reports/ui/ReportPreview.h"
#include "session/TProgramUser.h"
#include "session/TerminalRights.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

FinanceWiring::FinanceWiring(TfrmListeMain &window, Database &db, TProgramUser &user, const TerminalRights &rights)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
    , m_rights(rights)
{
}

FinanceWiring::~FinanceWiring() = default;

FinancePage *FinanceWiring::page() const
{
    return m_page;
}

void FinanceWiring::install()
{
    if (m_page)
        return;
    FinancePage::Hooks h;
    // The user is built anew on each call, so a customer change after install is seen. The name
    // comes from customerName.
    h.user = [this] {
        FinanceUser u;
        u.cariKodu = m_user.CariKodu;
        u.cariIsim = customerName();
        u.plasiyermi = m_user.Plasiyermi;
        u.kullaniciKodu = m_user.KullaniciKodu;
        u.terminalNo = m_user.TerninalNo;
        return u;
    };
    h.leaveToSearch = [this] { leaveToSearch(); };
    h.printReport = [this](const Report &report) { printReport(report); };
    m_page = new FinancePage(m_db, h);
    m_page->setSettings(currentSettings());
    m_window.addPage(QStringLiteral("tabFinans"), m_page);

    // The statement is always for the current customer code, read at click time.
    connect(m_page, &FinancePage::statementRequested, this, [this] { printStatement(m_user.CariKodu); });
    connect(m_page, &FinancePage::agingRequested, this, [this] {
        // Aging runs only when a handler is set and the terminal right allows it; otherwise the
        // click does nothing.
        if (m_aging && m_rights.yaslandirmaGorme)
            m_aging();
    });
    connect(m_page, &FinancePage::previousYearRequested, this, [this] {
        if (m_previousYear)
            m_previousYear();
    });
    if (QAction *finans = m_window.toolAction(QStringLiteral("btnFinans")))
        connect(finans, &QAction::triggered, this, &FinanceWiring::showFinance);
}

FinanceSettings FinanceWiring::currentSettings() const
{
    FinanceSettings s;
    s.hareketGorme = m_rights.hareketGorme;
    s.beklemeEvrakGorme = m_rights.beklemeEvrakGorme;
    s.yaslandirmaGorme = m_rights.yaslandirmaGorme;
    // Without properties, the server-based fields keep their FinanceSettings defaults.
    if (const TProperties *p = m_window.properties()) {
        const ServerSettings &server = p->server();
        s.puanAktif = server.PuanUygulamasi;
        s.aylikBorcGoster = server.AylikBorcGoster;
        s.hesapPassword = server.IsHesapPassword;
        s.eBelgePortal = p->EBelgePortal();
        s.musteriId = p->MusteriID();
        s.firmaUnvan = p->FirmaUnvan();
    }
    // This flag tells the page whether a previous-year handler exists.
    s.previousYear = bool(m_previousYear);
    return s;
}

QStringList FinanceWiring::unsetHooks() const
{
    QStringList unset;
    if (!m_page)
        return unset;
    // A handler counts as unset only while its button is visible; a hidden button needs none.
    if (!m_page->button(QStringLiteral("btnYaslandirma"))->isHidden() && !m_aging)
        unset << QStringLiteral("aging");
    if (!m_page->button(QStringLiteral("btnOncekiSene"))->isHidden() && !m_previousYear)
        unset << QStringLiteral("previousYear");
    return unset;
}

void FinanceWiring::setPreviousYearHandler(std::function<void()> handler)
{
    m_previousYear = std::move(handler);
    // The settings are pushed again so the page follows the new previous-year handler at once.
    if (m_page)
        m_page->setSettings(currentSettings());
}

void FinanceWiring::showFinance()
{
    if (!m_page)
        return;
    // Rights and properties are read again on each opening, because the rights are loaded after
    // the page exists.
    m_page->setSettings(currentSettings());
    m_window.showPage(QStringLiteral("tabFinans"));
    m_page->btnFinansClick();
}

void FinanceWiring::clearAccountMovements()
{
    if (m_page)
        m_page->clearMovements();
}

void FinanceWiring::printStatement(const QString &cariKod)
{
    const CariHareketDokumu statement = Procedures::ap_CariHareketDokumu(m_db, cariKod);
    // A customer without movements ends here, with no report and no message.
    if (statement.rows.isEmpty())
        return;
    // Without properties the company title is an empty string.
    const QString firmaUnvan = m_window.properties() ? m_window.properties()->FirmaUnvan() : QString();
    printReport(AccountReports::cariHareketReport(statement, cariKod, firmaUnvan));
}

void FinanceWiring::printReport(const Report &report)
{
    // A print handler, when set, replaces the preview entirely.
    if (m_print)
        m_print(report);
    else
        ReportPreview::preview(report, &m_window);
}

void FinanceWiring::setAgingPage(QWidget *page)
{
    // Before install there is no page, and the widget is not kept.
    if (m_page)
        m_page->setAgingPage(page);
}

void FinanceWiring::showAgingPage()
{
    if (!m_page)
        return;
    m_window.showPage(QStringLiteral("tabFinans"));
    m_page->showAgingPage();
}

// The password was not given: the search page, as its tool button shows it.
void FinanceWiring::leaveToSearch()
{
    // Shows the search page and then triggers its tool action, so the search runs the same code as
    // a user click.
    m_window.showPage(QStringLiteral("tabArama"));
    if (QAction *search = m_window.toolAction(QStringLiteral("btnArama")))
        search->trigger();
}

// The name the main window's customer-name bar shows.
QString FinanceWiring::customerName() const
{
    // The label's text wins when it is not empty; otherwise the user's stored customer name is
    // used.
    if (const auto *label = m_window.findChild<QLabel *>(QStringLiteral("lblMusteriAdi"))) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return m_user.Cariisim;
}
