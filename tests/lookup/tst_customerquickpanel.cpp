/*
 * Tests the customer quick panel, which has four checkable mode buttons, a search box and a card
 * list showing the rows a loader returns. The test loader records every query and always answers
 * with the same two customers. Each test therefore checks which queries the panel made, in which
 * mode and with which restrictions and search text, and how the rows appear as cards. A mode
 * button lists at once, Search needs text, and refresh repeats the active mode. Double-clicking a
 * card emits customerChosen, and with listing switched off a click does nothing.
 */
#include "lookup/ui/CustomerCardList.h"
#include "lookup/ui/CustomerQuickPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Registers the mode enum with the meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(HizliCariMode)

class TestCustomerQuickPanel : public QObject
{
    Q_OBJECT

    // A loader that records the queries and answers with two customers.
    struct Loader
    {
        // Holds every query the panel sent, in call order, so tests can count loads and inspect
        // the last one.
        QList<HizliCariQuery> queries;
        CustomerQuickPanel::Loader fn()
        {
            // Captures this, so each query lands in the Loader the test created.
            return [this](const HizliCariQuery &q) {
                queries << q;
                RowSet rows({QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("KOSUL_KODU"),
                             QStringLiteral("BAKIYE"), QStringLiteral("GECIKME")});
                // The balance comes as the text "1234.5000" here and as the number -50.25 in the
                // second row, and the overdue value as 0 and 10.5. cardsShowTheRows checks that
                // both types are formatted the same way.
                rows.addRow({QStringLiteral("120.01.001"), QStringLiteral("ŞİŞLİ OTO"), QStringLiteral("K1"),
                             QStringLiteral("1234.5000"), 0});
                rows.addRow({QStringLiteral("120.01.002"), QStringLiteral("sisli motor"), QStringLiteral("K2"),
                             -50.25, 10.5});
                return rows;
            };
        }
    };

    // The order matches the mode rows in buttons_data: All, Basket, Online, Search.
    static QList<QPushButton *> modeButtons(const CustomerQuickPanel &p)
    {
        return {p.findChild<QPushButton *>(QStringLiteral("btnAll")),
                p.findChild<QPushButton *>(QStringLiteral("btnBasket")),
                p.findChild<QPushButton *>(QStringLiteral("btnOnline")),
                p.findChild<QPushButton *>(QStringLiteral("btnSearch"))};
    }

    // Returns the index of the single checked button, -1 when none is checked and -2 when more
    // than one is. One comparison thus also checks that the buttons are exclusive.
    static int checkedIndex(const CustomerQuickPanel &p)
    {
        int index = -1;
        const auto buttons = modeButtons(p);
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked()) {
                if (index >= 0)
                    return -2; // more than one
                index = i;
            }
        }
        return index;
    }

private slots:
    void layout();
    void newPanelIsInModeAll();
    void buttons_data();
    void buttons();
    void searchNeedsText();
    void cardsShowTheRows();
    void doubleClickChoosesTheCustomer();
    void offWhileTheSettingIsOff();
    void refreshListsTheActiveModeAgain();
};

void TestCustomerQuickPanel::refreshListsTheActiveModeAgain()
{
    CustomerQuickPanel p;
    Loader loader;
    p.setLoader(loader.fn());
    modeButtons(p).at(1)->click();
    p.refresh();
    // The click made one query and refresh made another, both in Basket mode.
    QCOMPARE(loader.queries.size(), 2);
    QCOMPARE(loader.queries.last().mode, HizliCariMode::Basket);
    QTest::keyClicks(p.searchBox(), QStringLiteral("oto"));
    QTest::keyClick(p.searchBox(), Qt::Key_Return);
    p.searchBox()->clear();
    p.refresh(); // a search without text lists nothing
    // The Return made the third query. The refresh in Search mode with an empty box adds none, and
    // the mode stays Search.
    QCOMPARE(loader.queries.size(), 3);
    QCOMPARE(p.mode(), HizliCariMode::Search);
}

