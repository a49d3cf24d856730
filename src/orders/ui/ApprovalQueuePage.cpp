/*
 * Shows the order requests waiting for the office in a grid read by ap_BekleyenSiparis, and hands
 * each action on them to the Hooks callbacks the owner supplies, reloading afterwards. On
 * PostgreSQL, notifications on the order channel set m_pollDue and start at most one delayed poll,
 * so a burst of new orders leads to one reload. poll reloads, listens again, and asks
 * ApprovalAlert whether to move to the last row, play a sound or show a message. pollIfDue lets
 * the owner run a poll left due while polling was off. Each reload keeps the current order current
 * by its number.
 */
#include "orders/ui/ApprovalQueuePage.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/StoreNotifications.h"
#include "errors/ui/TfrmHataAciklama.h"
#include "orders/ApprovalAlert.h"
#include "orders/SalesSupportProcedures.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

Q_LOGGING_CATEGORY(lcApprovalQueue, "dernova.orders.approvalqueue")

const QString ApprovalQueuePage::Name = QStringLiteral("tabSiparisOnay");
const QString ApprovalQueuePage::Title = QStringLiteral("Sipariş Onay");
const QString ApprovalQueuePage::LockedMessage = QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...");
// Must match OrderWriter::NotifyChannel, on which the writer sends the new order's number when it
// commits.
const QString ApprovalQueuePage::NotifyChannel = QStringLiteral("dernova_siparis");

namespace {

QString text(const RowSet &rows, int row, const char *column)
{
    return rows.value(row, QLatin1String(column)).toString();
}

} // namespace

// Only the exact text "H" counts as unlocked; any other value, an empty one included, makes the
// row locked.
bool ApprovalQueuePage::isLocked(const RowSet &rows, int row)
{
    return text(rows, row, "kilitli") != QLatin1String("H");
}

// Hint of the Kilit column: the hidden KILIT_SEBEP value for a locked row, a null string
// otherwise.
QString ApprovalQueuePage::lockHint(const RowSet &rows, int row)
{
    return isLocked(rows, row) ? text(rows, row, "KILIT_SEBEP") : QString();
}

