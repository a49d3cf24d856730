// Runs the real dernova-admin program and checks what it leaves behind.

#include "TestStore.h"

#include "common/Cipher.h"
#include "common/Digest.h"
#include "common/Encoding.h"
#include "common/IniFile.h"
#include "data/DbError.h"
#include "data/Migrations.h"
#include "netsis/Netsis.h"
#include "orders/OrderLock.h"
#include "orders/SalesSupportProcedures.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <unistd.h>

namespace {

// Outcome of one run of the admin program. The defaults, exit code -1 and CrashExit, are what
// runAdmin returns when the run times out, because it then fills in only err.
struct Result
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

// Resolves the path of the program under test. DERNOVA_BIN_DIR overrides the default; without it,
// a test binary in build/tests looks for build/tests/../bin/dernova-admin.
QString adminProgram()
{
    QString dir = qEnvironmentVariable("DERNOVA_BIN_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    return QDir(dir).filePath(QStringLiteral("dernova-admin"));
}

// Starts the program with the test's own environment, minus the two secret variables, plus the
// entries of env. It waits up to 240000 ms, four minutes. A run that takes longer is killed and
// reported with exit code -1, CrashExit and only a message in err. Both output streams are read
// after the process ends and decoded as UTF-8.
Result runAdmin(const QStringList &args, const QMap<QString, QString> &env = {})
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // Dropping these keeps a program key or mail password from the developer's shell out of every
    // run. Tests that need them pass them in env, which is applied after this and so takes
    // precedence. DERNOVA_PG_PASSWORD is not removed, so it reaches the child unless env replaces
    // it.
    e.remove(QStringLiteral("DERNOVA_PROGRAM_KEY"));
    e.remove(QStringLiteral("DERNOVA_EMAIL_PASS"));
    for (auto it = env.cbegin(); it != env.cend(); ++it)
        e.insert(it.key(), it.value());
    p.setProcessEnvironment(e);
    p.start(adminProgram(), args);
    Result r;
    if (!p.waitForFinished(240000)) {
        p.kill();
        // The second wait collects the killed process before QProcess goes out of scope.
        p.waitForFinished();
        r.err = QStringLiteral("dernova-admin did not finish");
        return r;
    }
    r.exitCode = p.exitCode();
    r.status = p.exitStatus();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Used as the failure message of QVERIFY2, so a failed check shows the exit code and both streams
// together.
QString describe(const Result &r)
{
    return QStringLiteral("exit %1, stdout: %2 stderr: %3").arg(r.exitCode).arg(r.out, r.err);
}

// A port on which nothing listens.
int closedPort()
{
    // Binds localhost on port 0 so the system picks a free port, reads its number and closes the
    // server again. If listening fails, it returns 1.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    const int port = server.serverPort();
    server.close();
    return port;
}

// A digest of every product, stock and product-data row, in key order.
QByteArray productChecksum(Database &db)
{
    // SHA-256 over the text of every cell, each followed by a one-byte separator. Without the
    // separator, cells "ab","c" and "a","bc" would hash alike. ORDER BY on the key columns makes
    // the digest independent of the order the backend stores rows in.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QStringList queries = {
        QStringLiteral("SELECT * FROM TBLSTSABIT ORDER BY STOK_KODU"),
        QStringLiteral("SELECT * FROM TB_STOKSABIT ORDER BY STOK_KODU"),
        QStringLiteral("SELECT * FROM TBLSTOKDEPO ORDER BY STOK_KODU, DEPO_KODU"),
    };
    for (const QString &sql : queries) {
        const RowSet rows = db.query(sql);
        for (int r = 0; r < rows.rowCount(); ++r) {
            for (int c = 0; c < rows.columnCount(); ++c) {
                // Each value enters the hash through its string form, so two runs compare equal
                // only if every cell renders to the same text.
                hash.addData(rows.value(r, c).toString().toUtf8());
                hash.addData(QByteArrayView("\x1f", 1));
            }
        }
    }
    return hash.result();
}

} // namespace

// Test fixture that runs the built dernova-admin binary as a separate process for each case, then
// opens the resulting store in-process to check what the run left behind.
class TestAdmin : public QObject
{
    Q_OBJECT

private:
    // A store for one test: its command-line options and how to open it.
    struct Target
    {
        // Command-line options that point dernova-admin at this store, passed after the command
        // name.
        QStringList args;
        // Settings for opening the same store from the test itself through Database.
        ConnectionSettings settings;
    };
    // Chooses a fresh store for one backend. "sqlite" gives a file in folder; any other value is
    // treated as PostgreSQL and gets a new database name.
    Target target(const QString &backend, const QString &folder);
    // Returns an owning pointer so a test can reset() it to close the connection before running
    // the program against the same store again.
    std::unique_ptr<Database> open(const Target &t);
    // A demo store per backend, made on first use and shared by the password tests.
    const Target &sharedStore(const QString &backend);

    // Folder for shared stores, INI files and the never.db probe. QTemporaryDir removes it, with
    // its contents, when the fixture is destroyed.
    QTemporaryDir m_dir;
    // Every PostgreSQL database name target() handed out, dropped in cleanupTestCase.
    QStringList m_pgDatabases;
    // Keyed by backend name. std::map nodes do not move, so the references sharedStore returns
    // stay valid as more entries are added.
    std::map<QString, Target> m_shared;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void createsStoreWithDemoData_data() { TestStore::addBackends(); }
    void createsStoreWithDemoData();
    void refusesExistingFile();
    void unwritableFolder_data();
    void unwritableFolder();
    void failsCleanly_data();
    void failsCleanly();
    void writesIni_data();
    void writesIni();
    void writesEBelgePortal_data();
    void writesEBelgePortal();
    void setsPasswords_data();
    void setsPasswords();
    void clearsALostOrderLock();
};

