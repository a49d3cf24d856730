/*
 * Tests that the search page's picture action and the catalogue tool button, once wired into a
 * main window, open the right windows or pages. Each test fills a store through the fixture and
 * builds a Window that hosts a SearchPage with fixed hooks, installs a ProductInfoWiring on it,
 * and marks the app signed in for the Window's lifetime. ModalCatcher polls the event loop for the
 * active modal window. It records that window as "objectName:stock code", lets a callback work it
 * and then closes it, so the trigger that opened it can return.
 */
#include "../search/SearchFixture.h"

#include "app/ui/CatalogueWiring.h"
#include "app/ui/ProductInfoWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "productinfo/ui/CataloguePage.h"
#include "search/ui/SearchPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace SearchFixture;

namespace {

// Notes every modal window that opens while it lives ("name:code") and lets
// `act` work it before it is closed.
class ModalCatcher
{
public:
    explicit ModalCatcher(std::function<void(QWidget *)> act = {})
        : m_act(std::move(act))
    {
        // Starts a chain of zero-delay polls at construction, so the catcher must exist before the
        // action that opens a modal window is triggered.
        poll();
    }
    // Clears the shared flag rather than stopping a timer; a poll already queued still runs, sees
    // the flag false and stops rescheduling.
    ~ModalCatcher() { *m_live = false; }
    QStringList seen;

private:
    void poll()
    {
        // The lambda holds its own copy of the shared pointer, so the flag outlives the catcher,
        // and `this` is used only after the flag check.
        QTimer::singleShot(0, qApp, [this, live = m_live] {
            if (!*live)
                return;
            if (QWidget *modal = QApplication::activeModalWidget()) {
                const auto *code = modal->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"));
                // A modal without an edtStokKodu field is recorded with an empty code, e.g.
                // "TfrmResim:".
                seen << modal->objectName() + QLatin1Char(':') + (code ? code->text() : QString());
                if (m_act)
                    m_act(modal);
                // Closing the modal window ends its own event loop, so the call that opened it can
                // return to the test.
                modal->close();
            }
            // Reschedules on every pass, whether or not a modal window was found, until the
            // destructor clears the flag.
            poll();
        });
    }
    std::function<void(QWidget *)> m_act;
    std::shared_ptr<bool> m_live = std::make_shared<bool>(true);
};

} // namespace

// "Resim Göster" (Ctrl+R) of the search grid and the catalogue tool button in
// the main window.
class TestPicturesWiring : public QObject
{
    Q_OBJECT

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        SearchPage *page;
        ProductInfoWiring *wiring;

        // The hooks give a searching user for Customer, a fixed one active minute and a message
        // sink that drops everything; a second tab, tabSepet, lets a test put another page in
        // front of the search page.
        explicit Window(Database &db)
        {
            user.CariKodu = Customer;
            SearchPage::Hooks h;
            h.user = [] {
                SearchUser u;
                u.cariKodu = Customer;
                u.aramaYapsin = true;
                return u;
            };
            h.activeMinutes = [] { return 1; };
            h.message = [](const QString &, int) {};
            page = new SearchPage(db, h);
            page->loadLists();
            window.addPage(QStringLiteral("tabArama"), page);
            window.addPage(QStringLiteral("tabSepet"), new QWidget);
            wiring = new ProductInfoWiring(window, db, user);
            wiring->install(page);
            window.showPage(QStringLiteral("tabArama"));
            window.show();
            // SignedIn is true only while a Window lives; the destructor resets it so the state
            // does not carry into the next test.
            appState().SignedIn = true;
        }
        ~Window() { appState().SignedIn = false; }
    };

private slots:
    void resimGoster_data();
    void resimGoster();
    void stepsMoveTheGridRow();
    void catalogueButton();
};

void TestPicturesWiring::resimGoster_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("opened");
    // Columns: the code to search (empty means no search), the page put in front, and the modal
    // windows expected; only the first row opens the picture window.
    QTest::newRow("picture row on the search page") << "OC1234" << "tabArama"
                                                    << QStringList{QStringLiteral("TfrmResim:OC1234")};
    QTest::newRow("row without pictures") << "X9" << "tabArama" << QStringList{};
    QTest::newRow("another page in front") << "OC1234" << "tabSepet" << QStringList{};
    QTest::newRow("no result") << "" << "tabArama" << QStringList{};
}

