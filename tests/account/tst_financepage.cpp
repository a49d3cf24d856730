/*
 * Drives FinancePage and its two dialogs, TFrmFaturaDetay and TfrmNetsisSifre, offscreen against a
 * store seeded by fill. The checks cover totals, tab visibility, the password gate, what a
 * double-click opens, and grid exports. Each test builds a Harness whose hooks replace the page's
 * outside effects with counters and lists. It then builds the page over the store's database,
 * applies FinanceSettings, and calls the page's click slots or sends mouse events before reading
 * grids, total boxes and the recorded calls. Data functions either add their own rows for sqlite
 * and postgres or call TestStore::addBackends; tests that open TestStore directly run on sqlite
 * only.
 */
#include "AccountFixture.h"

#include "../common/ModalDriver.h"

#include "account/ui/FinancePage.h"
#include "account/ui/MonthlyDebtChart.h"
#include "account/ui/TFrmFaturaDetay.h"
#include "account/ui/TfrmNetsisSifre.h"
#include "common/ui/DataGrid.h"
#include "reports/Report.h"

#include <QApplication>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QUrlQuery>
#include <QtTest>

using namespace AccountFixture;

// The finance page and its dialogs offscreen over the hand-worked account.
class TestFinancePage : public QObject
{
    Q_OBJECT

    int m_exports = 0;

    // Stands in for the page's surroundings: every hook the page calls is routed here and
    // recorded, and the fields set before the page is built decide what the hooks answer. The
    // lambdas capture this, so the Harness must outlive the page; each test declares it before the
    // page so it is destroyed after it.
    struct Harness
    {
        FinanceUser user;
        // Counts askPassword calls cumulatively; passwordGate compares it after each step of its
        // sequence.
        int passwordAsks = 0;
        // The answer every ask returns; set to false, each ask fails and the page then calls
        // leaveToSearch.
        bool passwordGiven = true;
        // Counts leaveToSearch calls; it stays 0 as long as the password is given.
        int leftToSearch = 0;
        // Each invoice request the page hands out, in order; doubleClickOpensByColumn expects at
        // most one per double-click.
        QList<FinancePage::InvoiceRequest> invoices;
        // Addresses handed to openUrl, whose hook reports success for every one.
        QList<QUrl> urls;
        QList<Report> reports;
        QStringList messages;

        // Builds a fresh Hooks value on each call; user is read inside the lambda, so a later
        // change to user changes what later user() calls return.
        FinancePage::Hooks hooks()
        {
            FinancePage::Hooks h;
            h.user = [this] { return user; };
            h.askPassword = [this](const FinanceUser &) {
                ++passwordAsks;
                return passwordGiven;
            };
            h.leaveToSearch = [this] { ++leftToSearch; };
            h.openInvoice = [this](const FinancePage::InvoiceRequest &r) { invoices << r; };
            h.openUrl = [this](const QUrl &url) {
                urls << url;
                return true;
            };
            h.printReport = [this](const Report &r) { reports << r; };
            // Only the text is kept and the kind is dropped; showsTheBalanceOfTheCustomer expects
            // no text at all.
            h.message = [this](const QString &text, int) { messages << text; };
            return h;
        }
    };

    // Builds a user whose user code equals the account code, on terminal 3; plasiyermi defaults to
    // "E", which passwordGate shows is never asked for a password, while "H" can be.
    static FinanceUser customer(const QString &code, const QString &plasiyermi = QStringLiteral("E"))
    {
        FinanceUser u;
        u.cariKodu = code;
        u.kullaniciKodu = code;
        u.cariIsim = CustomerName;
        u.plasiyermi = plasiyermi;
        u.terminalNo = 3;
        return u;
    }

