/*
 * Drives OrderSend::actHemenSiparis against a real store filled by BasketFixture, with every hook
 * replaced by a lambda in Run that returns a scripted answer and records what it was shown in a
 * log. Each test builds a Run, adjusts the user and settings, calls make() and compares the
 * Outcome, the messages filtered from the log and what is left in TB_SIPARIS, TB_SEPET or
 * TB_ODEMEISTEK. Most data functions add one row per backend, sqlite and postgres, for
 * DERNOVA_STORE to read. Run's basket is rebuilt only when OrderSend calls reloadCustomer or
 * refreshBasket, so genelToplam and basketHasRows reflect the store as of the last such call.
 */
#include "BasketFixture.h"

#include "orders/OrderSend.h"

#include <QtTest>

using namespace BasketFixture;

// Registers Outcome with the meta-type system so it can be a QTest column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(OrderSend::Outcome)

// "Sipariş Gönder" without a window: the basket of BasketFixture (grand total
// 3193.37), the checks in their order, the payment branch and the order.
class TestOrderSend : public QObject
{
    Q_OBJECT

    // One run's world: the store, what the hooks answer and what they saw.
    struct Run
    {
        // A reference, so the store must outlive the Run and every OrderSend made from it.
        Database &db;
        OrderUser user;
        OrderSendSettings settings;
        // Returned by the tumu hook and also copied into the view in refresh(), so both agree.
        bool tumu = true;
        // Left empty unless a test gives a location; the branch tests set one together with
        // cokluSube.
        std::optional<ShippingLocation> location;
        QString notes = QStringLiteral("Notum");
        // The same answer is returned to every question, so one run cannot say yes to one question
        // and no to another.
        bool answer = true;
        // Returned unchanged by the siparisBilgiAl hook; its first two values land in SEVKFIRMA
        // and SEVKTIPI, and setting ok to false makes the dialog count as cancelled.
        ShippingChoice choice{QStringLiteral("ARAS KARGO"), QStringLiteral("BVAR"), true};
        // Only kinds 0 and 1 and questions are kept by messages(); event entries are checked
        // directly with contains, count or indexOf.
        QStringList log; // messages "kind:text", questions "?text", and events
        // Empty until refresh() first runs, and refresh() runs only through the reloadCustomer and
        // refreshBasket hooks.
        BasketResult basket;
        QUrl paymentAddress;

        // Starts as the fixture's Customer with plasiyermi "H"; cargoAnswerReachesTheOrder
        // switches to "E" with a plasiyerKodu to act as a salesman.
        explicit Run(Database &database)
            : db(database)
        {
            user.cariKodu = Customer;
            user.plasiyermi = QStringLiteral("H");
        }

        // Every hook captures this and reads the field at call time, so changes made after make()
        // still take effect, and the Run must stay where it is while the OrderSend lives.
        OrderSend make()
        {
            OrderSend::Hooks h;
            h.user = [this] { return user; };
            h.settings = [this] { return settings; };
            // Logs "reload" before rebuilding the basket, so the log shows when OrderSend reloads
            // the customer.
            h.reloadCustomer = [this] {
                log << QStringLiteral("reload");
                refresh();
            };
            h.genelToplam = [this] { return basket.totals.genelToplam(); };
            h.basketHasRows = [this] { return !basket.rows.isEmpty(); };
            h.tumu = [this] { return tumu; };
            h.location = [this] { return location; };
            h.notes = [this] { return notes; };
            h.clearNotes = [this] { notes.clear(); };
            h.refreshBasket = [this] { refresh(); };
            h.overdueWarning = [this] { log << QStringLiteral("overdue"); };
            h.siparisBilgiAl = [this](const ShippingDialogInput &input) {
                // Logged as "dialog <cariKodu> <tip> <bakiyeTakibi>", with the bool as 0 or 1;
                // orderIsWritten expects "dialog <Customer> 0 1" with bakiyeTakibi on.
                log << QStringLiteral("dialog %1 %2 %3").arg(input.cariKodu).arg(input.tip).arg(input.bakiyeTakibi);
                return choice;
            };
            h.showPaymentPage = [this] { log << QStringLiteral("payment page"); };
            h.openPayment = [this](const QUrl &address, bool external) {
                // The bool is logged as 0 or 1, so an external opening shows as "open 1".
                log << QStringLiteral("open %1").arg(external);
                paymentAddress = address;
            };
            // Logged as "<kind>:<text>", for example "1:Tüm kilit.", which is the form the data
            // tables compare against.
            h.message = [this](const QString &text, int kind) { log << QStringLiteral("%1:%2").arg(kind).arg(text); };
            h.question = [this](const QString &text) {
                // A leading '?' marks a question so messages() can keep it.
                log << u'?' + text;
                return answer;
            };
            return OrderSend(db, h);
        }