// For SQLite, the store is store.db in folder, passed with --sqlite. For any other backend, a
// random database name is built and the host, port, user and database become options. No password
// option is added, so the child takes the password from its environment.
TestAdmin::Target TestAdmin::target(const QString &backend, const QString &folder)
{
    Target t;
    if (backend == QLatin1String("sqlite")) {
        t.settings.backend = Backend::Sqlite;
        t.settings.database = QDir(folder).filePath(QStringLiteral("store.db"));
        t.args = {QStringLiteral("--sqlite"), t.settings.database};
        return t;
    }
    // The random 64-bit value is written in lowercase hex without padding, e.g. 0x1a2b gives
    // t_admin_1a2b. Names therefore hold only letters, digits and underscores.
    const QString name = QStringLiteral("t_admin_%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
    // Recorded before any database exists, so cleanup also covers a create that failed midway;
    // DROP IF EXISTS tolerates names that were never created.
    m_pgDatabases << name;
    t.settings = TestStore::serverSettings(name);
    t.args = {QStringLiteral("--pg-host"), t.settings.host, QStringLiteral("--pg-port"), QString::number(t.settings.port),
              QStringLiteral("--pg-user"), t.settings.userName, QStringLiteral("--pg-database"), name};
    return t;
}

std::unique_ptr<Database> TestAdmin::open(const Target &t)
{
    // Every test opens stores with the second argument true.
    auto db = std::make_unique<Database>();
    db->open(t.settings, true);
    return db;
}

// The first call for a backend creates a demo store with 20 products in shared-<backend>; later
// calls return the cached Target. A failed create only warns and is still cached, so the tests
// that use the store fail on their own checks instead.
const TestAdmin::Target &TestAdmin::sharedStore(const QString &backend)
{
    auto it = m_shared.find(backend);
    if (it != m_shared.end())
        return it->second;
    const QString folder = m_dir.filePath(QStringLiteral("shared-") + backend);
    QDir().mkpath(folder);
    Target t = target(backend, folder);
    const Result r = runAdmin(QStringList{QStringLiteral("create")} + t.args
                              + QStringList{QStringLiteral("--demo"), QStringLiteral("--products"), QStringLiteral("20")});
    if (r.exitCode != 0)
        qWarning("could not create the shared %s store: %s", qPrintable(backend), qPrintable(describe(r)));
    return m_shared.emplace(backend, t).first->second;
}

// Fails the whole run at once when the program is missing, and names the path that was tried.
void TestAdmin::initTestCase()
{
    QVERIFY2(QFileInfo(adminProgram()).isExecutable(), qPrintable(adminProgram()));
    QVERIFY(m_dir.isValid());
}

// Drops each recorded test database through a connection made with the default server settings.
// WITH (FORCE) drops a database even while other sessions are still connected to it. A DbError is
// only reported as a warning, so cleanup cannot fail the run.
void TestAdmin::cleanupTestCase()
{
    if (m_pgDatabases.isEmpty() || !TestStore::postgresConfigured())
        return;
    try {
        Database server;
        server.open(TestStore::serverSettings());
        for (const QString &name : std::as_const(m_pgDatabases)) // our own hex names
            server.executeScript(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError &e) {
        qWarning("could not drop the test databases: %s", qPrintable(e.message()));
    }
}

// Creates a demo store with 250 products and seed 11, then checks the schema version, row counts,
// sales-support lists, pictures and passwords. It then reruns the demo command with the same seed
// and expects an identical product checksum, and with seed 12 expects a different one. Finally,
// migrate must apply nothing, and a second create must be refused without touching the data.
void TestAdmin::createsStoreWithDemoData()
{
    QFETCH(QString, backend);
    // PostgreSQL cases are skipped when no server is configured, unless TestStore says PostgreSQL
    // is required, in which case the test fails instead.
    if (backend == QLatin1String("postgres") && !TestStore::postgresConfigured()) {
        if (TestStore::postgresRequired())
            QFAIL("PostgreSQL is required but DERNOVA_PG_PORT is not set");
        QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");
    }
    QTemporaryDir dir;
    const Target t = target(backend, dir.path());
    // Kept as one list so the rerun of the demo command repeats exactly the same product count and
    // seed.
    const QStringList demo = {QStringLiteral("--products"), QStringLiteral("250"), QStringLiteral("--seed"), QStringLiteral("11")};

    Result r = runAdmin(QStringList{QStringLiteral("create")} + t.args + QStringList{QStringLiteral("--demo")} + demo);
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));

    auto db = open(t);
    Migrations migrations(*db);
    // Version 4 is the lowest schema version this test accepts; the store must also be at the
    // latest version, so nothing is left to migrate.
    QVERIFY(migrations.latestVersion() >= 4);
    QCOMPARE(migrations.currentVersion(), migrations.latestVersion());

    // Expected counts for 250 products. TBLSTOKDEPO holds four rows per product, 250 × 4 = 1000.
    // The 26 TBLEVRAK rows are the pictures checked below: 7 BMPs, plus 6 × 3 JPG, PNG and GIF,
    // plus one tif, 7 + 18 + 1 = 26.
    const std::pair<const char *, int> counts[] = {
        {"TBLSTSABIT", 250}, {"TB_STOKSABIT", 250}, {"TBLSTOKDEPO", 1000}, {"TB_CARISABIT", 200},
        {"TBLCASABIT", 200}, {"tb_ayarlar", 1},     {"TB_SUBELER", 4},     {"TB_DOVIZTIPI", 3},
        {"TBLEVRAK", 26}, {"TB_KATALOG", 4}, {"TB_REKLAM", 4}, {"TB_PLASIYERBILDIRIM", 3},
        {"TB_BANNER", 13}, {"TB_FOOTER", 5}, {"TB_YURUYENYAZI", 4},
    };
    // Each table is counted with its own query, and QCOMPARE stops at the first table that is off.
    for (const auto &[table, expected] : counts)
        QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt(), expected);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tb_plasiyer WHERE KULLANICITIPI = 1")).toInt() > 0);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tb_plasiyer WHERE KULLANICITIPI = 2")).toInt() > 0);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM tb_plasiyer_kisit")).toInt() > 0);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKTAKIPLISTESI")).toInt() > 0);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TB_DOVIZ WHERE DOVIZ_ID = 2")).toInt() > 0);
    // Order requests waiting and approved, each with lines and the totals of
    // its lines (SQLite adds the amounts as doubles), and the shipping types
    // of the order dialog.
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE onaylanmis = 'H'")).toInt() > 0);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE onaylanmis = 'E'")).toInt() > 0);
    // Counts orders that either have no lines or whose genel_toplam differs from the sum of their
    // lines' kdvtoplam by 0.005 or more; there must be none. For example, a total of 100.00
    // against lines summing to 99.996 differs by 0.004 and passes.
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS s WHERE NOT EXISTS (SELECT 1 FROM "
                                       "tb_siparisdetay d WHERE d.siparis_no = s.siparis_no) OR ABS(s.genel_toplam - "
                                       "(SELECT SUM(d.kdvtoplam) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)) "
                                       ">= 0.005"))
                 .toInt(),
             0);
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEVKTIPI")).toInt() > 0);
    // The sales-support lists: waiting orders locked with a reason, one
    // whose transfer failed with its explanation, open log operations of
    // both kinds, ERP order lines ready to ship and not shippable.
    const RowSet queue = Procedures::ap_BekleyenSiparis(*db, QVariant());
    int lockedWithReason = 0;
    int failed = 0;
    for (int r = 0; r < queue.rowCount(); ++r) {
        // The boolean adds 1 when an order's kilitli is anything but "H" and it has a non-empty
        // lock reason.
        lockedWithReason += queue.value(r, QStringLiteral("kilitli")).toString() != QLatin1String("H")
            && !queue.value(r, QStringLiteral("KILIT_SEBEP")).toString().isEmpty();
        // A failed transfer is counted when ONAYLANMIS is "X" and HATAACK holds an explanation.
        failed += queue.value(r, QStringLiteral("ONAYLANMIS")).toString() == QLatin1String("X")
            && !queue.value(r, QStringLiteral("HATAACK")).toString().isEmpty();
    }
    QVERIFY(lockedWithReason >= 2);
    QVERIFY(failed >= 1);
    QVERIFY(Procedures::ap_BekleyenSiparis(*db, QStringLiteral("H")).rowCount() < queue.rowCount());
    QStringList operations;
    // Collects the islem value of every open log operation, so both IPTAL and SEVK can be looked
    // for.
    const RowSet log = Procedures::ap_SiparisBakiyeIslemleri(*db);
    for (int r = 0; r < log.rowCount(); ++r)
        operations << log.value(r, QStringLiteral("islem")).toString();
    QVERIFY(operations.contains(QStringLiteral("IPTAL")));
    QVERIFY(operations.contains(QStringLiteral("SEVK")));
    QVERIFY(Procedures::ap_SevkeHazirStok(*db).rowCount() > 0);
    QVERIFY(Procedures::ap_SevkEdilemeyenStok(*db).rowCount() > 0);
    // The demo pictures are pictures of products, readable as such.
    const RowSet picture = db->query(QStringLiteral("SELECT e.DOSYAADI, e.BILGI FROM TBLEVRAK e "
                                                    "JOIN TBLSTSABIT s ON s.STOK_KODU = e.KOD ORDER BY e.EVRAK_ID"));
    // Seven products have a picture; the first six also a JPG, a PNG and an
    // animated GIF, the first a "tif" the window shows as an empty page.
    QCOMPARE(picture.rowCount(), 26);
    QVERIFY(picture.value(0, 0).toString().endsWith(QLatin1String(".BMP")));
    QImage image;
    // The first picture must decode as a 64×48 BMP, and the corner pixel (0,0) must differ from
    // the centre pixel (32,24).
    QVERIFY(image.loadFromData(picture.value(0, 1).toByteArray(), "BMP"));
    QCOMPARE(image.size(), QSize(64, 48));
    QVERIFY(image.pixelColor(0, 0) != image.pixelColor(32, 24)); // a disc on a ground
    // File extensions expected on rows 0 to 3, in EVRAK_ID order.
    const char *const formats[] = {"BMP", "JPG", "PNG", "GIF"};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(picture.value(i, 0).toString().endsWith(QLatin1String(formats[i])));
        QByteArray bytes = picture.value(i, 1).toByteArray();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Qt names the JPG reader "jpeg"; the other formats use the lowercase extension, e.g.
        // "PNG" becomes "png".
        QImageReader reader(&buffer, i == 1 ? QByteArray("jpeg") : QByteArray(formats[i]).toLower());
        QVERIFY2(!reader.read().isNull(), formats[i]);
        // imageCount is read after the first frame, and the animated GIF must report 6 frames.
        if (i == 3)
            QCOMPARE(reader.imageCount(), 6);
    }
    QVERIFY(picture.value(4, 0).toString().endsWith(QLatin1String(".tif")));
    // OEM numbers for a good share of the products.
    QVERIFY(db->scalar(QStringLiteral("SELECT COUNT(DISTINCT STOK_KODU) FROM TBLSTOKOEM")).toInt() > 250 / 3);
    // Every terminal with a password has its rights row, and no other.
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TB_CARIYETKI")).toInt(),
             db->scalar(QStringLiteral("SELECT SUM((CASE WHEN sifre1 IS NULL THEN 0 ELSE 1 END)"
                                       " + (CASE WHEN sifre2 IS NULL THEN 0 ELSE 1 END)"
                                       " + (CASE WHEN sifre3 IS NULL THEN 0 ELSE 1 END)) FROM TB_CARISABIT"))
                 .toInt());
    // DERNOVA_EXPECTED_VERSION must be defined when this test is compiled; the store must carry
    // exactly that version string.
    QCOMPARE(db->scalar(QStringLiteral("SELECT VERSIYON FROM tb_ayarlar")).toString(), QStringLiteral(DERNOVA_EXPECTED_VERSION));
    QCOMPARE(db->scalar(QStringLiteral("SELECT PRG_BASLIK FROM tb_ayarlar")).toString(), QStringLiteral("Dernova Satış Masası"));
    // Demo customer 120.01.001 gets the digest of "1234" in sifre1, so comparing against
    // SifreOzeti checks both the value and the digest form.
    QCOMPARE(db->scalar(QStringLiteral("SELECT sifre1 FROM TB_CARISABIT WHERE cari_kod = :k"),
                        {{QStringLiteral("k"), QStringLiteral("120.01.001")}})
                 .toString(),
             SifreOzeti(QStringLiteral("1234")));

    // The connection is closed before each program run and reopened after it, so each check reads
    // what that run wrote.
    const QByteArray first = productChecksum(*db);
    db.reset();
    // Same seed and count as the first run: the product count stays at 250 rather than growing,
    // and the checksum must match, so the demo data depends only on the seed.
    r = runAdmin(QStringList{QStringLiteral("demo")} + t.args + demo);
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    db = open(t);
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).toInt(), 250);
    QCOMPARE(productChecksum(*db), first);

    // Another seed gives other products: the checksum can tell them apart.
    db.reset();
    // Only the seed changes, from 11 to 12; a different checksum shows the checksum really depends
    // on the product data.
    r = runAdmin(QStringList{QStringLiteral("demo")} + t.args
                 + QStringList{QStringLiteral("--products"), QStringLiteral("250"), QStringLiteral("--seed"), QStringLiteral("12")});
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    db = open(t);
    QVERIFY(productChecksum(*db) != first);
    db.reset();

    // The store is current, and a second create leaves it alone.
    r = runAdmin(QStringList{QStringLiteral("migrate")} + t.args);
    // The migrate output must report zero steps, because create already brought the store to the
    // latest version.
    QVERIFY2(r.exitCode == 0 && r.out.contains(QLatin1String("0 step(s) applied")), qPrintable(describe(r)));
    // A second create on an existing store must exit normally with a non-zero code; the product
    // count afterwards shows the data is untouched.
    r = runAdmin(QStringList{QStringLiteral("create")} + t.args);
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.exitCode != 0, qPrintable(describe(r)));
    db = open(t);
    QCOMPARE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSTSABIT")).toInt(), 250);
}

