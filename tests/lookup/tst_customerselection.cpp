/*
 * Checks the customer-selection flow through its hooks. A Recorder supplies every hook as a lambda
 * that appends one text line to a shared list, and each case compares that list, in order, with
 * what the row expects. Data-driven rows cover ackCariSecim for a salesman, for staff without
 * restrictions, and for customers with or without cokluCari, then startOfRun and cardChosen. The
 * Recorder's fields are set before the CustomerSelection is built from its hooks. loadCustomer is
 * the only hook that changes state: it copies stateAfterLoad into state, so later customerState
 * calls see the customer just loaded.
 */
#include "lookup/CustomerSelection.h"

#include <QtTest>

// Each case drives the selection with recording hooks and compares the calls
// they saw, in order.
class TestCustomerSelection : public QObject
{
    Q_OBJECT

    struct Recorder
    {
        // Every hook appends here, and the tests compare the whole list in order. Hooks that
        // return a value record before returning, so a call still shows up when its answer stops
        // the flow.
        QStringList calls;
        bool connectionOk = true;
        // Returned by openLookup. The cancel rows pass an empty answer and expect no load line
        // after the lookup.
        QString lookupAnswer;
        // customerState reports state. It starts as the row's stateBefore and becomes
        // stateAfterLoad only when loadCustomer runs, so a cancelled lookup is judged on the
        // customer already loaded.
        QString stateAfterLoad;
        QString state;
        // Answer returned by sameGroupTest; only the startOfRun rows set it.
        bool sameGroup = false;

        // The lambdas capture this, so the Recorder must outlive the CustomerSelection built from
        // them. Each test declares the Recorder first, so the selection is destroyed before it.
        CustomerSelection::Hooks hooks()
        {
            CustomerSelection::Hooks h;
            h.clearSearch = [this] { calls << QStringLiteral("clearSearch"); };
            h.connectionCheck = [this] {
                calls << QStringLiteral("connectionCheck");
                return connectionOk;
            };
            h.openLookup = [this](TRehberListType type, const RehberKisit &kisit) {
                // Only rbCari and rbMusteri get their own label. Restrictions are appended as
                // kind=value in list order, so a salesman's lookup reads "lookup rbCari
                // PLASIYER=P01".
                QString text = type == TRehberListType::rbCari ? QStringLiteral("lookup rbCari")
                             : type == TRehberListType::rbMusteri ? QStringLiteral("lookup rbMusteri")
                                                                  : QStringLiteral("lookup other");
                for (const CustomerRestriction &r : kisit.customers)
                    text += u' ' + r.kind + u'=' + r.value;
                // An unset sameGroupKey adds nothing to the line; a set key adds " AYNICARI=" and
                // its value.
                if (kisit.sameGroupKey)
                    text += QStringLiteral(" AYNICARI=") + *kisit.sameGroupKey;
                calls << text;
                return lookupAnswer;
            };
            h.loadCustomer = [this](const QString &code) {
                calls << QStringLiteral("load ") + code;
                state = stateAfterLoad;
            };
            h.customerState = [this] { return state; };
            h.clearAccountMovements = [this] { calls << QStringLiteral("clearMovements"); };
            h.message = [this](const QString &text, int kind) {
                // The kind number comes before the text, so an expected "message 1 ..." pins both
                // the kind and the wording.
                calls << QStringLiteral("message %1 ").arg(kind) + text;
            };
            h.overdueDebtWarning = [this] { calls << QStringLiteral("overdueDebt"); };
            h.dueTodayWarning = [this] { calls << QStringLiteral("dueToday"); };
            h.sameGroupTest = [this](const QString &key) {
                calls << QStringLiteral("sameGroup ") + key;
                return sameGroup;
            };
            return h;
        }
    };

    // A plasiyer user with the single restriction PLASIYER=P01, which appears in every expected
    // salesman lookup line.
    static CustomerSelection::User salesman()
    {
        CustomerSelection::User u;
        u.plasiyer = true;
        u.plasiyerCariKisit = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
        return u;
    }
    // A non-plasiyer user. cokluCari decides whether any lookup is opened, and ayniCari is the key
    // expected after AYNICARI=.
    static CustomerSelection::User customer(bool cokluCari, const QString &key)
    {
        CustomerSelection::User u;
        u.plasiyer = false;
        u.cokluCari = cokluCari;
        u.ayniCari = key;
        return u;
    }

private slots:
    void ackCariSecim_data();
    void ackCariSecim();
    void startOfRun_data();
    void startOfRun();
    void cardChosen_data();
    void cardChosen();
};

// Registers User with the meta-type system so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(CustomerSelection::User)