    // A portal address and musteriId 9; together with a movement's uuid these make the address
    // doubleClickOpensByColumn expects, portal plus /home/index?MusteriId=9&uuid=...&Tip=EFATURA.
    static FinanceSettings portal()
    {
        FinanceSettings s;
        s.eBelgePortal = QStringLiteral("https://portal.example.com");
        s.musteriId = QStringLiteral("9");
        return s;
    }

private slots:
    // m_exports is a member and is never reset between tests, so a test that counts exports
    // compares against its value taken just before the action.
    void initTestCase()
    {
        // The program's one export path, as the wiring sets it at start.
        DataGrid::setDefaultExportHandler([this](const GridExportData &) { ++m_exports; });
    }
    void showsTheBalanceOfTheCustomer_data();
    void showsTheBalanceOfTheCustomer();
    void customerChangeEmptiesTheMovements_data() { TestStore::addBackends(); }
    void customerChangeEmptiesTheMovements();
    void doubleClickOpensByColumn_data();
    void doubleClickOpensByColumn();
    void pagesFollowRightsAndSettings_data();
    void pagesFollowRightsAndSettings();
    void passwordGate_data();
    void passwordGate();
    void refusedPasswordGoesBackToSearch_data() { TestStore::addBackends(); }
    void refusedPasswordGoesBackToSearch();
    void passwordDialog_data();
    void passwordDialog();
    void agingPageShowsOnlyWhenAsked_data() { TestStore::addBackends(); }
    void agingPageShowsOnlyWhenAsked();
    void otherPagesLoad_data() { TestStore::addBackends(); }
    void otherPagesLoad();
    void invoiceDetail_data() { TestStore::addBackends(); }
    void invoiceDetail();
    void monthlyDebtAxisHasRoundTicks_data() { TestStore::addBackends(); }
    void monthlyDebtAxisHasRoundTicks();
    void returnsMovementOpensTheReturnsInvoice_data() { TestStore::addBackends(); }
    void returnsMovementOpensTheReturnsInvoice();
};

// One row per customer and backend: the movement count, the three totals as the page writes them,
// and the caption under the balance.
void TestFinancePage::showsTheBalanceOfTheCustomer_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("borc");
    QTest::addColumn<QString>("alacak");
    QTest::addColumn<QString>("bakiye");
    QTest::addColumn<QString>("caption");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // Debit case: 1.480,75 minus 580,75 gives the 900,00 balance, and a positive balance shows
        // "Borç Bakiye".
        QTest::addRow("%s debit", backend) << b << Customer << 5 << "1.480,75" << "580,75" << "900,00" << "Borç Bakiye";
        // Even case: 250,00 on both sides gives 0,00, and a zero balance shows "Alacak Bakiye", as
        // does the customer with no movements at all.
        QTest::addRow("%s even", backend) << b << EvenCustomer << 2 << "250,00" << "250,00" << "0,00" << "Alacak Bakiye";
        QTest::addRow("%s none", backend) << b << EmptyCustomer << 0 << "0,00" << "0,00" << "0,00" << "Alacak Bakiye";
    }
}

void TestFinancePage::showsTheBalanceOfTheCustomer()
{
    DERNOVA_STORE(store);
    QFETCH(QString, code);
    QFETCH(int, rows);
    QFETCH(QString, borc);
    QFETCH(QString, alacak);
    QFETCH(QString, bakiye);
    QFETCH(QString, caption);
    fill(store.db());
    Harness h;
    h.user = customer(code);
    FinancePage page(store.db(), h.hooks());
    FinanceSettings s = portal();
    s.aylikBorcGoster = true;
    page.setSettings(s);
    page.show();
    // Opening finance must land on the movement tab before its button is clicked through the real
    // mouse path.
    page.btnFinansClick();
    QCOMPARE(page.pages()->currentWidget()->objectName(), QStringLiteral("tabCariHareket"));
    QTest::mouseClick(page.button(QStringLiteral("btnCariHesap")), Qt::LeftButton);

    DataGrid *grid = page.grid(QStringLiteral("grdCarihareketView"));
    QCOMPARE(grid->model()->rowCount(), rows);
    QCOMPARE(page.totalBox(QStringLiteral("numBorcToplami"))->text(), borc);
    QCOMPARE(page.totalBox(QStringLiteral("numAlacakToplami"))->text(), alacak);
    QCOMPARE(page.totalBox(QStringLiteral("numBakiye"))->text(), bakiye);
    QCOMPARE(page.balanceCaption(), caption);
    // The monthly debit is read again even without movements.
    QCOMPARE(page.grid(QStringLiteral("grdAylikBorcView"))->model()->rowCount(), 12);
    QCOMPARE(page.monthlyChart()->categories().size(), 12);
    // Only the debit customer has cells to check: column 8 of row 1 carries the print text and an
    // icon, row 0 has neither, and column 7 of the last row, row 4, equals the 900,00 balance.
    if (code == Customer) {
        QCOMPARE(grid->model()->index(1, 8).data().toString(), QStringLiteral("Yazdır"));
        QVERIFY(!grid->model()->index(1, 8).data(Qt::DecorationRole).value<QIcon>().isNull());
        QCOMPARE(grid->model()->index(0, 8).data().toString(), QString());
        QCOMPARE(grid->model()->index(4, 7).data().toString(), QStringLiteral("900,00"));
    }
    // No hook message may be raised while loading, for any of the three customers.
    QCOMPARE(h.messages, QStringList());
}