// A file that is not a store must make create fail with "already exists" and leave the file's
// bytes and the folder exactly as they were. With --force, the same path becomes a store at the
// latest schema version.
void TestAdmin::refusesExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.db"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a store");
    }
    Result r = runAdmin({QStringLiteral("create"), QStringLiteral("--sqlite"), path});
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(QLatin1String("already exists")), qPrintable(r.err));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("not a store"));
    f.close();
    // Hidden files are listed too, so any side file the program left next to store.db would make
    // the list longer than one entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("store.db")});

    r = runAdmin({QStringLiteral("create"), QStringLiteral("--sqlite"), path, QStringLiteral("--force")});
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    Database db;
    // The settings carry only the file path.
    ConnectionSettings s;
    s.database = path;
    db.open(s, true);
    Migrations migrations(db);
    QCOMPARE(migrations.currentVersion(), migrations.latestVersion());
}

// Two ways the store's folder cannot be written: a regular file sits where the folder should be,
// or the folder exists but has no write permission.
void TestAdmin::unwritableFolder_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("parent is a file") << false;
    QTest::newRow("read-only folder") << true;
}

// Create with demo data must fail with exactly one stderr line naming the folder in native form,
// and must leave no store file. In the read-only case the folder must also stay empty.
void TestAdmin::unwritableFolder()
{
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("folder"));
    if (readOnlyFolder) {
        // The root user ignores permission bits, so the read-only case could not fail and is
        // skipped.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QDir().mkpath(folder));
        // Owner read and execute only; without write permission no file can be created inside.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    } else {
        // An empty file named "folder" makes folder/store.db impossible to create.
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("store.db"));
    const Result r = runAdmin({QStringLiteral("create"), QStringLiteral("--sqlite"), path, QStringLiteral("--demo"),
                               QStringLiteral("--products"), QStringLiteral("10")});
    // Write permission is restored before any check can fail, so QTemporaryDir can still delete
    // the folder when the test ends.
    if (readOnlyFolder)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY(r.exitCode != 0);
    // Exactly one newline on stderr means a single error message and no further diagnostics.
    QCOMPARE(r.err.count(u'\n'), 1);
    QVERIFY2(r.err.contains(QDir::toNativeSeparators(folder)), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(path));
    if (readOnlyFolder)
        QVERIFY(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

// Each row pairs bad arguments with a fragment that must appear in the error line. All rows that
// name a SQLite file use never.db in m_dir, which must never come into existence.
void TestAdmin::failsCleanly_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    const QString file = m_dir.filePath(QStringLiteral("never.db"));
    // A user and database name for the rows that need PostgreSQL options; no host is given here.
    const QStringList pg = {QStringLiteral("--pg-user"), QStringLiteral("dernova"), QStringLiteral("--pg-database"),
                            QStringLiteral("t_admin_refused")};
    QTest::newRow("no command") << QStringList{} << "no command";
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")} << "unknown command";
    QTest::newRow("unknown option") << QStringList{QStringLiteral("create"), QStringLiteral("--sqlite"), file,
                                                   QStringLiteral("--bogus")}
                                    << "bogus";
    QTest::newRow("no store") << QStringList{QStringLiteral("create")} << "no store";
    // Naming both a SQLite file and a PostgreSQL database must be refused with "not both".
    QTest::newRow("two stores") << QStringList{QStringLiteral("create"), QStringLiteral("--sqlite"), file} + pg << "not both";
    // --force belongs to create, so migrate must refuse it and name the option.
    QTest::newRow("option of another command")
        << QStringList{QStringLiteral("migrate"), QStringLiteral("--sqlite"), file, QStringLiteral("--force")} << "--force";
    QTest::newRow("products without demo")
        << QStringList{QStringLiteral("create"), QStringLiteral("--sqlite"), file, QStringLiteral("--products"),
                       QStringLiteral("5")}
        << "--demo";
    QTest::newRow("products not a number")
        << QStringList{QStringLiteral("demo"), QStringLiteral("--sqlite"), file, QStringLiteral("--products"),
                       QStringLiteral("many")}
        << "--products";
    QTest::newRow("migrate a missing file") << QStringList{QStringLiteral("migrate"), QStringLiteral("--sqlite"), file}
                                            << "does not exist";
    QTest::newRow("port not a number")
        << QStringList{QStringLiteral("create"), QStringLiteral("--pg-port"), QStringLiteral("abc")} + pg << "--pg-port";
    // 70000 is above the largest TCP port, 65535.
    QTest::newRow("port out of range")
        << QStringList{QStringLiteral("migrate"), QStringLiteral("--pg-port"), QStringLiteral("70000")} + pg << "--pg-port";
    // closedPort is called once, when the rows are built; the error must name the host 127.0.0.1.
    QTest::newRow("refused port") << QStringList{QStringLiteral("create"), QStringLiteral("--pg-host"),
                                                 QStringLiteral("127.0.0.1"), QStringLiteral("--pg-port"),
                                                 QString::number(closedPort())}
                                         + pg
                                  << "127.0.0.1";
    // A database name containing a semicolon and a space; the tool must refuse it with "cannot be
    // created".
    QTest::newRow("database name") << QStringList{QStringLiteral("create"), QStringLiteral("--pg-user"),
                                                  QStringLiteral("dernova"), QStringLiteral("--pg-database"),
                                                  QStringLiteral("x; DROP")}
                                   << "cannot be created";
}

