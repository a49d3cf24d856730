/*
 * Tests FollowUpWiring inside a real TfrmListeMain, using the search fixture. It covers adding a
 * searched product to the follow-up list, the list page, the timed and manual arrival checks with
 * their window, and the search page's supplier picker. The Window helper builds a search page with
 * fixed hooks, a bare salesman tab widget and the wiring, whose order-line callback only records
 * what it receives. A modal window opened with exec() blocks the test, so whenModal and
 * answerMessage are armed before the click that opens one, and they act from inside its event
 * loop. Tests then read the follow-up list and the basket through the database.
 */
#include "../search/SearchFixture.h"

#include "app/MainTimers.h"
#include "app/ui/FollowUpWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "data/DbError.h"
#include "orders/FollowUpList.h"
#include "orders/ui/FollowUpPage.h"
#include "orders/ui/TfrmTakipListesi.h"
#include "orders/ui/TfrmTakipListesiEkle.h"
#include "search/ui/SearchPage.h"
#include "search/ui/TfrmTedarikci.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

using namespace SearchFixture;

namespace {

// Runs `act` on the modal window once the event loop of its exec() turns.
void whenModal(std::function<void(QWidget *)> act, int turns = 1000)
{
    // A zero timer fires inside the nested loop of whatever exec() runs next. When no modal is up
    // yet, the function rearms itself, moving `act` along, for at most `turns` passes. With the
    // default 1000, a window that never opens is given up on silently, and only the test's later
    // checks fail.
    QTimer::singleShot(0, qApp, [act = std::move(act), turns]() mutable {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            act(modal);
            return;
        }
        if (turns > 1)
            whenModal(std::move(act), turns - 1);
    });
}

// Closes the message window that comes next, keeping its text.
void answerMessage(QString *text, int turns = 1000)
{
    // Only the message window counts. While another modal is on top, such as the dialog whose
    // click will raise the message, it keeps waiting; that is why it can be armed before that
    // click. The text stays untouched when the window has no lblMesaj label.
    QTimer::singleShot(0, qApp, [text, turns] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QLatin1String("TfrmUyari")) {
            if (auto *label = modal->findChild<QLabel *>(QStringLiteral("lblMesaj")))
                *text = label->text();
            modal->close();
            return;
        }
        if (turns > 1)
            answerMessage(text, turns - 1);
    });
}

QPushButton *button(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// The follow-up list and the supplier picker in the main window: the search
// grid's "Takip Listesine Ekle", the list page, "Takip Listesi Denetle" with
// the arrival window, and the "Tedarikçi" label.
class TestFollowUpWiring : public QObject
{
    Q_OBJECT

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        SearchPage *page;
        // A bare tab widget stands in for the salesman area; the wiring adds its control tab to it
        // at install.
        QTabWidget *salesmanTabs = new QTabWidget;
        FollowUpWiring *wiring;
        QStringList entries; // what reached the order-line entry

        explicit Window(Database &db)
        {
            user.CariKodu = Customer;
            SearchPage::Hooks h;
            // The search hooks fix the user to the fixture customer, with searching allowed, and
            // drop every message.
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
            window.addPage(QStringLiteral("tabPlasiyer"), salesmanTabs);
            // The order-line callback records code and origin as "code/origin", so a double-click
            // on KRT-1 from the list page shows as "KRT-1/liste".
            wiring = new FollowUpWiring(window, db, user, [this](const QString &code, const QString &origin) {
                entries << code + QLatin1Char('/') + origin;
            });
            wiring->install(page, salesmanTabs);
            window.showPage(QStringLiteral("tabArama"));
            window.show();
            // The signed-in state is set for the window's lifetime and cleared in the destructor,
            // so it does not carry over into the next test.
            appState().SignedIn = true;
        }
        ~Window() { appState().SignedIn = false; }

        void search(const QString &text)
        {
            // Runs the quick search directly through actBul rather than through a key or a button.
            page->quickSearch()->setText(text);
            page->actBul();
        }
    };

private slots:
    void searchMenuAddsToTheList_data() { TestStore::addBackends(); }
    void searchMenuAddsToTheList();
    void arrivalWindowMovesTheTickedRows_data() { TestStore::addBackends(); }
    void arrivalWindowMovesTheTickedRows();
    void arrivalKeepsTheBasketLinesOwnValues_data() { TestStore::addBackends(); }
    void arrivalKeepsTheBasketLinesOwnValues();
    void supplierPickerFillsTheBrandAndSearches_data();
    void supplierPickerFillsTheBrandAndSearches();
    void timerRunsTheCheck_data() { TestStore::addBackends(); }
    void timerRunsTheCheck();
    void hourlyCheckOutlivesDatabaseErrors_data() { TestStore::addBackends(); }
    void hourlyCheckOutlivesDatabaseErrors();
};

