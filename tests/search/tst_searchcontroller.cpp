/*
 * Drives SearchController::search and its static helpers against a fresh SQLite store filled with
 * the small catalogue. Run builds the store, a user and hooks that read that user at each call and
 * record each message as kind:text. Each test can therefore change run.user before searching and
 * then check the messages, the TB_ARAMA rows and the history. hasCriteria, summary, parameters and
 * notFoundMessage are checked directly, without searching.
 */
#include "SearchFixture.h"

#include "data/Database.h"
#include "search/ui/SearchController.h"

#include <QtTest>

// Lets SearchCriteria be used in QTest data columns and QFETCH.
Q_DECLARE_METATYPE(SearchCriteria)

// The rules of the search page's actions, over the small catalogue.
class TestSearchController : public QObject
{
    Q_OBJECT

    struct Run
    {
        TestStore store{QStringLiteral("sqlite")};
        SearchUser user;
        QStringList messages;
        std::unique_ptr<SearchController> controller;

        // The hooks capture this, so they read user at each call and changes made after
        // construction take effect. A Run must stay where it was built.
        Run()
        {
            SearchFixture::fill(store.db());
            user.cariKodu = SearchFixture::Customer;
            SearchController::Hooks h;
            h.user = [this] { return user; };
            h.message = [this](const QString &text, int kind) {
                messages << QString::number(kind) + QLatin1Char(':') + text;
            };
            // A fixed 75 minutes, which the log must store in AKTIFSURE.
            h.activeMinutes = [] { return 75; };
            controller = std::make_unique<SearchController>(store.db(), h);
        }

        int logRows()
        {
            return store.db().query(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).value(0, 0).toInt();
        }
    };

    static SearchCriteria quick(const QString &text)
    {
        SearchCriteria c;
        c.hizliArama = text;
        return c;
    }

private slots:
    // Only a customer without the right is refused; a salesman searches even without it.
    void rights_data()
    {
        QTest::addColumn<bool>("plasiyer");
        QTest::addColumn<bool>("aramaYapsin");
        QTest::addColumn<bool>("searched");
        QTest::newRow("customer with the right") << false << true << true;
        QTest::newRow("customer without the right") << false << false << false;
        QTest::newRow("salesman without the right") << true << false << true;
    }
    void rights()
    {
        QFETCH(bool, plasiyer);
        QFETCH(bool, aramaYapsin);
        QFETCH(bool, searched);
        Run run;
        run.user.plasiyer = plasiyer;
        run.user.aramaYapsin = aramaYapsin;
        run.user.plasiyerKodu = QStringLiteral("P01");
        const auto result = run.controller->search(quick(QStringLiteral("OC1234")));
        QCOMPARE(result.outcome == SearchController::Outcome::Searched, searched);
        QCOMPARE(run.logRows(), searched ? 1 : 0);
        if (searched) {
            QCOMPARE(result.rows.rowCount(), 1);
            QVERIFY(run.messages.isEmpty());
            const RowSet log = run.store.db().query(
                QStringLiteral("SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE FROM TB_ARAMA"));
            // For a salesman the log's KULLID is the salesman code, otherwise the customer code.
            // KISIT1 holds the criteria summary, and SONUC holds the row count.
            QCOMPARE(log.value(0, 0).toString(), plasiyer ? QStringLiteral("P01") : SearchFixture::Customer);
            QCOMPARE(log.value(0, 2).toString(), QStringLiteral("[Hızlı Arama]->{OC1234} "));
            QCOMPARE(log.value(0, 3).toInt(), 1);
            QCOMPARE(log.value(0, 4).toInt(), 75);
        } else {
            // A refusal sends one message of kind 1 and writes no log row.
            QCOMPARE(run.messages, QStringList{QStringLiteral("1:Arama yapma yetkiniz bulunmamaktadır")});
        }
    }

