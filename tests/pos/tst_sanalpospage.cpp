/*
 * Drives SanalPosPage and SanalPosReportPage through widget calls and simulated clicks against a
 * filled TestStore. Each test checks what the page asks of the store, which address it loads or
 * hands out, and what it prints or reports. The Page struct builds the page inside a shown window,
 * with hooks that read its own fields. A test can therefore set user, base, external or mark
 * before the action it triggers, then inspect printed, outside, messages and markTaken. Slots
 * whose _data calls TestStore::addBackends run once per backend row.
 */
#include "PosFixture.h"
#include "../common/UrlCatcher.h"

#include "common/ui/DataGrid.h"
#include "common/web/WebPage.h"
#include "data/DbError.h"
#include "pos/ui/SanalPosPage.h"
#include "pos/ui/SanalPosReportPage.h"

#include <QAction>
#include <QDateEdit>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace PosFixture;

// The virtual POS page and the salesman's card-payment report.
class TestSanalPosPage : public QObject
{
    Q_OBJECT

    // The page as the main window holds it, with what it was asked to do.
    struct Page
    {
        // Returned by the external hook. When true, the payment address is handed out through
        // openExternal or the system browser instead of being loaded in the web view.
        bool external = false;
        // One-shot flag read by takeOrderMark. The hook returns true once, clears the flag and
        // counts the call in markTaken, so the next showing sees false.
        bool mark = false;
        // The user's browser as the program reaches it (WebBrowserOpen)
        // instead of the recording stand-in.
        bool systemBrowser = false;
        // How many times takeOrderMark consumed the mark, so a test can prove it was taken exactly
        // once.
        int markTaken = 0;
        QString base = QStringLiteral("http://127.0.0.1:1/sanalpos");
        // Every report passed to printReport, in the order printed.
        QList<Report> printed;
        // Addresses given to openExternal. It stays empty when systemBrowser is set, because that
        // hook is then never assigned.
        QList<QUrl> outside;
        // Each message stored as "kind:text"; kind 1 with NoAddressText gives "1:" followed by
        // that text.
        QStringList messages;
        // Read through the user hook each time it is called, so changing cariKodu after
        // construction takes effect at the page's next query.
        Pos::PosUser user;
        SanalPosPage *page;
        // Declared after the fields the hooks capture, so it is destroyed first. Its child page
        // goes away while printed, messages and the rest still exist.
        QWidget window;

        // Every hook captures this and reads the field at call time, not at construction. With
        // useSystemBrowser true, openExternal stays unassigned so the page takes its own way to
        // the browser.
        explicit Page(Database &db, bool useSystemBrowser = false)
            : systemBrowser(useSystemBrowser)
        {
            user.cariKodu = Customer;
            SanalPosPage::Hooks h;
            h.user = [this] { return user; };
            h.sanalPosUrl = [this] { return base; };
            h.external = [this] { return external; };
            h.takeOrderMark = [this] {
                if (!mark)
                    return false;
                mark = false;
                ++markTaken;
                return true;
            };
            h.printReport = [this](const Report &r) { printed << r; };
            h.firmaUnvan = [] { return QStringLiteral("Mirel Otomotiv A.Ş."); };
            h.message = [this](const QString &text, int kind) { messages << QStringLiteral("%1:%2").arg(kind).arg(text); };
            if (!systemBrowser) {
                h.openExternal = [this](const QUrl &url) {
                    outside << url;
                    return true;
                };
            }
            page = new SanalPosPage(db, h, &window);
            // Shown so that isVisible on the web view, button and waiting label reflects the
            // page's own show and hide choices. Children of a hidden window always report
            // invisible.
            window.resize(900, 600);
            window.show();
        }
        // findChild searches all descendants of the page by object name and returns null when none
        // matches.
        QPushButton *button(const char *name) { return page->findChild<QPushButton *>(QLatin1String(name)); }
        QWidget *tab(const char *name) { return page->findChild<QWidget *>(QLatin1String(name)); }
        // FullyEncoded keeps percent escapes, so expected strings must be written in encoded form.
        QString webAddress() const { return page->web()->address().toString(QUrl::FullyEncoded); }
    };

public:
    // QTEST_MAIN calls initMain before it creates the application object, so
    // WebPage::prepareProcess runs before any widget exists.
    static void initMain() { WebPage::prepareProcess(); }

private slots:
    void pagesAndCaptions();
    // Runs directPaymentLoadsInside once for each row that TestStore::addBackends adds.
    void directPaymentLoadsInside_data() { TestStore::addBackends(); }
    void directPaymentLoadsInside();
    // Builds its own rows, one per backend and bad address, with base and external columns.
    void paymentSiteMustBeAWebAddress_data();
    void paymentSiteMustBeAWebAddress();
    void orderMarkMakesNoSecondRequest_data() { TestStore::addBackends(); }
    void orderMarkMakesNoSecondRequest();
    void refreshMakesANewRequestEachTime_data() { TestStore::addBackends(); }
    void refreshMakesANewRequestEachTime();
    void externalShowsOnlyTheWaitingText_data() { TestStore::addBackends(); }
    void externalShowsOnlyTheWaitingText();
    void requestErrorsReachTheErrorHandler();
    void secondSystem_data();
    void secondSystem();
    void receipts_data() { TestStore::addBackends(); }
    void receipts();
    void printingEmptyListDoesNothing_data() { TestStore::addBackends(); }
    void printingEmptyListDoesNothing();
    void salesmanReport_data() { TestStore::addBackends(); }
    void salesmanReport();
    void salesmanWithoutCode();
};

