/*
 * Exercises SiparisEkle and the TfrmSiparisEkle dialog against the SearchFixture catalogue in a
 * sqlite TestStore. Each test builds an Entry, which owns the store, the TStokBilgi the dialog
 * reads, the OrderLineSetup flags, and recording hooks that collect messages, questions and saved
 * lines while answering every question with Entry::answer. A test sets its setup flags, then calls
 * open, which loads the product and runs prepare. It then types into named child widgets and calls
 * tryAccept instead of running the dialog. The last test drives OrderEntry through its own hooks
 * and counts dialog runs without showing any dialog.
 */
#include "BasketFixture.h"

#include "orders/ui/OrderEntry.h"
#include "orders/ui/TfrmSiparisEkle.h"
#include "search/StockInfoProcedures.h"
#include "search/TStokBilgi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace BasketFixture;

// SiparisEkle and the order-line dialog over the small catalogue; the dialog
// is driven without being shown modally.
class TestOrderEntry : public QObject
{
    Q_OBJECT

    struct Entry
    {
        // Each Entry builds its own TestStore, and the constructor fills it before any hook can
        // run.
        TestStore store{QStringLiteral("sqlite")};
        TStokBilgi info;
        QStringList messages;
        QStringList questions;
        // The reply every question hook gives; cartonProposal sets it per data row to take or
        // refuse the carton proposal.
        bool answer = true;
        // Copies of each line handed to the save hook, in call order; tests check its size to tell
        // whether tryAccept wrote anything.
        QList<BasketLine> saved;
        // The dialog receives these flags when open constructs it, so every test changes them
        // before calling open.
        OrderLineSetup setup;

        Entry()
        {
            // Fills the catalogue the tests' product codes come from; without it BilgiGetir finds
            // nothing and open returns an empty pointer.
            SearchFixture::fill(store.db());
            // Each line the dialog saves is built on this writer, made by the fixture's line
            // helper with these arguments.
            setup.writer = line(QString(), 0, QStringLiteral("H"), QString(), 1);
        }

        // Builds the callbacks the dialog uses. Each lambda captures this, so the Entry must stay
        // where it is and outlive the dialog; every test declares its dialog after its Entry, so
        // the dialog is destroyed first.
        TfrmSiparisEkle::Hooks hooks()
        {
            TfrmSiparisEkle::Hooks h;
            // Records the line and also writes it through Basket::saveLine, so a later
            // StockInfo::basketRow read sees the same quantity the hook received.
            h.save = [this](const BasketLine &l) {
                saved << l;
                Basket::saveLine(store.db(), l);
            };
            // Runs the TStokBilgi basket check for the fixture Customer on this Entry's database.
            h.basketCheck = [this] { return info.SepetKotrol(store.db(), Customer); };
            // The int argument is dropped; tests compare only the message texts.
            h.message = [this](const QString &text, int) { messages << text; };
            // Records the question and returns answer, so the reply is fixed before tryAccept is
            // called.
            h.question = [this](const QString &text) {
                questions << text;
                return answer;
            };
            return h;
        }

        // The dialog of a product, shown as the entry shows it.
        std::unique_ptr<TfrmSiparisEkle> open(const QString &code, const QString &origin = QStringLiteral("liste"))
        {
            // StokKodu and GonderimYeri must be set before BilgiGetir loads the product for
            // Customer; the origin, "liste" or "sepet", decides whether an existing basket row
            // brings a caution (see existingRowOpensForUpdate).
            info.StokKodu = code;
            info.GonderimYeri = origin;
            // An unknown product yields an empty pointer, which each caller's QVERIFY(dialog)
            // turns into a test failure.
            if (!info.BilgiGetir(store.db(), Customer))
                return {};
            auto dialog = std::make_unique<TfrmSiparisEkle>(info, setup, hooks());
            // prepare fills the fields and sets their visibility; exec is never called here, so
            // the tests never block on a modal loop.
            dialog->prepare();
            return dialog;
        }
    };

    template<typename T>
    static T *child(QWidget *dialog, const char *name)
    {
        // findChild returns nullptr when no child has this objectName and type; callers
        // dereference the result at once, so the names must match the dialog's widgets exactly.
        return dialog->findChild<T *>(QLatin1String(name));
    }

