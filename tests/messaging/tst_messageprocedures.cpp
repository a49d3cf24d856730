/*
 * Exercises the message queries against each storage backend listed by TestStore. It covers which
 * message is due for a user and source, how closed displays are recorded per message, terminal and
 * user, and when a shown message becomes due again, plus the notice list, the representative card
 * lookup and the chat link builder. Most tests fill a store with the MessageFixture data,
 * alternate fetch and recordClosed, and read the detail table back as sorted message/terminal/user
 * strings. dueMessage and representative use stores kept in m_stores; the other tests build their
 * own with DERNOVA_STORE.
 */
#include "MessageFixture.h"
#include "TestStore.h"

#include "messaging/MessageProcedures.h"
#include "messaging/MessageSource.h"
#include "messaging/RepresentativeCard.h"

#include <QImage>
#include <QtTest>

using namespace MessageFixture;
using Messages::Source;

namespace {

// A customer's code goes in the second field of User, with no salesman code; the terminal defaults
// to 1.
Messages::User customer(const QString &code, int terminal = 1)
{
    return {QString(), code, terminal};
}

// A salesman has only the first field set and always uses terminal 1.
Messages::User salesman(const QString &code)
{
    return {code, QString(), 1};
}

// The display records as "message/terminal/user", in order.
QStringList records(Database &db)
{
    // Sorting by all three columns makes the list independent of insert order and of backend, so
    // tests can compare whole lists.
    const RowSet rows = db.query(QStringLiteral(
        "SELECT reklam_id, terminal_no, musteri_id FROM tb_reklamdetay ORDER BY reklam_id, terminal_no, musteri_id"));
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << QStringLiteral("%1/%2/%3").arg(rows.value(r, 0).toString(), rows.value(r, 1).toString(),
                                               rows.value(r, 2).toString());
    return out;
}

void showAndClose(Database &db, Source source, const Messages::User &user)
{
    // A QVERIFY failure inside a helper returns from the helper only; the test is already marked
    // failed, but the caller goes on.
    const auto m = Messages::fetch(db, source, user);
    QVERIFY(m);
    Messages::recordClosed(db, *m, user);
}

// Moves the last display of every record back by `minutes`.
void shownAgo(Database &db, int minutes)
{
    // Rewrites every row in the table, so callers push back all displays made so far, not just the
    // last one.
    db.exec(QStringLiteral("UPDATE TB_REKLAMDETAY SET GOSTERIM_ZAMANI = :t"),
            {{QStringLiteral("t"), storeTime(db, storeNow(db).addSecs(-60 * minutes))}});
}

} // namespace

class TestMessageProcedures : public QObject
{
    Q_OBJECT

private slots:
    void dueMessage_data();
    void dueMessage();
    void startMessageIsNeverRecorded_data() { TestStore::addBackends(); }
    void startMessageIsNeverRecorded();
    void terminalsAreRecordedApart_data() { TestStore::addBackends(); }
    void terminalsAreRecordedApart();
    void repeatedAfterItsInterval_data() { TestStore::addBackends(); }
    void repeatedAfterItsInterval();
    void recordsNeverGetLostOrDoubled_data() { TestStore::addBackends(); }
    void recordsNeverGetLostOrDoubled();
    void notices_data() { TestStore::addBackends(); }
    void notices();
    void representative_data() { TestStore::addBackends(); }
    void representative();
    void chatAddress_data();
    void chatAddress();

private:
    // Holds owned stores under a string key; passed to DERNOVA_SHARED_STORE by dueMessage and
    // representative.
    std::map<QString, std::unique_ptr<TestStore>> m_stores;
};