// Every row runs with a known DERNOVA_PG_PASSWORD. The run must end normally with a non-zero code
// and print one stderr line containing the expected fragment. The secret must appear on neither
// stream, and never.db must not exist.
void TestAdmin::failsCleanly()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString secret = QStringLiteral("s3cret-Pa55");
    const Result r = runAdmin(args, {{QStringLiteral("DERNOVA_PG_PASSWORD"), secret}});
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY2(r.exitCode != 0, qPrintable(describe(r)));
    QCOMPARE(r.err.count(u'\n'), 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY(!r.err.contains(secret) && !r.out.contains(secret));
    // m_dir outlives the rows, so once one row creates never.db, that row and every later one fail
    // here.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("never.db"))));
}

// Each row gives the store options, an optional program key and the values the INI file must hold
// afterwards; empty strings mark values that must be empty.
void TestAdmin::writesIni_data()
{
    QTest::addColumn<QStringList>("storeArgs");
    QTest::addColumn<QString>("programKey");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("hostLocal");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");

    // The store under the INI's own folder must be written relative, as data/store.db; the one
    // elsewhere stays absolute.
    const QString inside = m_dir.filePath(QStringLiteral("ini/data/store.db"));
    const QString outside = m_dir.filePath(QStringLiteral("elsewhere/store.db"));
    QTest::newRow("sqlite inside the ini's folder")
        << QStringList{QStringLiteral("--sqlite"), inside} << QString() << "sqlite" << "data/store.db" << "" << "" << ""
        << "" << "";
    QTest::newRow("sqlite elsewhere") << QStringList{QStringLiteral("--sqlite"), outside} << QStringLiteral("Anahtar 2024")
                                      << "sqlite" << outside << "" << "" << "" << "" << "";
    QTest::newRow("postgres") << QStringList{QStringLiteral("--pg-host"), QStringLiteral("db.dernova.test"),
                                             QStringLiteral("--pg-port"), QStringLiteral("6543"), QStringLiteral("--pg-user"),
                                             QStringLiteral("satis"), QStringLiteral("--pg-database"), QStringLiteral("dernova"),
                                             QStringLiteral("--pg-host-local"), QStringLiteral("10.0.0.5")}
                              << QStringLiteral("Özel Anahtar") << "postgres" << "dernova" << "db.dernova.test"
                              << "10.0.0.5" << "6543" << "satis" << "Db-Pass-77";
}

