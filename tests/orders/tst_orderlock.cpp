/*
 * Tests request locks and that locked or non-waiting requests refuse every change. Helpers read
 * the TB_SIPARIS lock and state columns, take a text snapshot of a request's header and lines to
 * prove nothing changed, read the lock log, count ERP orders and build transfer inputs. Each test
 * fills the ERP and app tables and adds a request. It then calls OrderLock, OrderDetail or
 * OrderTransfer and compares columns, snapshots and log entries. changeRacingATransfer runs a
 * change on a second connection in another thread, kept in step with the transfer by two atomic
 * flags and the transfer's checkpoint callback.
 */
#include "TransferFixture.h"
#include "TestStore.h"

#include "common/PasswordDigest.h"
#include "orders/OrderDetail.h"
#include "orders/OrderLock.h"
#include "orders/OrderState.h"
#include "orders/OrderTransfer.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

using namespace TransferFixture;

namespace {

// Fills the ERP tables and then the app tables, which each test needs before adding a request.
void fill(Database &db)
{
    fillErp(db);
    fillApp(db, true);
}

// Binding for the :n placeholder that every helper query uses for the request number.
QVariantMap orderKey(qint64 no)
{
    return {{QStringLiteral("n"), no}};
}

// One of the request's lock and state columns.
QString column(Database &db, qint64 no, const char *name)
{
    // Only these names are read; any other name returns a marker text, so a misspelt column fails
    // the comparison instead of reading nothing.
    static const QStringList columns{QStringLiteral("kilitli"), QStringLiteral("kilit_sifre"),
                                     QStringLiteral("kilit_aciklama"), QStringLiteral("kilit_kullanici"),
                                     QStringLiteral("onaylanmis")};
    const QString field = QLatin1String(name);
    if (!columns.contains(field))
        return QStringLiteral("(no such column)");
    // The query selects all five columns, and value(0, field) takes the wanted one from the first
    // row.
    return db.query(QStringLiteral("SELECT onaylanmis, kilitli, kilit_sifre, kilit_aciklama, kilit_kullanici "
                                   "FROM TB_SIPARIS WHERE siparis_no = :n"),
                    orderKey(no))
        .value(0, field)
        .toString();
}

// Everything of the request: its header and its lines, as text.
QString snapshot(Database &db, qint64 no)
{
    QStringList out;
    // The header comes first, then the lines ordered by inckeyno, so two snapshots of unchanged
    // data are identical text. A request with no rows gives an empty string.
    for (const char *sql : {"SELECT * FROM TB_SIPARIS WHERE siparis_no = :n",
                            "SELECT * FROM tb_siparisdetay WHERE siparis_no = :n ORDER BY inckeyno"}) {
        const RowSet rows = db.query(QString::fromLatin1(sql), orderKey(no));
        for (int r = 0; r < rows.rowCount(); ++r)
            for (int c = 0; c < rows.columnCount(); ++c)
                out << rows.value(r, c).toString();
    }
    // Every cell of every row is joined with '|'; a change in any column changes the snapshot.
    return out.join(u'|');
}

qint64 firstLine(Database &db, qint64 no)
{
    // The lowest inckeyno is the request's first line, the one doubled changes and deleteLine
    // removes.
    return db.scalar(QStringLiteral("SELECT MIN(inckeyno) FROM tb_siparisdetay WHERE siparis_no = :n"), orderKey(no))
        .toLongLong();
}

QStringList lockLog(Database &db, qint64 no)
{
    // Each entry reads as ISLEM/KULLANICI in insertion order by INC_KEY_NO, so the tests can
    // compare the whole history.
    const RowSet rows = db.query(QStringLiteral("SELECT ISLEM, KULLANICI FROM TB_SIPARIS_KILIT_LOG "
                                                "WHERE siparis_no = :n ORDER BY INC_KEY_NO"),
                                 orderKey(no));
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, 0).toString() + u'/' + rows.value(r, 1).toString();
    return out;
}

int erpOrders(Database &db)
{
    // Counts ERP order headers; 0 means no transfer reached the ERP.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS")).toInt();
}

OrderTransfer::Context context(Database &db)
{
    OrderTransfer::Context c;
    c.app = &db;
    // The company store returns the same database by reference, so db must outlive the context.
    c.companyStore = [&db]() -> Database & { return db; };
    c.login = login();
    c.userCode = QStringLiteral("D01");
    return c;
}