void TestMessageProcedures::dueMessage_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("plaKodu");
    QTest::addColumn<QString>("cariKod");
    QTest::addColumn<QString>("text"); // empty: nothing due
    QTest::addColumn<QString>("tip");
    for (const char *b : {"sqlite", "postgres"}) {
        // row names each data row "<backend> <case>" and already feeds the backend column, so each
        // case line below supplies only the remaining five columns.
        const auto row = [b](const char *name) -> QTestData & { return QTest::addRow("%s %s", b, name) << QString::fromLatin1(b); };
        row("start, customer") << int(Source::Start) << "" << "C1" << "Hoş geldiniz" << "M";
        row("start, salesman") << int(Source::Start) << "P01" << "" << "Hoş geldiniz" << "M";
        // C1 should get QuotedText exactly as the fixture stores it.
        row("run, customer: text as written") << int(Source::Periodic) << "" << "C1" << QuotedText << "M";
        row("run, the one customer first") << int(Source::Periodic) << "" << "C2" << "Yalnız C2" << "M";
        // Salesman (P01) and staff (D01) codes in the first field get the picture message, tip R.
        row("run, salesman: picture") << int(Source::Periodic) << "P01" << "" << "Resim" << "R";
        row("run, staff: picture") << int(Source::Periodic) << "D01" << "" << "Resim" << "R";
        // The repeated source only offers messages already shown to the user, so a newly filled
        // store has nothing for it.
        row("repeated before any display") << int(Source::Repeated) << "" << "C1" << "" << "";
        // With neither code set, nothing is due.
        row("nobody") << int(Source::Periodic) << "" << "" << "" << "";
    }
}

void TestMessageProcedures::dueMessage()
{
    QFETCH(int, source);
    QFETCH(QString, plaKodu);
    QFETCH(QString, cariKod);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    const auto m = Messages::fetch(db, Source(source), {plaKodu, cariKod, 1});
    // An empty text column means fetch must return nothing.
    QCOMPARE(bool(m), !text.isEmpty());
    if (!m)
        return;
    QCOMPARE(m->text, text);
    QCOMPARE(m->tip, tip);
    QVERIFY(m->number > 0);
    // Start messages report place A; the timed sources report place P.
    QCOMPARE(m->place(), Source(source) == Source::Start ? QStringLiteral("A") : QStringLiteral("P"));
    // Picture messages must carry bytes that decode to the fixture's 800 x 600 picture; text
    // messages carry no picture bytes.
    if (m->isPicture()) {
        QImage picture;
        QVERIFY(picture.loadFromData(m->picture));
        QCOMPARE(picture.size(), QSize(800, 600));
    } else {
        QVERIFY(m->picture.isEmpty());
    }
}

void TestMessageProcedures::startMessageIsNeverRecorded()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // Two runs show that closing the start message leaves nothing that would stop it from showing
    // again.
    for (int run = 0; run < 2; ++run) {
        const auto m = Messages::fetch(store.db(), Source::Start, customer(QStringLiteral("C1")));
        QVERIFY(m);
        QCOMPARE(m->text, QStringLiteral("Hoş geldiniz"));
        Messages::recordClosed(store.db(), *m, customer(QStringLiteral("C1")));
    }
    QCOMPARE(records(store.db()), QStringList());
}

void TestMessageProcedures::terminalsAreRecordedApart()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const auto first = Messages::fetch(db, Source::Periodic, customer(QStringLiteral("C1"), 1));
    QVERIFY(first);
    Messages::recordClosed(db, *first, customer(QStringLiteral("C1"), 1));
    const QString number = QString::number(first->number);
    QCOMPARE(records(db), QStringList{number + QStringLiteral("/1/C1")});
    // Seen on terminal 1: nothing more is due there, but terminal 2 still
    // gets it, and records its own display.
    QVERIFY(!Messages::fetch(db, Source::Periodic, customer(QStringLiteral("C1"), 1)));
    showAndClose(db, Source::Periodic, customer(QStringLiteral("C1"), 2));
    QCOMPARE(records(db), (QStringList{number + QStringLiteral("/1/C1"), number + QStringLiteral("/2/C1")}));
    // A salesman is recorded under his own code.
    showAndClose(db, Source::Periodic, salesman(QStringLiteral("P01")));
    // Only the suffix is checked, because the salesman gets a different message whose number the
    // test does not read.
    QVERIFY(records(db).last().endsWith(QLatin1String("/1/P01")));
}