void TestFinancePage::customerChangeEmptiesTheMovements()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Harness h;
    h.user = customer(Customer);
    FinancePage page(store.db(), h.hooks());
    // btnCariHesapClick loads the debit customer's five movements even though the page was never
    // shown.
    page.btnCariHesapClick();
    QCOMPARE(page.grid(QStringLiteral("grdCarihareketView"))->model()->rowCount(), 5);
    // clearMovements must leave the page as for an account with no movements: an empty grid, 0,00
    // in every total and the zero-balance caption.
    page.clearMovements();
    QCOMPARE(page.grid(QStringLiteral("grdCarihareketView"))->model()->rowCount(), 0);
    for (const char *box : {"numBorcToplami", "numAlacakToplami", "numBakiye"})
        QCOMPARE(page.totalBox(QLatin1String(box))->text(), QStringLiteral("0,00"));
    QCOMPARE(page.balanceCaption(), QStringLiteral("Alacak Bakiye"));
}

// Each row names a movement row and column; what the page opens, an invoice, an address or
// nothing, depends on both.
void TestFinancePage::doubleClickOpensByColumn_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("invoice"); // document number of the invoice opened, "" none
    QTest::addColumn<QString>("url");     // address opened, "" none
    const QString eDoc = QStringLiteral("https://portal.example.com/home/index?MusteriId=9"
                                        "&uuid=6f1c2d3e-0000-4000-8000-000000000010&Tip=EFATURA");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // The opening balance row 0 and the cash row 2 open nothing in the columns tried,
        // including column 8 for cash.
        QTest::addRow("%s opening balance", backend) << b << 0 << 1 << "" << "";
        QTest::addRow("%s cash", backend) << b << 2 << 3 << "" << "";
        // The sales invoice opens from its date column 0 and the returns invoice from column 7.
        QTest::addRow("%s sales invoice date", backend) << b << 1 << 0 << "F-10" << "";
        QTest::addRow("%s returns invoice balance", backend) << b << 4 << 7 << "IA-1" << "";
        // Column 8 opens the portal address only for row 1, the movement with an e-document; row
        // 3, without one, opens nothing.
        QTest::addRow("%s e-document", backend) << b << 1 << 8 << "" << eDoc;
        QTest::addRow("%s no e-document", backend) << b << 3 << 8 << "" << "";
        QTest::addRow("%s cash e-document column", backend) << b << 2 << 8 << "" << "";
    }
}

void TestFinancePage::doubleClickOpensByColumn()
{
    DERNOVA_STORE(store);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, invoice);
    QFETCH(QString, url);
    fill(store.db());
    Harness h;
    h.user = customer(Customer);
    FinancePage page(store.db(), h.hooks());
    page.setSettings(portal());
    // The size and the exposed window give the cells real geometry, so visualRect is valid and the
    // mouse lands inside the chosen cell.
    page.resize(1400, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.btnCariHesapClick();

    DataGrid *grid = page.grid(QStringLiteral("grdCarihareketView"));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QVERIFY(cell.isValid());
    // A single click comes before the double-click at the same point, as with a user's
    // double-click.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());

    QCOMPARE(h.invoices.size(), invoice.isEmpty() ? 0 : 1);
    if (!invoice.isEmpty()) {
        QCOMPARE(h.invoices.first().faturaNo, invoice);
        QCOMPARE(h.invoices.first().cariKodu, Customer);
        QCOMPARE(h.invoices.first().cariIsim, CustomerName);
        // The request carries the customer's code and name and the movement's date: 2026-01-10 for
        // F-10, 2026-03-15 for IA-1.
        QCOMPARE(h.invoices.first().tarih, invoice == QLatin1String("F-10") ? QDate(2026, 1, 10) : QDate(2026, 3, 15));
    }
    QCOMPARE(h.urls.size(), url.isEmpty() ? 0 : 1);
    if (!url.isEmpty())
        QCOMPARE(h.urls.first().toString(QUrl::FullyEncoded), url);
}