        // Rebuilds the whole basket through ap_Sepet with the current tumu, so totals and rows
        // come from what is in TB_SEPET at that moment.
        void refresh()
        {
            BasketView v = wholeBasket();
            v.tumu = tumu;
            basket = Procedures::ap_Sepet(db, v);
        }

        int orders() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")).toInt(); }
        // Counts only the fixture customer's basket rows; the tests expect 3 whenever nothing has
        // been ordered.
        int basketRows() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"),
                                            {{QStringLiteral("c"), Customer}}).toInt(); }
        // Keeps message kinds 0 and 1 and questions in their order and drops events such as
        // "reload", "overdue", "dialog …", "payment page" and "open …".
        QStringList messages() const
        {
            QStringList out;
            for (const QString &entry : log) {
                if (entry.startsWith(QLatin1String("0:")) || entry.startsWith(QLatin1String("1:"))
                    || entry.startsWith(u'?'))
                    out << entry;
            }
            return out;
        }
    };

private slots:
    void rightOffStopsEvenWithEmptyBasket_data() { TestStore::addBackends(); }
    void rightOffStopsEvenWithEmptyBasket();
    void checksStopInTheirOrder_data();
    void checksStopInTheirOrder();
    void cargoAnswerReachesTheOrder_data();
    void cargoAnswerReachesTheOrder();
    void orderIsWritten_data() { TestStore::addBackends(); }
    void orderIsWritten();
    void payFirstWritesOneRequestAndNoOrder_data();
    void payFirstWritesOneRequestAndNoOrder();
    void writeFailureIsShown_data() { TestStore::addBackends(); }
    void writeFailureIsShown();
};

// The rights check comes before both the empty basket and the order limit: with TB_SEPET emptied
// and a 500 limit active, the only outcome is NoRight with its single message.
void TestOrderSend::rightOffStopsEvenWithEmptyBasket()
{
    DERNOVA_STORE(store);
    SearchFixture::fill(store.db());
    // Empties every basket, so any basket check reached first would give a different outcome.
    store.db().exec(QStringLiteral("DELETE FROM TB_SEPET"));
    Run run(store.db());
    run.user.siparisGecebilme = false;
    run.settings.siparisLimitAktif = true;
    run.settings.siparisLimitTutar = m("500");
    QCOMPARE(run.make().actHemenSiparis(), OrderSend::Outcome::NoRight);
    QCOMPARE(run.messages(),
             QStringList{QStringLiteral("1:Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..")});
}

// Each row sets one thing up; the run stops with that check's outcome and
// message, and nothing is written.
void TestOrderSend::checksStopInTheirOrder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<OrderSend::Outcome>("outcome");
    QTest::addColumn<QStringList>("messages");
    for (const char *backend : {"sqlite", "postgres"}) {
        // A 5000 limit against the basket's 3193.37 stops the run with the configured limit
        // message.
        QTest::addRow("%s customer below order limit", backend)
            << backend << "limit" << OrderSend::Outcome::BelowOrderLimit << QStringList{"1:Limitin altında."};
        // The branch question is answered no, so the question is the only message.
        QTest::addRow("%s branch refused", backend)
            << backend << "branch" << OrderSend::Outcome::BranchRefused
            << QStringList{"?Sipariş ANKARA ŞUBE geçilecek eminmisiniz?"};
        QTest::addRow("%s locked for invoices", backend)
            << backend << "B" << OrderSend::Outcome::Locked << QStringList{"1:Fatura kilidi."};
        QTest::addRow("%s locked for everything", backend)
            << backend << "C" << OrderSend::Outcome::Locked << QStringList{"1:Tüm kilit."};
        QTest::addRow("%s nothing ticked", backend)
            << backend << "untick" << OrderSend::Outcome::NothingTicked
            << QStringList{"1:Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."};
        // The lock wins over an empty choice: the locks come first.
        QTest::addRow("%s locked and nothing ticked", backend)
            << backend << "untick C" << OrderSend::Outcome::Locked << QStringList{"1:Tüm kilit."};
        // A cancelled dialog stops the run without showing anything.
        QTest::addRow("%s dialog cancelled", backend)
            << backend << "cancel" << OrderSend::Outcome::DialogCancelled << QStringList();
    }
}