    // Each row sets one field on empty criteria. A blank stock status (index 0), a blank vehicle
    // brand and a bare flag each count as a criterion. A main-group value without its text does
    // not.
    void minimumCriteria_data()
    {
        QTest::addColumn<SearchCriteria>("criteria");
        QTest::addColumn<bool>("given");
        SearchCriteria none;
        QTest::newRow("nothing") << none << false;
        SearchCriteria c = none;
        c.durumIndex = 0;
        QTest::newRow("blank stock status entry") << c << true;
        c = none;
        c.aracMarka = QStringLiteral(" ");
        QTest::newRow("blank vehicle brand") << c << true;
        c = none;
        c.ldYedek = true;
        QTest::newRow("spare flag") << c << true;
        c = none;
        c.anaValue = QStringLiteral(" ");
        QTest::newRow("main group value without text") << c << false;
        c = none;
        c.alt1Text = QStringLiteral("FREN");
        QTest::newRow("sub-group") << c << true;
        c = none;
        c.tamamlayici = QStringLiteral("X9");
        QTest::newRow("complement key") << c << true;
        c = none;
        c.kampanya = true;
        QTest::newRow("campaign") << c << true;
    }
    void minimumCriteria()
    {
        QFETCH(SearchCriteria, criteria);
        QFETCH(bool, given);
        QCOMPARE(SearchController::hasCriteria(criteria), given);
        // Only rows without criteria go on to search. The search must end with NoCriteria, one
        // kind-1 message and no log row.
        if (given)
            return;
        Run run;
        const auto result = run.controller->search(criteria);
        QCOMPARE(result.outcome, SearchController::Outcome::NoCriteria);
        QCOMPARE(run.messages, QStringList{QStringLiteral("1:En az bir kriter seçmelisiniz...")});
        QCOMPARE(run.logRows(), 0);
    }

    // The summary joins [label]->{value} pieces, each followed by one blank, in a fixed order, so
    // Tedarikçi comes before Ana Ürün Grubu although it is set later. A flag shows as {x}. Status
    // index 0 gives STOKDURUM " " and no piece, while index 8 gives S8. Main-group value 01
    // becomes ANAGRUP 01%.
    void summaryAndParameters_data()
    {
        QTest::addColumn<SearchCriteria>("criteria");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("stokDurum");
        QTest::addColumn<QString>("anaGrup");
        SearchCriteria c;
        c.hizliArama = QStringLiteral("FILTRE");
        c.kampanya = true;
        QTest::newRow("text and campaign") << c << QStringLiteral("[Hızlı Arama]->{FILTRE} [Kampanya]->{x} ")
                                           << QString() << QString();
        c = SearchCriteria();
        c.durumIndex = 0;
        QTest::newRow("blank stock status") << c << QString() << QStringLiteral(" ") << QString();
        c.durumIndex = 8;
        QTest::newRow("factory status") << c << QStringLiteral("[Stok Durumu]->{Fabrikada var} ")
                                        << QStringLiteral("S8") << QString();
        c = SearchCriteria();
        c.anaValue = QStringLiteral("01");
        c.anaText = QStringLiteral("FREN");
        c.tedarikci = QStringLiteral("BOSCHAN");
        QTest::newRow("group and brand") << c
                                         << QStringLiteral("[Tedarikçi]->{BOSCHAN} [Ana Ürün Grubu]->{FREN} ")
                                         << QString() << QStringLiteral("01%");
    }
    void summaryAndParameters()
    {
        QFETCH(SearchCriteria, criteria);
        QFETCH(QString, summary);
        QFETCH(QString, stokDurum);
        QFETCH(QString, anaGrup);
        QCOMPARE(SearchController::summary(criteria), summary);
        SearchUser user;
        user.cariKodu = SearchFixture::Customer;
        // A salesman user still passes the customer code as CARIKOD, with ISPLASIYER set.
        user.plasiyer = true;
        const SearchParameters p = SearchController::parameters(criteria, user);
        QCOMPARE(p.STOKDURUM, stokDurum);
        QCOMPARE(p.ANAGRUP, anaGrup);
        QCOMPARE(p.CARIKOD, SearchFixture::Customer);
        QVERIFY(p.ISPLASIYER);
    }