// Each row sets the five settings together; first is the tab that is current after opening
// finance.
void TestFinancePage::pagesFollowRightsAndSettings_data()
{
    QTest::addColumn<bool>("hareket");
    QTest::addColumn<bool>("evrak");
    QTest::addColumn<bool>("yaslandirma");
    QTest::addColumn<bool>("puan");
    QTest::addColumn<bool>("aylik");
    QTest::addColumn<QString>("first");
    QTest::newRow("everything") << true << true << true << true << true << "tabCariHareket";
    // Without the movement right the page falls back to the bank accounts tab, which shows in
    // every row.
    QTest::newRow("nothing") << false << false << false << false << false << "tabBankaHesaplari";
    QTest::newRow("movements only") << true << false << false << false << false << "tabCariHareket";
    QTest::newRow("papers and points") << false << true << true << true << false << "tabBankaHesaplari";
}

void TestFinancePage::pagesFollowRightsAndSettings()
{
    QFETCH(bool, hareket);
    QFETCH(bool, evrak);
    QFETCH(bool, yaslandirma);
    QFETCH(bool, puan);
    QFETCH(bool, aylik);
    QFETCH(QString, first);
    // Runs on sqlite only; the data function adds no backend column.
    TestStore store(QStringLiteral("sqlite"));
    fill(store.db());
    Harness h;
    h.user = customer(Customer);
    FinancePage page(store.db(), h.hooks());
    FinanceSettings s;
    s.hareketGorme = hareket;
    s.beklemeEvrakGorme = evrak;
    s.yaslandirmaGorme = yaslandirma;
    s.puanAktif = puan;
    s.aylikBorcGoster = aylik;
    page.setSettings(s);
    page.show();
    page.btnFinansClick();

    QCOMPARE(page.isTabShown(QStringLiteral("tabCariHareket")), hareket);
    QCOMPARE(page.isTabShown(QStringLiteral("tabEvrakListesi")), evrak);
    QCOMPARE(page.isTabShown(QStringLiteral("tabPuan")), puan);
    // The aging tab stays hidden after opening finance even with yaslandirma set; that setting
    // only shows btnYaslandirma.
    QVERIFY(!page.isTabShown(QStringLiteral("tabYaslandirma")));
    QVERIFY(page.isTabShown(QStringLiteral("tabBABS")));
    QVERIFY(page.isTabShown(QStringLiteral("tabBankaHesaplari")));
    // isHidden reflects only the panel's own hide flag, so the comparison follows the setting and
    // not the state of its parents.
    QCOMPARE(!page.findChild<QWidget *>(QStringLiteral("pnlAylikCari"))->isHidden(), aylik);
    QCOMPARE(!page.button(QStringLiteral("btnYaslandirma"))->isHidden(), yaslandirma);
    QCOMPARE(page.pages()->currentWidget()->objectName(), first);

    QStringList captions;
    for (int i = 0; i < page.pages()->count(); ++i)
        captions << page.pages()->tabText(i);
    // Captions are read for every index, so the tab widget keeps all six tabs in a fixed order and
    // isTabShown reports visibility apart from membership.
    QCOMPARE(captions, QStringList({"Cari Hareket", "Yaşlandırma Hesaplama", "Beklemedeki Evrak Listesi", "BA / BS",
                                    "Banka Hesapları", "Kazanılan Puanlar"}));
}

// Counts are cumulative: only a customer with plasiyermi "H" and hesapPassword on is asked, once
// on each Finans, and a tab switch inside the page does not ask again.
void TestFinancePage::passwordGate_data()
{
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<int>("firstAsks");  // after "Finans"
    QTest::addColumn<int>("secondAsks"); // after leaving for BA/BS and coming back
    QTest::addColumn<int>("thirdAsks");  // after "Finans" again
    QTest::newRow("customer, setting on") << "H" << true << 1 << 1 << 2;
    QTest::newRow("customer, setting off") << "H" << false << 0 << 0 << 0;
    QTest::newRow("salesman, setting on") << "E" << true << 0 << 0 << 0;
    QTest::newRow("salesman, setting off") << "E" << false << 0 << 0 << 0;
}