void TestMessageProcedures::repeatedAfterItsInterval()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const Messages::User user = customer(QStringLiteral("C1"));
    showAndClose(db, Source::Periodic, user);
    // Right after the first display, the interval has not passed.
    QVERIFY(!Messages::fetch(db, Source::Repeated, user));
    // 59 minutes back is too early and 61 minutes is late enough, so this message's interval in
    // the fixture lies between the two.
    shownAgo(db, 59);
    QVERIFY(!Messages::fetch(db, Source::Repeated, user));
    shownAgo(db, 61);
    const auto again = Messages::fetch(db, Source::Repeated, user);
    QVERIFY(again);
    QCOMPARE(again->text, QuotedText);
    // A repeat updates the existing row instead of inserting a second one, which the count of 1
    // after recordClosed confirms.
    QCOMPARE(again->recording(), Messages::Recording::Update);
    // Another terminal has not seen it yet: nothing to repeat there.
    QVERIFY(!Messages::fetch(db, Source::Repeated, customer(QStringLiteral("C1"), 2)));
    Messages::recordClosed(db, *again, user);
    QCOMPARE(records(db).size(), 1);
    // Closing the repeat moves its display time to now, so it is not due again at once.
    QVERIFY(!Messages::fetch(db, Source::Repeated, user));
    // The message without an interval (the picture) is never repeated.
    showAndClose(db, Source::Periodic, salesman(QStringLiteral("P01")));
    // 100000 minutes back is far beyond any interval, yet the picture is still not repeated. C1's
    // message, also pushed back by this update of every row, is due again.
    shownAgo(db, 100000);
    QVERIFY(!Messages::fetch(db, Source::Repeated, salesman(QStringLiteral("P01"))));
    QVERIFY(Messages::fetch(db, Source::Repeated, user));
}

void TestMessageProcedures::recordsNeverGetLostOrDoubled()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    // Fetching here records nothing, so the two calls below start from an empty detail table and
    // must leave exactly one row.
    const qint64 id = Messages::fetch(db, Source::Periodic, customer(QStringLiteral("C1")))->number;
    // An update whose row is missing writes it; an insert of a row that
    // exists keeps the one row.
    Messages::recordDisplay(db, Messages::Recording::Update, id, 3, QStringLiteral("C1"));
    Messages::recordDisplay(db, Messages::Recording::Insert, id, 3, QStringLiteral("C1"));
    QCOMPARE(records(db), QStringList{QStringLiteral("%1/3/C1").arg(id)});
}

void TestMessageProcedures::notices()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // Only the schema is applied, with no fixture, so the notice table holds just the three rows
    // added below.
    Migrations(db).apply();
    const QDateTime now = storeNow(db);
    Database::Statement add(db, QStringLiteral(
        "INSERT INTO TB_PLASIYERBILDIRIM (BASLIK, ACIKLAMA, BASLANGIC, BITIS, KAYIT_ZAMANI) VALUES (?, ?, ?, ?, ?)"));
    // Eski has no end date, Yeni ends in two days, and Bitti ended yesterday; only Bitti must be
    // left out.
    add.exec({QStringLiteral("Eski"), QStringLiteral("a"), QVariant(), QVariant(), storeTime(db, now.addDays(-3))});
    add.exec({QStringLiteral("Yeni"), QStringLiteral("b <i>c</i>"), QVariant(), storeTime(db, now.addDays(2)),
              storeTime(db, now.addDays(-1))});
    add.exec({QStringLiteral("Bitti"), QStringLiteral("d"), QVariant(), storeTime(db, now.addDays(-1)),
              storeTime(db, now.addDays(-2))});
    const RowSet rows = Procedures::ap_PlasiyerBildirim(db);
    QCOMPARE(rows.columns(), (QStringList{QStringLiteral("BASLIK"), QStringLiteral("ACIKLAMA")}));
    QCOMPARE(rows.rowCount(), 2);
    // Rows come newest KAYIT_ZAMANI first: Yeni, saved one day ago, comes before Eski, saved three
    // days ago. The markup in the description is returned unchanged.
    QCOMPARE(rows.value(0, 0).toString(), QStringLiteral("Yeni"));
    QCOMPARE(rows.value(0, 1).toString(), QStringLiteral("b <i>c</i>"));
    QCOMPARE(rows.value(1, 0).toString(), QStringLiteral("Eski"));
}

