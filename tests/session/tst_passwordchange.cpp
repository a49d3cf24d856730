/*
 * Runs the password-change rules of PasswordChange::apply through a table of cases on both
 * backends. Each case checks the outcome's message, focus box, changed flag and kind. Every stored
 * password digest is snapshotted with passwords() before and after, so a case may alter at most
 * the one key it names, and that key must then hold the digest of the new password. Two more tests
 * call SessionQueries directly. One pins how terminals map to customer password columns. The other
 * shows that a salesman update keyed on an old digest writes nothing once that digest is no longer
 * stored.
 */
#include "SessionTestEnv.h"

#include "session/PasswordChange.h"
#include "session/SessionQueries.h"

#include <QMap>
#include <QtTest>

namespace {

// Every stored password of the store: "cari:<code>:sifreN" and
// "plasiyer:<code>:sifre" to the stored digest (empty for null).
QMap<QString, QString> passwords(Database &db)
{
    // Each key names the table, the user code and the column, so one map compares customer and
    // salesman passwords at once: twelve entries per customer row and one per salesman.
    QMap<QString, QString> out;
    const RowSet cards = db.query(QStringLiteral("SELECT cari_kod, sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, "
                                                 "sifre7, sifre8, sifre9, sifre10, sifre11, sifre12 FROM TB_CARISABIT"));
    // Null columns read as empty strings, and every value is trimmed, so padding around a stored
    // digest never counts as a difference.
    for (int r = 0; r < cards.rowCount(); ++r) {
        // Column 0 is cari_kod, so columns 1 to 12 are sifre1 to sifre12.
        for (int c = 1; c <= 12; ++c)
            out.insert(QStringLiteral("cari:%1:sifre%2").arg(cards.value(r, 0).toString()).arg(c),
                       cards.value(r, c).toString().trimmed());
    }
    const RowSet users = db.query(QStringLiteral("SELECT plasiyer_giris_kodu, sifre FROM tb_plasiyer"));
    for (int r = 0; r < users.rowCount(); ++r)
        out.insert(QStringLiteral("plasiyer:%1:sifre").arg(users.value(r, 0).toString()),
                   users.value(r, 1).toString().trimmed());
    return out;
}

} // namespace

// The checks and the update of the password dialog, on both backends.
class TstPasswordChange : public QObject
{
    Q_OBJECT

private slots:
    void apply_data();
    void apply();
    void passwordColumns_data();
    void passwordColumns();
    void changedMeanwhileIsNotOverwritten_data() { TestStore::addBackends(); }
    void changedMeanwhileIsNotOverwritten();
};

void TstPasswordChange::apply_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("userType");
    QTest::addColumn<QString>("userCode");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("changedKey"); // the password that changes; empty: none

    using P = PasswordChange;
    // The focus boxes are kept as ints so they fit the test table and compare against
    // int(outcome.focus).
    const int none = int(P::Box::None), old = int(P::Box::Old), neu = int(P::Box::New), rep = int(P::Box::Repeat);
    struct Case { const char *name; int type; const char *code; int terminal; const char *o; const char *n; const char *r;
                  QString message; int focus; const char *key; };
    // The leading number of each case name groups the rules: 1 old empty, 2 new empty, 3 repeat
    // empty, 4 repeat differs, 5 new equals old, 6 salesman or staff password, 7 customer terminal
    // password. The "before all else" row shows that an empty old password wins even when the new
    // one is empty and the repeat differs. The "differs in case" row shows the repeat is compared
    // case-sensitively.
    const Case cases[] = {
        {"1 old empty", 1, "P01", 1, "", "yeni", "yeni", P::EmptyMessage, old, ""},
        {"1 old empty before all else", 0, "120.01.005", 1, "", "", "x", P::EmptyMessage, old, ""},
        {"2 new empty", 1, "P01", 1, "1234", "", "yeni", P::EmptyMessage, neu, ""},
        {"3 repetition empty", 1, "P01", 1, "1234", "yeni", "", P::EmptyMessage, rep, ""},
        {"4 repetition differs", 1, "P01", 1, "1234", "yeni", "yen", P::MismatchMessage, rep, ""},
        {"4 repetition differs in case", 0, "120.01.005", 1, "1234", "yeni", "YENI", P::MismatchMessage, rep, ""},
        {"5 same as the old one", 1, "P01", 1, "1234", "1234", "1234", P::SameMessage, neu, ""},
        {"6 salesman wrong old password", 1, "P01", 1, "4321", "yeni", "yeni", P::WrongOldMessage, old, ""},
        {"6 salesman changed", 1, "P01", 1, "1234", "yeni-ş", "yeni-ş", P::ChangedMessage, none, "plasiyer:P01:sifre"},
        {"6 staff changed", 2, "D01", 1, "5678", "yeni", "yeni", P::ChangedMessage, none, "plasiyer:D01:sifre"},
        {"6 unknown salesman", 1, "P99", 1, "1234", "yeni", "yeni", P::WrongOldMessage, old, ""},
        {"7 customer wrong old password", 0, "120.01.005", 1, "4321", "yeni", "yeni", P::WrongOldMessage, old, ""},
        {"7 customer terminal 3 changed", 0, "120.01.005", 3, "ş1", "yeni3", "yeni3", P::ChangedMessage, none,
         "cari:120.01.005:sifre3"},
        {"7 customer initial password changed", 0, "120.01.005", 7, "qjz", "yeni7", "yeni7", P::ChangedMessage, none,
         "cari:120.01.005:sifre7"},
        {"7 password of another terminal", 0, "120.01.005", 3, "1234", "yeni", "yeni", P::WrongOldMessage, old, ""},
        {"7 terminal without password", 0, "120.01.005", 2, "1234", "yeni", "yeni", P::WrongOldMessage, old, ""},
        {"7 terminal 13", 0, "120.01.005", 13, "1234", "yeni", "yeni", P::TerminalRangeMessage, none, ""},
        {"7 customer-like type 3", 3, "M03", 1, "1234", "yeni", "yeni", P::ChangedMessage, none,
         "cari:120.01.005:sifre1"},
        {"7 customer-like type 4, own password", 4, "M03", 1, "9999", "yeni", "yeni", P::WrongOldMessage, old, ""},
    };
    // Every case runs on both backends.
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", backend, c.name)
                << QString::fromLatin1(backend) << c.type << QString::fromUtf8(c.code) << c.terminal
                << QString::fromUtf8(c.o) << QString::fromUtf8(c.n) << QString::fromUtf8(c.r) << c.message << c.focus
                << QString::fromLatin1(c.key);
        }
    }
}