void TestFinancePage::passwordGate()
{
    QFETCH(QString, plasiyermi);
    QFETCH(bool, setting);
    QFETCH(int, firstAsks);
    QFETCH(int, secondAsks);
    QFETCH(int, thirdAsks);
    TestStore store(QStringLiteral("sqlite"));
    fill(store.db());
    Harness h;
    h.user = customer(Customer, plasiyermi);
    FinancePage page(store.db(), h.hooks());
    FinanceSettings s;
    s.hesapPassword = setting;
    page.setSettings(s);
    page.show();

    page.btnFinansClick();
    QCOMPARE(h.passwordAsks, firstAsks);
    // Going to BA/BS and back keeps the given password, so the count stays at firstAsks.
    page.pages()->setCurrentWidget(page.tab(QStringLiteral("tabBABS")));
    page.pages()->setCurrentWidget(page.tab(QStringLiteral("tabCariHareket")));
    QCOMPARE(h.passwordAsks, secondAsks);
    // A second Finans asks again, bringing the gated customer to 2.
    page.btnFinansClick();
    QCOMPARE(h.passwordAsks, thirdAsks);
    // Leaving the finance page forgets it too.
    page.hide();
    // After hide and show the password is forgotten, so returning to the movement tab asks once
    // more, but only for the gated customer.
    page.show();
    page.pages()->setCurrentWidget(page.tab(QStringLiteral("tabBABS")));
    page.pages()->setCurrentWidget(page.tab(QStringLiteral("tabCariHareket")));
    QCOMPARE(h.passwordAsks, thirdAsks + (setting && plasiyermi == QLatin1String("H") ? 1 : 0));
    // The password is given in every row here, so the page never leaves to search.
    QCOMPARE(h.leftToSearch, 0);
}

void TestFinancePage::refusedPasswordGoesBackToSearch()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Harness h;
    h.user = customer(Customer, QStringLiteral("H"));
    // Every ask is refused, so each Finans should ask once and then call leaveToSearch.
    h.passwordGiven = false;
    FinancePage page(store.db(), h.hooks());
    FinanceSettings s;
    s.hesapPassword = true;
    page.setSettings(s);
    page.btnFinansClick();
    QCOMPARE(h.passwordAsks, 1);
    QCOMPARE(h.leftToSearch, 1);
    QVERIFY(!page.passwordGate().given());
    // From the aging page "Finans" asks once too.
    page.showAgingPage();
    // Showing the aging page does not ask, so the count stays at 1 until Finans is pressed again.
    QCOMPARE(h.passwordAsks, 1);
    page.btnFinansClick();
    QCOMPARE(h.passwordAsks, 2);
    QCOMPARE(h.leftToSearch, 2);
}

// Rows cover the right password on terminal 3, a wrong password, the right password on terminals 2
// and 13, and an unknown account code.
void TestFinancePage::passwordDialog_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    const QString wrong = QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s right", backend) << b << Customer << 3 << Password << true << "";
        QTest::addRow("%s wrong", backend) << b << Customer << 3 << "gizli" << false << wrong;
        QTest::addRow("%s other terminal", backend) << b << Customer << 2 << Password << false << wrong;
        QTest::addRow("%s terminal 13", backend) << b << Customer << 13 << Password << false << wrong;
        // An unknown code is refused with no message at all, unlike a wrong password or terminal.
        QTest::addRow("%s no card", backend) << b << "NO-SUCH" << 3 << Password << false << "";
    }
}

void TestFinancePage::passwordDialog()
{
    DERNOVA_STORE(store);
    QFETCH(QString, code);
    QFETCH(int, terminal);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    fill(store.db());
    // The dialog is built for one account code and terminal and checks what is typed against the
    // store when OK is clicked.
    TfrmNetsisSifre dialog(store.db(), code, terminal);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Şifrenizi giriniz.."));
    QList<QPair<QString, int>> messages;
    dialog.setMessageHandler([&messages](const QString &text, int kind) { messages << qMakePair(text, kind); });
    dialog.show();
    dialog.passwordEdit()->setText(typed);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    // An accepted dialog closes; a refused one stays visible for another try.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(messages.first().first, message);
        // The refusal message is sent with kind 1.
        QCOMPARE(messages.first().second, 1);
    }
}