void TestCustomerQuickPanel::layout()
{
    CustomerQuickPanel p;
    QCOMPARE(p.objectName(), QStringLiteral("pnlCari"));
    QCOMPARE(p.width(), 210);
    const auto buttons = modeButtons(p);
    QCOMPARE(buttons.at(0)->text(), QStringLiteral("Tümü"));
    QCOMPARE(buttons.at(1)->text(), QStringLiteral("Sepet"));
    QCOMPARE(buttons.at(2)->text(), QStringLiteral("Online"));
    QCOMPARE(buttons.at(3)->text(), QStringLiteral("Ara"));
    const QLineEdit *box = p.findChild<QLineEdit *>(QStringLiteral("edtSepetCari"));
    QVERIFY(box);
    // Only the horizontal bits are compared, since the alignment may also carry vertical flags.
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(box->font().pixelSize(), 19);
    QVERIFY(p.findChild<CustomerCardList *>(QStringLiteral("cvPersons")));
    QStringList captions;
    // The captions come from the static card layout, so they are checked without any rows loaded.
    for (const auto &row : CustomerCardList::cardRows())
        captions << row.caption;
    QCOMPARE(captions, (QStringList{QStringLiteral("Cari Kod"), QStringLiteral("Cari İsim"),
                                    QStringLiteral("Koşul Kodu"), QStringLiteral("Bakiye"),
                                    QStringLiteral("Vadesi Geçmiş")}));
}

void TestCustomerQuickPanel::newPanelIsInModeAll()
{
    CustomerQuickPanel p;
    Loader loader;
    p.setLoader(loader.fn());
    QCOMPARE(p.mode(), HizliCariMode::All);
    QCOMPARE(checkedIndex(p), 0);
    QCOMPARE(p.cards()->cardCount(), 0);
    // Neither a new panel nor setLoader lists anything by itself.
    QVERIFY(loader.queries.isEmpty());
}

void TestCustomerQuickPanel::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<HizliCariMode>("mode");
    QTest::newRow("Tümü") << 0 << HizliCariMode::All;
    QTest::newRow("Sepet") << 1 << HizliCariMode::Basket;
    QTest::newRow("Online") << 2 << HizliCariMode::Online;
    QTest::newRow("Ara") << 3 << HizliCariMode::Search;
}

void TestCustomerQuickPanel::buttons()
{
    QFETCH(int, button);
    QFETCH(HizliCariMode, mode);
    CustomerQuickPanel p;
    Loader loader;
    p.setLoader(loader.fn());
    const CustomerRestrictions restrictions = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
    p.setRestrictions(restrictions);
    p.searchBox()->setText(QStringLiteral("şişli"));
    // Start from another mode, so that every button has to change it.
    if (button != 1)
        modeButtons(p).at(1)->click();
    else
        modeButtons(p).at(2)->click();
    // Drops the query made by the setup click, so only the tested click is counted.
    loader.queries.clear();

    QTest::mouseClick(modeButtons(p).at(button), Qt::LeftButton);
    QCOMPARE(p.mode(), mode);
    QCOMPARE(checkedIndex(p), button);
    QCOMPARE(loader.queries.size(), 1);
    QCOMPARE(loader.queries.at(0).mode, mode);
    QCOMPARE(loader.queries.at(0).restrictions, restrictions);
    // The box holds text in every row, yet only Search mode passes it on; the other modes send an
    // empty search text.
    QCOMPARE(loader.queries.at(0).searchText,
             mode == HizliCariMode::Search ? QStringLiteral("şişli") : QString());
    QCOMPARE(p.cards()->cardCount(), 2);
    // Pressing it again lists again and keeps the mode.
    QTest::mouseClick(modeButtons(p).at(button), Qt::LeftButton);
    QCOMPARE(checkedIndex(p), button);
    QCOMPARE(loader.queries.size(), 2);
}

