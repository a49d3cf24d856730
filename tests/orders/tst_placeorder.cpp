/*
 * Tests the shipping dialog TfrmSiparisBilgi on its own, then the whole send path from the basket
 * page's button through BasketOrderSend and the real modal dialog down to TB_SIPARIS and
 * tb_siparisdetay. In the dialog tests, hooks stand in for the shipping-type lookup and the
 * message box, so they need no database. The end-to-end test also checks that the new order is
 * listed by OrderRequestsTab and by ApprovalQueuePage. Messages are collected as "kind:text"
 * strings so that both the kind and the wording are compared.
 */
#include "BasketFixture.h"

#include "common/ui/DataGrid.h"
#include "orders/OrderFollowUp.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "orders/ui/BasketOrderSend.h"
#include "orders/ui/BasketPage.h"
#include "orders/ui/OrderRequestsTab.h"
#include "orders/ui/TfrmSiparisBilgi.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace BasketFixture;

// The shipping dialog, and "Sipariş Gönder" on the basket page through the
// real dialog down to the order tables.
class TestPlaceOrder : public QObject
{
    Q_OBJECT

    static RowSet types()
    {
        // The three columns are the type, its description and its detail. Row 0 is the placeholder
        // with empty description and detail, and rows 1 and 2 are real carriers, so index 2 is MNG
        // KARGO.
        RowSet rows({QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY")});
        rows.addRow({Orders::noShippingChoice(), QString(), QString()});
        rows.addRow({QStringLiteral("ARAS KARGO"), QStringLiteral("Ertesi gün teslim"), QStringLiteral("Alıcı ödemeli")});
        rows.addRow({QStringLiteral("MNG KARGO"), QStringLiteral("İki gün"), QStringLiteral("Gönderici ödemeli")});
        return rows;
    }

private slots:
    void placeholderTypeIsRefused();
    void typedTypeMustNotBeEmpty_data();
    void typedTypeMustNotBeEmpty();
    // The test runs once for each data row that TestStore::addBackends adds.
    void basketSendsTheOrder_data() { TestStore::addBackends(); }
    void basketSendsTheOrder();
};

void TestPlaceOrder::placeholderTypeIsRefused()
{
    QStringList messages;
    TfrmSiparisBilgi::Hooks h;
    h.shippingTypes = [] { return types(); };
    h.message = [&messages](const QString &text, int kind) { messages << QStringLiteral("%1:%2").arg(kind).arg(text); };
    // With true the balance group is present and sevkTipi returns a code; with false (below) the
    // group is hidden and sevkTipi is empty.
    TfrmSiparisBilgi dialog(true, h);
    dialog.prepare();
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cmbSevkTipi"));
    QVERIFY(box);
    // After prepare the placeholder at index 0 is selected.
    QCOMPARE(box->currentIndex(), 0);
    // The placeholder is refused with exactly one message of kind 1.
    QVERIFY(!dialog.tryAccept());
    QCOMPARE(messages, QStringList{QStringLiteral("1:Lüften Sevk Şeklini seçiniz...")});

    // Choosing a row copies its detail into edtSevkDetay and its description into memSevkAciklama.
    box->setCurrentIndex(2);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtSevkDetay"))->text(), QStringLiteral("Gönderici ödemeli"));
    QCOMPARE(dialog.findChild<QPlainTextEdit *>(QStringLiteral("memSevkAciklama"))->toPlainText(), QStringLiteral("İki gün"));
    QVERIFY(dialog.tryAccept());
    QCOMPARE(dialog.sevkFirma(), QStringLiteral("MNG KARGO"));
    // The code follows the radio buttons when it is read: BVAR by default, BYOK once rdoBakiyeYok
    // is checked.
    QCOMPARE(dialog.sevkTipi(), QStringLiteral("BVAR"));
    dialog.findChild<QRadioButton *>(QStringLiteral("rdoBakiyeYok"))->setChecked(true);
    QCOMPARE(dialog.sevkTipi(), QStringLiteral("BYOK"));

    TfrmSiparisBilgi off(false, h);
    off.prepare();
    QVERIFY(off.findChild<QGroupBox *>(QStringLiteral("grpBakiyeTakibi"))->isHidden());
    QCOMPARE(off.sevkTipi(), QString());
}

void TestPlaceOrder::typedTypeMustNotBeEmpty_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // Empty and blank-only text are refused, while text with quotes is accepted and kept as typed.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << QStringLiteral("   ") << false;
    QTest::newRow("text with quotes") << QStringLiteral("Kendi aracımız 'Hızlı'") << true;
}

void TestPlaceOrder::typedTypeMustNotBeEmpty()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QStringList messages;
    TfrmSiparisBilgi::Hooks h;
    // With no types the combo is editable, so the user can type a carrier.
    h.shippingTypes = [] { return RowSet(); };
    h.message = [&messages](const QString &text, int) { messages << text; };
    TfrmSiparisBilgi dialog(false, h);
    dialog.prepare();
    auto *box = dialog.findChild<QComboBox *>(QStringLiteral("cmbSevkTipi"));
    QVERIFY(box->isEditable());
    box->setEditText(typed);
    QCOMPARE(dialog.tryAccept(), accepted);
    // A message is shown exactly when the text is refused.
    QCOMPARE(messages.isEmpty(), accepted);
    if (accepted)
        QCOMPARE(dialog.sevkFirma(), typed);
}