void TestSanalPosPage::pagesAndCaptions()
{
    // Only sqlite and no fill: constructing the page must not query the store, which the last
    // check confirms by the empty address.
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    Page p(store.db());
    QTabWidget *tabs = p.page->pages();
    QCOMPARE(tabs->objectName(), QStringLiteral("pgcSanalPOS"));
    QStringList captions, names;
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
        names << tabs->widget(i)->objectName();
    }
    QCOMPARE(captions, (QStringList{"Sanal Pos Duyuru", "Sanal Pos İşlem", "Sanal Pos 2", "Pos Makbuzları"}));
    QCOMPARE(names, (QStringList{"tabPosDuyuru", "tabPos", "tabPos2", "tabPosMakbuz"}));
    QCOMPARE(p.page->waitingLabel()->text(), QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));
    QCOMPARE(p.button("btnPos")->text(), QStringLiteral("Sayfayı Yenile"));
    QCOMPARE(p.button("btnPos2")->text(), QStringLiteral("Sayfayı Yenile"));
    QCOMPARE(p.page->web()->objectName(), QStringLiteral("WebBrowserPos"));
    QCOMPARE(p.page->web2()->objectName(), QStringLiteral("WebBrowserPos2"));
    QVERIFY(p.page->findChild<QLabel *>(QStringLiteral("imgPOS")));
    // The second-system tab stays hidden until setSecondSystem is given an address.
    QVERIFY(!tabs->isTabVisible(2));
    // Nothing asked of the store before a page shows.
    QVERIFY(p.page->web()->address().isEmpty());
}

void TestSanalPosPage::directPaymentLoadsInside()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Page p(store.db());
    // Selecting tabPos is what triggers the request. Afterwards there is one request and a
    // positive number, and that number ends the address loaded inside the page.
    p.page->pages()->setCurrentWidget(p.tab("tabPos"));
    QCOMPARE(paymentRequests(store.db()), 1);
    const qint64 number = p.page->lastPaymentNo();
    QVERIFY(number > 0);
    QCOMPARE(p.webAddress(),
             QStringLiteral("http://127.0.0.1:1/sanalpos/Home/IndexNewLite?SiparisOnNo=") + QString::number(number));
    QVERIFY(p.outside.isEmpty());
    QVERIFY(p.page->web()->isVisible());
    QVERIFY(p.button("btnPos")->isVisible());
    // The stored request carries the customer code from the user hook and the note DIREK POS.
    const RowSet stored = store.db().query(QStringLiteral("SELECT cari_kodu, siparis_not FROM TB_ODEMEISTEK"));
    QCOMPARE(stored.value(0, 0).toString(), Customer);
    QCOMPARE(stored.value(0, 1).toString(), QStringLiteral("DIREK POS"));
}

void TestSanalPosPage::paymentSiteMustBeAWebAddress_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("external");
    // Every row pairs an address that is not http(s) with the inside or the outside path. None may
    // load or open anything, and each must produce one message of kind 1.
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        QTest::addRow("file, inside, %s", b) << backend << "file:///etc/passwd" << false;
        QTest::addRow("javascript, outside, %s", b) << backend << "javascript:alert(1)//" << true;
        QTest::addRow("no scheme, inside, %s", b) << backend << "127.0.0.1:1/sanalpos" << false;
        QTest::addRow("empty, outside, %s", b) << backend << "" << true;
    }
}

