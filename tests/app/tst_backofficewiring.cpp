/*
 * Drives the back office's order closing and merging windows the way a staff member reaches them,
 * and checks what they show and what they write to the store. Each test fills a store and builds a
 * Program, which wires the sales-support page, the back office and the order transfer onto the
 * main window; the demo-store test wires all but the transfer by hand. A Driver answers the
 * program's questions, messages and previews on a timer. A whenModalNamed handler is registered
 * before the click or call that opens a window, and it works that window while it is modal. Values
 * the handler captures are compared once the opening call returns, followed by checks on the
 * store's tables.
 */
#include "../common/ModalDriver.h"
#include "../orders/OrderDeskFixture.h"
#include "TestStore.h"

#include "app/ui/BackOfficeWiring.h"
#include "app/ui/OrderTransferWiring.h"
#include "app/ui/SalesSupportWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/ui/DataGrid.h"
#include "common/ui/OperationsPanel.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "config/TProperties.h"
#include "data/TDataListeModul.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "orders/ui/BalanceOperationsPage.h"
#include "orders/ui/ShippingListPage.h"
#include "orders/ui/TfrmMarkaSiparisKapatma.h"
#include "orders/ui/TfrmSiparisBirlestirme.h"
#include "orders/ui/TfrmSiparisKapatma.h"
#include "reports/ui/ReportPreview.h"
#include "session/TProgramUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace OrderDeskFixture;

namespace {

// While it lives: answers every question with "Evet", closes every message
// and print preview, keeping the messages' texts and the previews' page
// counts; the program's own windows are left to the test.
class Driver : public QObject
{
public:
    // The timer's slot looks at whichever modal widget is active on each tick and handles only the
    // three kinds below. Any other modal is left to the test's own handlers, so both can act
    // during one modal session.
    Driver()
    {
        // The slot is connected with this as its context, so it stops when the Driver is destroyed
        // at the end of the test function.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // Questions are stored with a leading '?', which keeps them apart from plain messages
            // in the ordered list the tests compare, e.g. the middle entry of the merging test's
            // expected list.
            if (auto *question = qobject_cast<TfrmSorgu *>(modal)) {
                seen << QLatin1Char('?') + question->message();
                // Every question is answered with the yes button; the Driver never answers no.
                question->findChild<QPushButton *>(QStringLiteral("btnYes"))->click();
            } else if (auto *message = qobject_cast<TfrmUyari *>(modal)) {
                seen << message->message();
                message->close();
            } else if (auto *preview = qobject_cast<ReportPreview *>(modal)) {
                // The page count is read before closing; tests check the list's size to count the
                // previews that opened.
                previews << preview->pageCount();
                preview->close();
            }
        });
        // Ticks fire only while an event loop runs, such as the one of a modal window, so the
        // Driver acts between the test's own steps.
        m_timer.start(5);
    }
    // Texts in the order the windows appeared; a test may clear it between phases.
    QStringList seen;
    // Page counts of the closed previews, one entry per preview.
    QList<int> previews;

private:
    QTimer m_timer;
};

// The staff member's main window with the sales-support page, the transfer
// and the back office wired as the program wires them.
struct Program
{
    // The company database is connected and the user filled before the wirings are built with
    // references to them, and FormCreate is called before the window's properties are changed.
    explicit Program(TestStore &store)
    {
        data.connectSirket(store.settings());
        user.KullaniciKodu = QStringLiteral("D01");
        user.PlasiyerKodu = QStringLiteral("P09");
        user.TicarisetUser = TransferFixture::User;
        user.TicarisetPassword = TransferFixture::Password;
        window.FormCreate();
        // The merging window reflects these settings in mergeFromTheOperationsPage: SeriNo 'I'
        // appears in edtSeri and as the first letter of the automatic note number I00000000000001,
        // and the branch box is expected to hold two entries.
        ServerSettings &s = window.properties()->server();
        s.IsCokluSube = true;
        s.SeriNo = QStringLiteral("I");
        s.SeriOtomatik = true;
        s.IsPrintCheck = true;
        s.IrsaliyeOzelBasim = true;
        s.IsIrsaliye = true;
        // The salesman code is read through a lambda, so the page sees the user's value at each
        // call, not a value copied at construction.
        salesSupport = std::make_unique<SalesSupportWiring>(window, data.dbSirket, [this] { return user.PlasiyerKodu; });
        salesSupport->install();
        // The back office takes the installed sales-support wiring; its closing and merging
        // buttons are later found on salesSupport's operations panel.
        backOffice = std::make_unique<BackOfficeWiring>(window, data, user, *salesSupport);
        backOffice->install();
        OrderTransferWiring::Hooks hooks;
        // After a transfer, the transfer wiring calls this hook to open the merging window for the
        // order's customer; mergeAfterATransfer checks that the customer arrives in edtCariKodu.
        // The lambda captures this, so the hook is valid only while Program lives.
        hooks.openMerging = [this](const QString &cari) { backOffice->openMerging(cari, false); };
        transfers = std::make_unique<OrderTransferWiring>(window, data, user, *salesSupport, hooks);
        transfers->install();
    }
    // Buttons are looked up by object name on the sales-support page's operations panel.
    QPushButton *button(const char *name) const
    {
        return salesSupport->operations()->button(QString::fromLatin1(name));
    }

