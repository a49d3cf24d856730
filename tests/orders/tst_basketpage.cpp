/*
 * Tests the basket page widget against a SQLite store filled by BasketFixture. Each test builds a
 * Page, which fills the store, wires BasketPage::Hooks to record questions, quantity changes,
 * equivalents and moves instead of showing dialogs, and then opens the basket. The tests drive the
 * page through its methods, radio buttons, check box, mouse clicks and grid signals. They read
 * results back from named line edits, grid cells, cell styles and the database. The message hook
 * fails the test on any message, so a test that expects messages builds its own hooks.
 */
#include "BasketFixture.h"

#include "common/ui/DataGrid.h"
#include "common/ui/GridModel.h"
#include "orders/ui/BasketPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace BasketFixture;

// The basket page over the basket of BasketFixture.
class TestBasketPage : public QObject
{
    Q_OBJECT

    struct Page
    {
        TestStore store{QStringLiteral("sqlite")};
        BasketView user;
        QStringList questions;
        // Value the question hook returns; tests set it to false to take the declined path, and it
        // stays false until set back.
        bool answer = true;
        QStringList quantityChanges;
        QStringList equivalents;
        // The page is declared after the store, so it is destroyed before the database it was
        // built on.
        std::unique_ptr<BasketPage> page;

        // Each entry is the key list of one moveToCustomer call, filled only when moveHook was
        // true.
        QList<QList<qint64>> moves;

        // With moveHook false, moveToCustomer stays unset, which menuEntriesByUser uses to check
        // that the move entry is hidden.
        explicit Page(const QString &customer = Customer, bool moveHook = false)
        {
            BasketFixture::fill(store.db());
            user.cariKodu = customer;
            BasketPage::Hooks h;
            // The lambda reads the member when called, so a test can change p.user, such as
            // terminalNo, after construction and the page sees the new value when it next
            // refreshes.
            h.user = [this] { return user; };
            h.question = [this](const QString &text) {
                questions << text;
                return answer;
            };
            // Any message fails the current test with its text, so a test that reaches a message
            // path unexpectedly stops there.
            h.message = [](const QString &text, int) { QFAIL(qPrintable(text)); };
            h.changeQuantity = [this](const QString &code) { quantityChanges << code; };
            h.showEquivalents = [this](const QString &key) { equivalents << key; };
            if (moveHook)
                h.moveToCustomer = [this](const QList<qint64> &keys) { moves << keys; };
            page = std::make_unique<BasketPage>(store.db(), h);
            // Loads the customer's rows and totals before any test reads the grid or the total
            // fields.
            page->actSepetOpen();
        }

        // Totals are compared as the displayed text, with thousands dots and decimal commas such
        // as "3.193,37".
        QString total(const char *name) const { return page->findChild<QLineEdit *>(QLatin1String(name))->text(); }
        int rows() const { return page->grid()->model()->rowCount(); }
        // Gives -1 when no row has the code, as deletingRowsAndBasket relies on.
        int rowOf(const QString &code) const { return rowOfCode(page->grid()->rowSet(), code); }
    };

private slots:
    void showsLinesAndTotals();
    void viewChoice();
    void selectAllInTheView();
    void tickingOneRow();
    void deletingRowsAndBasket();
    void emptyBasketDoesNothing();
    void colourClassWinsOverCampaign();
    void doubleClickRoutes();
    void orderBalanceIntoTheBasket();
    void menuEntriesByUser_data();
    void menuEntriesByUser();
};

void TestBasketPage::menuEntriesByUser_data()
{
    // userType and salesman go to setUserKind; export and move are the expected visibilities of
    // the export action and the move menu entry.
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<bool>("export");
    QTest::addColumn<bool>("moveHook"); // the move to another customer exists
    QTest::addColumn<bool>("move");
    QTest::newRow("customer") << 0 << false << false << true << false;
    QTest::newRow("salesman") << 1 << true << false << true << true;
    QTest::newRow("staff") << 2 << true << true << true << true;
    // Without the move behind it the entry is not shown at all.
    QTest::newRow("salesman, no move") << 1 << true << false << false << false;
}