TransferRequest request(qint64 no)
{
    TransferRequest r;
    r.siparisNo = no;
    // The transfer takes the next number of series A instead of a given one.
    r.nextNumberOfSeries = true;
    r.series = QStringLiteral("A");
    r.date = QDate(2026, 12, 14);
    return r;
}

// A change to the request's first line, quantity 4 and discounts 10 and 5. Applied, it alters the
// line, which lets tests see whether it landed or was refused.
OrderDetail::LineChange doubled(Database &db, qint64 no)
{
    OrderDetail::LineChange change;
    change.inckeyno = firstLine(db, no);
    change.miktar = Money::fromInteger(4);
    change.isk[0] = Money::fromInteger(10);
    change.isk[1] = Money::fromInteger(5);
    return change;
}

// The changes of the office, each as it is called; the text of a refusal,
// or empty when the change was made.
using Change = std::function<void(Database &, qint64)>;

// Runs one change and returns the text of an OrderDetail::Refused it throws, or an empty string
// when it runs through; other exceptions are not caught.
QString refusalOf(const Change &change, Database &db, qint64 no)
{
    try {
        change(db, no);
    } catch (const OrderDetail::Refused &e) {
        return e.message();
    }
    return {};
}

} // namespace

// Order locks: the password kept as a digest and checked where the data is,
// conditional locking and unlocking, and that a locked or finished request
// refuses every change, also when the change races a transfer.
class TestOrderLock : public QObject
{
    Q_OBJECT

private slots:
    void lockAndUnlock_data() { TestStore::addBackends(); }
    void lockAndUnlock();
    void lockRefusals_data();
    void lockRefusals();
    void olderLockKeepsItsPassword_data() { TestStore::addBackends(); }
    void olderLockKeepsItsPassword();
    void lostPasswordIsCleared_data() { TestStore::addBackends(); }
    void lostPasswordIsCleared();
    void changesNeedAWaitingUnlockedRequest_data();
    void changesNeedAWaitingUnlockedRequest();
    void transferOfALockedRequestIsRefused_data() { TestStore::addBackends(); }
    void transferOfALockedRequestIsRefused();
    void changeRacingATransfer_data();
    void changeRacingATransfer();
};

void TestOrderLock::lockAndUnlock()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const qint64 no = addOrder(db);

    // The password holds a quote and an SQL comment sequence; it must come back intact for the
    // unlock below to succeed.
    QCOMPARE(OrderLock::lock(db, no, QStringLiteral("gizli'; --"), QStringLiteral("Ödeme bekleniyor"),
                             QStringLiteral("D01")),
             OrderLock::Result::Done);
    QCOMPARE(column(db, no, "kilitli"), QStringLiteral("E"));
    QCOMPARE(column(db, no, "kilit_aciklama"), QStringLiteral("Ödeme bekleniyor"));
    QCOMPARE(column(db, no, "kilit_kullanici"), QStringLiteral("D01"));
    const QString kept = column(db, no, "kilit_sifre");
    // The stored value is recognised as a digest and does not hold the plain password.
    QVERIFY(PasswordDigest::isStored(kept));
    QVERIFY(!kept.contains(QStringLiteral("gizli")));

    // Locking a locked request, or opening it with a wrong password, changes nothing.
    const QString before = snapshot(db, no);
    QCOMPARE(OrderLock::lock(db, no, QStringLiteral("başka"), QString(), QStringLiteral("D02")),
             OrderLock::Result::AlreadyLocked);
    // "gizli" is only the start of the real password and is refused, so the whole password must
    // match.
    QCOMPARE(OrderLock::unlock(db, no, QStringLiteral("gizli"), QStringLiteral("D02")),
             OrderLock::Result::WrongPassword);
    // Neither refused call changed the header or lines.
    QCOMPARE(snapshot(db, no), before);

    QCOMPARE(OrderLock::unlock(db, no, QStringLiteral("gizli'; --"), QStringLiteral("D02")), OrderLock::Result::Done);
    QCOMPARE(column(db, no, "kilitli"), QStringLiteral("H"));
    // Unlocking empties kilit_sifre as well as setting kilitli to "H".
    QCOMPARE(column(db, no, "kilit_sifre"), QString(""));
    // A second unlock on the now open request reports NotLocked instead of Done.
    QCOMPARE(OrderLock::unlock(db, no, QStringLiteral("gizli'; --"), QStringLiteral("D02")),
             OrderLock::Result::NotLocked);
    // The log has one entry per successful lock or unlock, with the acting user; the refused calls
    // above added none.
    QCOMPARE(lockLog(db, no), (QStringList{QStringLiteral("KILIT/D01"), QStringLiteral("AC/D02")}));
}