    // Declared before the wirings, which hold references to these three. Members are built in
    // declaration order and destroyed in reverse, so transfers, backOffice and salesSupport go
    // before window, user and data.
    TDataListeModul data;
    TProgramUser user;
    TfrmListeMain window;
    std::unique_ptr<SalesSupportWiring> salesSupport;
    std::unique_ptr<BackOfficeWiring> backOffice;
    std::unique_ptr<OrderTransferWiring> transfers;
};

} // namespace

// The order closing and merging windows as the program opens them: the
// "İşlemler" buttons, the balance log's double-click and the question after
// a transfer; a delivery note made and printed, lines closed.
class TestBackOfficeWiring : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so a printer hook that captures a test's local variable is
    // gone before that local is.
    void cleanup() { setPrinterInstalledHook({}); }
    void buttonsAreThere();
    // Each data-driven test runs once for every backend TestStore adds; buttonsAreThere and
    // onTheDemoStore use SQLite only.
    void mergeFromTheOperationsPage_data() { TestStore::addBackends(); }
    void mergeFromTheOperationsPage();
    void closeFromTheBalanceLog_data() { TestStore::addBackends(); }
    void closeFromTheBalanceLog();
    void closeByBrand_data() { TestStore::addBackends(); }
    void closeByBrand();
    void mergeAfterATransfer_data() { TestStore::addBackends(); }
    void mergeAfterATransfer();
    void fromTheQueueToADeliveryNote_data() { TestStore::addBackends(); }
    void fromTheQueueToADeliveryNote();
    void onTheDemoStore();
};

void TestBackOfficeWiring::buttonsAreThere()
{
    // The store only gets the schema; no rows are needed for the buttons to be created.
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    Migrations(store.db()).apply();
    Program program(store);
    QCOMPARE(program.button("btnSiparisKapatma")->text(), QStringLiteral("Sipariş Kapatma"));
    QCOMPARE(program.button("btnMarkaSiparisKapatma")->text(), QStringLiteral("Marka Bazında Sipariş Kapatma"));
    // The merging has its window now: its entry shows.
    QVERIFY(!program.button("btnSiparisIrsaliye")->isHidden());
}