// The notifier is a child of the page, so it is deleted with it.
ApprovalQueuePage::ApprovalQueuePage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_hooks(std::move(hooks))
    , m_notifications(new StoreNotifications(db, this))
{
    setObjectName(Name);
    setWindowTitle(Title);

    chkKilitliler = new QCheckBox(QStringLiteral("Kilitliler Gelmesin"), this);
    chkKilitliler->setObjectName(QStringLiteral("chkKilitliler"));
    chkSes = new QCheckBox(QStringLiteral("Ses"), this);
    chkSes->setObjectName(QStringLiteral("chkSes"));
    // Ses and Mesaj start ticked; poll hands their states to ApprovalAlert::decide.
    chkSes->setChecked(true);
    chkMesaj = new QCheckBox(QStringLiteral("Mesaj"), this);
    chkMesaj->setObjectName(QStringLiteral("chkMesaj"));
    chkMesaj->setChecked(true);
    btnYenile = new QPushButton(QStringLiteral("Yenile"), this);
    btnYenile->setObjectName(QStringLiteral("btnYenile"));
    btnSiparisAc = new QPushButton(QStringLiteral("Sipariş Aç"), this);
    btnSiparisAc->setObjectName(QStringLiteral("btnSiparisAc"));
    btnKilit = new QPushButton(QStringLiteral("Kilitle / Aç"), this);
    btnKilit->setObjectName(QStringLiteral("btnKilit"));

    auto *top = new QHBoxLayout;
    top->addWidget(btnSiparisAc);
    top->addWidget(btnKilit);
    top->addWidget(btnYenile);
    top->addSpacing(16);
    top->addWidget(chkKilitliler);
    top->addWidget(chkSes);
    top->addWidget(chkMesaj);
    top->addStretch(1);

    grdSiparisOnay = new DataGrid(this);
    grdSiparisOnay->setObjectName(QStringLiteral("grdSiparisOnay"));
    grdSiparisOnay->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSiparisOnay->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Each column's object name is the grid's name followed by its field; the format stays empty
    // unless one is given.
    const auto column = [](const char *field, const char *caption, int width, const char *format = "") {
        return GridColumn{.name = QStringLiteral("grdSiparisOnay") + QLatin1String(field),
                          .field = QLatin1String(field),
                          .caption = QString::fromUtf8(caption),
                          .width = width,
                          .format = QLatin1String(format)};
    };
    // Hidden columns still carry their fields: lockHint reads KILIT_SEBEP and showError reads
    // HATAACK from the row set.
    GridColumn reason = column("KILIT_SEBEP", "Sebep", 120);
    reason.visible = false;
    GridColumn number = column("siparis_no", "Sipariş No", 70);
    number.footer = GridColumn::FooterKind::Count;
    number.footerFormat = QStringLiteral("0");
    GridColumn lock = column("kilitli", "Kilit", 40);
    lock.hint = &ApprovalQueuePage::lockHint;
    GridColumn total = column("genel_toplam", "Tutar", 100, ",0.00;-,0.00");
    total.footer = GridColumn::FooterKind::Sum;
    total.footerFormat = QStringLiteral("###,##0.00");
    GridColumn error = column("HATAACK", "Hata Açıklaması", 200);
    error.visible = false;
    grdSiparisOnay->setColumns({
        reason,
        number,
        column("SUBEADI", "Sevkiyat Yeri", 110),
        column("tarih", "Tarih", 120, "dd/mm/yyyy hh:nn"),
        column("SEVKTIPI", "Bakiye Takip", 70),
        column("SEVKFIRMA", "Sevk Firma", 120),
        lock,
        column("cari_kodu", "Cari Kodu", 90),
        column("KOSUL_KODU", "Koşul Kodu", 70),
        column("KALEMADEDI", "Kalem Adedi", 60),
        column("PLASIYER_KODU", "Plasiyer Kodu", 70),
        column("muhasebe_onay", "Muhasebe Onay", 60),
        column("cari_isim", "Cari İsim", 200),
        column("ILCE", "İlçe", 90),
        column("IL", "İl", 90),
        total,
        column("siparis_not", "Sipariş Notu", 160),
        column("IS_NOT", "Not ?", 40),
        column("ONAYLANMIS", "İşlem Durumu", 60),
        column("YETKILI", "Bilgi", 100),
        error,
    });
    grdSiparisOnay->keepCaptionsReadable();
    // A failed transfer stands out.
    grdSiparisOnay->setRowStyleRule([](const RowSet &rows, int row) {
        CellStyle look;
        // ONAYLANMIS "X" marks a request whose transfer failed; the rule is applied per row of the
        // current row set.
        if (text(rows, row, "ONAYLANMIS") == QLatin1String("X"))
            look.foreground = QColor(200, 0, 0);
        return look;
    });

    mnNetsisAktar = grdSiparisOnay->contextMenu()->addAction(QStringLiteral("Netsis'e Aktar ve Yazdır"));
    mnNetsisAktar->setObjectName(QStringLiteral("mnNetsisAktar"));
    mnHataGoster = grdSiparisOnay->contextMenu()->addAction(QStringLiteral("Hata  Göster"));
    mnHataGoster->setObjectName(QStringLiteral("mnHataGoster"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdSiparisOnay, 1);

    connect(btnYenile, &QPushButton::clicked, this, [this] { reload(); });
    connect(btnSiparisAc, &QPushButton::clicked, this, &ApprovalQueuePage::openCurrent);
    connect(btnKilit, &QPushButton::clicked, this, &ApprovalQueuePage::lockSelected);
    connect(grdSiparisOnay, &DataGrid::rowDoubleClicked, this, [this] { openCurrent(); });
    connect(mnNetsisAktar, &QAction::triggered, this, &ApprovalQueuePage::transferSelected);
    connect(mnHataGoster, &QAction::triggered, this, &ApprovalQueuePage::showError);
    connect(m_notifications, &StoreNotifications::notified, this, &ApprovalQueuePage::notified);
    // Subscribes only when the store is already open on PostgreSQL; otherwise no notification
    // arrives and the list is read only by reload, as after Yenile or an action.
    if (m_db.isOpen() && m_db.backend() == Backend::Postgres)
        m_notifications->subscribe(NotifyChannel);
}

ApprovalQueuePage::~ApprovalQueuePage() = default;

const RowSet &ApprovalQueuePage::rows() const
{
    return grdSiparisOnay->rowSet();
}

bool ApprovalQueuePage::listensForOrders() const
{
    return m_notifications->isListening(NotifyChannel);
}

bool ApprovalQueuePage::reload()
{
    // With Kilitliler Gelmesin ticked only unlocked ("H") requests are read; otherwise the null
    // value lists every lock state.
    const QVariant kilit = chkKilitliler->isChecked() ? QVariant(QStringLiteral("H")) : QVariant();
    RowSet queue;
    try {
        queue = Procedures::ap_BekleyenSiparis(m_db, kilit);
    } catch (const DbError &e) {
        // On a store error the grid keeps its old rows and the caller gets false; poll then skips
        // the alert.
        qCWarning(lcApprovalQueue) << "The approval queue could not be read:" << e.message();
        return false;
    }
    // The current order stays current when it is still waiting.
    const int current = grdSiparisOnay->currentRow();
    // The number is read before setRowSet, because rows() is the grid's set and would already be
    // the new one. If order 1042 moved from row 3 to row 2, row 2 becomes current; if it is gone,
    // the grid's own choice stands.
    const QVariant keep = current >= 0 ? rows().value(current, QStringLiteral("siparis_no")) : QVariant();
    grdSiparisOnay->setRowSet(queue);
    for (int r = 0; keep.isValid() && r < queue.rowCount(); ++r) {
        if (queue.value(r, QStringLiteral("siparis_no")).toLongLong() == keep.toLongLong()) {
            grdSiparisOnay->setCurrentRow(r);
            break;
        }
    }
    return true;
}

void ApprovalQueuePage::poll()
{
    // Cleared first, so a notification that arrives during the poll makes it due again.
    m_pollDue = false;
    // A reopened connection has forgotten what it listened to.
    if (m_db.isOpen() && m_db.backend() == Backend::Postgres)
        m_notifications->listen();
    if (!reload())
        return;
    // Without an inFront hook the page counts as not in front.
    const bool inFront = m_hooks.inFront && m_hooks.inFront();
    const ApprovalAlert alert = ApprovalAlert::decide(rows(), inFront, chkSes->isChecked(), chkMesaj->isChecked());
    if (alert.goToLast)
        grdSiparisOnay->setCurrentRow(rows().rowCount() - 1);
    if (alert.sound && m_hooks.playSound)
        m_hooks.playSound();
    if (alert.message && m_hooks.alert)
        m_hooks.alert(alert.text, alert.count);
}

void ApprovalQueuePage::pollIfDue()
{
    if (m_pollDue)
        poll();
}

void ApprovalQueuePage::notified()
{
    // Every notification marks a poll as due. While a timer is pending or polling is off, nothing
    // more is scheduled, so many notifications within NotifyDelayMs give one poll, and a due poll
    // waits for pollIfDue.
    m_pollDue = true;
    if (m_pollScheduled || !m_hooks.pollingOn || !m_hooks.pollingOn())
        return;
    m_pollScheduled = true;
    // The timer checks again because polling may have been switched off, or pollIfDue may have run
    // the poll meanwhile; with the page as context the lambda is not called once the page is gone.
    QTimer::singleShot(NotifyDelayMs, this, [this] {
        m_pollScheduled = false;
        if (m_pollDue && m_hooks.pollingOn && m_hooks.pollingOn())
            poll();
    });
}

void ApprovalQueuePage::openCurrent()
{
    const int row = grdSiparisOnay->currentRow();
    if (rows().isEmpty() || row < 0)
        return;
    // A locked request shows LockedMessage and is not opened; the reload below runs whether or not
    // an openOrder hook is set.
    if (isLocked(rows(), row)) {
        MesajGoster(LockedMessage, 1);
        return;
    }
    const qint64 siparisNo = rows().value(row, QStringLiteral("siparis_no")).toLongLong();
    if (m_hooks.openOrder)
        m_hooks.openOrder(siparisNo);
    reload();
}

void ApprovalQueuePage::showError()
{
    const int row = grdSiparisOnay->currentRow();
    if (rows().isEmpty() || row < 0)
        return;
    // The list is read again only when HataGoster returns true.
    if (TfrmHataAciklama::HataGoster(m_db, rows().value(row, QStringLiteral("siparis_no")).toString(),
                                     text(rows(), row, "ONAYLANMIS"), text(rows(), row, "HATAACK"), this))
        reload();
}

QList<qint64> ApprovalQueuePage::selectedOrders() const
{
    QList<int> rowNumbers;
    for (const QModelIndex &index : grdSiparisOnay->selectionModel()->selectedRows())
        rowNumbers << index.row();
    // Without a selection the current row stands in. Sorting gives grid order, so rows 5 and 2
    // selected give the numbers of rows 2 then 5; rows past the row set are skipped.
    if (rowNumbers.isEmpty() && grdSiparisOnay->currentRow() >= 0)
        rowNumbers << grdSiparisOnay->currentRow();
    std::sort(rowNumbers.begin(), rowNumbers.end());
    QList<qint64> numbers;
    for (int r : std::as_const(rowNumbers)) {
        if (r < rows().rowCount())
            numbers << rows().value(r, QStringLiteral("siparis_no")).toLongLong();
    }
    return numbers;
}

void ApprovalQueuePage::lockSelected()
{
    // Acts on the current row only, not on the selection; the hook gets the number, whether the
    // row is locked now, and its lock text.
    const int row = grdSiparisOnay->currentRow();
    if (rows().isEmpty() || row < 0 || row >= rows().rowCount())
        return;
    if (m_hooks.lock)
        m_hooks.lock(rows().value(row, QStringLiteral("siparis_no")).toLongLong(), isLocked(rows(), row),
                     text(rows(), row, "KILIT_ACIKLAMA"));
    reload();
}

void ApprovalQueuePage::transferSelected()
{
    // Also with nothing to transfer: the transfer tells the user to select.
    if (m_hooks.transfer)
        m_hooks.transfer(selectedOrders());
    // Reloads after the hook, so the list shows what the transfer changed.
    reload();
}