    static void type(QWidget *dialog, const char *field, const QString &text)
    {
        // setText emits textChanged but not textEdited, so tests that need the dialog to react to
        // an edit call discountEdited or priceEdited themselves.
        child<QLineEdit>(dialog, field)->setText(text);
    }

private slots:
    void cartonProposal_data();
    void cartonProposal();
    void minimumMultiple();
    void quantityInput_data();
    void quantityInput();
    void discountAndPriceCouple();
    void discountLimit_data();
    void discountLimit();
    void existingRowOpensForUpdate_data();
    void existingRowOpensForUpdate();
    void fieldsFollowRightsAndSettings();
    void entryChecksBeforeTheDialog();
};

void TestOrderEntry::cartonProposal_data()
{
    // Quantity 7 gets the carton question but 5 does not, and the multiples 12 and 24 never do;
    // stored is the quantity expected both in the saved line and in the basket row.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("stored");
    QTest::newRow("7 of 12, yes") << "7" << true << true << "12";
    QTest::newRow("7 of 12, no") << "7" << false << true << "7";
    QTest::newRow("5 of 12") << "5" << true << false << "5";
    QTest::newRow("24 of 12") << "24" << true << false << "24";
    QTest::newRow("12 of 12") << "12" << true << false << "12";
}

void TestOrderEntry::cartonProposal()
{
    QFETCH(QString, typed);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(QString, stored);
    Entry e;
    e.answer = answer;
    auto dialog = e.open(QStringLiteral("OC1234")); // 12 a carton, unit ADET
    QVERIFY(dialog);
    // OC1234 is sold by the carton, so its carton panel must be visible before the rounding rule
    // is tried.
    QVERIFY(child<QWidget>(dialog.get(), "pnlKoli")->isVisibleTo(dialog.get()));
    type(dialog.get(), "edtMiktar", typed);
    // tryAccept succeeds in every row, whether the proposal is taken or refused; only the stored
    // quantity differs: 12 after yes, 7 after no.
    QVERIFY(dialog->tryAccept());
    QCOMPARE(e.questions, asked ? QStringList{QStringLiteral("Ürünün Kolisi 12 ADET Koliye tamamlamak istermisiniz..")}
                                : QStringList{});
    QCOMPARE(e.saved.size(), 1);
    QCOMPARE(e.saved.first().miktar, *Money::parse(stored));
    // The row read back from the basket must equal the hook's copy, which shows the save hook's
    // write reached the database.
    QCOMPARE(Money::fromVariant(StockInfo::basketRow(e.store.db(), QStringLiteral("OC1234"), Customer)
                                    .value(0, QStringLiteral("miktar")))
                 .value(),
             *Money::parse(stored));
}