void TstPasswordChange::apply()
{
    QFETCH(int, userType);
    QFETCH(QString, userCode);
    QFETCH(int, terminal);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newPassword);
    QFETCH(QString, repeat);
    QFETCH(QString, message);
    QFETCH(int, focus);
    QFETCH(QString, changedKey);
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    // Taken before apply, so the final comparison catches any password that apply touched.
    const QMap<QString, QString> before = passwords(store.db());

    PasswordChange::Caller caller;
    caller.userType = userType;
    caller.userCode = userCode;
    // Every row uses customer 120.01.005, whose terminal passwords are 1234, ş1 and qjz on
    // terminals 1, 3 and 7; terminal 2 has none stored, so any old password is wrong there.
    caller.customerCode = QStringLiteral("120.01.005");
    caller.terminalNo = terminal;
    const PasswordChange::Outcome outcome = PasswordChange(store.db(), caller).apply(oldPassword, newPassword, repeat);

    QCOMPARE(outcome.message, message);
    QCOMPARE(int(outcome.focus), focus);
    QCOMPARE(outcome.changed, !changedKey.isEmpty());
    // kind is 0 for a change and 1 for every refusal in this table.
    QCOMPARE(outcome.kind, changedKey.isEmpty() ? 1 : 0);

    // Every password except the named one must stay as it was; for example, a successful P01
    // change alters only plasiyer:P01:sifre, setting it to the digest of yeni-ş.
    QMap<QString, QString> expected = before;
    if (!changedKey.isEmpty()) {
        // Fails on a key that names no stored password, which operator[] would otherwise just add.
        QVERIFY(expected.contains(changedKey));
        expected[changedKey] = SifreOzeti(newPassword);
    }
    QCOMPARE(passwords(store.db()), expected);
}

void TstPasswordChange::passwordColumns_data()
{
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("column");
    // Terminals 1 to 12 map to sifre1 to sifre12; 0, 13 and negative numbers have no column and
    // give an empty name.
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("1") << 1 << QStringLiteral("sifre1");
    QTest::newRow("3") << 3 << QStringLiteral("sifre3");
    QTest::newRow("12") << 12 << QStringLiteral("sifre12");
    QTest::newRow("13") << 13 << QString();
    QTest::newRow("-3") << -3 << QString();
}

void TstPasswordChange::passwordColumns()
{
    QFETCH(int, terminal);
    QFETCH(QString, column);
    QCOMPARE(SessionQueries::customerPasswordColumn(terminal), column);
}

void TstPasswordChange::changedMeanwhileIsNotOverwritten()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    // Another terminal changed the password after this one typed the old one:
    // the old password no longer matches and nothing is written.
    using SessionQueries::PasswordUpdate;
    // The digest of P01's stored password, used as the old value in both updates.
    const QString first = SifreOzeti(QStringLiteral("1234"));
    QCOMPARE(SessionQueries::changeSalesmanPassword(store.db(), QStringLiteral("P01"), first,
                                                    SifreOzeti(QStringLiteral("öteki"))),
             PasswordUpdate::Changed);
    // Same old digest again, but the store now holds the digest of öteki, so the update is
    // refused.
    QCOMPARE(SessionQueries::changeSalesmanPassword(store.db(), QStringLiteral("P01"), first,
                                                    SifreOzeti(QStringLiteral("benim"))),
             PasswordUpdate::WrongOldPassword);
    // The refused update left the first new password in place.
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'"))
                 .toString()
                 .trimmed(),
             SifreOzeti(QStringLiteral("öteki")));
    // Terminal 13 has no password column, and that is the result even though the old and new
    // digests passed are the same.
    QCOMPARE(SessionQueries::changeCustomerPassword(store.db(), QStringLiteral("120.01.005"), 13, first, first),
             PasswordUpdate::NoPasswordColumn);
}

QTEST_GUILESS_MAIN(TstPasswordChange)
#include "tst_passwordchange.moc"