void TestFinancePage::agingPageShowsOnlyWhenAsked()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Harness h;
    h.user = customer(Customer);
    FinancePage page(store.db(), h.hooks());
    // The label has no parent until setAgingPage reparents it under the aging tab, which then owns
    // and deletes it.
    auto *aging = new QLabel(QStringLiteral("aging"));
    page.setAgingPage(aging);
    page.show();
    page.btnFinansClick();
    QCOMPARE(aging->parentWidget(), page.tab(QStringLiteral("tabYaslandirma")));
    QVERIFY(!page.isTabShown(QStringLiteral("tabYaslandirma")));
    page.showAgingPage();
    QVERIFY(page.isTabShown(QStringLiteral("tabYaslandirma")));
    QCOMPARE(page.pages()->currentWidget(), page.tab(QStringLiteral("tabYaslandirma")));
    // Finans hides the aging tab again, so it shows only until the next Finans.
    page.btnFinansClick();
    QVERIFY(!page.isTabShown(QStringLiteral("tabYaslandirma")));
}

void TestFinancePage::otherPagesLoad()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Harness h;
    h.user = customer(Customer);
    FinancePage page(store.db(), h.hooks());
    FinanceSettings s;
    s.puanAktif = true;
    page.setSettings(s);
    page.show();

    // Papers load on btnEvrakGetir: two rows, 1.250,50 in the Tutar footer, and the CiroAdi column
    // hidden.
    QTest::mouseClick(page.button(QStringLiteral("btnEvrakGetir")), Qt::LeftButton);
    DataGrid *papers = page.grid(QStringLiteral("grdEvrakView"));
    QCOMPARE(papers->model()->rowCount(), 2);
    QCOMPARE(papers->footerText(QStringLiteral("grdEvrakViewTutar")), QStringLiteral("1.250,50"));
    QVERIFY(!papers->isColumnVisible(QStringLiteral("grdEvrakViewCiroAdi")));

    // Points need puanAktif; the footer writes the sum after the word Toplam.
    QTest::mouseClick(page.button(QStringLiteral("BtnPuan")), Qt::LeftButton);
    DataGrid *points = page.grid(QStringLiteral("cxGridDBTableView7"));
    QCOMPARE(points->model()->rowCount(), 2);
    QCOMPARE(points->footerText(QStringLiteral("cxGridDBTableView7Puan")), QStringLiteral("Toplam 16,80"));

    // The BA/BS and bank grids load when their tab becomes current, with no button clicked.
    page.pages()->setCurrentWidget(page.tab(QStringLiteral("tabBABS")));
    QCOMPARE(page.grid(QStringLiteral("cxGridDBTableView2"))->model()->rowCount(), 2);
    page.pages()->setCurrentWidget(page.tab(QStringLiteral("tabBankaHesaplari")));
    QCOMPARE(page.grid(QStringLiteral("view_banka_hesap_numaralari"))->model()->rowCount(), 2);

    // The movement, monthly, papers and points grids export; BA/BS and banks do not.
    for (const char *name : {"grdCarihareketView", "grdAylikBorcView", "grdEvrakView", "cxGridDBTableView7"})
        QVERIFY2(page.grid(QLatin1String(name))->exportAction()->isVisible(), name);
    for (const char *name : {"cxGridDBTableView2", "view_banka_hesap_numaralari"})
        QVERIFY2(!page.grid(QLatin1String(name))->exportAction()->isVisible(), name);
    // Triggering the export must reach the default handler installed in initTestCase exactly once.
    const int before = m_exports;
    page.grid(QStringLiteral("grdEvrakView"))->exportAction()->trigger();
    QCOMPARE(m_exports, before + 1);
}

