/*
 * Runs "Sipariş Gönder" by connecting OrderSend to the basket page. Each OrderSend hook is
 * answered from the page, from the caller's hooks or from a default dialog or message. run()
 * starts actHemenSiparis with the page marked as sending and clears that mark when the send
 * returns. The page is held through QPointer and each hook that uses it checks it first, so after
 * the page is gone those hooks give neutral values instead of touching it.
 */
#include "orders/ui/BasketOrderSend.h"

#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "orders/ui/BasketPage.h"
#include "orders/ui/TfrmSiparisBilgi.h"

BasketOrderSend::BasketOrderSend(Database &db, BasketPage &page, Hooks hooks, QWidget *dialogParent)
    : QObject(&page)
    , m_db(db)
    , m_page(&page)
    , m_hooks(std::move(hooks))
    , m_dialogParent(dialogParent)
    , m_send(db, sendHooks())
{
}

OrderSend::Hooks BasketOrderSend::sendHooks()
{
    OrderSend::Hooks h;
    h.user = [this] { return m_hooks.user ? m_hooks.user() : OrderUser(); };
    h.settings = [this] { return m_hooks.settings ? m_hooks.settings() : OrderSendSettings(); };
    // A tick is written the moment it changes, so nothing is pending.
    h.postTick = [] {};
    // After the customer is reloaded the basket is opened again, so the page shows it for the
    // reloaded customer.
    h.reloadCustomer = [this] {
        if (m_hooks.reloadCustomer)
            m_hooks.reloadCustomer();
        if (m_page)
            m_page->actSepetOpen();
    };
    // Without a page: total Money(), no rows, tumu true, no location and empty notes.
    h.genelToplam = [this] { return m_page ? m_page->result().totals.genelToplam() : Money(); };
    h.basketHasRows = [this] { return m_page && !m_page->isEmpty(); };
    h.tumu = [this] { return !m_page || m_page->tumu(); };
    h.location = [this] { return m_page ? m_page->shippingLocation() : std::nullopt; };
    h.notes = [this] { return m_page ? m_page->notes() : QString(); };
    h.clearNotes = [this] {
        if (m_page)
            m_page->clearNotes();
    };
    h.refreshBasket = [this] {
        if (m_page)
            m_page->actSepetOpen();
    };
    h.overdueWarning = [this] {
        if (m_hooks.overdueWarning)
            m_hooks.overdueWarning();
    };
    h.siparisBilgiAl = [this](const ShippingDialogInput &input) {
        if (m_hooks.siparisBilgiAl)
            return m_hooks.siparisBilgiAl(input);
        // Without the hook, the shipping dialog opens over m_dialogParent, which is null once that
        // widget is gone.
        return SiparisBilgiAl(m_db, input, m_dialogParent);
    };
    h.showPaymentPage = [this] {
        if (m_hooks.showPaymentPage)
            m_hooks.showPaymentPage();
    };
    h.openPayment = [this](const QUrl &address, bool external) {
        if (m_hooks.openPayment)
            m_hooks.openPayment(address, external);
    };
    h.message = [this](const QString &text, int kind) {
        if (m_hooks.message)
            m_hooks.message(text, kind);
        else
            MesajGoster(text, kind);
    };
    h.question = [this](const QString &text) { return m_hooks.question ? m_hooks.question(text) : SoruSor(text); };
    return h;
}

OrderSend::Outcome BasketOrderSend::run()
{
    // A second run while one is running, or a run once the page is gone, returns NoBasket without
    // sending.
    if (m_running || !m_page)
        return OrderSend::Outcome::NoBasket;
    m_running = true;
    m_page->setSending(true);
    // Release clears m_running and the page's sending state on each exit from run, including when
    // actHemenSiparis throws.
    struct Release
    {
        BasketOrderSend *self;
        ~Release()
        {
            self->m_running = false;
            if (self->m_page)
                self->m_page->setSending(false);
        }
    } release{this};
    return m_send.actHemenSiparis();
}