void TestBackOfficeWiring::mergeFromTheOperationsPage()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    const QString order = addOrder(db, Customer, {{QStringLiteral("AB123"), 10, 1}, {QStringLiteral("CD456"), 5, 1}});
    setStock(db, QStringLiteral("AB123"), 1, 4);
    setStock(db, QStringLiteral("CD456"), 1, 0);
    Program program(store);
    Driver driver;
    bool printerThere = true;
    // The hook captures printerThere by reference, so the second half of the test switches the
    // printer off by assigning false.
    setPrinterInstalledHook([&printerThere] { return printerThere; });

    QString caption, total, numberAfterFailure;
    QStringList shown;
    // Registered before the operations button is clicked below; that click does not return until
    // the merging window closes, so the handler does all its work inside the modal session.
    whenModalNamed(QStringLiteral("TfrmSiparisBirlestirme"), [&](QWidget *modal) {
        auto *d = qobject_cast<TfrmSiparisBirlestirme *>(modal);
        caption = d->windowTitle();
        QCOMPARE(d->edtSeri->text(), QStringLiteral("I"));
        QVERIFY(d->chkBasim->isChecked());
        // Under Program's server settings the window offers two branches.
        QCOMPARE(d->branchBox()->count(), 2);
        // Typing an existing order number fills the customer.
        d->edtSiparisNo->setText(order);
        // edtSiparisNoExit reports success for an existing order and copies its customer into
        // edtCariKodu.
        QVERIFY(d->edtSiparisNoExit());
        QCOMPARE(d->edtCariKodu->text(), Customer);
        d->findChild<QPushButton *>(QStringLiteral("btnStoklariGetir"))->click();
        QCOMPARE(d->grid()->rowSet().rowCount(), 2);
        // Only the row without stock chosen: nothing to deliver.
        const int cd = d->grid()->rowSet().value(0, QStringLiteral("STOK_KODU")).toString() == QLatin1String("CD456") ? 0 : 1;
        d->grid()->selectRow(cd);
        // CD456 has no stock, so the Driver records the first expected message and nothing is
        // written.
        d->findChild<QPushButton *>(QStringLiteral("btnIrsaliyeOlustur"))->click();
        // A 12-character number blocks silently.
        d->grid()->selectAll();
        // Read with both rows chosen; the expected text is 'Seçilenlerin Tutarı : 1200,00'.
        total = d->lblSecilenTutar->text();
        d->edtIrsaliyeNo->setText(QStringLiteral("A00000000001"));
        d->findChild<QPushButton *>(QStringLiteral("btnIrsaliyeOlustur"))->click();
        // The number is left in place and nothing is added to driver.seen; the expected list holds
        // no entry for this attempt.
        QCOMPARE(d->edtIrsaliyeNo->text(), QStringLiteral("A00000000001"));
        d->edtIrsaliyeNo->clear();
        // With the number empty, the automatic serial gives I00000000000001; the Driver answers
        // the question yes and records the success message.
        d->findChild<QPushButton *>(QStringLiteral("btnIrsaliyeOlustur"))->click();
        // Reset after the note: the list closed, the fields emptied.
        QVERIFY(!d->isListOpen());
        QVERIFY(d->edtCariKodu->text().isEmpty());
        QVERIFY(d->edtIrsaliyeNo->text().isEmpty());
        // Taken inside the window, so the list holds exactly what appeared while it was open.
        shown = driver.seen;
        d->close();
    });
    QTest::mouseClick(program.button("btnSiparisIrsaliye"), Qt::LeftButton);
    QCOMPARE(caption, QStringLiteral("Sipariş Birleştirme"));
    QCOMPARE(total, QStringLiteral("Seçilenlerin Tutarı : 1200,00"));
    QCOMPARE(shown, (QStringList{"Teslim edilecek stok bulunamadı......", "?Sipariş irsaliyeleştirilecek. Eminmisiniz",
                                 "Sipariş hatasız bir şekilde irsaliyeye çevrildi..."}));
    // The program's own form went to the print preview.
    QCOMPARE(driver.previews.size(), 1);
    // The preview has at least one page.
    QVERIFY(driver.previews.at(0) >= 1);
    QCOMPARE(delivered(db, order, 1), Money::fromInteger(4));
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FATIRS_NO = 'I00000000000001'")), 1);

    // No printer: the note is written and the user is told.
    setStock(db, QStringLiteral("AB123"), 1, 2);
    printerThere = false;
    // Cleared so the second phase's messages are checked alone.
    driver.seen.clear();
    whenModalNamed(QStringLiteral("TfrmSiparisBirlestirme"), [&](QWidget *modal) {
        auto *d = qobject_cast<TfrmSiparisBirlestirme *>(modal);
        // This time the window is filled from the customer code instead of an order number.
        d->edtCariKodu->setText(Customer);
        QVERIFY(d->edtCariKoduExit());
        d->findChild<QPushButton *>(QStringLiteral("btnStoklariGetir"))->click();
        d->grid()->selectAll();
        d->findChild<QPushButton *>(QStringLiteral("btnIrsaliyeOlustur"))->click();
        d->close();
    });
    QTest::mouseClick(program.button("btnSiparisIrsaliye"), Qt::LeftButton);
    // The joined list is printed if the message is missing.
    QVERIFY2(driver.seen.contains(QStringLiteral("Netsis Uyari Mesajı: Irsaliye Basılamadı. Hata mesaji: Yazıcı bulunamadı.")),
             qPrintable(driver.seen.join(QLatin1Char('|'))));
    QCOMPARE(delivered(db, order, 1), Money::fromInteger(6));
    QCOMPARE(driver.previews.size(), 1);
}