void TestFinancePage::invoiceDetail()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QList<Report> reports;
    QList<QUrl> urls;
    // The dialog gets its own hooks: eBelgePortal and musteriId match portal(), and the lambdas
    // record reports and addresses instead of printing or opening them.
    TFrmFaturaDetay::Hooks hooks;
    hooks.printReport = [&reports](const Report &r) { reports << r; };
    hooks.openUrl = [&urls](const QUrl &u) {
        urls << u;
        return true;
    };
    hooks.eBelgePortal = QStringLiteral("https://portal.example.com");
    hooks.musteriId = QStringLiteral("9");

    TFrmFaturaDetay dialog(store.db(), hooks);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fatura Detay"));
    // FaturaNo, CariKodu and fTarih are set before show, after which the header and lines of that
    // invoice are in place.
    dialog.FaturaNo = QStringLiteral("F-10");
    dialog.CariKodu = Customer;
    dialog.fTarih = QDate(2026, 1, 10).startOfDay();
    dialog.setCustomerName(CustomerName);
    dialog.show();
    QCOMPARE(dialog.lineGrid()->model()->rowCount(), 2);
    QVERIFY(dialog.eDocumentButton()->isVisible());
    // btnKargo stays hidden for this invoice while the e-document button shows.
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("btnKargo"))->isVisible());
    QCOMPARE(dialog.box(QStringLiteral("ARATOPLAM"))->text(), QStringLiteral("983,75"));
    QCOMPARE(dialog.box(QStringLiteral("ACIK1"))->text(), QStringLiteral("3 KOLI"));
    QCOMPARE(dialog.box(QStringLiteral("TIPI"))->text(), QStringLiteral("Açık"));
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("cxDBTextEdit4"))->text(), CustomerName);
    QCOMPARE(dialog.lineGrid()->model()->index(0, 6).data().toString(), QStringLiteral("10,00"));

    // Printing hands one report named FaturaReport to the hook, its first note being the amount
    // text compared below.
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnBasim")), Qt::LeftButton);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().name, QStringLiteral("FaturaReport"));
    QCOMPARE(reports.first().notes.first(), QStringLiteral("YALNIZ : BİNYÜZSEKSEN.TL / ELLİ.KR "));

    QTest::mouseClick(dialog.eDocumentButton(), Qt::LeftButton);
    QCOMPARE(urls.size(), 1);
    // Only the uuid of the opened address is checked here; doubleClickOpensByColumn checks the
    // full form.
    QCOMPARE(QUrlQuery(urls.first()).queryItemValue(QStringLiteral("uuid")),
             QStringLiteral("6f1c2d3e-0000-4000-8000-000000000010"));

    dialog.lineGrid()->setFocus();
    // Row 1, column 0 of the lines holds the stock code OC1234, which copyCell places on the
    // clipboard.
    dialog.lineGrid()->setCurrentIndex(dialog.lineGrid()->model()->index(1, 0));
    dialog.copyCell();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("OC1234"));

    // A document of an unknown kind: header, no lines, no e-document.
    TFrmFaturaDetay other(store.db(), hooks);
    // X-1 on 2026-01-11 has a header row but no lines and no e-document.
    other.FaturaNo = QStringLiteral("X-1");
    other.CariKodu = Customer;
    other.fTarih = QDate(2026, 1, 11).startOfDay();
    other.show();
    QCOMPARE(other.headerRows().rowCount(), 1);
    QCOMPARE(other.lineGrid()->model()->rowCount(), 0);
    QVERIFY(!other.eDocumentButton()->isVisible());
    // fetchEDocument opens nothing for it, so urls keeps the single address from the first dialog.
    other.fetchEDocument();
    QCOMPARE(urls.size(), 1);
}

// The monthly debit chart's value axis: round steps written in the program's
// number format, never the raw amounts of the months.
void TestFinancePage::monthlyDebtAxisHasRoundTicks()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    // The month is built from today's date, so the two inserted movements fall in the current and
    // previous month whenever this runs, and the chart's last value is this month's.
    const QDate thisMonth(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    Database::Statement mv(db, QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, BORC, ALACAK, "
                                              "HAREKET_TURU, FTIRSIP) VALUES (?, ?, ?, ?, 0, 'B', '1')"));
    // Both rows go to EmptyCustomer, which has no movements after fill, so they are the only
    // amounts on the chart.
    mv.exec({EmptyCustomer, thisMonth, QStringLiteral("F-90"), QStringLiteral("71485.40")});
    mv.exec({EmptyCustomer, thisMonth.addMonths(-1), QStringLiteral("F-91"), QStringLiteral("53614.00")});

    Harness h;
    h.user = customer(EmptyCustomer);
    FinancePage page(db, h.hooks());
    FinanceSettings s = portal();
    s.aylikBorcGoster = true;
    page.setSettings(s);
    page.resize(1200, 800);
    page.show();
    page.btnFinansClick();
    QTest::mouseClick(page.button(QStringLiteral("btnCariHesap")), Qt::LeftButton);
    MonthlyDebtChart *chart = page.monthlyChart();
    QCOMPARE(chart->values().last(), 71485.4);
    const QList<QAbstractAxis *> axes = chart->chart()->axes(Qt::Vertical);
    QCOMPARE(axes.size(), 1);
    auto *axis = qobject_cast<QCategoryAxis *>(axes.first());
    QVERIFY2(axis, "the value axis carries its own labels");
    // The axis ends at 80.000, the first multiple of 20.000 above the 71.485,40 month, giving five
    // labels from 0 in the program's thousands format.
    QCOMPARE(axis->categoriesLabels(), (QStringList{"0", "20.000", "40.000", "60.000", "80.000"}));
    QCOMPARE(axis->max(), 80000.0);
    // Each label is a category whose end value is the tick it names, so 60.000 ends at 60000.
    QCOMPARE(axis->endValue(QStringLiteral("60.000")), 60000.0);
}