void TestOrderEntry::minimumMultiple()
{
    Entry e;
    auto dialog = e.open(QStringLiteral("ŞK-777")); // minimum 10
    QVERIFY(dialog);
    // ŞK-777 has a minimum of 10, so 12 is not a multiple of it.
    type(dialog.get(), "edtMiktar", QStringLiteral("12"));
    QVERIFY(!dialog->tryAccept());
    QCOMPARE(e.messages, QStringList{QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")});
    // After the refusal the add button stays enabled, so the quantity can be corrected in the same
    // dialog; 20, twice the minimum, is then accepted.
    QVERIFY(child<QPushButton>(dialog.get(), "btnSepeteEkle")->isEnabled());
    type(dialog.get(), "edtMiktar", QStringLiteral("20"));
    QVERIFY(dialog->tryAccept());
    QCOMPARE(e.saved.size(), 1);
    QCOMPARE(e.saved.first().miktar, Money::fromInteger(20));
}

void TestOrderEntry::quantityInput_data()
{
    // 0 and empty are refused without any message. Letters, negatives, values above 1,000,000 and
    // comma decimals are refused with one. "1.200" is read with the dot as a thousands separator
    // and written.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("told");
    QTest::newRow("zero, silently kept open") << "0" << false << false;
    QTest::newRow("empty, silently kept open") << "" << false << false;
    QTest::newRow("letters") << "12a" << false << true;
    QTest::newRow("negative") << "-4" << false << true;
    QTest::newRow("above a million") << "1000001" << false << true;
    QTest::newRow("decimal") << "2,5" << false << true;
    QTest::newRow("thousands points") << "1.200" << true << false;
}

void TestOrderEntry::quantityInput()
{
    QFETCH(QString, typed);
    QFETCH(bool, written);
    QFETCH(bool, told);
    Entry e;
    auto dialog = e.open(QStringLiteral("X9"));
    QVERIFY(dialog);
    type(dialog.get(), "edtMiktar", typed);
    // written covers three things at once: tryAccept's result, the save hook call and the basket
    // row.
    QCOMPARE(dialog->tryAccept(), written);
    QCOMPARE(e.saved.size(), written ? 1 : 0);
    QCOMPARE(!e.messages.isEmpty(), told);
    QCOMPARE(StockInfo::basketRow(e.store.db(), QStringLiteral("X9"), Customer).rowCount(), written ? 1 : 0);
}

void TestOrderEntry::discountAndPriceCouple()
{
    Entry e;
    // Salesman plus the pocket-discount right makes edtCepIskonto visible for this product when it
    // is opened from the basket.
    e.setup.salesman = true;
    e.setup.pocketDiscountRight = true;
    auto dialog = e.open(QStringLiteral("0986452041"), QStringLiteral("sepet")); // pocket limit 5
    QVERIFY(dialog);
    QVERIFY(child<QLineEdit>(dialog.get(), "edtCepIskonto")->isVisibleTo(dialog.get()));
    // The label carries the product's pocket limit of 5 in brackets.
    QCOMPARE(child<QLabel>(dialog.get(), "lblStokKodu")->text(), QStringLiteral("Stok Kodu  : (5)"));
    // Fixes the net price at 200 so the next two steps have known numbers.
    e.info.NetFiat = Money::fromInteger(200);
    type(dialog.get(), "edtCepIskonto", QStringLiteral("10"));
    dialog->discountEdited();
    // 10 percent off 200 gives 200 × 0.90 = 180, shown with a comma decimal.
    QCOMPARE(child<QLineEdit>(dialog.get(), "edtFiyat")->text(), QStringLiteral("180,00"));
    type(dialog.get(), "edtFiyat", QStringLiteral("150"));
    dialog->priceEdited();
    // The reverse direction: a price of 150 against 200 is (200 − 150) / 200 = 25 percent.
    QCOMPARE(child<QLineEdit>(dialog.get(), "edtCepIskonto")->text(), QStringLiteral("25,00"));
}

void TestOrderEntry::discountLimit_data()
{
    // With the restriction the limit of 5 is inclusive: 5 passes and 5,01 is refused. Without it
    // 5,01 passes, but 101 is refused either way because it is above 100.
    QTest::addColumn<QString>("discount");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("5 at a limit of 5") << "5" << true << true;
    QTest::newRow("5,01 at a limit of 5") << "5,01" << true << false;
    QTest::newRow("5,01 without the restriction") << "5,01" << false << true;
    QTest::newRow("above 100") << "101" << false << false;
}

void TestOrderEntry::discountLimit()
{
    QFETCH(QString, discount);
    QFETCH(bool, restricted);
    QFETCH(bool, accepted);
    Entry e;
    e.setup.salesman = true;
    e.setup.pocketDiscountRight = true;
    e.setup.discountRestricted = restricted;
    auto dialog = e.open(QStringLiteral("0986452041"), QStringLiteral("sepet"));
    QVERIFY(dialog);
    // A valid quantity is typed so that only the discount decides the outcome.
    type(dialog.get(), "edtMiktar", QStringLiteral("2"));
    type(dialog.get(), "edtCepIskonto", discount);
    QCOMPARE(dialog->tryAccept(), accepted);
    if (accepted) {
        // Discounts are typed with a comma decimal, so parseTurkish, not parse, rebuilds the
        // expected value.
        QCOMPARE(e.saved.first().cepIsk, *Money::parseTurkish(discount));
        QVERIFY(e.messages.isEmpty());
    } else {
        QCOMPARE(e.messages.size(), 1);
        // Only the restricted refusal has a fixed text; the above-100 refusal is checked by
        // message count alone.
        if (restricted)
            QCOMPARE(e.messages.first(), QStringLiteral("En Fazla Yapabileceğiniz iskonto 5 dır."));
    }
}

void TestOrderEntry::existingRowOpensForUpdate_data()
{
    // Opening from a product grid warns that 120.01.001 already added 3 units; opening from the
    // basket gives no caution.
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QStringList>("cautions");
    QTest::newRow("from a product grid")
        << "liste" << QStringList{QStringLiteral("Bu ürün 120.01.001 kullanıcı tarafından 3 adet eklenmiş değiştirmek üzeresiniz..")};
    QTest::newRow("from the basket") << "sepet" << QStringList{};
}

void TestOrderEntry::existingRowOpensForUpdate()
{
    QFETCH(QString, origin);
    QFETCH(QStringList, cautions);
    Entry e;
    // noteVisible shows edtNot so that its prefilled note can be read.
    e.setup.noteVisible = true;
    auto dialog = e.open(QStringLiteral("0986452041"), origin); // 3 in the basket, note "acil"
    QVERIFY(dialog);
    // The caution comes from open itself, before anything is typed.
    QCOMPARE(e.messages, cautions);
    // An existing row switches the title and button to their update texts and prefills quantity 3
    // and the note acil.
    QCOMPARE(child<QLabel>(dialog.get(), "lblBaslik")->text(), QStringLiteral("Siparişi Güncelle"));
    QCOMPARE(child<QPushButton>(dialog.get(), "btnSepeteEkle")->text(), QStringLiteral("Sepeti Güncelle"));
    QCOMPARE(child<QLineEdit>(dialog.get(), "edtMiktar")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(dialog.get(), "edtNot")->text(), QStringLiteral("acil"));
    type(dialog.get(), "edtMiktar", QStringLiteral("4"));
    QVERIFY(dialog->tryAccept());
    // There is still a single row after accepting 4, so the existing row was updated rather than a
    // second one added.
    const RowSet row = StockInfo::basketRow(e.store.db(), QStringLiteral("0986452041"), Customer);
    QCOMPARE(row.rowCount(), 1);
    QCOMPARE(Money::fromVariant(row.value(0, QStringLiteral("miktar"))).value(), Money::fromInteger(4));
    // The pocket discount and special price of the row stay with it.
    QCOMPARE(Money::fromVariant(row.value(0, QStringLiteral("cep_isk"))).value(), m("2.5"));
    QCOMPARE(Money::fromVariant(row.value(0, QStringLiteral("OZELFIYAT"))).value(), m("900"));
}

void TestOrderEntry::fieldsFollowRightsAndSettings()
{
    Entry e;
    // A customer, since salesman is left false, with list prices hidden and points on.
    e.setup.listPriceVisible = false;
    e.setup.puan = true;
    auto customer = e.open(QStringLiteral("0986452041"));
    QVERIFY(customer);
    const auto shown = [](QWidget *d, const char *name) { return d->findChild<QWidget *>(QLatin1String(name))->isVisibleTo(d); };
    // For this customer the list price, pocket discount, note, special price and points value are
    // hidden, and net price and points are shown.
    QVERIFY(!shown(customer.get(), "edtListeFiyati"));
    QVERIFY(shown(customer.get(), "edtNetFiyati"));
    QVERIFY(!shown(customer.get(), "edtCepIskonto"));
    QVERIFY(!shown(customer.get(), "edtNot"));
    QVERIFY(!shown(customer.get(), "edtOzelFiyat"));
    QVERIFY(shown(customer.get(), "edtPuan"));
    QVERIFY(!shown(customer.get(), "edtPuanDegeri"));
    QVERIFY(!shown(customer.get(), "cmbFabrikaDurum")); // the supplier has none
    // edtListeFiyati is filled even while hidden, with a thousands point, comma decimals and TL.
    QCOMPARE(child<QLineEdit>(customer.get(), "edtListeFiyati")->text(), QStringLiteral("1.000,00 TL"));

    Entry s;
    s.setup.salesman = true;
    s.setup.pocketDiscountRight = true;
    s.setup.noteVisible = true;
    s.setup.specialPriceVisible = true;
    s.setup.minimumAsQuantity = true;
    // OC1234 offers no pocket discount, so edtCepIskonto stays hidden despite the right; its
    // supplier stock shows cmbFabrikaDurum.
    auto salesman = s.open(QStringLiteral("OC1234")); // no pocket discount offered, supplier stock
    QVERIFY(salesman);
    QVERIFY(!shown(salesman.get(), "edtCepIskonto"));
    QVERIFY(shown(salesman.get(), "edtNot"));
    QVERIFY(shown(salesman.get(), "edtOzelFiyat"));
    QVERIFY(shown(salesman.get(), "cmbFabrikaDurum"));
    // minimumAsQuantity prefills the quantity, here 1 for OC1234.
    QCOMPARE(child<QLineEdit>(salesman.get(), "edtMiktar")->text(), QStringLiteral("1"));
    // The note field accepts at most 35 characters.
    QCOMPARE(child<QLineEdit>(salesman.get(), "edtNot")->maxLength(), 35);
}

void TestOrderEntry::entryChecksBeforeTheDialog()
{
    TestStore store(QStringLiteral("sqlite"));
    SearchFixture::fill(store.db());
    // A zero list price for X9, to reach the refusal that happens before any dialog.
    store.db().exec(QStringLiteral("UPDATE TBLSTSABIT SET LISTE_FIAT = 0 WHERE STOK_KODU = 'X9'"));
    // An open order line of 6 units for AB-100; this is the balance the open-order question
    // reports.
    store.db().exec(QStringLiteral(
        "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_TARIH, STHAR_GCMIK, "
        "STHAR_GCKOD) VALUES ('AB-100', 'S1', '6', '120.01.001', '2025-05-01', 6, 'C')"));
    TStokBilgi info;
    QStringList messages, questions;
    bool answer = false;
    bool siparisUyarisi = true;
    int dialogs = 0;
    OrderEntry::Hooks h;
    // Returns a new OrderLineSetup on each call, with only the writer's customer set.
    h.setup = [] {
        OrderLineSetup s;
        s.writer.cariKodu = Customer;
        return s;
    };
    // Read on every call, so setting siparisUyarisi to false later turns the open-order question
    // off.
    h.openOrderQuestion = [&] { return siparisUyarisi; };
    h.message = [&](const QString &text, int) { messages << text; };
    h.question = [&](const QString &text) {
        questions << text;
        return answer;
    };
    // Counts each dialog run and returns 0 without showing anything.
    h.run = [&](TfrmSiparisEkle &) {
        ++dialogs;
        return 0;
    };
    OrderEntry entry(store.db(), info, h);

    // No price: refused before the dialog.
    QVERIFY(!entry.SiparisEkle(QStringLiteral("X9"), QStringLiteral("liste")));
    QCOMPARE(messages, QStringList{QStringLiteral(
                           "Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.")});
    // The product's warning, answered no.
    QVERIFY(!entry.SiparisEkle(QStringLiteral("0986452041"), QStringLiteral("liste")));
    // answer is false, so the product warning ends the call without a dialog.
    QCOMPARE(questions, QStringList{QStringLiteral("Takım halinde satılır.")});
    // An open order, answered no, then yes; without the setting no question.
    questions.clear();
    QVERIFY(!entry.SiparisEkle(QStringLiteral("AB-100"), QStringLiteral("liste")));
    QCOMPARE(questions, QStringList{QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 6 adet bulunmakta. "
                                                   "Tekrar sipariş geçmek istiyormusunuz...")});
    // None of the three refusals so far has reached the dialog.
    QCOMPARE(dialogs, 0);
    answer = true;
    // With answer true, the same call now passes the question and runs the dialog once.
    entry.SiparisEkle(QStringLiteral("AB-100"), QStringLiteral("liste"));
    QCOMPARE(dialogs, 1);
    siparisUyarisi = false;
    questions.clear();
    entry.SiparisEkle(QStringLiteral("AB-100"), QStringLiteral("liste"));
    // With the setting off no question is asked. The empty list also shows that AB-100 has no
    // product warning of its own, and the dialog runs again.
    QVERIFY(questions.isEmpty());
    QCOMPARE(dialogs, 2);
}

QTEST_MAIN(TestOrderEntry)
#include "tst_orderentry.moc"
