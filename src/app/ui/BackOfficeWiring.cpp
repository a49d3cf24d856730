/*
 * Connects the order-closing and merging dialogs to the sales-support operations panel and its
 * hooks. install() adds two panel buttons when a panel exists and hands the sales-support wiring
 * hooks that lead to openClosing and openMerging. Each open call builds a fresh ErpDesk and
 * OrderDeskOptions from the window's current properties and the signed-in user, then runs the
 * dialog with exec() on the stack. Setting changes therefore reach the next dialog opened.
 */
#include "app/ui/BackOfficeWiring.h"

#include "app/ui/SalesSupportWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/ui/OperationsPanel.h"
#include "config/TProperties.h"
#include "data/TDataListeModul.h"
#include "netsis/NetsisStore.h"
#include "orders/ui/TfrmMarkaSiparisKapatma.h"
#include "orders/ui/TfrmSiparisBirlestirme.h"
#include "orders/ui/TfrmSiparisKapatma.h"
#include "session/TProgramUser.h"

// The window is the QObject parent, so this object is deleted with it; the referenced data, user
// and sales-support objects must outlive it.
BackOfficeWiring::BackOfficeWiring(TfrmListeMain &window, TDataListeModul &data, const TProgramUser &user,
                                   SalesSupportWiring &salesSupport)
    : QObject(&window)
    , m_window(window)
    , m_data(data)
    , m_user(user)
    , m_salesSupport(salesSupport)
{
}

void BackOfficeWiring::install()
{
    // The flag makes a second call return before adding duplicate buttons or setting the hooks
    // again.
    if (m_installed)
        return;
    m_installed = true;
    // Without an operations panel only the hooks are set.
    if (OperationsPanel *panel = m_salesSupport.operations()) {
        panel->addButton(QStringLiteral("btnSiparisKapatma"), QStringLiteral("Sipariş Kapatma"),
                         [this] { openClosing(); });
        panel->addButton(QStringLiteral("btnMarkaSiparisKapatma"), QStringLiteral("Marka Bazında Sipariş Kapatma"),
                         [this] { openBrandClosing(); });
    }
    SalesSupportWiring::Hooks hooks;
    hooks.openOrderClosing = [this](const QString &cariKod) { openClosing(cariKod, true); };
    hooks.openMerging = [this](const QString &cariKod, bool fromLog) { openMerging(cariKod, fromLog); };
    m_salesSupport.setHooks(hooks);
}

ErpDesk BackOfficeWiring::desk()
{
    const TProperties *p = m_window.properties();
    ErpDesk d;
    d.app = &m_data.dbSirket;
    // The lambda reads the properties again each time it is called, so the store follows the
    // server settings of that moment; without properties it opens with default ServerSettings.
    d.companyStore = [this]() -> Database & {
        const TProperties *props = m_window.properties();
        return NetsisStore::open(m_data, props ? props->server() : ServerSettings());
    };
    // Without properties the company database is empty and the project and title fields keep their
    // defaults.
    d.login.companyDatabase = p ? p->server().AktarimSirketi : QString();
    d.login.userName = m_user.TicarisetUser;
    d.login.password = m_user.TicarisetPassword;
    d.userCode = m_user.KullaniciKodu;
    d.salesmanCode = m_user.PlasiyerKodu;
    if (p) {
        d.projeAktif = p->server().ProjeAktif;
        d.projeKodu = p->server().ProjeKodu;
        d.firmaUnvan = p->FirmaUnvan();
    }
    return d;
}

OrderDeskOptions BackOfficeWiring::options() const
{
    OrderDeskOptions o;
    // Without properties every option keeps its default.
    if (const TProperties *p = m_window.properties()) {
        const ServerSettings &s = p->server();
        o.manyBranches = s.IsCokluSube;
        o.seriNo = s.SeriNo;
        o.seriOtomatik = s.SeriOtomatik;
        o.printCheck = s.IsPrintCheck;
        o.ozelDizayn = s.IrsaliyeOzelBasim;
    }
    return o;
}

void BackOfficeWiring::openClosing(const QString &cariKod, bool fromLog)
{
    TfrmSiparisKapatma dialog(desk(), options(), &m_window);
    // Only the log path preselects a customer; the panel buttons pass an empty code.
    if (fromLog)
        dialog.openForLog(cariKod);
    dialog.exec();
}

void BackOfficeWiring::openBrandClosing()
{
    TfrmMarkaSiparisKapatma dialog(desk(), options(), &m_window);
    dialog.exec();
}

void BackOfficeWiring::openMerging(const QString &cariKod, bool fromLog)
{
    TfrmSiparisBirlestirme dialog(desk(), options(), &m_window);
    dialog.openFor(cariKod, fromLog);
    dialog.exec();
}
