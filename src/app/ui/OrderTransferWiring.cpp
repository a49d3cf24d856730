/*
 * Links the sales-support approval queue to order detail, order locking and transfer into the ERP
 * by giving SalesSupportWiring three hooks in install. Each transfer builds its OrderTransfer from
 * context(), which reads the main window's properties and the user's ERP sign-in at that moment.
 * Both transfer paths pause the sales-support poll and resume it through a small destructor guard,
 * so the poll restarts on every exit from the scope, early returns included. Print errors are
 * collected during a bulk transfer and shown after the busy indicator ends, and the transfer
 * failure is shown last.
 */
#include "app/ui/OrderTransferWiring.h"

#include "app/ui/SalesSupportWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/BusyIndicator.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "config/TProperties.h"
#include "data/TDataListeModul.h"
#include "netsis/NetsisStore.h"
#include "orders/OrderRequest.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "orders/ui/TFrmSiparisDetay.h"
#include "orders/ui/TfrmSiparisKilit.h"
#include "reports/ReportRenderer.h"
#include "reports/ui/ReportPreview.h"
#include "session/TProgramUser.h"

#include <QPrinter>
#include <QPrinterInfo>

const QString OrderTransferWiring::NoSelection = QStringLiteral("İrsaliye'ye çevirilecek satırları seçmelisiniz...");
const QString OrderTransferWiring::Question = QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz");

OrderTransferWiring::OrderTransferWiring(TfrmListeMain &window, TDataListeModul &data, const TProgramUser &user,
                                         SalesSupportWiring &salesSupport, Hooks hooks)
    : QObject(&window)
    , m_window(window)
    , m_data(data)
    , m_user(user)
    , m_salesSupport(salesSupport)
    , m_hooks(std::move(hooks))
{
}