void TestBackOfficeWiring::closeFromTheBalanceLog()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    const QString order = addOrder(db, Customer, {{QStringLiteral("AB123"), 10, 1}, {QStringLiteral("CD456"), 5, 1}});
    // One order with two lines and an IPTAL log row for its AB123 line; the reloaded log page
    // shows that single row.
    const qint64 cancel = addLog(db, Customer, QStringLiteral("AB123"), order, QStringLiteral("IPTAL"));
    Program program(store);
    Driver driver;
    BalanceOperationsPage *log = program.salesSupport->balanceOperations();
    log->reload();
    QCOMPARE(log->grid()->rowSet().rowCount(), 1);
    bool ticked = false;
    int listed = -1;
    whenModalNamed(QStringLiteral("TfrmSiparisKapatma"), [&](QWidget *modal) {
        auto *d = qobject_cast<TfrmSiparisKapatma *>(modal);
        QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Kapatma"));
        QCOMPARE(d->edtCariKodu->text(), Customer);
        // Opened from the log, the window starts with chkBakiyeIslem ticked and lists only the log
        // row's line, 1 of the order's 2.
        ticked = d->chkBakiyeIslem->isChecked();
        listed = d->grid()->rowSet().rowCount();
        d->grid()->selectAll();
        d->findChild<QPushButton *>(QStringLiteral("btnSiparisleriKapat"))->click();
        // After closing, the window empties its customer and unticks the box.
        QVERIFY(d->edtCariKodu->text().isEmpty());
        QVERIFY(!d->chkBakiyeIslem->isChecked());
        d->close();
    });
    // Opening row 0 blocks until the handler closes the window.
    log->openRow(0);
    QVERIFY(ticked);
    QCOMPARE(listed, 1);
    QCOMPARE(driver.seen, (QStringList{"?Siparişler Kapatılacak. Eminmisiniz", "Siparişler Kapatıldı"}));
    QCOMPARE(lineState(db, order, 1), QStringLiteral("K"));
    QCOMPARE(lineState(db, order, 2), QStringLiteral("H"));
    QCOMPARE(logState(db, cancel), QStringLiteral("K"));
    // The log is read again afterwards.
    QCOMPARE(log->grid()->rowSet().rowCount(), 0);
}

void TestBackOfficeWiring::closeByBrand()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    // Two orders for CD456, the first added with 1 as addOrder's last argument; choosing '1' in
    // the branch box lists just one row, and that is the one closed.
    const QString ankara = addOrder(db, Customer, {{QStringLiteral("CD456"), 6, 2}}, 1);
    const QString merkez = addOrder(db, Customer, {{QStringLiteral("CD456"), 2, 1}});
    Program program(store);
    Driver driver;
    bool unknownRefused = false;
    whenModalNamed(QStringLiteral("TfrmMarkaSiparisKapatma"), [&](QWidget *modal) {
        auto *d = qobject_cast<TfrmMarkaSiparisKapatma *>(modal);
        QCOMPARE(d->windowTitle(), QStringLiteral("Sipariş Kapatma"));
        // A brand text with quotes and an OR clause must be refused as unknown, like any brand not
        // in the store.
        d->edtMarka->setText(QStringLiteral("YOK' OR 'A'='A"));
        unknownRefused = !d->edtMarkaExit();
        d->edtMarka->setText(QStringLiteral("mann"));
        QVERIFY(d->edtMarkaExit());
        // Accepted brands are shown in upper case.
        QCOMPARE(d->edtMarka->text(), QStringLiteral("MANN"));
        // Nothing chosen.
        d->branchBox()->setCurrentText(QStringLiteral("1"));
        d->findChild<QPushButton *>(QStringLiteral("btnStoklariGetir"))->click();
        QCOMPARE(d->grid()->rowSet().rowCount(), 1);
        // With no row chosen, the first expected message appears and nothing closes.
        d->findChild<QPushButton *>(QStringLiteral("btnSiparisleriKapat"))->click();
        d->grid()->selectAll();
        d->findChild<QPushButton *>(QStringLiteral("btnSiparisleriKapat"))->click();
        // The brand field is emptied after a successful close.
        QVERIFY(d->edtMarka->text().isEmpty());
        d->close();
    });
    QTest::mouseClick(program.button("btnMarkaSiparisKapatma"), Qt::LeftButton);
    QVERIFY(unknownRefused);
    QCOMPARE(driver.seen, (QStringList{"Kapatılacak satırları seçmelisiniz...", "?Siparişler Kapatılacak. Eminmisiniz",
                                       "Siparişler Kapatıldı"}));
    // Only the order in the chosen branch is closed; the other stays 'H'.
    QCOMPARE(lineState(db, ankara, 1), QStringLiteral("K"));
    QCOMPARE(lineState(db, merkez, 1), QStringLiteral("H"));
}