// A payment site whose address is not an http(s) address is opened neither
// in the page nor in the browser; the user is told why.
void TestSanalPosPage::paymentSiteMustBeAWebAddress()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QFETCH(QString, base);
    QFETCH(bool, external);
    Page p(store.db());
    // Set after construction but before the tab is shown; this works because the hooks read the
    // fields when called.
    p.base = base;
    p.external = external;
    p.page->pages()->setCurrentWidget(p.tab("tabPos"));
    QVERIFY(p.page->web()->address().isEmpty());
    QVERIFY(p.outside.isEmpty());
    QCOMPARE(p.messages, QStringList{QStringLiteral("1:") + SanalPosPage::NoAddressText});
}

// The order placement made its request and set the mark: the showing of
// the page makes none, the next one does.
void TestSanalPosPage::orderMarkMakesNoSecondRequest()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Page p(store.db());
    // With the mark set, bringPaymentPage and tabPosShow take it once and create no request, yet
    // the page still switches to tabPos.
    p.mark = true;
    p.page->bringPaymentPage();
    p.page->tabPosShow();
    QCOMPARE(p.markTaken, 1);
    QCOMPARE(paymentRequests(store.db()), 0);
    QCOMPARE(p.page->pages()->currentWidget(), p.tab("tabPos"));
    // The order's own address goes into the page.
    const QUrl order(QStringLiteral("http://127.0.0.1:1/sanalpos/Home/IndexNewLite?SiparisOnNo=77"));
    // With false as the second argument, the given address goes into the web view unchanged.
    p.page->openPayment(order, false);
    QCOMPARE(p.page->web()->address(), order);

    // Leaving tabPos and returning shows it again. The mark is gone now, so this showing makes one
    // request while markTaken stays at 1.
    p.page->pages()->setCurrentIndex(0);
    p.page->pages()->setCurrentWidget(p.tab("tabPos"));
    QCOMPARE(paymentRequests(store.db()), 1);
    QCOMPARE(p.markTaken, 1);
}

void TestSanalPosPage::refreshMakesANewRequestEachTime()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Page p(store.db());
    p.page->pages()->setCurrentWidget(p.tab("tabPos"));
    // Starts from the number of the first showing. Each of three clicks must yield a larger number
    // and an address ending in it: 1 showing plus 3 clicks gives 4 requests.
    QList<qint64> numbers{p.page->lastPaymentNo()};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(p.button("btnPos"), Qt::LeftButton);
        QVERIFY(p.page->lastPaymentNo() > numbers.last());
        numbers << p.page->lastPaymentNo();
        QVERIFY(p.webAddress().endsWith(QStringLiteral("SiparisOnNo=") + QString::number(numbers.last())));
    }
    QCOMPARE(paymentRequests(store.db()), 4);
}

void TestSanalPosPage::externalShowsOnlyTheWaitingText()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // The program's own way out: WebBrowserOpen through QDesktopServices.
    UrlCatcher browser;
    // Routes https URLs passed to QDesktopServices::openUrl to the catcher's open slot instead of
    // the desktop's browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    // true leaves openExternal unassigned, so the address can only leave through QDesktopServices.
    Page p(store.db(), true);
    p.external = true;
    p.base = QStringLiteral("https://odeme.example.com");
    p.page->pages()->setCurrentWidget(p.tab("tabPos"));
    // Read after showing, so this is the number that showing created.
    const QString expected = QStringLiteral("https://odeme.example.com/Home/IndexNewLite?SiparisOnNo=")
                             + QString::number(p.page->lastPaymentNo());
    QCOMPARE(browser.urls.size(), 1);
    QCOMPARE(browser.urls.first().toString(QUrl::FullyEncoded), expected);
    QVERIFY(p.page->waitingLabel()->isVisible());
    QVERIFY(!p.page->web()->isVisible());
    QVERIFY(!p.button("btnPos")->isVisible());
    // On the outside path nothing is loaded into the web view, which stays hidden together with
    // the refresh button.
    QVERIFY(p.page->web()->address().isEmpty());
    // Removes the handler so that no later openUrl call reaches the catcher after it is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void TestSanalPosPage::requestErrorsReachTheErrorHandler()
{
    // A store without the request table: the error leaves the page for the
    // program's handler, nothing is opened.
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    Page p(store.db());
    // The DbError raised by tabPosShow passes out of the page uncaught, and it leaves the web view
    // and outside list untouched.
    QVERIFY_THROWS_EXCEPTION(DbError, p.page->tabPosShow());
    QVERIFY(p.page->web()->address().isEmpty());
    QVERIFY(p.outside.isEmpty());
}