void TestOrderLock::lockRefusals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("reasonLength");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<int>("result");
    using R = OrderLock::Result;
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // A request in state "X" can still be locked, and a reason of 150 characters is kept,
        // while 151 is refused two rows below.
        QTest::addRow("%s-failed-transfer-locks", backend) << b << "X" << "p" << 150 << false << int(R::Done);
        // An empty password is refused on a waiting request.
        QTest::addRow("%s-empty-password", backend) << b << "H" << "" << 0 << false << int(R::EmptyPassword);
        QTest::addRow("%s-reason-151", backend) << b << "H" << "p" << 151 << false << int(R::ReasonTooLong);
        // States "E" and "S" and a request number with no request all give NotWaiting.
        QTest::addRow("%s-transferred", backend) << b << "E" << "p" << 0 << false << int(R::NotWaiting);
        QTest::addRow("%s-rejected", backend) << b << "S" << "p" << 0 << false << int(R::NotWaiting);
        QTest::addRow("%s-missing", backend) << b << "H" << "p" << 0 << true << int(R::NotWaiting);
    }
}

void TestOrderLock::lockRefusals()
{
    DERNOVA_STORE(store);
    QFETCH(QString, state);
    QFETCH(QString, password);
    QFETCH(int, reasonLength);
    QFETCH(bool, missing);
    QFETCH(int, result);
    Database &db = store.db();
    fill(db);
    Order o;
    o.state = state;
    const qint64 no = addOrder(db, o);
    const QString before = snapshot(db, no);
    // A missing request is tried as no + 1000, a number without a request. The reason repeats a
    // non-ASCII letter reasonLength times, so the length limit counts characters.
    const auto got = OrderLock::lock(db, missing ? no + 1000 : no, password, QString(reasonLength, u'ş'),
                                     QStringLiteral("D01"));
    QCOMPARE(int(got), result);
    if (got == OrderLock::Result::Done) {
        QCOMPARE(column(db, no, "kilitli"), QStringLiteral("E"));
        // The reason is stored at its full length, 150 in the only Done row.
        QCOMPARE(column(db, no, "kilit_aciklama").size(), reasonLength);
    } else {
        // Every refusal has message text, leaves the request as it was and writes no log entry.
        QVERIFY(!OrderLock::message(got).isEmpty());
        QCOMPARE(snapshot(db, no), before);
        QVERIFY(lockLog(db, no).isEmpty());
    }
}

// A lock written before passwords were kept as digests still opens with its
// password, and only with it.
void TestOrderLock::olderLockKeepsItsPassword()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    Order o;
    o.locked = QStringLiteral("E");
    const qint64 no = addOrder(db, o);
    // The password is written as plain text, not as a digest, to stand for a lock kept that way.
    db.exec(QStringLiteral("UPDATE TB_SIPARIS SET kilit_sifre = 'eski' WHERE siparis_no = :n"), orderKey(no));
    // The upper-case form of the plain password is refused and the lock stays, so the plain
    // comparison is case-sensitive.
    QCOMPARE(OrderLock::unlock(db, no, QStringLiteral("ESKİ"), QStringLiteral("D01")), OrderLock::Result::WrongPassword);
    QCOMPARE(column(db, no, "kilitli"), QStringLiteral("E"));
    QCOMPARE(OrderLock::unlock(db, no, QStringLiteral("eski"), QStringLiteral("D01")), OrderLock::Result::Done);
    QCOMPARE(column(db, no, "kilitli"), QStringLiteral("H"));
}