void TestPicturesWiring::resimGoster()
{
    QFETCH(QString, code);
    QFETCH(QString, page);
    QFETCH(QStringList, opened);
    TestStore store(QStringLiteral("sqlite"));
    fill(store.db());
    // Gives OC1234 a row in TBLEVRAK so it has a picture, while X9 gets none.
    store.db().exec(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('OC1234', 'x.tif', NULL)"));
    Window w(store.db());
    if (!code.isEmpty()) {
        w.page->quickSearch()->setText(code);
        w.page->actBul();
        // Each searched code must find exactly one row before the action is tried.
        QCOMPARE(w.page->grid()->model()->rowCount(), 1);
    }
    w.window.showPage(page);
    QAction *resim = w.page->menuAction(SearchPage::RowAction::Picture);
    // The action is enabled in every row, even with no result or another page in front; the rows
    // differ only in which windows open.
    QVERIFY(resim->isEnabled());
    QCOMPARE(resim->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    ModalCatcher catcher;
    resim->trigger();
    QCOMPARE(catcher.seen, opened);
}

void TestPicturesWiring::stepsMoveTheGridRow()
{
    TestStore store(QStringLiteral("sqlite"));
    fill(store.db());
    Window w(store.db());
    w.page->quickSearch()->setText(QStringLiteral("PARÇA"));
    w.page->actBul();
    DataGrid *grid = w.page->grid();
    QVERIFY(grid->model()->rowCount() >= 2);
    const RowSet &rows = grid->rowSet();
    // Every row found gets a picture row, so stepping forward from the first row has a second
    // picture to reach; the search is then run again.
    for (int r = 0; r < rows.rowCount(); ++r)
        store.db().exec(QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (:k, 'x.tif', NULL)"),
                        {{QStringLiteral("k"), rows.value(r, QStringLiteral("stok_kodu"))}});
    w.page->actBul();
    grid->setCurrentRow(0);
    const QString second = grid->rowSet().value(1, QStringLiteral("stok_kodu")).toString();
    QString shownAfterStep;
    ModalCatcher catcher([&](QWidget *window) {
        // Clicks btnIleri inside the picture window, then reads the stock code the window shows
        // after the step.
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnIleri")), Qt::LeftButton);
        shownAfterStep = window->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"))->text();
    });
    // The double-click on the picture cell goes the same way.
    const int column = grid->columnIndex(QStringLiteral("grdAramaViewResim"));
    emit grid->rowDoubleClicked(0, column);
    QCOMPARE(catcher.seen.size(), 1);
    QCOMPARE(shownAfterStep, second);
    // One window opened from the double-click, and stepping in it moved the grid's current row
    // from 0 to 1 as well.
    QCOMPARE(grid->currentRow(), 1);
}

void TestPicturesWiring::catalogueButton()
{
    TestStore store(QStringLiteral("sqlite"));
    fill(store.db());
    // One catalogue whose address is a data: URL.
    store.db().exec(QStringLiteral("INSERT INTO TB_KATALOG (KATALOGISIM, KATALOGADRES, SIRA) "
                                   "VALUES ('Fren Kataloğu', 'data:text/html,<title>F</title>', 1)"));
    Window w(store.db());
    CatalogueWiring catalogues(w.window, store.db());
    catalogues.install();
    // Installing the catalogue wiring leaves the search page in front.
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabArama"));
    w.window.toolAction(QStringLiteral("btnKatalog"))->trigger();
    QCOMPARE(w.window.currentPageName(), QStringLiteral("tabKatalog"));
    DataGrid *list = catalogues.page()->list();
    QCOMPARE(list->model()->rowCount(), 1);
    QCOMPARE(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Katalog Adresleri"));
    // The list shows its header "Katalog Adresleri" while the address column stays hidden.
    QVERIFY(!list->isColumnVisible(QStringLiteral("grdKatalogAdres")));
    // Pressed again, the list is read again.
    store.db().exec(QStringLiteral("INSERT INTO TB_KATALOG (KATALOGISIM, KATALOGADRES, SIRA) "
                                   "VALUES ('Filtre Kataloğu', 'data:text/html,<title>G</title>', 2)"));
    w.window.toolAction(QStringLiteral("btnKatalog"))->trigger();
    // The second trigger rereads TB_KATALOG, so the list grows from 1 to 2 rows.
    QCOMPARE(list->model()->rowCount(), 2);
}

QTEST_MAIN(TestPicturesWiring)
#include "tst_pictureswiring.moc"