void TestFollowUpWiring::timerRunsTheCheck()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    QCOMPARE(FollowUp::add(db, Customer, QStringLiteral("KRT-1"), Money::fromInteger(1)), FollowUp::AddResult::Added);
    Window w(db);
    QTimer *timer = w.window.timers().tmrTakipListesi;
    // The check is hourly: 3600000 ms is 60 minutes.
    QCOMPARE(timer->interval(), 3600000);
    QString title;
    bool running = true;
    whenModal([&](QWidget *modal) {
        title = modal->windowTitle();
        running = timer->isActive();
        // The check restarts the timer when the window closes, so without this reset the 1 ms
        // interval would open the window again at once.
        timer->setInterval(3600000); // the check starts it again when the window closes
        QTest::mouseClick(button(modal, "btnVazgec"), Qt::LeftButton);
    });
    // A 1 ms interval makes the timer fire within the next loop turns, so the check runs without
    // waiting an hour.
    timer->setInterval(1);
    timer->start();
    QTRY_COMPARE(title, QStringLiteral("Takip Listesi Gelenler"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!running); // paused while the window was open
    QVERIFY(timer->isActive());
    // Stopped so that no further check opens a window after the test.
    timer->stop();
    // "Vazgeç" leaves the list as it was.
    QCOMPARE(codes(Procedures::ap_TakipListesi(db, Customer)), QStringList{"KRT-1"});
}