void TestCustomerSelection::ackCariSecim_data()
{
    QTest::addColumn<CustomerSelection::User>("user");
    QTest::addColumn<bool>("connectionOk");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stateBefore");
    QTest::addColumn<QString>("stateAfterLoad");
    QTest::addColumn<bool>("connectionLost");
    QTest::addColumn<QStringList>("calls");

    // Shared expected lines. tail1 and tail2 close every salesman or staff run that gets past the
    // connection check. lockB and lockC are the messages the rows expect for states B and C.
    const QString lookup = QStringLiteral("lookup rbCari PLASIYER=P01");
    const QString tail1 = QStringLiteral("overdueDebt");
    const QString tail2 = QStringLiteral("dueToday");
    const QString lockB = QStringLiteral("message 1 Müşteri Fatura işlemlerine kilitli");
    const QString lockC = QStringLiteral("message 1 Müşteri Tüm işlemlere Kilitli");

    // State A after the load gives no message. The run goes load, clear movements, then both
    // warnings.
    QTest::newRow("salesman chooses a free customer")
        << salesman() << true << QStringLiteral("120.01.001") << QString() << QStringLiteral("A") << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"), lookup,
                       QStringLiteral("load 120.01.001"), QStringLiteral("clearMovements"), tail1, tail2};
    // stateBefore A is never consulted here. The message follows the state after the load, B.
    QTest::newRow("salesman chooses an invoice-locked customer")
        << salesman() << true << QStringLiteral("120.01.002") << QStringLiteral("A") << QStringLiteral("B") << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"), lookup,
                       QStringLiteral("load 120.01.002"), QStringLiteral("clearMovements"), lockB, tail1, tail2};
    QTest::newRow("salesman chooses a fully locked customer")
        << salesman() << true << QStringLiteral("120.01.005") << QString() << QStringLiteral("C") << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"), lookup,
                       QStringLiteral("load 120.01.005"), QStringLiteral("clearMovements"), lockC, tail1, tail2};
    // On cancel nothing is loaded, so customerState still returns stateBefore C and the full-lock
    // message appears anyway. stateAfterLoad A is never reached.
    QTest::newRow("salesman cancels, current customer locked")
        << salesman() << true << QString() << QStringLiteral("C") << QStringLiteral("A") << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"), lookup,
                       QStringLiteral("clearMovements"), lockC, tail1, tail2};
    // Cancel with a free current customer: movements are still cleared and both warnings still
    // follow, with no message.
    QTest::newRow("salesman cancels, current customer free")
        << salesman() << true << QString() << QStringLiteral("A") << QStringLiteral("B") << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"), lookup,
                       QStringLiteral("clearMovements"), tail1, tail2};
    // With its restrictions cleared, the user's lookup line is the bare "lookup rbCari", which
    // shows that no restriction is sent.
    CustomerSelection::User staff = salesman();
    staff.plasiyerCariKisit.clear();
    QTest::newRow("staff without restrictions")
        << staff << true << QStringLiteral("120.01.003") << QString() << QString() << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"),
                       QStringLiteral("lookup rbCari"), QStringLiteral("load 120.01.003"),
                       QStringLiteral("clearMovements"), tail1, tail2};
    // A failed connection check ends the run right after it, and the outcome must be
    // ConnectionLost. The lookup is never opened, so the answer 120.01.001 goes unused.
    QTest::newRow("connection lost")
        << salesman() << false << QStringLiteral("120.01.001") << QString() << QString() << true
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck")};
    // A customer gets rbMusteri with its key. After the load nothing else is recorded: no
    // movements are cleared, state B raises no lock message, and no warnings follow.
    QTest::newRow("customer with several accounts chooses")
        << customer(true, QStringLiteral("FIRMA1")) << true << QStringLiteral("120.01.002") << QString()
        << QStringLiteral("B") << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"),
                       QStringLiteral("lookup rbMusteri AYNICARI=FIRMA1"), QStringLiteral("load 120.01.002")};
    QTest::newRow("customer with several accounts cancels")
        << customer(true, QStringLiteral("FIRMA1")) << true << QString() << QString() << QString() << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"),
                       QStringLiteral("lookup rbMusteri AYNICARI=FIRMA1")};
    // Without cokluCari no lookup is opened, and the answer goes unused.
    QTest::newRow("customer without the setting")
        << customer(false, QStringLiteral("FIRMA1")) << true << QStringLiteral("120.01.002") << QString()
        << QString() << false << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck")};
    QTest::newRow("customer-like user")
        << customer(true, QStringLiteral("FIRMA2")) << true << QString() << QString() << QString() << false
        << QStringList{QStringLiteral("clearSearch"), QStringLiteral("connectionCheck"),
                       QStringLiteral("lookup rbMusteri AYNICARI=FIRMA2")};
}