// A double-click on the returns movement IA-1 opens the page's own invoice
// detail on the returns invoice, although a sales invoice of the same number
// and date exists.
void TestFinancePage::returnsMovementOpensTheReturnsInvoice()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    // Both invoices share number IA-1, customer and date and differ in FTIRSIP, 1 and 2, and TIPI,
    // 2 and 4; the page must load the FTIRSIP 2 one.
    Database::Statement inv(db, QStringLiteral("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, "
                                               "TIPI, BRUTTUTAR, KDV, GENELTOPLAM, FATKALEM_ADEDI) "
                                               "VALUES (0, ?, 'IA-1', ?, ?, ?, ?, ?, ?, 1)"));
    inv.exec({QStringLiteral("1"), Customer, QDate(2026, 3, 15), 2, QStringLiteral("999.00"), QStringLiteral("0"),
              QStringLiteral("999.00")});
    inv.exec({QStringLiteral("2"), Customer, QDate(2026, 3, 15), 4, QStringLiteral("80.75"), QStringLiteral("13.46"),
              QStringLiteral("80.75")});
    // Only the FTIRSIP 2 invoice gets a line, so the collected stock codes tell which invoice the
    // dialog loaded.
    db.exec(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_BGTIP, STHAR_TARIH, "
                           "STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK, STHAR_ACIKLAMA, SUBE_KODU, SIRA) VALUES "
                           "('OC1234', 'IA-1', '2', 'G', 'F', '2026-03-15', 1, 80.75, 80.75, 0, :c, 0, 1)"),
            {{QStringLiteral("c"), Customer}});

    Harness harness;
    harness.user = customer(Customer);
    FinancePage::Hooks hooks = harness.hooks();
    // With openInvoice cleared the page opens TFrmFaturaDetay itself as a modal dialog instead of
    // calling the hook.
    hooks.openInvoice = nullptr; // the page's own invoice detail
    FinancePage page(db, hooks);
    page.resize(1100, 700);
    page.show();
    page.btnCariHesapClick();
    DataGrid *grid = page.grid(QStringLiteral("grdCarihareketView"));
    // The loop keeps the last row whose BELGE_NO is IA-1; row stays -1 if there is none.
    int row = -1;
    for (int r = 0; r < grid->rowSet().rowCount(); ++r) {
        if (grid->rowSet().value(r, QStringLiteral("BELGE_NO")).toString() == QLatin1String("IA-1"))
            row = r;
    }
    QVERIFY(row >= 0);

    QString kind, total, tipi;
    QStringList lines;
    // The callback reads the header, totals and line codes when the modal is a TFrmFaturaDetay,
    // and closes any modal it gets so the test is not left waiting.
    whenModal([&](QWidget *modal) {
        if (auto *dialog = qobject_cast<TFrmFaturaDetay *>(modal)) {
            kind = dialog->headerRows().value(0, QStringLiteral("FTIRSIP")).toString();
            total = dialog->box(QStringLiteral("GENELTOPLAM"))->text();
            tipi = dialog->box(QStringLiteral("TIPI"))->text();
            for (int r = 0; r < dialog->lineGrid()->rowSet().rowCount(); ++r)
                lines << dialog->lineGrid()->rowSet().value(r, QStringLiteral("STOK_KODU")).toString();
        }
        modal->close();
    });
    // The signal is emitted directly with column 1 rather than through mouse events, so no cell
    // geometry is needed.
    emit grid->rowDoubleClicked(row, 1);
    QCOMPARE(kind, QStringLiteral("2"));
    QCOMPARE(total, QStringLiteral("80,75"));
    QCOMPARE(tipi, QStringLiteral("İade"));
    QCOMPARE(lines, QStringList{QStringLiteral("OC1234")});
}

QTEST_MAIN(TestFinancePage)
#include "tst_financepage.moc"
