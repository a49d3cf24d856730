/*
 * Opens the order balance, basket move and request windows from their entries in the main window
 * and checks what they show and write. Window builds a main window with a search page and installs
 * the order follow-up, basket and request wirings for salesman P01 serving Customer, and it marks
 * the app signed in while it lives. Each test fills the store with fillBaskets, registers
 * whenModalNamed handlers before the trigger that opens a window, waits until no modal is left,
 * then compares what the handlers captured and the rows written. answer and acknowledge register
 * handlers for the question and message windows in the same way.
 */
#include "../common/ModalDriver.h"
#include "../orders/BasketFixture.h"
#include "../orders/OrderFollowUpFixture.h"

#include "app/ui/BasketWiring.h"
#include "app/ui/OrderFollowUpWiring.h"
#include "app/ui/RequestWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "common/ui/TfrmUyari.h"
#include "orders/ui/BasketPage.h"
#include "orders/ui/OrderBalancesTab.h"
#include "orders/ui/OrderFollowUpPage.h"
#include "orders/ui/TfrmSiparisBakiyeIslem.h"
#include "search/ui/SearchPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace OrderFollowUpFixture;

namespace {

// The customer that fillBaskets adds for salesman P01; the basket test moves rows to it.
const QString Third = QStringLiteral("120.01.003");

// Finds a button by object name; findChild gives nullptr when there is none.
QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// One column as strings in row order, so grid contents can be compared as lists.
QStringList column(const RowSet &rows, const QString &name)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, name).toString();
    return out;
}

void grab(QWidget *window, const char *file)
{
    // A short wait lets the window paint before it is grabbed; the picture goes to the temp
    // folder, and a failed save is not checked.
    QTest::qWait(30);
    window->grab().save(QDir::temp().filePath(QLatin1String(file)));
}

// Answers the question window "yes" (or "no") and keeps its text.
void answer(QString *asked, bool yes)
{
    // asked may be null when the text is not wanted, as in the basket test's second attempt.
    whenModalNamed(QStringLiteral("TfrmSorgu"), [asked, yes](QWidget *question) {
        if (asked)
            *asked = question->findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
        QTest::mouseClick(button(question, yes ? "btnYes" : "btnNo"), Qt::LeftButton);
    });
}

// Closes the next message window and keeps its text.
void acknowledge(QString *text)
{
    // text must point at a string that still exists when the window appears.
    whenModalNamed(QStringLiteral("TfrmUyari"), [text](QWidget *box) {
        *text = static_cast<TfrmUyari *>(box)->message();
        // accept closes the message window, letting the blocked call that showed it return.
        static_cast<TfrmUyari *>(box)->accept();
    });
}

// The order fixture with a third customer of salesman P01 and the basket of
// BasketFixture for 120.01.001.
void fillBaskets(Database &db)
{
    // The follow-up fixture goes first, so Customer and its orders exist when the third customer
    // and the three basket lines are added.
    OrderFollowUpFixture::fill(db);
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, PLASIYER_KODU) "
                           "VALUES ('120.01.003', 'BEŞİKTAŞ OTO', 'P01')"));
    Basket::saveLine(db, BasketFixture::lineA());
    Basket::saveLine(db, BasketFixture::lineB());
    Basket::saveLine(db, BasketFixture::lineC());
}

} // namespace

// The balance windows, the basket move and the request window opened from
// their entries in the main window, through the program's own wiring, for
// salesman P01 serving 120.01.001.
class TestBalanceWiring : public QObject
{
    Q_OBJECT

    struct Window
    {
        // Declared first, so the main window exists before the pages and wirings the constructor
        // adds to it.
        TfrmListeMain window;
        TProgramUser user;
        SearchPage *page;
        OrderFollowUpWiring *orders;
        BasketWiring *basket;