// Runs write-ini with login kind 0 and terminal 7, passing the database password and mail password
// through the environment. It then reads the file back. The stored program key is decoded with
// MetinCoz, a cipher key is derived from it with AnahtarTuret, and every protected value is
// deciphered with SifreCoz. Driver, GirisTuru and TerminalNo are compared as plain text.
void TestAdmin::writesIni()
{
    QFETCH(QStringList, storeArgs);
    QFETCH(QString, programKey);
    QFETCH(QString, driver);
    QFETCH(QString, database);
    QFETCH(QString, host);
    QFETCH(QString, hostLocal);
    QFETCH(QString, port);
    QFETCH(QString, user);
    QFETCH(QString, password);

    const QString folder = m_dir.filePath(QStringLiteral("ini"));
    QVERIFY(QDir().mkpath(folder));
    const QString ini = QDir(folder).filePath(QStringLiteral("Ayarlar.ini"));
    // All rows share this INI path, so the file is removed first and each row starts without one.
    QFile::remove(ini);
    QStringList args = QStringList{QStringLiteral("write-ini"), QStringLiteral("--ini"), ini, QStringLiteral("--login-kind"),
                                   QStringLiteral("0"), QStringLiteral("--terminal"), QStringLiteral("7")}
        + storeArgs;
    const QString mailPassword = QStringLiteral("Posta-Sifre-9");
    QMap<QString, QString> env = {{QStringLiteral("DERNOVA_PG_PASSWORD"), password},
                                  {QStringLiteral("DERNOVA_EMAIL_PASS"), mailPassword}};
    // The program key travels in the environment, as the program reads it.
    if (!programKey.isEmpty())
        env.insert(QStringLiteral("DERNOVA_PROGRAM_KEY"), MetinKodla(programKey));
    Result r = runAdmin(args, env);
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    // Neither secret may be echoed on either stream.
    QVERIFY(!r.out.contains(mailPassword) && !r.err.contains(mailPassword));
    // The SQLite rows have an empty password, which every output would trivially contain, so the
    // check is made only when a password is set.
    QVERIFY(password.isEmpty() || (!r.out.contains(password) && !r.err.contains(password)));

    // The "<missing>" default separates a key absent from the file from a key present with an
    // empty value.
    const auto value = [&ini](const char *section, const char *key) {
        return IniOku(ini, QLatin1String(section), QLatin1String(key), QStringLiteral("<missing>"));
    };
    const QString storedKey = value("Program", "ProgramKey");
    // Even the row with no program key must end up with a stored key.
    QVERIFY(!storedKey.isEmpty() && storedKey != QLatin1String("<missing>"));
    if (!programKey.isEmpty())
        QCOMPARE(MetinCoz(storedKey), programKey);
    // The cipher key comes from the key stored in the file, so this also works for the row where
    // the tool chose the key itself.
    const QByteArray key = AnahtarTuret(MetinCoz(storedKey));
    const auto deciphered = [&](const char *section, const char *k) {
        const QString stored = value(section, k);
        // An empty stored value stands for an empty setting and is returned as is, without
        // deciphering.
        return stored.isEmpty() ? QString() : SifreCoz(stored, key);
    };
    QCOMPARE(value("Connect", "Driver"), driver);
    QCOMPARE(deciphered("Connect", "DataBase"), database);
    QCOMPARE(deciphered("Connect", "Host"), host);
    QCOMPARE(deciphered("Connect", "Host_Local"), hostLocal);
    QCOMPARE(deciphered("Connect", "Port"), port);
    QCOMPARE(deciphered("Connect", "UserName"), user);
    QCOMPARE(deciphered("Connect", "Password"), password);
    QCOMPARE(deciphered("Program", "EmailPass"), mailPassword);
    QCOMPARE(value("Kurulum", "GirisTuru"), QStringLiteral("0"));
    QCOMPARE(value("Kurulum", "TerminalNo"), QStringLiteral("7"));

    // The key is no command-line option: it would show in the process list.
    r = runAdmin(args + QStringList{QStringLiteral("--program-key"), QStringLiteral("Anahtar")}, env);
    QVERIFY(r.exitCode != 0);

    // Written again without a key: the file's key stays and the values still open.
    args = QStringList{QStringLiteral("write-ini"), QStringLiteral("--ini"), ini} + storeArgs;
    env.remove(QStringLiteral("DERNOVA_PROGRAM_KEY"));
    r = runAdmin(args, env);
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    // The stored key must be unchanged, so values written by the first run can still be
    // deciphered.
    QCOMPARE(value("Program", "ProgramKey"), storedKey);
    QCOMPARE(deciphered("Connect", "DataBase"), database);
    QCOMPARE(value("Kurulum", "GirisTuru"), QStringLiteral("1"));
}