void TestMessageProcedures::representative()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    // The shared store is cleared of representatives first, so P01 is the only one.
    db.exec(QStringLiteral("DELETE FROM TB_PLSKAYIT"));
    db.exec(QStringLiteral("INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) "
                           "VALUES ('P01', 'AHMET YILMAZ', '0532 410 11 01', 'p01@dernova.test')"));
    const auto card = RepresentativeCard::read(db, QStringLiteral("P01"));
    QVERIFY(card);
    QCOMPARE(card->name, QStringLiteral("AHMET YILMAZ"));
    QCOMPARE(card->mobile, QStringLiteral("0532 410 11 01"));
    QCOMPARE(card->email, QStringLiteral("p01@dernova.test"));
    // An unknown code, an empty code and a code carrying a quoted OR condition must all give no
    // card; the last must not match P01 or any other row.
    QVERIFY(!RepresentativeCard::read(db, QStringLiteral("P09")));
    QVERIFY(!RepresentativeCard::read(db, QString()));
    QVERIFY(!RepresentativeCard::read(db, QStringLiteral("P01' OR '1'='1")));
}

void TestMessageProcedures::chatAddress_data()
{
    QTest::addColumn<QString>("send");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("address"); // empty: no link
    const QString wa = QStringLiteral("https://api.whatsapp.com/send");
    // Only the digits count and the national 0 is dropped: 0532 410 11 01 gives 05324101101, the
    // leading 0 goes, and 90 is put in front, giving 905324101101.
    QTest::newRow("leading 0 and blanks") << wa << "0532 410 11 01" << "https://api.whatsapp.com/send?phone=905324101101";
    QTest::newRow("no leading 0") << wa << "532 410 11 01" << "https://api.whatsapp.com/send?phone=905324101101";
    QTest::newRow("+90") << wa << "+90 532 410 11 01" << "https://api.whatsapp.com/send?phone=905324101101";
    // Numbers written with 90, +90 or 0090 in front all end with a single 90.
    QTest::newRow("0090") << wa << "0090 532 410 11 01" << "https://api.whatsapp.com/send?phone=905324101101";
    QTest::newRow("90 written") << wa << "90 532 410 1101" << "https://api.whatsapp.com/send?phone=905324101101";
    QTest::newRow("separators") << wa << "(0532) 410-11-01" << "https://api.whatsapp.com/send?phone=905324101101";
    // A foreign number written with + keeps its own country code: +49 151 2345 6789 gives
    // 4915123456789.
    QTest::newRow("other country") << wa << "+49 151 2345 6789" << "https://api.whatsapp.com/send?phone=4915123456789";
    // An existing query is kept and phone is appended after &; an existing phone parameter is
    // replaced rather than repeated.
    QTest::newRow("query kept") << "https://chat.example.com/send?text=Merhaba" << "0532 410 11 01"
                                << "https://chat.example.com/send?text=Merhaba&phone=905324101101";
    QTest::newRow("phone in the address replaced") << "https://chat.example.com/send?phone=1" << "0532 410 11 01"
                                                   << "https://chat.example.com/send?phone=905324101101";
    QTest::newRow("empty") << wa << "" << "";
    // Too few digits, extra text after the digits, a non-web scheme and an empty send address each
    // give an invalid URL.
    QTest::newRow("too short") << wa << "0532 41" << "";
    QTest::newRow("words") << wa << "0532&text=x" << "";
    QTest::newRow("no web address") << "javascript:alert(1)" << "0532 410 11 01" << "";
    QTest::newRow("no send address") << "" << "0532 410 11 01" << "";
}

void TestMessageProcedures::chatAddress()
{
    QFETCH(QString, send);
    QFETCH(QString, mobile);
    QFETCH(QString, address);
    const QUrl url = ::chatAddress(send, mobile);
    // An invalid QUrl stands for no link.
    QCOMPARE(url.isValid(), !address.isEmpty());
    if (url.isValid())
        QCOMPARE(url.toString(QUrl::FullyEncoded), address);
}

QTEST_MAIN(TestMessageProcedures)
#include "tst_messageprocedures.moc"
