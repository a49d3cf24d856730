/*
 * Tests the order detail dialog on both stores by driving its widgets, found by object name, and
 * recording what it passes to its hooks. Each case fills an order with OrderDetailFixture::fill,
 * builds the dialog with a set of options and a Calls record, then calls setSiparisNo and load
 * before touching it. Modal boxes are handled by an Answerer, whose seen list records each box in
 * order. The cases cover what the dialog shows, a line edited then approved, a transfer with its
 * TransferRequest fields, and how each transfer status ends.
 */
#include "ModalAnswerer.h"
#include "OrderDetailFixture.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "orders/OrderState.h"
#include "orders/ui/TFrmSiparisDetay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace OrderDetailFixture;

// The order detail dialog on both stores: what it shows, a line changed
// through "Stok Güncelleme", the accounting approval, and the transfer handed
// to the hook with the dialog's boxes.
class TestSiparisDetayDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheOrder_data() { TestStore::addBackends(); }
    void showsTheOrder();
    void changeLineThenApprove_data() { TestStore::addBackends(); }
    void changeLineThenApprove();
    void transfer_data();
    void transfer();
    void transferOutcome_data();
    void transferOutcome();
};

namespace {

// The signed-in user name passed to the dialog; the approval test expects it in the onaylayan
// column.
const QString User = QStringLiteral("OFIS1");

// Finds a child widget by object name and type; a missing one aborts the whole test run through
// qFatal instead of crashing on null, so a renamed widget shows up by name.
template<typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QString text(QWidget *dialog, const char *name)
{
    return child<QLineEdit>(dialog, name)->text();
}

// Records every hook call; result is what the transfer hook returns, so a case sets it to choose
// the outcome.
struct Calls
{
    QList<TransferRequest> transfers;
    QStringList printed;
    QStringList aging;
    QStringList merging;
    TransferResult result;
};

// The lambdas keep a reference to calls, so Calls must outlive the dialog; each case declares it
// before the dialog for that reason. The transfer hook reads calls.result when called, so setting
// it before the click is enough.
TFrmSiparisDetay::Hooks hooksFor(Calls &calls)
{
    TFrmSiparisDetay::Hooks h;
    h.transfer = [&calls](const TransferRequest &r) {
        calls.transfers << r;
        return calls.result;
    };
    h.print = [&calls](const QString &cari, const QString &no) { calls.printed << cari + QLatin1Char('|') + no; };
    h.openAging = [&calls](const QString &cari) { calls.aging << cari; };
    h.openMerging = [&calls](const QString &cari) { calls.merging << cari; };
    return h;
}

// Reads a header column of the order straight from the store, to check what the dialog wrote.
QString headerText(Database &db, qint64 order, const char *column)
{
    return headerValue(db, order, column).toString();
}

} // namespace