// Each row gives the portal option as passed, the PortalAdres expected afterwards and, for refused
// values, part of the error. Every row starts from the address "before", which the test writes
// first.
void TestAdmin::writesEBelgePortal_data()
{
    QTest::addColumn<QStringList>("portal"); // the option and its value, or nothing
    QTest::addColumn<QString>("stored");     // PortalAdres afterwards; empty: removed
    QTest::addColumn<QString>("message");    // part of the error line when refused

    const QString before = QStringLiteral("https://eski.dernova.test");
    const QString option = QStringLiteral("--ebelge-portal");
    // Surrounding spaces are trimmed and the trailing slash is kept.
    QTest::newRow("https") << QStringList{option, QStringLiteral(" https://ebelge.dernova.test/ ")}
                           << QStringLiteral("https://ebelge.dernova.test/") << QString();
    QTest::newRow("http") << QStringList{option, QStringLiteral("http://10.0.0.7:8080")}
                          << QStringLiteral("http://10.0.0.7:8080") << QString();
    // An empty value removes the key; it then reads as the empty default.
    QTest::newRow("empty removes it") << QStringList{option, QString()} << QString() << QString();
    QTest::newRow("not given keeps it") << QStringList{} << before << QString();
    QTest::newRow("no scheme") << QStringList{option, QStringLiteral("ebelge.dernova.test")} << before
                               << QStringLiteral("http:// or https://");
    QTest::newRow("other scheme") << QStringList{option, QStringLiteral("ftp://ebelge.dernova.test")} << before
                                  << QStringLiteral("http:// or https://");
}