void TestCustomerQuickPanel::searchNeedsText()
{
    CustomerQuickPanel p;
    Loader loader;
    p.setLoader(loader.fn());
    modeButtons(p).at(1)->click();
    QCOMPARE(loader.queries.size(), 1);
    QTest::mouseClick(modeButtons(p).at(3), Qt::LeftButton);
    // With an empty box the Search button makes no query, and the panel stays in Basket with that
    // button still checked.
    QCOMPARE(loader.queries.size(), 1);
    QCOMPARE(p.mode(), HizliCariMode::Basket);
    QCOMPARE(checkedIndex(p), 1);
    // Enter in the box searches.
    QTest::keyClicks(p.searchBox(), QStringLiteral("oto"));
    QTest::keyClick(p.searchBox(), Qt::Key_Return);
    QCOMPARE(loader.queries.size(), 2);
    QCOMPARE(loader.queries.last().mode, HizliCariMode::Search);
    QCOMPARE(loader.queries.last().searchText, QStringLiteral("oto"));
    QCOMPARE(checkedIndex(p), 3);
}

void TestCustomerQuickPanel::cardsShowTheRows()
{
    CustomerQuickPanel p;
    Loader loader;
    p.setLoader(loader.fn());
    p.showAll();
    const CustomerCardList *cards = p.cards();
    QCOMPARE(cards->cardCount(), 2);
    QCOMPARE(cards->cardText(0, 0), QStringLiteral("120.01.001"));
    QCOMPARE(cards->cardText(0, 1), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(cards->cardText(0, 2), QStringLiteral("K1"));
    // The balance text "1234.5000" becomes "1.234,50": a dot for thousands, a comma for decimals
    // and two decimal places. The overdue value 0 becomes "0,00".
    QCOMPARE(cards->cardText(0, 3), QStringLiteral("1.234,50"));
    QCOMPARE(cards->cardText(0, 4), QStringLiteral("0,00"));
    QCOMPARE(cards->cardText(1, 3), QStringLiteral("-50,25"));
    QCOMPARE(cards->cardText(1, 4), QStringLiteral("10,50"));
    QCOMPARE(cards->codeAt(1), QStringLiteral("120.01.002"));
}

void TestCustomerQuickPanel::doubleClickChoosesTheCustomer()
{
    CustomerQuickPanel p;
    Loader loader;
    p.setLoader(loader.fn());
    p.resize(210, 500);
    p.show();
    // The card geometry used below exists only once the panel is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    p.showAll();
    QSignalSpy chosen(&p, &CustomerQuickPanel::customerChosen);
    CustomerCardList *cards = p.cards();
    const QPoint second = cards->visualRect(cards->model()->index(1, 0)).center();
    // A single click comes first, then the double click on the centre of the second card. The
    // signal must carry that card's code.
    QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(cards->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("120.01.002"));
    // Below the last card nothing is chosen.
    const QPoint below(10, cards->viewport()->height() - 2);
    QVERIFY(!cards->indexAt(below).isValid());
    // A double click on the empty viewport below the cards emits nothing.
    QTest::mouseDClick(cards->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(chosen.size(), 1);
}

void TestCustomerQuickPanel::offWhileTheSettingIsOff()
{
    CustomerQuickPanel p;
    Loader loader;
    p.setLoader(loader.fn());
    p.setListingEnabled(false);
    // With listing off, a click changes neither the mode nor the checked button, and no query is
    // made.
    QTest::mouseClick(modeButtons(p).at(1), Qt::LeftButton);
    QVERIFY(loader.queries.isEmpty());
    QCOMPARE(p.mode(), HizliCariMode::All);
    QCOMPARE(checkedIndex(p), 0);
}

QTEST_MAIN(TestCustomerQuickPanel)
#include "tst_customerquickpanel.moc"