void TestCustomerSelection::ackCariSecim()
{
    QFETCH(CustomerSelection::User, user);
    QFETCH(bool, connectionOk);
    QFETCH(QString, answer);
    QFETCH(QString, stateBefore);
    QFETCH(QString, stateAfterLoad);
    QFETCH(bool, connectionLost);
    QFETCH(QStringList, calls);

    Recorder r;
    r.connectionOk = connectionOk;
    r.lookupAnswer = answer;
    r.state = stateBefore;
    r.stateAfterLoad = stateAfterLoad;
    // The fields are filled before hooks() is called. The outcome is only checked for being
    // ConnectionLost or not.
    CustomerSelection selection(r.hooks());
    const auto outcome = selection.ackCariSecim(user);
    QCOMPARE(outcome == CustomerSelection::Outcome::ConnectionLost, connectionLost);
    QCOMPARE(r.calls, calls);
}

// The startOfRun rows expect neither clearSearch nor connectionCheck. A salesman goes straight to
// the lookup, and a customer only to the same-group test.
void TestCustomerSelection::startOfRun_data()
{
    QTest::addColumn<CustomerSelection::User>("user");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("sameGroup");
    QTest::addColumn<bool>("endProgram");
    QTest::addColumn<bool>("actionAvailable");
    QTest::addColumn<QStringList>("calls");

    const QString lookup = QStringLiteral("lookup rbCari PLASIYER=P01");
    QTest::newRow("salesman chooses")
        << salesman() << QStringLiteral("120.01.001") << false << false << true
        << QStringList{lookup, QStringLiteral("load 120.01.001")};
    // A salesman who picks nothing ends the program, and no action is available.
    QTest::newRow("salesman chooses nothing") << salesman() << QString() << false << true << false
                                              << QStringList{lookup};
    // No customer row expects the program to end. actionAvailable follows the sameGroup answer:
    // true for FIRMA1, false for FIRMA2.
    QTest::newRow("customer, several accounts")
        << customer(true, QStringLiteral("FIRMA1")) << QString() << true << false << true
        << QStringList{QStringLiteral("sameGroup FIRMA1")};
    QTest::newRow("customer, one account") << customer(true, QStringLiteral("FIRMA2")) << QString() << false << false
                                           << false << QStringList{QStringLiteral("sameGroup FIRMA2")};
    // An empty key or cokluCari off skips the group test entirely and leaves no action, even
    // though sameGroup is true.
    QTest::newRow("customer, empty key") << customer(true, QString()) << QString() << true << false << false
                                         << QStringList();
    QTest::newRow("customer, setting off") << customer(false, QStringLiteral("FIRMA1")) << QString() << true << false
                                           << false << QStringList();
}

void TestCustomerSelection::startOfRun()
{
    QFETCH(CustomerSelection::User, user);
    QFETCH(QString, answer);
    QFETCH(bool, sameGroup);
    QFETCH(bool, endProgram);
    QFETCH(bool, actionAvailable);
    QFETCH(QStringList, calls);

    Recorder r;
    r.lookupAnswer = answer;
    r.sameGroup = sameGroup;
    CustomerSelection selection(r.hooks());
    const CustomerSelection::StartResult result = selection.startOfRun(user);
    QCOMPARE(result.endProgram, endProgram);
    QCOMPARE(result.actionAvailable, actionAvailable);
    QCOMPARE(r.calls, calls);
}

// The cardChosen rows expect load, then clear movements, then the lock message for B or C, with no
// warnings.
void TestCustomerSelection::cardChosen_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("free") << QStringLiteral("120.01.001") << QStringLiteral("A")
                          << QStringList{QStringLiteral("load 120.01.001"), QStringLiteral("clearMovements")};
    QTest::newRow("invoice lock") << QStringLiteral("120.01.002") << QStringLiteral("B")
                                  << QStringList{QStringLiteral("load 120.01.002"), QStringLiteral("clearMovements"),
                                                 QStringLiteral("message 1 Müşteri Fatura işlemlerine kilitli")};
    QTest::newRow("full lock") << QStringLiteral("120.01.005") << QStringLiteral("C")
                               << QStringList{QStringLiteral("load 120.01.005"), QStringLiteral("clearMovements"),
                                              QStringLiteral("message 1 Müşteri Tüm işlemlere Kilitli")};
    // An empty code records nothing at all, so neither load nor customerState is reached.
    QTest::newRow("no code") << QString() << QStringLiteral("C") << QStringList();
}

void TestCustomerSelection::cardChosen()
{
    QFETCH(QString, code);
    QFETCH(QString, state);
    QFETCH(QStringList, calls);
    Recorder r;
    r.stateAfterLoad = state;
    CustomerSelection selection(r.hooks());
    selection.cardChosen(code);
    QCOMPARE(r.calls, calls);
}

QTEST_GUILESS_MAIN(TestCustomerSelection)
#include "tst_customerselection.moc"