// The e-document portal's address goes into [EBelge] PortalAdres, where the
// program reads it.
void TestAdmin::writesEBelgePortal()
{
    QFETCH(QStringList, portal);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    const QString folder = m_dir.filePath(QStringLiteral("portal"));
    QVERIFY(QDir().mkpath(folder));
    const QString ini = QDir(folder).filePath(QStringLiteral("Ayarlar.ini"));
    QFile::remove(ini);
    const QStringList base = {QStringLiteral("write-ini"), QStringLiteral("--ini"), ini, QStringLiteral("--sqlite"),
                              QDir(folder).filePath(QStringLiteral("store.db"))};
    // Writes the starting address, the same text as "before" in the data rows, so refused and
    // omitted options have a known value to keep.
    Result r = runAdmin(base + QStringList{QStringLiteral("--ebelge-portal"), QStringLiteral("https://eski.dernova.test")});
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));

    r = runAdmin(base + portal);
    if (message.isEmpty()) {
        QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    } else {
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
    }
    // The empty default means a removed key compares equal to an empty "stored".
    QCOMPARE(IniOku(ini, QStringLiteral("EBelge"), QStringLiteral("PortalAdres"), QString()), stored);
}

// Rows for the users command. For terminal n the digest must land in sifre<n> of customer
// 120.02.003; for salesman P02 in tb_plasiyer.sifre; for the ERP user it is checked by signing in.
// An empty column means the run must fail with the given message.
void TestAdmin::setsPasswords_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("column");  // where the digest must land; empty when the run must fail
    QTest::addColumn<QString>("message"); // part of the error line

    const QString customer = QStringLiteral("120.02.003");
    // The password is named by an environment variable, NEW_PASSWORD, so its value never appears
    // among the arguments.
    const QStringList env = {QStringLiteral("--password-env"), QStringLiteral("NEW_PASSWORD")};
    // Builds the customer and terminal options for one terminal number, with the environment
    // option appended.
    const auto terminal = [&](const char *n) {
        return QStringList{QStringLiteral("--customer"), customer, QStringLiteral("--terminal"), QLatin1String(n)} + env;
    };
    const QStringList salesman = QStringList{QStringLiteral("--salesman"), QStringLiteral("P02")} + env;
    // The main rows run on both backends; the remaining refusals run on SQLite only.
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s terminal 2", b) << backend << terminal("2") << QStringLiteral("sifre2") << QString();
        QTest::addRow("%s terminal 12", b) << backend << terminal("12") << QStringLiteral("sifre12") << QString();
        QTest::addRow("%s salesman", b) << backend << salesman << QStringLiteral("sifre") << QString();
        QTest::addRow("%s erp user", b) << backend << QStringList{QStringLiteral("--erp-user"), QStringLiteral("MUHASEBE")} + env
                                        << QStringLiteral("erp") << QString();
        // Terminal 13 is one past the accepted range and must be refused with "1 to 12"; terminal
        // 0 below is the case one under it.
        QTest::addRow("%s terminal 13", b) << backend << terminal("13") << QString() << QStringLiteral("1 to 12");
    }
    const QString sqlite = QStringLiteral("sqlite");
    QTest::newRow("sqlite terminal 0") << sqlite << terminal("0") << QString() << QStringLiteral("1 to 12");
    QTest::newRow("sqlite unknown customer")
        << sqlite
        << QStringList{QStringLiteral("--customer"), QStringLiteral("999.99.999"), QStringLiteral("--terminal"),
                       QStringLiteral("1")} + env
        << QString() << QStringLiteral("no customer");
    QTest::newRow("sqlite unknown salesman") << sqlite << QStringList{QStringLiteral("--salesman"), QStringLiteral("P99")} + env
                                             << QString() << QStringLiteral("no salesman");
    QTest::newRow("sqlite variable not set")
        << sqlite
        << QStringList{QStringLiteral("--salesman"), QStringLiteral("P02"), QStringLiteral("--password-env"),
                       QStringLiteral("DERNOVA_TEST_UNSET_VARIABLE")}
        << QString() << QStringLiteral("not set");
}