        explicit Window(Database &db)
        {
            // Salesman P01 signed in for Customer; the log and request rows carry KAYITID 'P01'
            // from this user.
            user.KullaniciKodu = QStringLiteral("P01");
            user.KullaniciTipi = 1;
            user.Plasiyermi = QStringLiteral("E");
            user.PlasiyerKodu = QStringLiteral("P01");
            user.CariPlasiyerKodu = QStringLiteral("P01");
            user.PlasiyerCariKisit = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
            user.CariKodu = Customer;
            user.Cariisim = QStringLiteral("ŞİŞLİ OTO");
            user.TerninalNo = 1;
            // The search page gets its user through hooks: a salesman searching for Customer, with
            // messages dropped.
            SearchPage::Hooks h;
            h.user = [] {
                SearchUser u;
                u.cariKodu = Customer;
                u.plasiyer = true;
                u.aramaYapsin = true;
                return u;
            };
            h.activeMinutes = [] { return 1; };
            h.message = [](const QString &, int) {};
            page = new SearchPage(db, h);
            // Lists are loaded before the page is added and the wirings install on it.
            page->loadLists();
            window.addPage(QStringLiteral("tabArama"), page);
            orders = new OrderFollowUpWiring(window, db, user, {});
            // Both wirings install on the search page, where searchGridOpensTheBalanceWindows
            // triggers their row actions.
            orders->install(page, nullptr);
            basket = new BasketWiring(window, db, user, {});
            basket->install(page);
            (new RequestWiring(window, db, user))->install();
            window.showPage(QStringLiteral("tabArama"));
            window.resize(1200, 760);
            window.show();
            // The app counts as signed in while a Window lives; the destructor sets it back to
            // false.
            appState().SignedIn = true;
        }
        ~Window() { appState().SignedIn = false; }
    };

private slots:
    // Each test runs once per backend that TestStore adds.
    void orderOperationsWriteTheMarkedLines_data() { TestStore::addBackends(); }
    void orderOperationsWriteTheMarkedLines();
    void searchGridOpensTheBalanceWindows_data() { TestStore::addBackends(); }
    void searchGridOpensTheBalanceWindows();
    void basketMovesToAnotherCustomer_data() { TestStore::addBackends(); }
    void basketMovesToAnotherCustomer();
    void requestButtonSendsARequest_data() { TestStore::addBackends(); }
    void requestButtonSendsARequest();
};