void TestFollowUpWiring::hourlyCheckOutlivesDatabaseErrors()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    Window w(db);
    // With the table gone, every follow-up query fails with a DbError.
    db.executeScript(QStringLiteral("DROP TABLE TB_STOKTAKIPLISTESI"));
    QTimer *timer = w.window.timers().tmrTakipListesi;
    timer->start();
    w.wiring->checkArrivals(true); // from the timer: ignored
    QVERIFY(timer->isActive());
    QVERIFY_THROWS_EXCEPTION(DbError, w.wiring->checkArrivals(false)); // from the button: reported
    QVERIFY(timer->isActive());
    // Neither path leaves a message window open: the timer run stays quiet, and the button run
    // throws to its caller.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestFollowUpWiring::searchMenuAddsToTheList()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    Window w(db);
    // Install put the control tab first among the salesman tabs.
    QCOMPARE(w.salesmanTabs->tabText(0), QStringLiteral("Takip Listesi Kontrol"));
    w.search(QStringLiteral("KRT-1"));
    QCOMPARE(codes(w.page->grid()->rowSet()), QStringList{"KRT-1"});
    // The row menu acts on the current grid row, so a row is chosen before the action is read.
    w.page->grid()->setCurrentRow(0);
    QAction *menu = w.page->menuAction(SearchPage::RowAction::FollowUp);
    QVERIFY(menu && menu->isEnabled());
    QCOMPARE(menu->text(), QStringLiteral("Takip Listesine Ekle"));

    // A quantity of 0 keeps the window open; 3 goes on the list.
    QString title, code, name;
    bool openAfterZero = false;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfrmTakipListesiEkle *>(modal);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        code = dialog->findChild<QLineEdit *>(QStringLiteral("edtStokKodu"))->text();
        name = dialog->findChild<QLineEdit *>(QStringLiteral("edtStokAdi"))->text();
        QTest::mouseClick(button(dialog, "btnTakibeEkle"), Qt::LeftButton);
        // Read between the two clicks: a dialog that is still visible means the zero quantity was
        // refused without closing.
        openAfterZero = dialog->isVisible();
        dialog->quantity()->setValue(3);
        QTest::mouseClick(button(dialog, "btnTakibeEkle"), Qt::LeftButton);
    });
    menu->trigger();
    QCOMPARE(title, QStringLiteral("Takip Listesine Ekle"));
    QCOMPARE(code, QStringLiteral("KRT-1"));
    QCOMPARE(name, QStringLiteral("KRİTİK PARÇA"));
    QVERIFY(openAfterZero);
    QVERIFY(!QApplication::activeModalWidget());

    // The list page shows it; a double-click hands it to the order-line entry.
    w.window.showPage(FollowUpPage::Name);
    QCOMPARE(w.window.currentPageName(), FollowUpPage::Name);
    const RowSet &list = w.wiring->page()->grid()->rowSet();
    QCOMPARE(codes(list), QStringList{"KRT-1"});
    QCOMPARE(list.value(0, "stok_durum").toString(), QStringLiteral("2KRT"));
    // The quantity set in the window, 3, is what the list stores.
    QCOMPARE(Money::fromVariant(list.value(0, "miktar")), std::optional(Money::fromInteger(3)));
    // The signal is emitted directly, standing in for the user's double-click on the first row.
    emit w.wiring->page()->grid()->rowDoubleClicked(0, 0);
    QCOMPARE(w.entries, QStringList{"KRT-1/liste"});

    // Once more: the customer follows it already.
    QString message;
    whenModal([&](QWidget *modal) {
        // Armed inside the add dialog's callback and before its click, because the duplicate
        // message opens as a second modal over the dialog.
        answerMessage(&message);
        QTest::mouseClick(button(modal, "btnTakibeEkle"), Qt::LeftButton);
    });
    menu->trigger();
    QCOMPARE(message, QStringLiteral("Daha önce Takip listesine eklemişsiniz."));
    // The refused second add leaves a single row.
    QCOMPARE(w.wiring->page()->grid()->rowSet().rowCount(), 1);
}

void TestFollowUpWiring::arrivalWindowMovesTheTickedRows()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    for (const char *code : {"KRT-1", "YOL-1", "0986452041"})
        QCOMPARE(FollowUp::add(db, Customer, QLatin1String(code), Money::fromInteger(2)), FollowUp::AddResult::Added);
    Window w(db);
    QTimer *timer = w.window.timers().tmrTakipListesi;
    // Started before the manual check, so the test can see it paused while the window is open and
    // running again afterwards.
    timer->start();

    QStringList shown;
    bool timerStopped = false;
    QString refused, done;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfrmTakipListesi *>(modal);
        QVERIFY(dialog);
        timerStopped = !timer->isActive();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Takip Listesi Gelenler"));
        shown = codes(dialog->grid()->rowSet());
        // Nothing ticked: told, and the window stays.
        answerMessage(&refused);
        QTest::mouseClick(button(dialog, "btnSepeteEkle"), Qt::LeftButton);
        QVERIFY(dialog->isVisible());
        // A click on the "Onay" cell of the first row ticks it.
        DataGrid *grid = dialog->grid();
        const QModelIndex onay = grid->model()->index(0, grid->columnIndex(QStringLiteral("grdTakipOnay")));
        // The click goes to the viewport at the centre of the Onay cell, as a mouse click would,
        // and ticks the row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(onay).center());
        answerMessage(&done);
        QTest::mouseClick(button(dialog, "btnSepeteEkle"), Qt::LeftButton);
    });
    w.window.toolAction(QStringLiteral("btnTakipDenetle"))->trigger();

    QCOMPARE(shown, (QStringList{"KRT-1", "0986452041"})); // YOL-1 is on the way
    QVERIFY(timerStopped);
    QVERIFY(timer->isActive());
    QCOMPARE(refused, QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız..."));
    QCOMPARE(done, QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
    QVERIFY(!QApplication::activeModalWidget());
    // Only the ticked KRT-1 left the list; the unticked 0986452041 and the still-on-the-way YOL-1
    // stay.
    QCOMPARE(codes(Procedures::ap_TakipListesi(db, Customer)), (QStringList{"YOL-1", "0986452041"}));
    // Exactly one basket line exists for the moved product.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c AND stok_kodu = 'KRT-1'"),
                       {{QStringLiteral("c"), Customer}})
                 .toInt(),
             1);
}