    // A blank stock status alone is enough to run and log a search, as its row in minimumCriteria
    // predicts.
    void blankStatusSearches()
    {
        Run run;
        SearchCriteria c;
        c.durumIndex = 0;
        const auto result = run.controller->search(c);
        QCOMPARE(result.outcome, SearchController::Outcome::Searched);
        QCOMPARE(run.logRows(), 1);
    }

    // With a brand and text, the message keeps its doubled blanks and trailing blank. A group
    // alone gives an empty message.
    void notFoundMessage_data()
    {
        QTest::addColumn<SearchCriteria>("criteria");
        QTest::addColumn<QString>("message");
        SearchCriteria c;
        c.tedarikci = QStringLiteral("BOSCHAN");
        c.hizliArama = QStringLiteral("ZZZ");
        QTest::newRow("brand and text") << c << QStringLiteral("BOSCHAN Markalı  ZZZ aramalı  ürün bulunamadı.. ");
        c = SearchCriteria();
        c.anaValue = QStringLiteral("99");
        c.anaText = QStringLiteral("YOK");
        QTest::newRow("only a group") << c << QString();
    }
    void notFoundMessage()
    {
        QFETCH(SearchCriteria, criteria);
        QFETCH(QString, message);
        QCOMPARE(SearchController::notFoundMessage(criteria), message);
    }

    // An empty result still shows the not-found message as kind 1, writes a log row and is pushed
    // onto history.
    void emptyResultIsLoggedAndPushed()
    {
        Run run;
        SearchCriteria c = quick(QStringLiteral("ZZZQQQ"));
        c.tedarikci = QStringLiteral("BOSCHAN");
        const auto result = run.controller->search(c);
        QCOMPARE(result.rows.rowCount(), 0);
        QCOMPARE(run.messages, QStringList{QStringLiteral("1:BOSCHAN Markalı  ZZZQQQ aramalı  ürün bulunamadı.. ")});
        QCOMPARE(run.logRows(), 1);
        QCOMPARE(run.controller->history().back().hizliArama, QStringLiteral("ZZZQQQ"));
    }

    // After 25 searches, walking back gives Q25 down to Q5, which is 21 entries, then wraps to
    // Q25. So Q1 to Q4 were overwritten.
    void historyWrapsAround()
    {
        Run run;
        for (int i = 1; i <= 25; ++i)
            run.controller->search(quick(QStringLiteral("Q%1").arg(i)));
        QStringList walked;
        for (int i = 0; i < 22; ++i)
            walked << run.controller->stepBack().hizliArama;
        QStringList expected;
        for (int i = 25; i >= 5; --i)
            expected << QStringLiteral("Q%1").arg(i);
        expected << QStringLiteral("Q25");
        QCOMPARE(walked, expected);
        // A new search sets the cursor back to the newest slot.
        run.controller->search(quick(QStringLiteral("Q26")));
        QCOMPARE(run.controller->stepBack().hizliArama, QStringLiteral("Q26"));
    }

    // A search by muadil returns 2 rows and is logged but not pushed. back stays OC1234, and the
    // slot before it, HistorySize - 2, is still an empty SearchHistorySlot, so the newest entry
    // sits at the end.
    void equivalentsSearchIsNotPushed()
    {
        Run run;
        run.controller->search(quick(QStringLiteral("OC1234")));
        SearchCriteria c;
        c.muadil = QStringLiteral("7");
        const auto result = run.controller->search(c);
        QCOMPARE(result.outcome, SearchController::Outcome::Searched);
        QCOMPARE(result.rows.rowCount(), 2);
        QCOMPARE(run.logRows(), 2);
        QCOMPARE(run.controller->history().back().hizliArama, QStringLiteral("OC1234"));
        QCOMPARE(run.controller->history().at(SearchController::HistorySize - 2), SearchHistorySlot());
    }
};

QTEST_GUILESS_MAIN(TestSearchController)
#include "tst_searchcontroller.moc"