void TestSiparisDetayDialog::showsTheOrder()
{
    DERNOVA_STORE(store);
    const Order o = OrderDetailFixture::fill(store.db());
    TFrmSiparisDetay::Options options;
    options.printCheck = true;
    options.seriNo = QStringLiteral("A");
    options.muhasebeOnay = true;
    options.plasiyerChange = true;
    Calls calls;
    TFrmSiparisDetay dialog(store.db(), options, User, hooksFor(calls));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Sipariş Detay"));
    dialog.setSiparisNo(o.no);
    QVERIFY(dialog.load());

    QCOMPARE(text(&dialog, "edtSiparisNo"), QString::number(o.no));
    QCOMPARE(text(&dialog, "edtCariKodu"), Customer);
    QCOMPARE(text(&dialog, "edtCariIsim"), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(child<QPlainTextEdit>(&dialog, "memNot")->toPlainText(), QStringLiteral("Acil"));
    QCOMPARE(child<QComboBox>(&dialog, "cmbSevkTipi")->currentText(), QStringLiteral("NORMAL SEVKİYAT"));
    QCOMPARE(text(&dialog, "edtSevk"), QStringLiteral("ARAS KARGO"));
    // "Finans": the balance of the booked account and the grade.
    QCOMPARE(text(&dialog, "edtBorc"), QStringLiteral("1.250,75"));
    QCOMPARE(text(&dialog, "edtAlacak"), QStringLiteral("1.500,00"));
    QCOMPARE(text(&dialog, "edtBakiye"), QStringLiteral("249,25"));
    QCOMPARE(text(&dialog, "edtPuan"), QStringLiteral("D"));
    // The lines; the one with isk4 is light red.
    DataGrid *grid = dialog.grid();
    QCOMPARE(grid->rowSet().rowCount(), 2);
    QAbstractItemModel *model = grid->model();
    // Row 1 is the line with a fourth discount and must be painted (255, 138, 138); row 0 must not
    // be.
    QCOMPARE(model->data(model->index(1, 2), Qt::BackgroundRole).value<QColor>(), QColor(255, 138, 138));
    QVERIFY(model->data(model->index(0, 2), Qt::BackgroundRole).value<QColor>() != QColor(255, 138, 138));
    // "Netsis Bilgi Ekranı" from the settings; approval and salesman choice on.
    QCOMPARE(text(&dialog, "edtSeri"), QStringLiteral("A"));
    QVERIFY(child<QCheckBox>(&dialog, "chkBasim")->isChecked());
    // The number box takes at most 15 characters, the length of a full number such as
    // A00000000000042.
    QCOMPARE(child<QLineEdit>(&dialog, "edtNetsisNo")->maxLength(), 15);
    QVERIFY(!child<QPushButton>(&dialog, "btnMuhasebeOnay")->isHidden());
    auto *salesmen = child<QComboBox>(&dialog, "cmbPlasiyer");
    QVERIFY(!child<QWidget>(&dialog, "pnlPlasiyer")->isHidden());
    // Three entries with nothing shown; item 2 carries the salesman code P02 as its data.
    QCOMPARE(salesmen->count(), 3);
    QCOMPARE(salesmen->currentText(), QString());
    QCOMPARE(salesmen->itemData(2).toString(), QStringLiteral("P02"));

    // "Borç Yaşlandırma Listesi" asks for the customer's aging.
    auto *aging = child<QToolButton>(&dialog, "btnYaslandirma");
    QCOMPARE(aging->toolTip(), QStringLiteral("Borç Yaşlandırma Listesi"));
    aging->click();
    QCOMPARE(calls.aging, QStringList{Customer});
}

void TestSiparisDetayDialog::changeLineThenApprove()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    TFrmSiparisDetay::Options options;
    options.muhasebeOnay = true;
    options.siparisDegisim = true;
    options.yaslandirma = true;
    Calls calls;
    TFrmSiparisDetay dialog(db, options, User, hooksFor(calls));
    dialog.setSiparisNo(o.no);
    dialog.show();
    QVERIFY(dialog.load());

    // Answers the modal line editor when it opens: quantity 1 becomes 2 and a 10 second discount
    // is entered before saving.
    Answerer answers([](QWidget *editor) {
        QCOMPARE(editor->windowTitle(), QStringLiteral("Stok Güncelleme"));
        QCOMPARE(child<QLineEdit>(editor, "edtMiktar")->text(), QStringLiteral("1"));
        child<QLineEdit>(editor, "edtMiktar")->setText(QStringLiteral("2"));
        child<QLineEdit>(editor, "edtIsk2")->setText(QStringLiteral("10"));
        child<QPushButton>(editor, "btnGuncelle")->click();
    });
    emit dialog.grid()->rowDoubleClicked(0, 3);
    QCOMPARE(dialog.lines().value(0, QStringLiteral("miktar")).toDouble(), 2.0);
    QCOMPARE(text(&dialog, "edtBrutToplam"), QStringLiteral("300,00"));
    QCOMPARE(text(&dialog, "edtGenelToplam"), QStringLiteral("242,75"));
    QCOMPARE(text(&dialog, "edtPuan"), QStringLiteral("D"));

    // The transfer waits for the approval.
    child<QPushButton>(&dialog, "btnNetsiseAktar")->click();
    QCOMPARE(answers.seen, QStringList{TFrmSiparisDetay::ApprovalFirst});
    QVERIFY(calls.transfers.isEmpty());

    // The approval shows the aging first, asks, writes and closes.
    answers.seen.clear();
    // With yaslandirma on, approving opens the customer's aging first, then asks; an entry
    // starting with '?' is a question in seen. After the yes it writes E and the user, then hides
    // the dialog.
    child<QPushButton>(&dialog, "btnMuhasebeOnay")->click();
    QCOMPARE(calls.aging, QStringList{Customer});
    QCOMPARE(answers.seen, QStringList{QLatin1Char('?') + TFrmSiparisDetay::ApproveQuestion});
    QCOMPARE(headerText(db, o.no, "muhasebe_onay"), QStringLiteral("E"));
    QCOMPARE(headerText(db, o.no, "onaylayan"), User);
    QVERIFY(!dialog.isVisible());
}