void TestBasketPage::menuEntriesByUser()
{
    QFETCH(int, userType);
    QFETCH(bool, salesman);
    QFETCH(bool, moveHook);
    Page p(Customer, moveHook);
    p.page->setUserKind(userType, salesman);
    QTEST(p.page->grid()->exportAction()->isVisible(), "export");
    QTEST(p.page->findChild<QAction *>(QStringLiteral("mnFarkliCariyeAktar"))->isVisible(), "move");
    // The pocket discount column shows exactly when the salesman flag is set, whatever the user
    // type.
    QCOMPARE(p.page->grid()->isColumnVisible(QStringLiteral("grdv_spt_CepIsk")), salesman);
}

void TestBasketPage::orderBalanceIntoTheBasket()
{
    Page p;
    QStringList messages;
    // The page's own message hook fails the test; collect them instead.
    BasketPage::Hooks h;
    h.user = [&p] { return p.user; };
    h.question = [&p](const QString &text) {
        p.questions << text;
        return p.answer;
    };
    h.message = [&messages](const QString &text, int) { messages << text; };
    // A second page on the same store. It is not opened, yet after a successful add its grid holds
    // the basket rows.
    BasketPage page(p.store.db(), h);

    // In the basket already (written by another user): refused, nothing asked.
    QVERIFY(!page.addOrderBalance(QStringLiteral("OC1234"), QStringLiteral("S0000007"), Money::fromInteger(2)));
    QCOMPARE(messages, QStringList{QStringLiteral("Bu ürün daha önce sepete eklenmiş..")});
    QVERIFY(p.questions.isEmpty());
    // "No" changes nothing.
    p.answer = false;
    QVERIFY(!page.addOrderBalance(QStringLiteral("X9"), QStringLiteral("S0000007"), Money::fromInteger(6)));
    QCOMPARE(p.questions, QStringList{QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz")});
    // A declined question leaves the order balance log empty.
    QCOMPARE(p.store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM")).toInt(), 0);
    p.answer = true;
    QVERIFY(page.addOrderBalance(QStringLiteral("X9"), QStringLiteral("S0000007"), Money::fromInteger(6)));
    QCOMPARE(messages.last(), QStringLiteral("Sipariş Bakiyesi X9 Kodlu stok 6 adet olarak eklendi"));
    // X9 lands at row 3, after the fixture's three lines, because rows keep the order they were
    // put in.
    QCOMPARE(rowOfCode(page.grid()->rowSet(), QStringLiteral("X9")), 3);
    QCOMPARE(page.grid()->rowSet().value(3, QStringLiteral("sp_not")).toString(), QStringLiteral("Sipariş Bakiyeden"));
    QCOMPARE(p.store.db().scalar(QStringLiteral("SELECT siparis_no FROM TB_SIPARISBAKIYEISLEM")).toString(),
             QStringLiteral("S0000007"));
}

void TestBasketPage::showsLinesAndTotals()
{
    Page p;
    QCOMPARE(p.rows(), 3);
    // Gross is the sum of list price times quantity over the ticked rows.
    QCOMPARE(p.total("edtBrutTutar"), QStringLiteral("4.301,00"));
    QCOMPARE(p.total("edtIskonto"), QStringLiteral("1.639,86"));
    // 4301,00 gross minus 1639,86 discount gives the 2661,14 subtotal.
    QCOMPARE(p.total("edtAraToplam"), QStringLiteral("2.661,14"));
    QCOMPARE(p.total("edtKdv"), QStringLiteral("532,23"));
    // 2661,14 subtotal plus 532,23 VAT gives the 3193,37 grand total.
    QCOMPARE(p.total("edtGenelToplam"), QStringLiteral("3.193,37"));
    QCOMPARE(p.total("edtSatirIsk"), QStringLiteral("1.596,12"));
    DataGrid *grid = p.page->grid();
    const int b = p.rowOf(QStringLiteral("OC1234"));
    // Unit prices show three decimals, while line totals and the footer show two.
    QCOMPARE(grid->model()->index(b, grid->columnIndex(QStringLiteral("Grdv_Spt_NetFiyat"))).data().toString(),
             QStringLiteral("196,821"));
    QCOMPARE(grid->model()->index(b, grid->columnIndex(QStringLiteral("Grdv_Spt_KDVNetToplam"))).data().toString(),
             QStringLiteral("472,37"));
    // The footer of the VAT-inclusive line total column sums to the same grand total as the field.
    QCOMPARE(grid->footerText(QStringLiteral("Grdv_Spt_KDVNetToplam")), QStringLiteral("3.193,37"));
}

void TestBasketPage::viewChoice()
{
    Page p;
    // Set before switching views, so the user view filters on terminal 2.
    p.user.terminalNo = 2;
    QVERIFY(p.page->tumu());
    p.page->findChild<QRadioButton *>(QStringLiteral("rdoKullaniciSepeti"))->click();
    QVERIFY(!p.page->tumu());
    // Only ŞK-777 belongs to terminal 2 in the fixture, so the view and its 840,00 total cover
    // that one line.
    QCOMPARE(p.rows(), 1);
    QCOMPARE(p.page->grid()->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), QStringLiteral("ŞK-777"));
    QCOMPARE(p.total("edtGenelToplam"), QStringLiteral("840,00"));
    p.page->findChild<QRadioButton *>(QStringLiteral("rdoTumSepet"))->click();
    QCOMPARE(p.rows(), 3);
}

// Unticking all in the user's view leaves the other users' rows ticked.
void TestBasketPage::selectAllInTheView()
{
    Page p;
    p.user.terminalNo = 2;
    p.page->setTumu(false);
    auto *all = p.page->findChild<QCheckBox *>(QStringLiteral("chkSepetOnay"));
    all->click();
    QCOMPARE(all->text(), QStringLiteral("Tümünü Boşalt"));
    // The check box now unticks every row of the user view, so the view's total drops to zero.
    QCOMPARE(p.total("edtGenelToplam"), QStringLiteral("0,00"));
    p.page->setTumu(true);
    // The whole view still counts the other rows: 3193,37 minus ŞK-777's 840,00 gives 2353,37.
    QCOMPARE(p.total("edtGenelToplam"), QStringLiteral("2.353,37"));
    all->click();
    QCOMPARE(all->text(), QStringLiteral("Tümünü Seç"));
    // Clicking again in the whole view ticks every row, restoring the full 3193,37.
    QCOMPARE(p.total("edtGenelToplam"), QStringLiteral("3.193,37"));
}

void TestBasketPage::tickingOneRow()
{
    Page p;
    DataGrid *grid = p.page->grid();
    const int a = p.rowOf(QStringLiteral("0986452041"));
    const QModelIndex tick = grid->model()->index(a, grid->columnIndex(QStringLiteral("grdv_spt_Onay")));
    QCOMPARE(tick.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The page must be shown so that visualRect gives a real position for the click.
    p.page->show();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(tick).center());
    // Unticking 0986452041 removes its 1881,00: 3193,37 − 1881,00 = 1312,37.
    QCOMPARE(p.total("edtGenelToplam"), QStringLiteral("1.312,37"));
    QCOMPARE(grid->model()->index(a, tick.column()).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(grid->currentRow(), a); // the row keeps the focus over the refresh
}

void TestBasketPage::deletingRowsAndBasket()
{
    Page p;
    p.page->grid()->setCurrentRow(p.rowOf(QStringLiteral("OC1234")));
    p.answer = false;
    // Declined, so the row stays, but the question is still asked and recorded.
    p.page->deleteRow();
    QCOMPARE(p.rows(), 3);
    p.answer = true;
    p.page->deleteRow();
    QCOMPARE(p.rows(), 2);
    QCOMPARE(p.rowOf(QStringLiteral("OC1234")), -1);
    QCOMPARE(p.questions, (QStringList{QStringLiteral("Satır silinecek eminmisiniz..."),
                                       QStringLiteral("Satır silinecek eminmisiniz...")}));
    // Deletes only this customer's basket after its own question.
    p.page->actSepetSil();
    QCOMPARE(p.questions.last(), QStringLiteral("Sepet silinecektir,Eminmisiniz?"));
    QCOMPARE(p.rows(), 0);
    QCOMPARE(p.total("edtGenelToplam"), QStringLiteral("0,00"));
    // Other customers' baskets stay.
    QCOMPARE(p.store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 3);
}

void TestBasketPage::emptyBasketDoesNothing()
{
    Page p(UnknownCustomer);
    QCOMPARE(p.rows(), 0);
    for (const char *name : {"edtBrutTutar", "edtIskonto", "edtAraToplam", "edtKdv", "edtGenelToplam"})
        QCOMPARE(p.total(name), QStringLiteral("0,00"));
    // On an empty basket each action returns without asking a question or calling a hook.
    p.page->actSepetSil();
    p.page->deleteRow();
    p.page->changeQuantity();
    p.page->tickAll(false);
    QVERIFY(p.questions.isEmpty());
    QVERIFY(p.quantityChanges.isEmpty());
    // tickAll(false) wrote no unticked rows.
    QCOMPARE(p.store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE sp_onay = 0")).toInt(), 0);
}

void TestBasketPage::colourClassWinsOverCampaign()
{
    Page p;
    const QColor campaign(255, 220, 240), renk2(10, 200, 10);
    // The first colour is used for campaign rows and the third for stock whose RENK1 is 2, as the
    // update below shows.
    p.page->setRowColours(campaign, QColor(), renk2, QColor());
    GridModel *model = p.page->grid()->gridModel();
    // ŞK-777 is a campaign product.
    const int c = p.rowOf(QStringLiteral("ŞK-777"));
    QCOMPARE(model->cellStyle(c, 1).background, campaign);
    QVERIFY(model->cellStyle(c, 1).bold);
    p.store.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET RENK1 = 2 WHERE STOK_KODU = :s"),
                      {{QStringLiteral("s"), QStringLiteral("ŞK-777")}});
    // Reopens so that the changed RENK1 is read back from the store.
    p.page->actSepetOpen();
    // A colour class replaces the campaign background and drops the bold font.
    QCOMPARE(model->cellStyle(c, 1).background, renk2);
    QVERIFY(!model->cellStyle(c, 1).bold);
}

void TestBasketPage::doubleClickRoutes()
{
    Page p;
    DataGrid *grid = p.page->grid();
    const int b = p.rowOf(QStringLiteral("OC1234")); // one equivalent, group 7
    const int c = p.rowOf(QStringLiteral("ŞK-777")); // none
    // A double click in the equivalents column passes muadil_kod on, here "7", only for a row that
    // has an equivalent; ŞK-777 adds nothing.
    emit grid->rowDoubleClicked(b, grid->columnIndex(QStringLiteral("grdv_spt_Muadil")));
    emit grid->rowDoubleClicked(c, grid->columnIndex(QStringLiteral("grdv_spt_Muadil")));
    QCOMPARE(p.equivalents, QStringList{QStringLiteral("7")});
    QVERIFY(p.quantityChanges.isEmpty());
    // A double click in any other column asks for a quantity change with the row's stock code.
    emit grid->rowDoubleClicked(c, grid->columnIndex(QStringLiteral("grdv_spt_StokAdi")));
    QCOMPARE(p.quantityChanges, QStringList{QStringLiteral("ŞK-777")});
}

// QTEST_MAIN provides the QApplication that the widgets need.
QTEST_MAIN(TestBasketPage)
#include "tst_basketpage.moc"