void TestOrderLock::lostPasswordIsCleared()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const qint64 no = addOrder(db);
    // Clearing a request that is not locked reports false.
    QVERIFY(!OrderLock::clear(db, no, QStringLiteral("admin")));
    QCOMPARE(OrderLock::lock(db, no, QStringLiteral("unutuldu"), QString(), QStringLiteral("D01")),
             OrderLock::Result::Done);
    // Clearing needs no password, opens the lock, empties the stored password and logs TEMIZLE
    // under the user text it is given.
    QVERIFY(OrderLock::clear(db, no, QStringLiteral("Ayşe Yönetici")));
    QCOMPARE(column(db, no, "kilitli"), QStringLiteral("H"));
    QCOMPARE(column(db, no, "kilit_sifre"), QString(""));
    QCOMPARE(lockLog(db, no), (QStringList{QStringLiteral("KILIT/D01"), QStringLiteral("TEMIZLE/Ayşe Yönetici")}));
}

void TestOrderLock::changesNeedAWaitingUnlockedRequest_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("locked");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("refusal");
    // The expected text for a locked request names D09, the kilit_kullanici written into every
    // request below.
    const QString lockedBy = OrderState::Locked.arg(QStringLiteral("D09"));
    // 2 backends × 5 states × 5 changes give 50 rows; an empty refusal means the change must go
    // through.
    const struct
    {
        const char *name, *state, *locked;
        QString refusal;
    } states[] = {
        {"waiting", "H", "H", QString()},
        {"failed", "X", "H", QString()},
        {"locked", "H", "E", lockedBy},
        {"transferred", "E", "H", OrderState::Transferred},
        {"rejected", "S", "H", OrderState::Rejected},
    };
    for (const char *backend : {"sqlite", "postgres"})
        for (const auto &s : states)
            for (const char *change : {"changeLine", "deleteLine", "saveHeader", "approve", "reject"})
                QTest::addRow("%s-%s-%s", backend, s.name, change)
                    << QString::fromLatin1(backend) << QString::fromLatin1(s.state) << QString::fromLatin1(s.locked)
                    << QString::fromLatin1(change) << s.refusal;
}

void TestOrderLock::changesNeedAWaitingUnlockedRequest()
{
    DERNOVA_STORE(store);
    QFETCH(QString, state);
    QFETCH(QString, locked);
    QFETCH(QString, change);
    QFETCH(QString, refusal);
    Database &db = store.db();
    fill(db);
    Order o;
    o.state = state;
    o.locked = locked;
    const qint64 no = addOrder(db, o);
    // Written after addOrder and before the snapshot, so it is part of the compared baseline.
    db.exec(QStringLiteral("UPDATE TB_SIPARIS SET kilit_kullanici = 'D09' WHERE siparis_no = :n"), orderKey(no));
    // Each lambda's QVERIFY checks the call's result only when the call returns; a refused call
    // throws before that and refusalOf catches it.
    const QHash<QString, Change> changes{
        {QStringLiteral("changeLine"), [](Database &d, qint64 n) { QVERIFY(OrderDetail::changeLine(d, n, doubled(d, n))); }},
        {QStringLiteral("deleteLine"), [](Database &d, qint64 n) { QVERIFY(OrderDetail::deleteLine(d, n, firstLine(d, n))); }},
        {QStringLiteral("saveHeader"),
         [](Database &d, qint64 n) {
             OrderDetail::HeaderEdits edits;
             edits.siparisNot = QStringLiteral("değişti");
             OrderDetail::saveHeader(d, n, edits);
         }},
        {QStringLiteral("approve"), [](Database &d, qint64 n) { QVERIFY(OrderDetail::approve(d, n, QStringLiteral("D01"))); }},
        {QStringLiteral("reject"), [](Database &d, qint64 n) { QVERIFY(OrderDetail::reject(d, n, QStringLiteral("D01"))); }},
    };
    const QString before = snapshot(db, no);
    QCOMPARE(refusalOf(changes.value(change), db, no), refusal);
    // An accepted change must alter the snapshot; a refused one must leave it identical.
    if (refusal.isEmpty())
        QVERIFY(snapshot(db, no) != before);
    else
        QCOMPARE(snapshot(db, no), before);
}