// All rows write into the same shared demo store for their backend. A random suffix from 0 to
// 99999 makes each row's password, and so its digest, differ from earlier rows'. The run must end
// normally without echoing the password. A failing row must print one stderr line containing the
// message; a passing row must leave SifreOzeti of the password in the expected place.
void TestAdmin::setsPasswords()
{
    QFETCH(QString, backend);
    QFETCH(QStringList, args);
    QFETCH(QString, column);
    QFETCH(QString, message);
    if (backend == QLatin1String("postgres") && !TestStore::postgresConfigured()) {
        if (TestStore::postgresRequired())
            QFAIL("PostgreSQL is required but DERNOVA_PG_PORT is not set");
        QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");
    }
    const Target &t = sharedStore(backend);
    const QString password = QStringLiteral("Yeni-Şifre-%1").arg(QRandomGenerator::global()->bounded(100000));
    const Result r = runAdmin(QStringList{QStringLiteral("users")} + t.args + args,
                              {{QStringLiteral("NEW_PASSWORD"), password}});
    QCOMPARE(r.status, QProcess::NormalExit);
    QVERIFY(!r.out.contains(password) && !r.err.contains(password));
    if (column.isEmpty()) {
        QVERIFY2(r.exitCode != 0, qPrintable(describe(r)));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        return;
    }
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    auto db = open(t);
    // Signing in as MUHASEBE must succeed with the new password and throw NetsisError with "x".
    if (column == QLatin1String("erp")) {
        // The ERP keeps a digest: the new password signs in, the old one not.
        NetsisKernel kernel(*db);
        NetsisCompany company(kernel, 0, {QString(), QStringLiteral("MUHASEBE"), password});
        QCOMPARE(company.userName(), QStringLiteral("MUHASEBE"));
        QVERIFY_THROWS_EXCEPTION(NetsisError, NetsisCompany(kernel, 0, {QString(), QStringLiteral("MUHASEBE"), QStringLiteral("x")}));
        return;
    }
    // The column names come from the fixed rows above.
    const QString stored = column == QLatin1String("sifre")
        ? db->scalar(QStringLiteral("SELECT sifre FROM tb_plasiyer WHERE plasiyer_giris_kodu = :k"),
                     {{QStringLiteral("k"), QStringLiteral("P02")}})
              .toString()
        : db->scalar(QStringLiteral("SELECT %1 FROM TB_CARISABIT WHERE cari_kod = :k").arg(column),
                     {{QStringLiteral("k"), QStringLiteral("120.02.003")}})
              .toString();
    QCOMPARE(stored, SifreOzeti(password));
}

// An order lock whose password is lost is cleared by the admin tool, and the
// lock log says who cleared it; an order that is not locked is told.
void TestAdmin::clearsALostOrderLock()
{
    const Target &t = sharedStore(QStringLiteral("sqlite"));
    qint64 no = 0;
    {
        auto db = open(t);
        // RETURNING hands back the new order's number, which the remaining steps use.
        no = db->scalar(QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu) "
                                       "VALUES ('120.02.003', '120.02.003') RETURNING siparis_no"))
                 .toLongLong();
        QCOMPARE(OrderLock::lock(*db, no, QStringLiteral("unutulan"), QString(), QStringLiteral("D01")),
                 OrderLock::Result::Done);
    }
    const QStringList order{QStringLiteral("--order"), QString::number(no)};
    Result r = runAdmin(QStringList{QStringLiteral("unlock-order")} + t.args + order);
    // Exit code 2 for the missing --by is distinct from the 1 returned later for an order that is
    // not locked.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(QStringLiteral("--by")), qPrintable(r.err));

    r = runAdmin(QStringList{QStringLiteral("unlock-order")} + t.args + order
                 + QStringList{QStringLiteral("--by"), QStringLiteral("Ayşe")});
    QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
    auto db = open(t);
    // kilitli "H" is the value the order must hold once the lock is cleared.
    QCOMPARE(db->scalar(QStringLiteral("SELECT kilitli FROM TB_SIPARIS WHERE siparis_no = :n"), {{QStringLiteral("n"), no}})
                 .toString(),
             QStringLiteral("H"));
    // The log row with ISLEM 'TEMIZLE' for this order must carry the name given with --by,
    // including its non-ASCII letter.
    QCOMPARE(db->scalar(QStringLiteral("SELECT KULLANICI FROM TB_SIPARIS_KILIT_LOG WHERE siparis_no = :n "
                                       "AND ISLEM = 'TEMIZLE'"),
                        {{QStringLiteral("n"), no}})
                 .toString(),
             QStringLiteral("Ayşe"));

    r = runAdmin(QStringList{QStringLiteral("unlock-order")} + t.args + order
                 + QStringList{QStringLiteral("--by"), QStringLiteral("Ayşe")});
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("not locked")), qPrintable(r.err));
}

// Runs the tests with a QCoreApplication and no GUI application object. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAdmin)
#include "tst_admin.moc"