void TestSanalPosPage::secondSystem_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("shown");
    // An empty address keeps tabPos2 hidden; a found address shows it.
    QTest::newRow("none") << QString() << false;
    QTest::newRow("found") << QStringLiteral("https://pos2.example.com") << true;
}

void TestSanalPosPage::secondSystem()
{
    QFETCH(QString, url);
    QFETCH(bool, shown);
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    fill(store.db());
    Page p(store.db());
    // & and a space show the query escaping: & becomes %26 and the space %20, in both KullId and
    // CariKod.
    p.user.cariKodu = QStringLiteral("A&B 01");
    p.page->setSecondSystem(url);
    QCOMPARE(p.page->secondSystemShown(), shown);
    QCOMPARE(p.page->pages()->isTabVisible(p.page->pages()->indexOf(p.tab("tabPos2"))), shown);
    if (!shown)
        return;
    p.page->pages()->setCurrentWidget(p.tab("tabPos2"));
    // Tutar and SiparisNo are 0 and SabitTutar is false, because nothing was ordered before this
    // tab was shown.
    const QString expected =
        QStringLiteral("https://pos2.example.com/sanalpos3?Tutar=0&SabitTutar=false&KullId=A%26B%2001&CariKod=A%26B%2001&SiparisNo=0");
    QCOMPARE(p.page->web2()->address().toString(QUrl::FullyEncoded), expected);
    // Its "Sayfayı Yenile" loads the page again and asks nothing of the store.
    QTest::mouseClick(p.button("btnPos2"), Qt::LeftButton);
    QCOMPARE(p.page->web2()->address().toString(QUrl::FullyEncoded), expected);
    // No request rows: tabPos was never shown, and loading or refreshing the second system adds
    // none.
    QCOMPARE(paymentRequests(store.db()), 0);
}

void TestSanalPosPage::receipts()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Page p(store.db());
    // Loads the receipts of the customer the user hook returns.
    p.page->showReceiptPage();
    DataGrid *grid = p.page->receipts();
    QCOMPARE(grid->objectName(), QStringLiteral("grdPosMakbuzView"));
    QStringList captions, fields;
    for (const GridColumn &c : grid->columns()) {
        captions << c.caption;
        fields << c.field;
    }
    QCOMPARE(captions, (QStringList{"İşlem Tarihi", "Banka Adı", "Taksit Sayısı", "Kart Sahibi", "Cep Tel",
                                    "Provizyon No", "İşlem No", "Tutar"}));
    QCOMPARE(fields, (QStringList{"ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI", "KARTUZERINDEKIISIM", "CepTelefonu",
                                  "ONAYKODU", "ISLEMNO", "KOMISYONLUTUTAR"}));
    QCOMPARE(grid->model()->rowCount(), 3);
    // After loading, the last row (index 2) is current.
    QCOMPARE(grid->currentRow(), 2);
    // Column 7 is KOMISYONLUTUTAR, shown with dot thousands and comma decimals.
    QCOMPARE(grid->model()->index(2, 7).data().toString(), QStringLiteral("3.135,00"));

    // Double click: the newest receipt.
    emit grid->rowDoubleClicked(2, 0);
    QCOMPARE(p.printed.size(), 1);
    // Entry 6 of the report header tells which receipt was printed; row 2 gives 700002.
    QCOMPARE(p.printed.last().header.at(6).value, QStringLiteral("700002"));
    QCOMPARE(p.printed.last().firmaUnvan, QStringLiteral("Mirel Otomotiv A.Ş."));
    // The pop-up entry prints the focused one.
    QCOMPARE(p.page->receiptAction()->text(), QStringLiteral("Sanal Pos Makbuz"));
    QVERIFY(grid->contextMenu()->actions().contains(p.page->receiptAction()));
    // The pop-up action prints the current row, not the row last double clicked. Row 0 gives
    // receipt 700005, with amount 99,99 TL in entry 4.
    grid->setCurrentRow(0);
    p.page->receiptAction()->trigger();
    QCOMPARE(p.printed.size(), 2);
    QCOMPARE(p.printed.last().header.at(6).value, QStringLiteral("700005"));
    QCOMPARE(p.printed.last().header.at(4).value, QStringLiteral("99,99 TL"));
}