void OrderTransferWiring::install()
{
    SalesSupportWiring::Hooks hooks;
    hooks.openOrder = [this](qint64 siparisNo) { openOrder(siparisNo); };
    hooks.transferOrders = [this](const QList<qint64> &orders) { transferOrders(orders); };
    hooks.lockOrder = [this](qint64 siparisNo, bool locked, const QString &reason) {
        // A heap dialog with WA_DeleteOnClose; exec runs it modally and Qt deletes it once it is
        // closed.
        auto *dialog = new TfrmSiparisKilit(m_data.dbSirket, siparisNo, locked, reason, m_user.KullaniciKodu, &m_window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->exec();
    };
    m_salesSupport.setHooks(hooks);
}

OrderTransfer::Context OrderTransferWiring::context()
{
    const TProperties *p = m_window.properties();
    OrderTransfer::Context c;
    c.app = &m_data.dbSirket;
    // The store is opened on each call, so it follows the server settings in force when the
    // transfer asks for it. Missing properties fall back to default ServerSettings.
    c.companyStore = [this]() -> Database & {
        const TProperties *props = m_window.properties();
        return NetsisStore::open(m_data, props ? props->server() : ServerSettings());
    };
    // Without properties, the company database name is empty and the VAT, project and title fields
    // keep their defaults.
    c.login.companyDatabase = p ? p->server().AktarimSirketi : QString();
    c.login.userName = m_user.TicarisetUser;
    c.login.password = m_user.TicarisetPassword;
    c.userCode = m_user.KullaniciKodu;
    if (p) {
        c.kdvDahil = p->server().KdvDahil;
        c.projeAktif = p->server().ProjeAktif;
        c.projeKodu = p->server().ProjeKodu;
        c.firmaUnvan = p->FirmaUnvan();
    }
    return c;
}

void OrderTransferWiring::openOrder(qint64 siparisNo)
{
    const TProperties *p = m_window.properties();
    TFrmSiparisDetay::Hooks hooks;
    hooks.transfer = [this](const TransferRequest &request) {
        // The approval poll waits while the transfer runs.
        m_salesSupport.pausePoll();
        // The guard's destructor resumes the poll when the lambda leaves, whatever the transfer
        // returns.
        struct Resume {
            SalesSupportWiring &s;
            ~Resume() { s.resumePoll(); }
        } resume{m_salesSupport};
        BusyScope busy;
        return OrderTransfer(context()).transfer(request);
    };
    hooks.print = [this, siparisNo](const QString &cariKodu, const QString &number) {
        std::optional<OrderRequestHeader> header;
        // A header that cannot be read still allows the preview, with branch 0.
        try {
            header = OrderRequests::readHeader(m_data.dbSirket, siparisNo);
        } catch (const std::exception &) {
        }
        previewOrder(header ? header->subeKodu : 0, cariKodu, number);
    };
    hooks.openAging = [this](const QString &cariKodu) {
        if (m_hooks.openAging)
            m_hooks.openAging(cariKodu);
    };
    // Set only when the caller supplied openMerging; otherwise the dialog's hook stays empty.
    if (m_hooks.openMerging)
        hooks.openMerging = [this](const QString &cariKodu) { m_hooks.openMerging(cariKodu); };
    auto *dialog = new TFrmSiparisDetay(m_data.dbSirket, TFrmSiparisDetay::Options::from(p ? p->server() : ServerSettings()),
                                        m_user.KullaniciKodu, hooks, &m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setSiparisNo(siparisNo);
    dialog->load();
    dialog->exec();
    // The queue is reloaded after the modal dialog returns, because the order may have been
    // transferred or changed while it was open.
    if (ApprovalQueuePage *queue = m_salesSupport.approvalQueue())
        queue->reload();
}

void OrderTransferWiring::transferOrders(const QList<qint64> &siparisNos)
{
    m_salesSupport.pausePoll();
    struct Resume {
        SalesSupportWiring &s;
        // At the end in every case: the queue is polled once and the poll goes on.
        ~Resume()
        {
            if (ApprovalQueuePage *queue = s.approvalQueue())
                queue->poll();
            s.resumePoll();
        }
    } resume{m_salesSupport};

    // The guard exists before these early returns, so an empty selection or a declined question
    // still polls the queue once and resumes the poll.
    if (siparisNos.isEmpty()) {
        MesajGoster(NoSelection, 1);
        return;
    }
    if (!SoruSor(Question))
        return;

    const TProperties *p = m_window.properties();
    OrderTransfer transfer(context());
    QStringList printErrors;
    OrderTransfer::BulkResult result;
    {
        BusyScope busy;
        // Each transferred order is printed inside the callback. An error text is collected only
        // once, so a missing printer across five orders gives one message.
        result = transfer.transferMany(
            siparisNos, p ? p->server().SeriNo : QString(), QDate::currentDate(), {},
            [&](qint64 siparisNo, const QString &cariKodu, const QString &number) {
                std::optional<OrderRequestHeader> header = OrderRequests::readHeader(m_data.dbSirket, siparisNo);
                const QString error = printOrder(transfer, header ? header->subeKodu : 0, cariKodu, number);
                if (!error.isEmpty() && !printErrors.contains(error))
                    printErrors << error;
            });
    }
    for (const QString &error : std::as_const(printErrors))
        MesajGoster(QStringLiteral("Hata: ") + error, 2);
    if (result.failure) {
        const TransferResult &f = *result.failure;
        // A sign-in failure is shown as returned. Any other failure names the order: order 42 with
        // message X shows "Netsis Uyari Mesajı: Sipariş 42: X".
        const QString text = f.status == TransferResult::Status::SignInFailed
            ? f.message
            : QStringLiteral("Netsis Uyari Mesajı: %1").arg(QStringLiteral("Sipariş %1: %2").arg(result.failedOrder).arg(f.message));
        MesajGoster(text, 2);
    }
}

QString OrderTransferWiring::printOrder(OrderTransfer &transfer, int branch, const QString &cariKodu, const QString &number)
{
    try {
        const Report report = transfer.printed(branch, cariKodu, number);
        // The report is built before the printer check, so a NetsisError is reported even when
        // there is no default printer.
        if (QPrinterInfo::defaultPrinter().isNull())
            return QStringLiteral("Yazıcı bulunamadı; %1 numaralı sipariş yazdırılamadı.").arg(number);
        QPrinter printer(QPrinterInfo::defaultPrinter());
        QString error;
        // A negative return from paint means failure, with the reason written into error.
        if (ReportRenderer::paint(report, printer, &error) < 0)
            return error;
        return {};
    } catch (const NetsisError &e) {
        return e.message();
    }
}

void OrderTransferWiring::previewOrder(int branch, const QString &cariKodu, const QString &number)
{
    try {
        // Only NetsisError is caught and shown as a message; other exceptions leave this method.
        ReportPreview::preview(OrderTransfer(context()).printed(branch, cariKodu, number), &m_window);
    } catch (const NetsisError &e) {
        MesajGoster(QStringLiteral("Hata: ") + e.message(), 2);
    }
}