// An arrival whose product is in the basket already replaces that line's
// quantity and keeps its pocket discount, note and special price, as the
// equivalents dialog does; a new line has none of them.
void TestFollowUpWiring::arrivalKeepsTheBasketLinesOwnValues()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    BasketLine existing;
    existing.cariKodu = Customer;
    existing.stokKodu = QStringLiteral("0986452041");
    existing.miktar = Money::fromInteger(1);
    existing.plasiyermi = QStringLiteral("E");
    existing.plasiyerKodu = QStringLiteral("P01");
    // The existing line carries a salesman's marks and its own discount, note and special price,
    // so the test can tell which values the arrival keeps and which it rewrites.
    existing.kayitId = QStringLiteral("P01");
    existing.cepIsk = *Money::parse(u"7.5");
    existing.spNot = QStringLiteral("ACİL GÖNDER");
    existing.ozelFiyat = *Money::parse(u"123.45");
    Basket::saveLine(db, existing);
    for (const char *code : {"KRT-1", "0986452041"})
        QCOMPARE(FollowUp::add(db, Customer, QLatin1String(code), Money::fromInteger(5)), FollowUp::AddResult::Added);
    Window w(db);

    QString done;
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<TfrmTakipListesi *>(modal);
        QVERIFY(dialog);
        DataGrid *grid = dialog->grid();
        // Every row is ticked, so both the new product and the one already in the basket move.
        for (int row = 0; row < grid->rowSet().rowCount(); ++row) {
            const QModelIndex onay = grid->model()->index(row, grid->columnIndex(QStringLiteral("grdTakipOnay")));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(onay).center());
        }
        answerMessage(&done);
        QTest::mouseClick(button(dialog, "btnSepeteEkle"), Qt::LeftButton);
    });
    w.window.toolAction(QStringLiteral("btnTakipDenetle"))->trigger();
    QCOMPARE(done, QStringLiteral("Takip listesindeki ürünler sepete eklendi..."));
    QCOMPARE(Procedures::ap_TakipListesi(db, Customer).rowCount(), 0);

    const auto basketRow = [&db](const char *code) {
        return db.query(QStringLiteral("SELECT miktar, cep_isk, sp_not, OZELFIYAT, plasiyermi, kayit_id FROM TB_SEPET "
                                       "WHERE cari_kodu = :c AND stok_kodu = :s"),
                        {{QStringLiteral("c"), Customer}, {QStringLiteral("s"), QString::fromUtf8(code)}});
    };
    const RowSet kept = basketRow("0986452041");
    QCOMPARE(kept.rowCount(), 1);
    // The quantity is replaced, not added: the line had 1 and the arrival brings 5, so the result
    // is 5 rather than 6.
    QCOMPARE(Money::fromVariant(kept.value(0, 0)), std::optional(Money::fromInteger(5)));
    QCOMPARE(Money::fromVariant(kept.value(0, 1)), Money::parse(u"7.5"));
    QCOMPARE(kept.value(0, 2).toString(), QStringLiteral("ACİL GÖNDER"));
    QCOMPARE(Money::fromVariant(kept.value(0, 3)), Money::parse(u"123.45"));
    // The writer is the one who moved it: the customer of the session.
    QCOMPARE(kept.value(0, 4).toString(), QStringLiteral("H"));
    QCOMPARE(kept.value(0, 5).toString(), Customer);

    const RowSet added = basketRow("KRT-1");
    QCOMPARE(added.rowCount(), 1);
    QCOMPARE(Money::fromVariant(added.value(0, 0)), std::optional(Money::fromInteger(5)));
    QCOMPARE(Money::orZero(added.value(0, 1)), Money());
    QVERIFY(added.value(0, 2).toString().isEmpty());
    QCOMPARE(Money::orZero(added.value(0, 3)), Money());
}