void TestSanalPosPage::printingEmptyListDoesNothing()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Page p(store.db());
    // Switching the customer before loading yields an empty grid. The action and the direct call
    // must then both print nothing.
    p.user.cariKodu = EmptyCustomer;
    p.page->showReceiptPage();
    QCOMPARE(p.page->receipts()->model()->rowCount(), 0);
    p.page->receiptAction()->trigger();
    p.page->printReceipt();
    QVERIFY(p.printed.isEmpty());
}

void TestSanalPosPage::salesmanReport()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QStringList messages;
    SanalPosReportPage::Hooks h;
    h.signedIn = [] { return true; };
    h.salesmanCode = [] { return QStringLiteral("P01"); };
    h.message = [&messages](const QString &text, int) { messages << text; };
    SanalPosReportPage page(store.db(), h);
    page.show();
    // Both dates start at today.
    QCOMPARE(page.startDate()->date(), QDate::currentDate());
    QCOMPARE(page.endDate()->date(), QDate::currentDate());
    QCOMPARE(page.startDate()->objectName(), QStringLiteral("dtsPlsSanalPOSBas"));
    QCOMPARE(page.endDate()->objectName(), QStringLiteral("dtsPlsSanalPOSBit"));
    QCOMPARE(page.fetchButton()->text(), QStringLiteral("Getir"));
    DataGrid *grid = page.grid();
    QCOMPARE(grid->objectName(), QStringLiteral("grdPlsSanalPOSView"));
    QStringList captions, fields;
    QList<int> widths;
    for (const GridColumn &c : grid->columns()) {
        captions << c.caption;
        fields << c.field;
        widths << c.width;
        QCOMPARE(c.headerAlignment, Qt::Alignment(Qt::AlignCenter));
    }
    QCOMPARE(captions, (QStringList{"Cari Kod", "Cari İsim", "Plasiyer", "Tarih", "Banka", "Taksit", "Kart Sahibi",
                                    "3D", "Tutar"}));
    QCOMPARE(fields, (QStringList{"cari_kod", "cari_isim", "PLASIYER_KODU", "ISLEMTARIHI", "BANKAADI", "TAKSITSAYISI",
                                  "KARTUZERINDEKIISIM", "IS3D", "TUTAR"}));
    QCOMPARE(widths, (QList<int>{100, 300, 100, 140, 120, 40, 100, 40, 80}));

    // From 1 to 5 March 2026 the salesman P01 gets four rows. Their TUTAR total appears in the
    // footer keyed by the grid name plus the field, as "Toplam 4.750,49".
    page.startDate()->setDate(QDate(2026, 3, 1));
    page.endDate()->setDate(QDate(2026, 3, 5));
    QTest::mouseClick(page.fetchButton(), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(grid->footerText(QStringLiteral("grdPlsSanalPOSViewTUTAR")), QStringLiteral("Toplam 4.750,49"));
    QVERIFY(messages.isEmpty());
}

// No salesman code: a clear refusal, not every salesman's payments.
void TestSanalPosPage::salesmanWithoutCode()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    fill(store.db());
    QStringList messages;
    SanalPosReportPage::Hooks h;
    h.signedIn = [] { return true; };
    // Two spaces count as no code, so the page must trim the code before it checks it.
    h.salesmanCode = [] { return QStringLiteral("  "); };
    h.message = [&messages](const QString &text, int) { messages << text; };
    SanalPosReportPage page(store.db(), h);
    page.startDate()->setDate(QDate(2026, 1, 1));
    page.endDate()->setDate(QDate(2026, 12, 31));
    // The click handler is called directly, so the page need not be shown.
    page.btnPlsSanalPosClick();
    QCOMPARE(messages, QStringList{SanalPosReportPage::NoSalesmanText});
    QCOMPARE(page.grid()->model()->rowCount(), 0);
    // Not signed in: nothing at all.
    h.signedIn = [] { return false; };
    // Built with a hook that reports no sign-in. Its click adds no message, so the count stays at
    // the single refusal from before.
    SanalPosReportPage signedOut(store.db(), h);
    signedOut.btnPlsSanalPosClick();
    QCOMPARE(messages.size(), 1);
}

QTEST_MAIN(TestSanalPosPage)
#include "tst_sanalpospage.moc"
