/*
 * Checks ProgramAktifMi against the passive switches in tb_ayarlar for each user type, on both
 * backends. It must return the stored maintenance message when the program is closed to that user,
 * and no value otherwise. With no settings row nothing stops. Type 0 stops only when
 * PROGRAMMUSTERI_ISPASSIVE is set, type 1 only when PROGRAMPLASIYER_ISPASSIVE is set, and types 2
 * to 4 never stop. After the first call the switches are flipped, to show that each call reads
 * them again.
 */
#include "SessionTestEnv.h"

#include "session/ProgramActivity.h"

#include <QtTest>

// The program-activity check per user type and switch.
class TstProgramActivity : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
};

void TstProgramActivity::check_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("settingsRow");
    QTest::addColumn<int>("customersPassive");
    QTest::addColumn<int>("salesmenPassive");
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("stops");

    struct Case { const char *name; bool row; int customers; int salesmen; int type; bool stops; };
    // Types 2, 3 and 4 are only tried with both switches on, and even then they must not stop.
    const Case cases[] = {
        {"empty table, customer", false, 0, 0, 0, false},
        {"empty table, salesman", false, 0, 0, 1, false},
        {"both off, customer", true, 0, 0, 0, false},
        {"customers passive, customer", true, 1, 0, 0, true},
        {"customers passive, salesman", true, 1, 0, 1, false},
        {"salesmen passive, salesman", true, 0, 1, 1, true},
        {"salesmen passive, customer", true, 0, 1, 0, false},
        {"both passive, staff", true, 1, 1, 2, false},
        {"both passive, type 3", true, 1, 1, 3, false},
        {"both passive, type 4", true, 1, 1, 4, false},
        {"both passive, customer", true, 1, 1, 0, true},
        {"both passive, salesman", true, 1, 1, 1, true},
    };
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", backend, c.name) << QString::fromLatin1(backend) << c.row << c.customers
                                                     << c.salesmen << c.type << c.stops;
        }
    }
}

void TstProgramActivity::check()
{
    QFETCH(bool, settingsRow);
    QFETCH(int, customersPassive);
    QFETCH(int, salesmenPassive);
    QFETCH(int, userType);
    QFETCH(bool, stops);
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    const QString message = QStringLiteral("Program bakımda. Lütfen daha sonra deneyiniz.");
    // Without this row tb_ayarlar stays empty, which must not stop anyone.
    if (settingsRow) {
        store.db().exec(QStringLiteral("INSERT INTO tb_ayarlar (PROGRAMMUSTERI_ISPASSIVE, PROGRAMPLASIYER_ISPASSIVE, "
                                       "PROGRAMPASSIVE_MESSAGE) VALUES (:m, :p, :text)"),
                        {{QStringLiteral("m"), customersPassive},
                         {QStringLiteral("p"), salesmenPassive},
                         {QStringLiteral("text"), message}});
    }
    const std::optional<QString> result = ProgramAktifMi(store.db(), userType);
    QCOMPARE(result.has_value(), stops);
    if (stops)
        QCOMPARE(*result, message);

    // The switches are read anew on every call.
    if (settingsRow && userType < 2) {
        // Both switches are inverted; for example, customers 1 and salesmen 0 become 0 and 1.
        store.db().exec(QStringLiteral("UPDATE tb_ayarlar SET PROGRAMMUSTERI_ISPASSIVE = :m, "
                                       "PROGRAMPLASIYER_ISPASSIVE = :p"),
                        {{QStringLiteral("m"), 1 - customersPassive}, {QStringLiteral("p"), 1 - salesmenPassive}});
        // The user's own switch is on now exactly when it was off before: a customer who saw
        // customers 0 must now stop, and one who saw 1 must now pass.
        const bool flippedOn = userType == 0 ? customersPassive == 0 : salesmenPassive == 0;
        QCOMPARE(ProgramAktifMi(store.db(), userType).has_value(), flippedOn);
    }
}

QTEST_GUILESS_MAIN(TstProgramActivity)
#include "tst_programactivity.moc"