// Both locks are switched on in every row with their own messages, but only durumu "B" or "C"
// trips them; the setup word picks what each row changes.
void TestOrderSend::checksStopInTheirOrder()
{
    DERNOVA_STORE(store);
    QFETCH(QString, setup);
    QFETCH(OrderSend::Outcome, outcome);
    QFETCH(QStringList, messages);
    BasketFixture::fill(store.db());
    Run run(store.db());
    // The limit message is always set, but the limit is only switched on in the "limit" row.
    run.settings.siparisLimitMesaj = QStringLiteral("Limitin altında.");
    run.settings.faturaKilit = true;
    run.settings.faturaMesaj = QStringLiteral("Fatura kilidi.");
    run.settings.tumKilit = true;
    run.settings.tumMesaj = QStringLiteral("Tüm kilit.");
    if (setup == QLatin1String("limit")) {
        run.settings.siparisLimitAktif = true;
        run.settings.siparisLimitTutar = m("5000");
    } else if (setup == QLatin1String("branch")) {
        run.settings.cokluSube = true;
        run.location = ShippingLocation{QStringLiteral("ANKARA ŞUBE"), QStringLiteral("110"), 10};
        run.answer = false;
    } else if (setup == QLatin1String("cancel")) {
        run.choice.ok = false;
    }
    // "untick C" both contains "untick" and ends with "C", so that row unticks the basket and
    // locks the user as well.
    if (setup.contains(QLatin1String("untick")))
        Basket::setTicks(store.db(), wholeBasket(), false);
    if (setup.endsWith(QLatin1String("B")))
        run.user.durumu = QStringLiteral("B");
    if (setup.endsWith(QLatin1String("C")))
        run.user.durumu = QStringLiteral("C");

    QCOMPARE(run.make().actHemenSiparis(), outcome);
    QCOMPARE(run.messages(), messages);
    // Whatever check stops the run, no order is written and all three basket rows stay.
    QCOMPARE(run.orders(), 0);
    QCOMPARE(run.basketRows(), 3);
    // The overdue warning runs after the branch question, and only informs.
    const bool pastBranch = outcome != OrderSend::Outcome::BelowOrderLimit && outcome != OrderSend::Outcome::BranchRefused;
    QCOMPARE(run.log.count(QStringLiteral("overdue")), pastBranch ? 1 : 0);
}

// A salesman is not held to the order limit; the cargo question follows the
// customer's own flag; "no" stops, "yes" sends the cargo flag with the order.
void TestOrderSend::cargoAnswerReachesTheOrder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<bool>("cargoFlag");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<OrderSend::Outcome>("outcome");
    QTest::addColumn<int>("isNakliye");
    for (const char *backend : {"sqlite", "postgres"}) {
        // The salesman passes despite the 5000 limit above 3193.37; the cargo flag asks the
        // question and "yes" writes ISNAKLIYE 1.
        QTest::addRow("%s salesman, cargo yes", backend) << backend << true << true << true << OrderSend::Outcome::Ordered << 1;
        // A -1 in the isNakliye column means no order may be written at all.
        QTest::addRow("%s customer, cargo no", backend) << backend << false << true << false << OrderSend::Outcome::CargoRefused << -1;
        // Without the customer's flag no cargo question is asked, so the "no" answer is never used
        // and ISNAKLIYE is 0.
        QTest::addRow("%s customer without the flag", backend) << backend << false << false << false << OrderSend::Outcome::Ordered << 0;
    }
}