// The basket page's "Sipariş Gönder": the shipping dialog comes up, a type
// is chosen, and the order is in the tables with the basket emptied.
void TestPlaceOrder::basketSendsTheOrder()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    BasketFixture::fill(db);
    // The test later picks index 1 and expects ARAS KARGO in the order, so this single row must
    // follow the placeholder in the real dialog.
    db.exec(QStringLiteral("INSERT INTO TB_SEVKTIPI (SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY, SIRA) VALUES "
                           "('ARAS KARGO', 'Ertesi gün teslim', 'Alıcı ödemeli', 1)"));

    BasketPage::Hooks ph;
    ph.user = [] { return wholeBasket(); };
    // Any message from the page fails the test.
    ph.message = [](const QString &text, int) { QFAIL(qPrintable(text)); };
    BasketOrderSend *sender = nullptr;
    // The lambda captures the pointer by reference, so it sees the sender assigned further down;
    // the sender needs the page to exist before it can be built.
    ph.sendOrder = [&sender] { sender->run(); };
    BasketPage page(db, ph);
    page.setShippingLocations({ShippingLocation{QStringLiteral("MERKEZ"), QStringLiteral("01"), 1}});
    page.resize(1100, 650);
    page.show();
    page.actSepetOpen();
    page.setNotes(QStringLiteral("Kapıya bırakın"));
    // 3193.37 is the basket total, checked again in TB_SIPARIS and in the approval queue.
    QCOMPARE(page.result().totals.genelToplam(), m("3193.37"));

    QStringList messages;
    BasketOrderSend::Hooks h;
    h.user = [] {
        OrderUser u;
        u.cariKodu = Customer;
        return u;
    };
    h.settings = [] {
        OrderSendSettings s;
        // Balance tracking on is why the stored SEVKTIPI is BVAR.
        s.bakiyeTakibi = true;
        return s;
    };
    h.message = [&messages](const QString &text, int kind) { messages << QStringLiteral("%1:%2").arg(kind).arg(text); };
    // Every question is answered yes.
    h.question = [](const QString &) { return true; };
    sender = new BasketOrderSend(db, page, h, &page);

    auto *button = page.findChild<QPushButton *>(QStringLiteral("actHemenSiparis"));
    QVERIFY(button && button->isEnabled());
    bool dialogSeen = false;
    bool buttonBlocked = false;
    // The zero timer fires inside the event loop of the modal dialog that the click below opens.
    // It records that the send button is disabled meanwhile, picks index 1 and presses OK. With no
    // modal widget it returns, and the check on dialogSeen fails.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<TfrmSiparisBilgi *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogSeen = true;
        buttonBlocked = !button->isEnabled();
        dialog->findChild<QComboBox *>(QStringLiteral("cmbSevkTipi"))->setCurrentIndex(1);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnTamam")), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(dialogSeen);
    QVERIFY(buttonBlocked);
    // The button is enabled again once the send is over.
    QVERIFY(button->isEnabled());
    // The only message is the success message, of kind 0.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith(QStringLiteral("0:Sipariş Başarıyla Kaydedildi .")), qPrintable(messages.at(0)));
    const RowSet h1 = db.query(QStringLiteral("SELECT siparis_no, SEVKFIRMA, SEVKTIPI, siparis_not, genel_toplam, DEPO_KODU "
                                              "FROM TB_SIPARIS"));
    QCOMPARE(h1.rowCount(), 1);
    QCOMPARE(h1.value(0, 1).toString(), QStringLiteral("ARAS KARGO"));
    QCOMPARE(h1.value(0, 2).toString(), QStringLiteral("BVAR"));
    QCOMPARE(h1.value(0, 3).toString(), QStringLiteral("Kapıya bırakın"));
    QCOMPARE(Money::orZero(h1.value(0, 4)), m("3193.37"));
    // The warehouse comes from the shipping location set on the page.
    QCOMPARE(h1.value(0, 5).toInt(), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :n"),
                       {{QStringLiteral("n"), h1.value(0, 0)}})
                 .toInt(),
             3);
    // A successful send empties the basket and the notes, and the total field shows 0,00.
    QVERIFY(page.isEmpty());
    QVERIFY(page.notes().isEmpty());
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("edtGenelToplam"))->text(), QStringLiteral("0,00"));

    // The customer sees it among his unapproved orders, with its lines ...
    OrderRequestsTab::Hooks th;
    th.caller = [] {
        OrderCopyCaller c;
        c.cariKodu = Customer;
        c.kayitId = Customer;
        return c;
    };
    // false makes this the tab of unapproved orders.
    OrderRequestsTab unapproved(db, false, th);
    unapproved.show();
    unapproved.refresh();
    const RowSet &orders = unapproved.orders()->rowSet();
    QCOMPARE(orders.rowCount(), 1);
    QCOMPARE(orders.value(0, QStringLiteral("siparis_no")).toLongLong(), h1.value(0, 0).toLongLong());
    QCOMPARE(unapproved.orders()->detailRowsOf(0).rowCount(), 3);

    // ... and sales support in the approval queue.
    ApprovalQueuePage queue(db, {});
    queue.show();
    QVERIFY(queue.reload());
    const RowSet &waiting = queue.grid()->rowSet();
    QCOMPARE(waiting.rowCount(), 1);
    QCOMPARE(waiting.value(0, QStringLiteral("siparis_no")).toLongLong(), h1.value(0, 0).toLongLong());
    QCOMPARE(Money::orZero(waiting.value(0, QStringLiteral("genel_toplam"))), m("3193.37"));
}

QTEST_MAIN(TestPlaceOrder)
#include "tst_placeorder.moc"