// "Sipariş İşlemleri" of the order tab: the loaded balances in the window;
// the first marked line needs a note, a later one does not; the label adds
// up the lines to ship; the saved lines are in the log and a cancelled one
// leaves the order tab.
void TestBalanceWiring::orderOperationsWriteTheMarkedLines()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    Window w(db);
    // Opens the order follow-up page; its balances tab is made current and given a date range
    // covering the fixture's orders.
    w.window.toolAction(QStringLiteral("btnSiparis"))->trigger();
    OrderBalancesTab *balances = w.orders->page()->balances();
    w.orders->page()->tabs()->setCurrentWidget(balances);
    balances->setDates(QDate(2023, 1, 1), QDate(2025, 12, 31));
    balances->refresh();
    QCOMPARE(column(balances->grid()->rowSet(), QStringLiteral("FISNO")), (QStringList{"S7", "S2", ErpOrder}));
    QVERIFY(!balances->operationsButton()->isHidden());

    QStringList shown;
    QString total, caution, asked;
    whenModalNamed(QStringLiteral("TfrmSiparisBakiyeIslem"), [&](QWidget *modal) {
        auto *dialog = static_cast<TfrmSiparisBakiyeIslem *>(modal);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Sipariş Bakiye İşlemleri"));
        shown = column(dialog->grid()->rowSet(), QStringLiteral("FISNO"));
        // S2: ship (net 3 x 522.50); A...103: cancel, without a note.
        dialog->operationBox(1)->setCurrentText(QStringLiteral("Sevk Et"));
        dialog->operationBox(2)->setCurrentText(QStringLiteral("İptal Et"));
        // Only the shipped line counts: 3 × 522.50 = 1567.50, shown as 1567,50.
        total = dialog->totalLabel()->text();
        grab(dialog, "dernova-balance-operations.png");
        // The first marked line has no note yet.
        acknowledge(&caution);
        QTest::mouseClick(button(dialog, "btnKaydet"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        dialog->noteBox(1)->setFocus();
        // The note with a quote goes to row 1, S2, and is stored unchanged.
        dialog->noteBox(1)->insert(QStringLiteral("Kalanı 'acil' gönderin"));
        // This time the question comes; answering yes saves and closes the window.
        answer(&asked, true);
        QTest::mouseClick(button(dialog, "btnKaydet"), Qt::LeftButton);
    });
    QTest::mouseClick(balances->operationsButton(), Qt::LeftButton);
    // Waits until every modal has closed before reading results.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shown, (QStringList{"S7", "S2", ErpOrder}));
    QCOMPARE(total, QStringLiteral("Seçilenlerin Tutarı : 1567,50"));
    QCOMPARE(caution, QStringLiteral("Açıklama kısmını doldurmalısınız..."));
    QCOMPARE(asked, QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?."));
    // Rows with siparis_no S5 are left out, so only the lines written here are compared, in insert
    // order.
    const RowSet log = db.query(QStringLiteral("SELECT siparis_no, stok_kodu, islem, ACIKLAMA, KAYITID, cari_kod "
                                               "FROM TB_SIPARISBAKIYEISLEM WHERE siparis_no <> 'S5' ORDER BY inc_key_no"));
    QCOMPARE(column(log, QStringLiteral("siparis_no")), (QStringList{"S2", ErpOrder}));
    QCOMPARE(column(log, QStringLiteral("islem")), (QStringList{"SEVK", "IPTAL"}));
    // The cancelled line needed no note and is stored with an empty one.
    QCOMPARE(column(log, QStringLiteral("ACIKLAMA")), (QStringList{"Kalanı 'acil' gönderin", ""}));
    // KAYITID and cari_kod come from the signed-in user P01 and his customer.
    QCOMPARE(column(log, QStringLiteral("KAYITID")), (QStringList{"P01", "P01"}));
    QCOMPARE(column(log, QStringLiteral("cari_kod")), (QStringList{Customer, Customer}));
    // The cancelled balance has left the tab.
    QCOMPARE(column(balances->grid()->rowSet(), QStringLiteral("FISNO")), (QStringList{"S7", "S2"}));
}

// The search grid's two entries: the open orders of the focused product of
// the salesman's own customers, and every open balance of the customer.
void TestBalanceWiring::searchGridOpensTheBalanceWindows()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    // Another customer's (P02) open order of the same product.
    db.exec(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_TARIH, "
                           "STHAR_GCMIK, FIRMA_DOVTUT, STHAR_GCKOD, SUBE_KODU, STHAR_NF) "
                           "VALUES ('ŞK-777', 'S8', '6', '120.01.002', :t, 3, 1, 'C', 0, '70.00')"),
            {{QStringLiteral("t"), QDate(2025, 1, 5)}});
    Window w(db);
    // Quick search for the product; the grid's only row is then made current for the row actions.
    w.page->quickSearch()->setText(QStringLiteral("ŞK-777"));
    w.page->actBul();
    QCOMPARE(column(w.page->grid()->rowSet(), QStringLiteral("stok_kodu")), QStringList{"ŞK-777"});
    w.page->grid()->setCurrentRow(0);

    QString title;
    QStringList orders, names;
    whenModalNamed(QStringLiteral("TfrmMusteriSiparis"), [&](QWidget *dialog) {
        title = dialog->windowTitle();
        const RowSet &rows = dialog->findChild<DataGrid *>(QStringLiteral("grdMusteriSiparis"))->rowSet();
        orders = column(rows, QStringLiteral("FISNO"));
        names = column(rows, QStringLiteral("CARI_ISIM"));
        grab(dialog, "dernova-stock-order-balances.png");
        QTest::mouseClick(button(dialog, "btnTamam"), Qt::LeftButton);
    });
    // Lists the open orders of the focused product for the salesman's own customers, so S8 of
    // 120.01.002 is not among them.
    w.page->menuAction(SearchPage::RowAction::StockOrderBalances)->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(title, QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    QCOMPARE(orders, QStringList{ErpOrder}); // S8 belongs to P02's customer
    QCOMPARE(names, QStringList{"ŞİŞLİ OTO"});

    QStringList products;
    whenModalNamed(QStringLiteral("TfrmMusteriSiparisCari"), [&](QWidget *dialog) {
        title = dialog->windowTitle();
        products = column(dialog->findChild<DataGrid *>(QStringLiteral("grdMusteriSiparisCari"))->rowSet(),
                          QStringLiteral("stok_kodu"));
        grab(dialog, "dernova-customer-order-balances.png");
        QTest::mouseClick(button(dialog, "btnTamam"), Qt::LeftButton);
    });
    // Lists every open balance of Customer, whatever the product.
    w.page->menuAction(SearchPage::RowAction::CustomerOrderBalances)->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(title, QStringLiteral("Müşteri bazında sipariş bakiyeleri"));
    // Every date, oldest first; the balance back in the basket (KRT-1) is left out.
    QCOMPARE(products, (QStringList{"YOL-1", "0986452041", "ŞK-777"}));
}

// "Seçili Ürünleri Farklı Cariye aktar": the same customer is refused, a
// customer of another salesman too; one of his own takes the ticked rows and
// the basket shows what is left.
void TestBalanceWiring::basketMovesToAnotherCustomer()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    // ŞK-777 is unticked, so only the other two basket rows move.
    db.exec(QStringLiteral("UPDATE TB_SEPET SET sp_onay = 0 WHERE stok_kodu = 'ŞK-777'"));
    Window w(db);
    w.window.toolAction(QStringLiteral("btnSepet"))->trigger();
    BasketPage *basket = w.basket->page();
    // All three rows are shown before the move.
    QCOMPARE(basket->grid()->rowSet().rowCount(), 3);
    auto *move = basket->findChild<QAction *>(QStringLiteral("mnFarkliCariyeAktar"));
    QVERIFY(move && move->isVisible());
    QCOMPARE(move->text(), QStringLiteral("Seçili Ürünleri Farklı Cariye aktar"));

    QStringList cautions;
    QString asked, shownCode, otherName, thirdName;
    whenModalNamed(QStringLiteral("TfrmSepetCariDegistirme"), [&](QWidget *dialog) {
        shownCode = dialog->findChild<QLineEdit *>(QStringLiteral("edtCariKod"))->text();
        auto *code = dialog->findChild<QLineEdit *>(QStringLiteral("edtYeniCariKod"));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("edtYeniCariIsim"));
        // The basket's own customer.
        QTest::keyClicks(code, Customer);
        // One heap string is shared by both acknowledge handlers and read after each click; it is
        // deleted once both cautions are taken.
        auto *caution = new QString;
        acknowledge(caution);
        QTest::mouseClick(button(dialog, "btnDegistir"), Qt::LeftButton);
        cautions << *caution;
        // Another salesman's customer: no name, and the move is refused.
        code->selectAll();
        QTest::keyClicks(code, OtherCustomer);
        // Return looks the code up; for another salesman's customer no name is filled.
        QTest::keyClick(code, Qt::Key_Return);
        otherName = name->text();
        // A question is answered yes here, then the refusal is captured.
        answer(nullptr, true);
        acknowledge(caution);
        QTest::mouseClick(button(dialog, "btnDegistir"), Qt::LeftButton);
        cautions << *caution;
        delete caution;
        // His own customer.
        code->selectAll();
        QTest::keyClicks(code, Third);
        QTest::keyClick(code, Qt::Key_Return);
        thirdName = name->text();
        grab(dialog, "dernova-basket-move.png");
        answer(&asked, true);
        // Moves the ticked rows to Third after the question is answered yes.
        QTest::mouseClick(button(dialog, "btnDegistir"), Qt::LeftButton);
    });
    move->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shownCode, Customer);
    QCOMPARE(cautions.value(0), QStringLiteral("Yeni cari Kod girmelisiniz."));
    QVERIFY2(cautions.value(1).contains(QStringLiteral("çalışabileceğiniz cariler arasında değil")),
             qPrintable(cautions.value(1)));
    QCOMPARE(otherName, QString());
    QCOMPARE(thirdName, QStringLiteral("BEŞİKTAŞ OTO"));
    QCOMPARE(asked, QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!..."));
    // The basket page shows what is left: the unticked row.
    QCOMPARE(column(basket->grid()->rowSet(), QStringLiteral("stok_kodu")), QStringList{"ŞK-777"});
    // The two ticked rows now belong to Third; none went to OtherCustomer.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"), {{QStringLiteral("c"), Third}})
                 .toInt(),
             2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"),
                       {{QStringLiteral("c"), OtherCustomer}})
                 .toInt(),
             0);
}