void TestSiparisDetayDialog::transfer_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<bool>("nextNumber");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s-typed-number-chosen-salesman", backend) << b << "A00000000000042" << "P02" << false;
        QTest::addRow("%s-next-number-card-salesman", backend) << b << "" << "" << true;
    }
}

void TestSiparisDetayDialog::transfer()
{
    QFETCH(QString, number);
    QFETCH(QString, salesman);
    QFETCH(bool, nextNumber);
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    // The order is approved before the dialog loads, so the approval gate doesn't stop the
    // transfer.
    QVERIFY(OrderDetail::approve(db, o.no, User));
    TFrmSiparisDetay::Options options;
    options.muhasebeOnay = true;
    options.plasiyerChange = true;
    options.seriOtomatik = true;
    options.seriNo = QStringLiteral("A");
    options.printCheck = true;
    Calls calls;
    calls.result.status = TransferResult::Status::Done;
    calls.result.number = QStringLiteral("A00000000000042");
    TFrmSiparisDetay dialog(db, options, User, hooksFor(calls));
    dialog.setSiparisNo(o.no);
    dialog.show();
    QVERIFY(dialog.load());
    // No callback: the Answerer only records the boxes it meets.
    Answerer answers;

    // Fourteen characters: nothing happens, not even a message.
    auto *numberBox = child<QLineEdit>(&dialog, "edtNetsisNo");
    // Fourteen characters, one short of a full number, so the click is ignored silently.
    numberBox->setText(QStringLiteral("A0000000000004"));
    child<QPushButton>(&dialog, "btnNetsiseAktar")->click();
    // Lets any queued box or call appear before checking that none did.
    QTest::qWait(20);
    QVERIFY(answers.seen.isEmpty());
    QVERIFY(calls.transfers.isEmpty());
    QVERIFY(dialog.isVisible());

    // Typed number: the request carries it and nextNumberOfSeries is false. Empty number: the
    // request asks for the series' next number instead.
    numberBox->setText(number);
    auto *salesmen = child<QComboBox>(&dialog, "cmbPlasiyer");
    // An empty salesman selects the entry whose data is empty, and the request gets an empty
    // salesman.
    salesmen->setCurrentIndex(salesmen->findData(salesman));
    child<QPlainTextEdit>(&dialog, "memCevap")->setPlainText(QStringLiteral("Yarın 'öğlen' sevk edilir."));
    child<QPlainTextEdit>(&dialog, "memNot")->setPlainText(QStringLiteral("Kapıda ödeme"));
    child<QPushButton>(&dialog, "btnNetsiseAktar")->click();

    // One question, then the Transferred message, in that order.
    QCOMPARE(answers.seen, (QStringList{QLatin1Char('?') + TFrmSiparisDetay::TransferQuestion,
                                        TFrmSiparisDetay::Transferred}));
    QCOMPARE(calls.transfers.size(), 1);
    const TransferRequest &r = calls.transfers.first();
    QCOMPARE(r.siparisNo, o.no);
    QCOMPARE(r.number, number);
    QCOMPARE(r.nextNumberOfSeries, nextNumber);
    QCOMPARE(r.series, QStringLiteral("A"));
    QCOMPARE(r.date, QDate::currentDate());
    QCOMPARE(r.salesman, salesman);
    QCOMPARE(r.reply, QStringLiteral("Yarın 'öğlen' sevk edilir."));
    // The header edits went in first; "Basım" prints the document.
    QCOMPARE(headerText(db, o.no, "siparis_not"), QStringLiteral("Kapıda ödeme"));
    // With printCheck on, the print hook gets customer and returned number joined by '|'.
    QCOMPARE(calls.printed, QStringList{Customer + QStringLiteral("|A00000000000042")});
    // The box shows the number the hook returned, whatever was typed.
    QCOMPARE(numberBox->text(), QStringLiteral("A00000000000042"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestSiparisDetayDialog::transferOutcome_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("transferredMeanwhile");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");
    using S = TransferResult::Status;
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s-failed", backend)
            << b << false << int(S::Failed) << QStringLiteral("Netsis Uyari Mesajı: Stok kartı yok") << false;
        QTest::addRow("%s-sign-in-failed", backend)
            << b << false << int(S::SignInFailed) << QStringLiteral("Netsis Hata : şifre yanlış") << false;
        QTest::addRow("%s-not-found", backend) << b << false << int(S::NotFound) << TFrmSiparisDetay::NoLines << false;
        // Only the already-transferred outcomes close the dialog; the others leave it open to
        // retry.
        QTest::addRow("%s-someone-else-first", backend)
            << b << false << int(S::AlreadyTransferred) << TFrmSiparisDetay::AlreadyTransferred << true;
        // The header edits are refused before the question: the order is gone.
        QTest::addRow("%s-transferred-meanwhile", backend)
            << b << true << int(S::Done) << OrderState::Transferred << true;
    }
}

void TestSiparisDetayDialog::transferOutcome()
{
    QFETCH(bool, transferredMeanwhile);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    Calls calls;
    calls.result.status = TransferResult::Status(status);
    calls.result.number = QStringLiteral("A00000000000007");
    // Failed gets a bare text so the test can check the prefix; every other status gets the
    // sign-in text, which only SignInFailed shows.
    calls.result.message = status == int(TransferResult::Status::Failed) ? QStringLiteral("Stok kartı yok")
                                                                         : QStringLiteral("Netsis Hata : şifre yanlış");
    // Default options: no approval gate, so the transfer goes straight to the question.
    TFrmSiparisDetay dialog(db, TFrmSiparisDetay::Options(), User, hooksFor(calls));
    dialog.setSiparisNo(o.no);
    dialog.show();
    QVERIFY(dialog.load());
    // Marks the order transferred after load, so only the dialog's check on the click can notice
    // it.
    if (transferredMeanwhile)
        db.exec(QStringLiteral("UPDATE TB_SIPARIS SET onaylanmis = 'E' WHERE siparis_no = :n"), {{QStringLiteral("n"), o.no}});
    Answerer answers;
    child<QPushButton>(&dialog, "btnNetsiseAktar")->click();

    // Transferred meanwhile: one message and no question; otherwise the question, then the outcome
    // message.
    QCOMPARE(answers.seen, transferredMeanwhile
                               ? QStringList{message}
                               : (QStringList{QLatin1Char('?') + TFrmSiparisDetay::TransferQuestion, message}));
    QCOMPARE(calls.transfers.size(), transferredMeanwhile ? 0 : 1);
    // Printing never happens unless the transfer is done.
    QVERIFY(calls.printed.isEmpty());
    QCOMPARE(dialog.isVisible(), !closes);
    // A failed transfer leaves the number it got in the box.
    QCOMPARE(child<QLineEdit>(&dialog, "edtNetsisNo")->text(),
             status == int(TransferResult::Status::Failed) ? calls.result.number : QString());
}

QTEST_MAIN(TestSiparisDetayDialog)
#include "tst_siparisdetaydialog.moc"