void TestOrderSend::cargoAnswerReachesTheOrder()
{
    DERNOVA_STORE(store);
    QFETCH(bool, salesman);
    QFETCH(bool, cargoFlag);
    QFETCH(bool, answer);
    QFETCH(OrderSend::Outcome, outcome);
    QFETCH(int, isNakliye);
    BasketFixture::fill(store.db());
    Run run(store.db());
    if (salesman) {
        run.user.plasiyermi = QStringLiteral("E");
        run.user.plasiyerKodu = QStringLiteral("P01");
    }
    run.user.kargoLimitAktif = cargoFlag;
    run.answer = answer;
    run.settings.siparisLimitAktif = true;
    run.settings.siparisLimitTutar = m("5000");
    run.settings.siparisLimitMesaj = QStringLiteral("Limitin altında.");
    run.settings.kargoLimitTutar = m("4000");
    run.settings.kargoLimitMesaj = QStringLiteral("Kargo ücreti alıcıya aittir.");
    // 3000 is below 3193.37, so the customer passes the order limit, while the 4000 cargo limit
    // stays above the total.
    if (!salesman) // a customer over the order limit, under the cargo limit
        run.settings.siparisLimitTutar = m("3000");

    QCOMPARE(run.make().actHemenSiparis(), outcome);
    // The cargo question appears exactly when the customer's flag is on.
    QCOMPARE(run.log.contains(QStringLiteral("?Kargo ücreti alıcıya aittir.")), cargoFlag);
    if (isNakliye < 0) {
        QCOMPARE(run.orders(), 0);
        return;
    }
    QCOMPARE(run.db.scalar(QStringLiteral("SELECT ISNAKLIYE FROM TB_SIPARIS")).toInt(), isNakliye);
    // GONDEREN_ID takes the salesman's plasiyerKodu for a salesman and the customer code
    // otherwise.
    QCOMPARE(run.db.scalar(QStringLiteral("SELECT GONDEREN_ID FROM TB_SIPARIS")).toString(),
             salesman ? QStringLiteral("P01") : Customer);
}

// Goes through the whole path: a yes to the branch question, the dialog, the write, then notes
// cleared and the basket rebuilt.
void TestOrderSend::orderIsWritten()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    Run run(store.db());
    run.settings.bakiyeTakibi = true;
    run.settings.cokluSube = true;
    run.location = ShippingLocation{QStringLiteral("ANKARA ŞUBE"), QStringLiteral("110"), 10};
    // The same OrderSend is kept so the second press below goes through the same object.
    OrderSend send = run.make();
    QCOMPARE(send.actHemenSiparis(), OrderSend::Outcome::Ordered);
    // lastOrder is the number of the order just written and is repeated in the success message.
    QVERIFY(send.lastOrder() > 0);
    QCOMPARE(run.messages(), (QStringList{QStringLiteral("?Sipariş ANKARA ŞUBE geçilecek eminmisiniz?"),
                                          QStringLiteral("0:Sipariş Başarıyla Kaydedildi .\nSipariş No : %1")
                                              .arg(send.lastOrder())}));
    QVERIFY(run.log.contains(QStringLiteral("dialog %1 0 1").arg(Customer)));
    // The notes hook was cleared after the order took them, and the order row still holds "Notum".
    QVERIFY(run.notes.isEmpty());
    QVERIFY(run.basket.rows.isEmpty()); // refreshed
    const RowSet h = run.db.query(QStringLiteral("SELECT SUBE_KODU, DEPO_KODU, SEVKTIPI, SEVKFIRMA, siparis_not, "
                                                 "genel_toplam FROM TB_SIPARIS"));
    QCOMPARE(h.value(0, 0).toInt(), 1);
    // DEPO_KODU comes from the location's third value, 10.
    QCOMPARE(h.value(0, 1).toInt(), 10);
    QCOMPARE(h.value(0, 2).toString(), QStringLiteral("BVAR"));
    QCOMPARE(h.value(0, 3).toString(), QStringLiteral("ARAS KARGO"));
    QCOMPARE(h.value(0, 4).toString(), QStringLiteral("Notum"));
    // The order's genel_toplam equals the fixture basket's grand total.
    QCOMPARE(Money::orZero(h.value(0, 5)), m("3193.37"));

    // A second press finds the rows gone and writes nothing.
    run.log.clear();
    // With the ordered rows gone the second press stops as NothingTicked, and the order count
    // stays at 1.
    QCOMPARE(send.actHemenSiparis(), OrderSend::Outcome::NothingTicked);
    QCOMPARE(run.orders(), 1);
}

