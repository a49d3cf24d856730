/*
 * Builds the sales-support page once: a tab widget holding the operations panel, the
 * order-approval queue, the balance-operations log and the two shipping lists. The page is then
 * registered with the main window and tied to its tool action. The pages reach order windows only
 * through the Hooks stored by setHooks; each call checks its hook first, so an unset hook does
 * nothing. The approval queue is polled by the window's tmrSiparisOnay, which pausePoll and
 * resumePoll stop and restart under a nesting counter.
 */
#include "app/ui/SalesSupportWiring.h"

#include "app/MainTimers.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/NotificationSound.h"
#include "common/ui/OperationsPanel.h"
#include "config/ui/ApplySettingsEffects.h"
#include "messaging/ui/PopupMessage.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "orders/ui/BalanceOperationsPage.h"
#include "orders/ui/ShippingListPage.h"
#include "search/ui/TfrmRobot.h"
#include "search/ui/TfrmStokMuadil.h"
#include "search/ui/TfrmTamamlayici.h"

#include <QAction>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Shows a window that frees itself on close, modally.
void runModal(QDialog *dialog)
{
    // The dialog deletes itself once it is closed, so callers allocate it with new and keep no
    // pointer to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace

SalesSupportWiring::SalesSupportWiring(TfrmListeMain &window, Database &db, std::function<QString()> salesmanCode)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_salesmanCode(std::move(salesmanCode))
{
}

void SalesSupportWiring::setHooks(const Hooks &hooks)
{
    // Each hook is copied only when it is set. One caller can supply openOrder and a later one
    // lockOrder without clearing the first, and an empty hook never unsets a stored one.
    if (hooks.openOrder)
        m_hooks.openOrder = hooks.openOrder;
    if (hooks.lockOrder)
        m_hooks.lockOrder = hooks.lockOrder;
    if (hooks.transferOrders)
        m_hooks.transferOrders = hooks.transferOrders;
    if (hooks.openOrderClosing)
        m_hooks.openOrderClosing = hooks.openOrderClosing;
    if (hooks.openMerging)
        m_hooks.openMerging = hooks.openMerging;
    // Runs after every change because install may already have created the buttons whose
    // visibility depends on these hooks.
    showHookedEntries();
}

void SalesSupportWiring::showHookedEntries()
{
    // An entry whose window the program does not have yet stays hidden.
    if (m_approvals)
        setFeatureMissing(m_approvals->findChild<QWidget *>(QStringLiteral("btnKilit")), !m_hooks.lockOrder);
    if (m_operations)
        setFeatureMissing(m_operations->button(QStringLiteral("btnSiparisIrsaliye")), !m_hooks.openMerging);
}

SalesSupportWiring::~SalesSupportWiring() = default;

QWidget *SalesSupportWiring::page() const
{
    return m_page;
}

QTabWidget *SalesSupportWiring::tabs() const
{
    return m_tabs;
}

OperationsPanel *SalesSupportWiring::operations() const
{
    return m_operations;
}

void SalesSupportWiring::install()
{
    // m_page doubles as the installed flag: once the page exists, later calls return here.
    if (m_page)
        return;
    m_page = new QWidget;
    m_page->setWindowTitle(QStringLiteral("Satış Destek"));
    m_tabs = new QTabWidget(m_page);
    m_tabs->setObjectName(QStringLiteral("pgcSatisDestek"));
    auto *layout = new QVBoxLayout(m_page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    m_operations = new OperationsPanel;
    m_operations->setObjectName(QStringLiteral("tabIslemler"));
    m_tabs->addTab(m_operations, QStringLiteral("İşlemler"));
    m_operations->addButton(QStringLiteral("btnMuadil"), QStringLiteral("Muadil Ürün Tanımlama"),
                            [this] { openEquivalents(); });
    m_operations->addButton(QStringLiteral("btnTamamlayici"), QStringLiteral("Tamamlayıcı Ürün Tanımlama"),
                            [this] { openComplements(); });
    m_operations->addButton(QStringLiteral("btnRobot"), QStringLiteral("Robot Kelime Kayıtları"),
                            [this] { openWordList(); });
    installOrderTabs();

    m_window.addPage(QStringLiteral("tabSatisDestek"), m_page);
    if (QAction *action = m_window.toolAction(QStringLiteral("btnSatisDestek")))
        connect(action, &QAction::triggered, this, [this] { m_window.showPage(QStringLiteral("tabSatisDestek")); });
}

void SalesSupportWiring::openEquivalents()
{
    // Each handler creates a new window parented to the main window; runModal blocks until it
    // closes, after which it frees itself.
    runModal(new TfrmStokMuadil(m_db, &m_window));
}

void SalesSupportWiring::openComplements()
{
    runModal(new TfrmTamamlayici(m_db, &m_window));
}

void SalesSupportWiring::openWordList()
{
    runModal(new TfrmRobot(m_db, &m_window));
}

ApprovalQueuePage *SalesSupportWiring::approvalQueue() const
{
    return m_approvals;
}

BalanceOperationsPage *SalesSupportWiring::balanceOperations() const
{
    return m_balanceOperations;
}

ShippingListPage *SalesSupportWiring::readyToShip() const
{
    return m_ready;
}

ShippingListPage *SalesSupportWiring::notShippable() const
{
    return m_notShippable;
}

void SalesSupportWiring::withoutDimming(const std::function<void()> &run)
{
    // Remembers whether the hooks were in place, so they are put back only when they had been
    // there. A window opened while dimming was already off does not switch it on afterwards.
    const bool dimming = m_window.modalHooksInstalled();
    if (dimming)
        m_window.removeModalHooks();
    // The hooks come back even when the window fails.
    struct Restore {
        TfrmListeMain &window;
        bool on;
        ~Restore()
        {
            if (on)
                window.installModalHooks();
        }
    } restore{m_window, dimming};
    run();
}

bool SalesSupportWiring::approvalsInFront() const
{
    // True only when the program is active, the window shows tabSatisDestek and the inner tab is
    // the approval page. Before install, the null tab widget or page makes it false.
    return appState().ProgramActive && m_window.currentPageName() == QLatin1String("tabSatisDestek") && m_tabs
        && m_approvals && m_tabs->currentWidget() == m_approvals;
}

void SalesSupportWiring::installOrderTabs()
{
    QTimer *timer = m_window.timers().tmrSiparisOnay;
    ApprovalQueuePage::Hooks queue;
    // Each queue hook reads m_hooks at call time, so hooks set later through setHooks still reach
    // the queue. While a hook is unset, its action does nothing.
    queue.openOrder = [this](qint64 siparisNo) {
        if (m_hooks.openOrder)
            withoutDimming([&] { m_hooks.openOrder(siparisNo); });
    };
    queue.lock = [this](qint64 siparisNo, bool locked, const QString &reason) {
        if (m_hooks.lockOrder)
            m_hooks.lockOrder(siparisNo, locked, reason);
    };
    queue.transfer = [this](const QList<qint64> &orders) {
        if (m_hooks.transferOrders)
            m_hooks.transferOrders(orders);
    };
    queue.pollingOn = [timer] { return timer->isActive(); };
    queue.inFront = [this] { return approvalsInFront(); };
    queue.playSound = [] { NotificationSound::play(); };
    queue.alert = [](const QString &text, const QString &count) { PopupMessage::alert(text, count); };
    m_approvals = new ApprovalQueuePage(m_db, queue);
    m_tabs->addTab(m_approvals, ApprovalQueuePage::Title);
    connect(timer, &QTimer::timeout, m_approvals, &ApprovalQueuePage::poll);

    BalanceOperationsPage::Hooks log;
    log.closer = [this] { return m_salesmanCode ? m_salesmanCode() : QString(); };
    log.openOrderClosing = [this](const QString &cariKod) {
        if (m_hooks.openOrderClosing)
            withoutDimming([&] { m_hooks.openOrderClosing(cariKod); });
    };
    // From the log, merging opens with the log's operations ticked (fromLog true); the
    // ready-to-ship rows and the operations button pass false.
    log.openMerging = [this](const QString &cariKod) { merge(cariKod, true); };
    m_balanceOperations = new BalanceOperationsPage(m_db, log);
    m_tabs->addTab(m_balanceOperations, BalanceOperationsPage::Title);

    m_ready = new ShippingListPage(m_db, ShippingListPage::Kind::Ready);
    m_ready->setRowHook([this](const QString &cariKod) { merge(cariKod, false); });
    m_tabs->addTab(m_ready, ShippingListPage::title(ShippingListPage::Kind::Ready));
    m_notShippable = new ShippingListPage(m_db, ShippingListPage::Kind::NotShippable);
    m_tabs->addTab(m_notShippable, ShippingListPage::title(ShippingListPage::Kind::NotShippable));

    // Each list is read the first time its tab is shown; later "Yenile" (and
    // the poll, for the approvals) reads it again.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, loaded = QSet<QWidget *>()](int index) mutable {
        // The lambda owns its set of loaded tabs, so each page reloads only on its first
        // selection. For example, approvals, then İşlemler, then approvals again reloads the
        // approvals once.
        QWidget *tab = m_tabs->widget(index);
        // Index -1 gives a null widget. Tabs that other code adds are also recorded here but match
        // no branch, so nothing reloads them.
        if (!tab || loaded.contains(tab))
            return;
        loaded.insert(tab);
        if (tab == m_approvals)
            m_approvals->reload();
        else if (tab == m_balanceOperations)
            m_balanceOperations->reload();
        else if (tab == m_ready)
            m_ready->reload();
        else if (tab == m_notShippable)
            m_notShippable->reload();
    });

    m_operations->addButton(QStringLiteral("btnSiparisIrsaliye"), QStringLiteral("Sipariş İrsaliyeleştirme"),
                            [this] { merge(QString(), false); });
    showHookedEntries();
}

void SalesSupportWiring::merge(const QString &cariKod, bool fromLog)
{
    if (m_hooks.openMerging)
        withoutDimming([&] { m_hooks.openMerging(cariKod, fromLog); });
}

void SalesSupportWiring::pausePoll()
{
    // Only the outermost pause acts. Two pausePoll calls raise m_pauses to 2 but stop the timer
    // once, remembering whether it was running.
    if (m_pauses++ > 0)
        return;
    QTimer *timer = m_window.timers().tmrSiparisOnay;
    m_resumeTimer = timer->isActive();
    timer->stop();
}

void SalesSupportWiring::resumePoll()
{
    // A resume at zero is ignored. Otherwise the count drops, and only the last resume goes on:
    // from 2, the first resume leaves 1 and returns, the second reaches 0.
    if (m_pauses == 0 || --m_pauses > 0)
        return;
    // A timer that was already stopped before the first pause stays stopped.
    if (!m_resumeTimer)
        return;
    m_window.timers().tmrSiparisOnay->start();
    // Lets the queue poll straight away rather than only after a full interval of the restarted
    // timer.
    if (m_approvals)
        m_approvals->pollIfDue();
}