void TestOrderLock::transferOfALockedRequestIsRefused()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    const qint64 no = addOrder(db);
    QCOMPARE(OrderLock::lock(db, no, QStringLiteral("p"), QString(), QStringLiteral("D09")), OrderLock::Result::Done);
    // A single transfer is refused with the lock text naming D09.
    const TransferResult result = OrderTransfer(context(db)).transfer(request(no));
    QCOMPARE(result.status, TransferResult::Status::Refused);
    QCOMPARE(result.message, OrderState::Locked.arg(QStringLiteral("D09")));
    // transferMany lists the locked request as skipped instead of failing; afterwards there is no
    // ERP order and onaylanmis stays "H".
    const OrderTransfer::BulkResult bulk = OrderTransfer(context(db)).transferMany({no}, QStringLiteral("A"), QDate(2026, 12, 14));
    QCOMPARE(bulk.skipped, QList<qint64>{no});
    QCOMPARE(erpOrders(db), 0);
    QCOMPARE(column(db, no, "onaylanmis"), QStringLiteral("H"));
}

void TestOrderLock::changeRacingATransfer_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("change");
    // Each backend runs with both a line change and a lock as the racing action.
    for (const char *backend : {"sqlite", "postgres"})
        for (const char *change : {"changeLine", "lock"})
            QTest::addRow("%s-%s", backend, change) << QString::fromLatin1(backend) << QString::fromLatin1(change);
}

// A second desk changes or locks the request while the transfer has claimed
// it: the change waits for the transfer and is refused after it, and the
// ERP gets the request as the transfer read it.
void TestOrderLock::changeRacingATransfer()
{
    DERNOVA_STORE(store);
    QFETCH(QString, change);
    Database &db = store.db();
    fill(db);
    const qint64 no = addOrder(db);
    const ConnectionSettings settings = store.settings();

    // claimed is set by the transfer's checkpoint once the request is claimed; changeStarted is
    // set by the other thread once its own connection is open.
    std::atomic<bool> claimed{false};
    std::atomic<bool> changeStarted{false};
    QString refusal;
    OrderLock::Result lockResult = OrderLock::Result::Done;
    // The racing action must not start before the claim, so the thread polls claimed every 5 ms.
    QThread *other = QThread::create([&] {
        while (!claimed.load())
            QThread::msleep(5);
        // A separate connection opened from the store's settings, so the action contends with the
        // transfer's connection for the request.
        Database second;
        second.open(settings);
        changeStarted = true;
        if (change == QLatin1String("lock"))
            lockResult = OrderLock::lock(second, no, QStringLiteral("p"), QString(), QStringLiteral("D02"));
        else
            refusal = refusalOf([](Database &d, qint64 n) { OrderDetail::changeLine(d, n, doubled(d, n)); }, second, no);
    });
    other->start();

    OrderTransfer::Context c = context(db);
    // Only the Claimed step pauses the transfer. It waits until the other thread has its
    // connection, then gives the action time to block on the claimed request.
    c.checkpoint = [&](OrderTransfer::Step at) {
        if (at != OrderTransfer::Step::Claimed)
            return;
        claimed = true;
        while (!changeStarted.load())
            QThread::msleep(5);
        QThread::msleep(300); // the other desk is waiting for the request by now
    };
    const TransferResult result = OrderTransfer(c).transfer(request(no));
    // The transfer has finished here; the thread gets up to 30 s to end before it is deleted.
    QVERIFY(other->wait(30000));
    delete other;

    QVERIFY2(result.ok(), qPrintable(result.message));
    if (change == QLatin1String("lock")) {
        // The lock attempt ran after the transfer and finds the request no longer waiting, so it
        // stays unlocked.
        QCOMPARE(lockResult, OrderLock::Result::NotWaiting);
        QCOMPARE(column(db, no, "kilitli"), QStringLiteral("H"));
    } else {
        QCOMPARE(refusal, OrderState::Transferred);
    }
    // The ERP order has the request's lines as they were: 2 pieces each.
    QCOMPARE(db.scalar(QStringLiteral("SELECT SUM(STHAR_GCMIK) FROM TBLSIPATRA")).toString().toDouble(), 4.0);
    QCOMPARE(db.scalar(QStringLiteral("SELECT SUM(miktar) FROM tb_siparisdetay WHERE siparis_no = :n"), orderKey(no))
                 .toString()
                 .toDouble(),
             4.0);
}

QTEST_GUILESS_MAIN(TestOrderLock)
#include "tst_orderlock.moc"