void TestBackOfficeWiring::mergeAfterATransfer()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    TransferFixture::Order waiting;
    waiting.codes = {QStringLiteral("AB123")};
    const qint64 request = TransferFixture::addOrder(db, waiting);
    // The waiting request's product gets stock 5, with 3 as setStock's third argument.
    setStock(db, QStringLiteral("AB123"), 3, 5);
    Program program(store);
    Driver driver;
    QString mergingCustomer;
    int mergingRows = -1;
    // The merging window opens from inside the detail window's transfer, so its handler is
    // registered within the detail handler, before btnNetsiseAktar is clicked.
    whenModalNamed(QStringLiteral("TFrmSiparisDetay"), [&](QWidget *modal) {
        whenModalNamed(QStringLiteral("TfrmSiparisBirlestirme"), [&](QWidget *merging) {
            auto *d = qobject_cast<TfrmSiparisBirlestirme *>(merging);
            mergingCustomer = d->edtCariKodu->text();
            mergingRows = d->grid()->rowSet().rowCount();
            d->close();
        });
        modal->findChild<QPushButton *>(QStringLiteral("btnNetsiseAktar"))->click();
    });
    program.transfers->openOrder(request);
    // The Driver answers this question yes, which through the openMerging hook opens the merging
    // window for the order's customer with one row.
    QVERIFY2(driver.seen.contains(QStringLiteral("?Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")),
             qPrintable(driver.seen.join(QLatin1Char('|'))));
    QCOMPARE(mergingCustomer, Customer);
    QCOMPARE(mergingRows, 1);
}