// "İstek Öneri": an empty text is refused and the window stays; Enter does
// not break the text; "Gönder" writes the request for the customer.
void TestBalanceWiring::requestButtonSendsARequest()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    Window w(db);
    // The request window is opened from the toolbar action btnIstekSikayet.
    QAction *request = w.window.toolAction(QStringLiteral("btnIstekSikayet"));
    QVERIFY(request);
    QString title, heading, caution, typed;
    bool openAfterEmpty = false;
    whenModalNamed(QStringLiteral("TfrmIstekSikayet"), [&](QWidget *dialog) {
        title = dialog->windowTitle();
        heading = dialog->findChild<QLabel *>(QStringLiteral("lblBaslik"))->text();
        // The empty text is sent first: the caution is captured and the window must stay visible.
        acknowledge(&caution);
        QTest::mouseClick(button(dialog, "btnGonder"), Qt::LeftButton);
        openAfterEmpty = dialog->isVisible();
        auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("memMesaj"));
        QTest::keyClicks(text, QStringLiteral("Katalog'a \"yeni\" markalar"));
        // Return and Enter are both pressed; the typed text must still come out on one line.
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_Enter);
        QTest::keyClicks(text, QStringLiteral(" eklensin"));
        typed = text->toPlainText();
        grab(dialog, "dernova-request.png");
        QTest::mouseClick(button(dialog, "btnGonder"), Qt::LeftButton);
    });
    request->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(title, QStringLiteral("İstek Öneri Bildirimi"));
    QCOMPARE(heading, QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."));
    QCOMPARE(caution, QStringLiteral("Mesaj Boş geçilemez"));
    QVERIFY(openAfterEmpty);
    QCOMPARE(typed, QStringLiteral("Katalog'a \"yeni\" markalar eklensin"));
    // One request row: the customer, the user P01 and the text with its quotes unchanged.
    const RowSet rows = db.query(QStringLiteral("SELECT CARI_KOD, KAYITID, MESSAGE FROM TB_ISTEKSIKAYET"));
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.value(0, 0).toString(), Customer);
    QCOMPARE(rows.value(0, 1).toString(), QStringLiteral("P01"));
    QCOMPARE(rows.value(0, 2).toString(), typed);
}

QTEST_MAIN(TestBalanceWiring)
#include "tst_balancewiring.moc"