// A customer who pays first: a payment request instead of an order, the
// payment page's address, and no second request on a second press.
void TestOrderSend::payFirstWritesOneRequestAndNoOrder_data()
{
    // Both base forms must give the same payment address, so the test covers joining with and
    // without a trailing slash.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("base");
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s base with slash", backend) << backend << "https://odeme.dernova.test/";
        QTest::addRow("%s base without slash", backend) << backend << "https://odeme.dernova.test";
    }
}

void TestOrderSend::payFirstWritesOneRequestAndNoOrder()
{
    DERNOVA_STORE(store);
    QFETCH(QString, base);
    BasketFixture::fill(store.db());
    // Turns on the virtual POS and marks the customer ONODEME, which routes the press to a payment
    // request.
    store.db().exec(QStringLiteral("INSERT INTO tb_ayarlar (SANALPOS_ISACTIVE) VALUES (1)"));
    store.db().exec(QStringLiteral("UPDATE TB_CARISABIT SET ONODEME = 1 WHERE cari_kod = :c"), {{"c", Customer}});
    Run run(store.db());
    run.settings.sanalPosUrl = base;
    run.settings.sanalPosExternal = true;
    // The cargo flag with a 4000 limit above 3193.37 asks the cargo question; the default yes is
    // stored as nakliye 1.
    run.user.kargoLimitAktif = true;
    run.settings.kargoLimitTutar = m("4000");
    OrderSend send = run.make();
    QCOMPARE(send.actHemenSiparis(), OrderSend::Outcome::PaymentRequested);
    const qint64 no = send.lastPayment();
    QVERIFY(no > 0);
    // The request number from lastPayment ends the address as SiparisOnNo.
    QCOMPARE(run.paymentAddress.toString(),
             QStringLiteral("https://odeme.dernova.test/Home/IndexNewLite?SiparisOnNo=%1").arg(no));
    // The payment page is shown before the address is opened, and sanalPosExternal makes the
    // opening external.
    QVERIFY(run.log.indexOf(QStringLiteral("payment page")) < run.log.indexOf(QStringLiteral("open 1")));
    QVERIFY(run.log.contains(QStringLiteral("0:Ödeme için Sanal pos'a yönlendiriliyorsunuz.")));
    // No shipping dialog is shown on this path, which is why sevktipi and sevkfirma stay empty in
    // the request.
    QVERIFY(!run.log.join(u'\n').contains(QLatin1String("dialog")));
    QCOMPARE(run.orders(), 0);
    QCOMPARE(run.basketRows(), 3);
    const RowSet request = run.db.query(QStringLiteral("SELECT tutar, nakliye, sevktipi, sevkfirma FROM TB_ODEMEISTEK"));
    QCOMPARE(Money::orZero(request.value(0, 0)), m("3193.37"));
    QCOMPARE(request.value(0, 1).toInt(), 1); // the cargo answer
    QCOMPARE(request.value(0, 2).toString(), QString());
    QCOMPARE(request.value(0, 3).toString(), QString());

    // A second press reports the same request number and adds no second TB_ODEMEISTEK row.
    QCOMPARE(send.actHemenSiparis(), OrderSend::Outcome::PaymentRequested);
    QCOMPARE(send.lastPayment(), no);
    QCOMPARE(run.db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ODEMEISTEK")).toInt(), 1);
}

// The order cannot be written: "Sipariş Kaydedilemedi " and the error, and
// the basket as it was.
void TestOrderSend::writeFailureIsShown()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    Run run(store.db());
    OrderSend send = run.make();
    // The table is renamed after make() but before the press, so every check passes and only the
    // write fails.
    store.db().executeScript(QStringLiteral("ALTER TABLE TB_SIPARIS RENAME TO TB_SIPARIS_YOK"));
    QCOMPARE(send.actHemenSiparis(), OrderSend::Outcome::Failed);
    const QStringList messages = run.messages();
    // Exactly one message, the failure text followed by the store's error.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).startsWith(QStringLiteral("1:Sipariş Kaydedilemedi ")), qPrintable(messages.at(0)));
    QCOMPARE(run.basketRows(), 3);
    // The in-memory basket also still holds all three rows.
    QCOMPARE(run.basket.rows.rowCount(), 3);
}

// No window is shown, so the test runs with a GUI-less main.
QTEST_GUILESS_MAIN(TestOrderSend)
#include "tst_ordersend.moc"