// The office's day with one order request through the program's windows:
// locked from the approval queue (it cannot be opened then), unlocked,
// opened and transferred, the merging question answered, the delivery note
// made and printed in "Sipariş Birleştirme", and back in the queue, which no
// longer lists the request.
void TestBackOfficeWiring::fromTheQueueToADeliveryNote()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    TransferFixture::Order waiting;
    waiting.codes = {QStringLiteral("AB123")};
    const qint64 request = TransferFixture::addOrder(db, waiting);
    setStock(db, QStringLiteral("AB123"), 3, 5);
    Program program(store);
    Driver driver;
    setPrinterInstalledHook([] { return true; });
    ApprovalQueuePage *queue = program.salesSupport->approvalQueue();
    // Reloads the queue and makes the request's row current; if the row is missing, the current
    // row is unchanged. A failing QVERIFY here only leaves the lambda, though QtTest still records
    // the failure.
    const auto focusRequest = [&] {
        QVERIFY(queue->reload());
        for (int r = 0; r < queue->rows().rowCount(); ++r) {
            if (queue->rows().value(r, QStringLiteral("siparis_no")).toLongLong() == request)
                queue->grid()->setCurrentRow(r);
        }
    };
    // Registers a handler that types the password into the lock window and confirms it; it is
    // called before each click of the lock button, which opens that window.
    const auto lockWindow = [](const QString &password) {
        whenModalNamed(QStringLiteral("TfrmSiparisKilit"), [password](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("edtSifre"))->setText(password);
            dialog->findChild<QPushButton *>(QStringLiteral("btnTamam"))->click();
        });
    };
    // Reads the request's kilitli column: 'E' after the first lock click, 'H' after the second.
    const auto lockState = [&] {
        return db.scalar(QStringLiteral("SELECT kilitli FROM TB_SIPARIS WHERE siparis_no = :n"),
                         {{QStringLiteral("n"), request}})
            .toString();
    };
    auto *lockButton = queue->findChild<QPushButton *>(QStringLiteral("btnKilit"));

    focusRequest();
    lockWindow(QStringLiteral("gizli"));
    QTest::mouseClick(lockButton, Qt::LeftButton);
    QCOMPARE(lockState(), QStringLiteral("E"));
    focusRequest();
    // A locked request is not opened; the Driver's last recorded text is the page's LockedMessage.
    queue->openCurrent();
    QCOMPARE(driver.seen.last(), ApprovalQueuePage::LockedMessage);
    lockWindow(QStringLiteral("gizli"));
    QTest::mouseClick(lockButton, Qt::LeftButton);
    QCOMPARE(lockState(), QStringLiteral("H"));

    int mergingRows = -1;
    // Same nesting as in mergeAfterATransfer, but here the merging window makes the note with all
    // its rows chosen.
    whenModalNamed(QStringLiteral("TFrmSiparisDetay"), [&](QWidget *detail) {
        whenModalNamed(QStringLiteral("TfrmSiparisBirlestirme"), [&](QWidget *modal) {
            auto *merging = qobject_cast<TfrmSiparisBirlestirme *>(modal);
            mergingRows = merging->grid()->rowSet().rowCount();
            merging->grid()->selectAll();
            merging->findChild<QPushButton *>(QStringLiteral("btnIrsaliyeOlustur"))->click();
            merging->close();
        });
        detail->findChild<QPushButton *>(QStringLiteral("btnNetsiseAktar"))->click();
    });
    focusRequest();
    queue->openCurrent();

    QCOMPARE(mergingRows, 1);
    QVERIFY2(driver.seen.contains(QStringLiteral("?Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?")),
             qPrintable(driver.seen.join(u'|')));
    // The success message is the last text, so nothing was shown after the note.
    QCOMPARE(driver.seen.last(), QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi..."));
    // The ERP order's line is delivered in full by the note, which was printed
    // after the order itself.
    const QString erpOrder = db.scalar(QStringLiteral("SELECT entegre_no FROM TB_SIPARIS WHERE siparis_no = :n"),
                                       {{QStringLiteral("n"), request}})
                                 .toString();
    QCOMPARE(delivered(db, erpOrder, 1), Money::fromInteger(2));
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '3'")), 1);
    // Two previews: one for the order and one for the note.
    QCOMPARE(driver.previews.size(), 2);
    // Back in the queue: the request is gone from it.
    QVERIFY(queue->reload());
    // Every row left in the reloaded queue must differ from the request.
    for (int r = 0; r < queue->rows().rowCount(); ++r)
        QVERIFY(queue->rows().value(r, QStringLiteral("siparis_no")).toLongLong() != request);
}