void TestFollowUpWiring::supplierPickerFillsTheBrandAndSearches_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("before"); // cmbMarka before the click
    QTest::addColumn<int>("key");        // released in the picker; 0: none
    QTest::addColumn<bool>("choose");    // click the focused card, else "İptal"
    QTest::addColumn<QString>("brand");  // cmbMarka afterwards
    QTest::addColumn<QStringList>("found");
    // Each backend gets four rows: a letter key and then a click on the focused card, a letter
    // over a brand already typed, İptal with a brand typed, and İptal with nothing typed, which
    // finds nothing.
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        QTest::addRow("%s key B, card", backend) << b << "" << int(Qt::Key_B) << true << "BOSCHAN"
                                                 << QStringList{"0986452041", "AB-100"};
        QTest::addRow("%s key F, card", backend) << b << "DAYKO" << int(Qt::Key_F) << true << "FEBIR"
                                                 << QStringList{"X9", "ŞK-777"};
        // İptal keeps DAYKO and still runs the search with it, so the result is the search by
        // DAYKO.
        QTest::addRow("%s cancel with a brand", backend) << b << "DAYKO" << int(Qt::Key_M) << false << "DAYKO"
                                                         << QStringList{"KRT-1", "MAL-1", "YOL-1"};
        QTest::addRow("%s cancel without a brand", backend) << b << "" << 0 << false << "" << QStringList{};
    }
}

void TestFollowUpWiring::supplierPickerFillsTheBrandAndSearches()
{
    DERNOVA_STORE(store);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(bool, choose);
    QFETCH(QString, brand);
    QFETCH(QStringList, found);
    Database &db = store.db();
    fill(db);
    Window w(db);
    auto *cmbMarka = w.page->findChild<QComboBox *>(QStringLiteral("cmbMarka"));
    cmbMarka->setEditText(before);

    QString title, focused;
    QStringList brands;
    whenModal([&](QWidget *modal) {
        auto *picker = qobject_cast<TfrmTedarikci *>(modal);
        QVERIFY(picker);
        title = picker->windowTitle();
        brands = picker->brands();
        // A key of 0 means no key press; the focused card is then whatever the picker starts on.
        if (key)
            QTest::keyClick(picker->cards(), Qt::Key(key));
        focused = picker->currentBrand();
        if (choose) {
            QListWidget *cards = picker->cards();
            // Clicking the centre of the current card chooses it, as the user would.
            QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, cards->visualItemRect(cards->currentItem()).center());
        } else {
            QTest::mouseClick(button(picker, "btnIptal"), Qt::LeftButton);
        }
    });
    // The label itself opens the picker on a mouse click.
    QTest::mouseClick(w.page->findChild<QLabel *>(QStringLiteral("lblTedarikci")), Qt::LeftButton);

    QCOMPARE(title, QStringLiteral("Tedarikçi Listesi"));
    QCOMPARE(brands, (QStringList{"BOSCHAN", "DAYKO", "FEBIR", "MAHLEX"}));
    // Qt::Key_A to Qt::Key_Z have the codes of the ASCII capitals, so QChar(key) is the letter:
    // Qt::Key_B gives "B", and the focused brand must start with it.
    if (key)
        QCOMPARE(focused.left(1), QString(QChar(key)));
    QCOMPARE(cmbMarka->currentText(), brand);
    QStringList result = codes(w.page->grid()->rowSet());
    // The test does not rely on the search order. The sorted list compares by UTF-16 code, so
    // "0986452041" comes before "AB-100", and "X9" before "ŞK-777".
    result.sort();
    QCOMPARE(result, found);
}

QTEST_MAIN(TestFollowUpWiring)
#include "tst_followupwiring.moc"