// A fresh demo store has open lines for both windows, balance log rows of
// both kinds, and a delivery note can be made on it.  With DERNOVA_SHOT set
// to a folder, each window is saved there as a picture.
void TestBackOfficeWiring::onTheDemoStore()
{
    // Builds its own demo database in a temporary folder with the admin tool, so it does not take
    // the backend list.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("demo.db"));
    QProcess admin;
    admin.setProcessChannelMode(QProcess::MergedChannels);
    // dernova-admin is taken from DERNOVA_BIN_DIR; its merged output is shown if it fails.
    admin.start(qEnvironmentVariable("DERNOVA_BIN_DIR") + QStringLiteral("/dernova-admin"),
                {QStringLiteral("create"), QStringLiteral("--sqlite"), path, QStringLiteral("--demo"),
                 QStringLiteral("--products"), QStringLiteral("400")});
    // Waits up to 300000 ms, five minutes, for the demo with 400 products.
    QVERIFY(admin.waitForFinished(300000));
    QVERIFY2(admin.exitCode() == 0, admin.readAll().constData());
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    // TestStore only supplies SQLite connection settings; the database path is pointed at the demo
    // file.
    ConnectionSettings settings = store.settings();
    settings.database = path;
    TDataListeModul data;
    data.connectSirket(settings);
    Database &db = data.dbSirket;
    // Both kinds of balance log rows with durum 'A' must exist for the windows below to have data.
    QVERIFY(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM WHERE islem = 'IPTAL' AND durum = 'A'")) > 0);
    QVERIFY(count(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM WHERE islem = 'SEVK' AND durum = 'A'")) > 0);
    // The customer of the oldest SEVK row by inc_key_no feeds the closing window.
    const QString customer = db.scalar(QStringLiteral("SELECT cari_kod FROM TB_SIPARISBAKIYEISLEM WHERE islem = 'SEVK' "
                                                      "ORDER BY inc_key_no"))
                                 .toString();
    // The brand of the first order line with STHAR_GCKOD 'C' and STHAR_HTUR 'H', by INCKEYNO,
    // feeds the brand window.
    const QString brand = db.scalar(QStringLiteral("SELECT s.MARKA FROM TBLSIPATRA t JOIN TBLSTSABIT s "
                                                   "ON s.STOK_KODU = t.STOK_KODU WHERE t.STHAR_GCKOD = 'C' "
                                                   "AND t.STHAR_HTUR = 'H' ORDER BY t.INCKEYNO"))
                              .toString();
    const QString shots = qEnvironmentVariable("DERNOVA_SHOT");
    // Saves a PNG named after the window's class only when DERNOVA_SHOT is set; otherwise it does
    // nothing.
    const auto shoot = [&shots](QWidget *w, const char *name) {
        if (!shots.isEmpty())
            QVERIFY(w->grab().save(QDir(shots).filePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
    };

    TProgramUser user;
    user.KullaniciKodu = QStringLiteral("D01");
    user.PlasiyerKodu = QStringLiteral("D01");
    // NETSIS is checked at the end as the note's KAYITYAPANKUL.
    user.TicarisetUser = QStringLiteral("NETSIS");
    user.TicarisetPassword = QStringLiteral("netsis");
    TfrmListeMain window;
    window.FormCreate();
    // Wired by hand like Program, but on the demo database and without the order transfer.
    SalesSupportWiring salesSupport(window, db, [&user] { return user.PlasiyerKodu; });
    salesSupport.install();
    BackOfficeWiring backOffice(window, data, user, salesSupport);
    backOffice.install();
    Driver driver;
    setPrinterInstalledHook([] { return true; });

    int closingRows = 0, brandRows = 0, mergingRows = 0;
    whenModalNamed(QStringLiteral("TfrmSiparisKapatma"), [&](QWidget *modal) {
        auto *d = qobject_cast<TfrmSiparisKapatma *>(modal);
        d->edtCariKodu->setText(customer);
        d->findChild<QPushButton *>(QStringLiteral("btnStoklariGetir"))->click();
        closingRows = d->grid()->rowSet().rowCount();
        // A row is selected only so the picture shows a selection; nothing is closed.
        d->grid()->selectRow(0);
        shoot(d, "TfrmSiparisKapatma");
        d->close();
    });
    QTest::mouseClick(salesSupport.operations()->button(QStringLiteral("btnSiparisKapatma")), Qt::LeftButton);
    whenModalNamed(QStringLiteral("TfrmMarkaSiparisKapatma"), [&](QWidget *modal) {
        auto *d = qobject_cast<TfrmMarkaSiparisKapatma *>(modal);
        d->edtMarka->setText(brand);
        d->findChild<QPushButton *>(QStringLiteral("btnStoklariGetir"))->click();
        brandRows = d->grid()->rowSet().rowCount();
        shoot(d, "TfrmMarkaSiparisKapatma");
        d->close();
    });
    QTest::mouseClick(salesSupport.operations()->button(QStringLiteral("btnMarkaSiparisKapatma")), Qt::LeftButton);
    // "Sevke Hazır" opens the merging for its customer.
    salesSupport.readyToShip()->reload();
    whenModalNamed(QStringLiteral("TfrmSiparisBirlestirme"), [&](QWidget *modal) {
        auto *d = qobject_cast<TfrmSiparisBirlestirme *>(modal);
        mergingRows = d->grid()->rowSet().rowCount();
        d->grid()->selectAll();
        shoot(d, "TfrmSiparisBirlestirme");
        d->findChild<QPushButton *>(QStringLiteral("btnIrsaliyeOlustur"))->click();
        d->close();
    });
    salesSupport.readyToShip()->openRow(0);
    QVERIFY(closingRows > 0);
    QVERIFY(brandRows > 0);
    QVERIFY(mergingRows > 0);
    QVERIFY2(driver.seen.contains(QStringLiteral("Sipariş hatasız bir şekilde irsaliyeye çevrildi...")),
             qPrintable(driver.seen.join(QLatin1Char('|'))));
    // Exactly one note with FTIRSIP '3', written under the NETSIS user.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS WHERE FTIRSIP = '3' AND KAYITYAPANKUL = 'NETSIS'")), 1);
}

QTEST_MAIN(TestBackOfficeWiring)
#include "tst_backofficewiring.moc"
