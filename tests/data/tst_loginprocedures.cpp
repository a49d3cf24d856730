/*
 * Tests the login and terminal-rights procedures against a freshly migrated store, once per
 * backend. Each test opens a store with DERNOVA_STORE, seeds it with fill, calls
 * Procedures::ap_LoginKontrol or ap_CariYetkiGetir and checks the returned RowSet. The login cases
 * are one table crossed with the "sqlite" and "postgres" backends. Passwords are stored as
 * SifreOzeti digests, and the test passes a digest rather than the plain password, so the
 * procedure compares digests.
 */
#include "TestStore.h"

#include "common/Digest.h"
#include "data/Migrations.h"
#include "data/procedures/Login.h"

#include <QtTest>

// A small store: customer 120.01.005 with terminals 1 (password "1234") and 3
// (password "ş1"), customer 120.01.009 without an ERP account, salesman P01
// restricted to salesman code 10 and group G2, a passive salesman P02, a staff
// user D01 without a password.
class TestLoginProcedures : public QObject
{
    Q_OBJECT

    static void fill(Database &db)
    {
        // Migrations run first so the tables exist; fill expects the empty store that each test
        // opens.
        Migrations(db).apply();
        // One digest is shared, so "1234" matches customer terminal 1, 120.01.009, P01 and P02.
        const QString pw = SifreOzeti(QStringLiteral("1234"));
        // Only 120.01.005 gets a TBLCASABIT row; the test expects SONUC 2 for 120.01.009, which
        // has none.
        db.exec(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('120.01.005', 'ÖZ OTO')"));
        // No sifre2 is set, so the "terminal without password" case on terminal 2 expects no row
        // at all.
        db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, cari_durumu, PLASIYER_KODU, sifre1, sifre3, IADEYETKI) "
                               "VALUES ('120.01.005', 'ÖZ OTO', 'B', '10', :p1, :p3, 'E')"),
                {{QStringLiteral("p1"), pw}, {QStringLiteral("p3"), SifreOzeti(QStringLiteral("ş1"))}});
        db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, sifre1) VALUES ('120.01.009', 'YOK', :p)"),
                {{QStringLiteral("p"), pw}});
        // salesmanRowCarriesRestrictions reads PLSKODU, NETSISADI and SIPARIS_MESSAGE back;
        // POS_MESSAGE is not set here and is expected to be 0.
        db.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, KULLANICITIPI, PLSKODU, NETSISADI, SIPARIS_MESSAGE) "
                               "VALUES ('P01', :p, 1, '10', 'netsis1', 1)"),
                {{QStringLiteral("p"), pw}});
        db.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, KULLANICITIPI, PASIF) VALUES ('P02', :p, 1, 1)"),
                {{QStringLiteral("p"), pw}});
        // D01 has no sifre, and the test expects SONUC 2 for it.
        db.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, KULLANICITIPI) VALUES ('D01', 2)"));
        // PLASIYER is inserted before GRUP, yet PLSKISIT is expected as "GRUP=G2;PLASIYER=10", so
        // the row does not follow insertion order.
        db.exec(QStringLiteral("INSERT INTO tb_plasiyer_kisit VALUES ('P01', 'PLASIYER', '10')"));
        db.exec(QStringLiteral("INSERT INTO tb_plasiyer_kisit VALUES ('P01', 'GRUP', 'G2')"));
        // Only terminal 3 gets a rights row; SIPARIS_GECME is not inserted here, yet
        // terminalRights expects 1 for it.
        db.exec(QStringLiteral("INSERT INTO TB_CARIYETKI (cari_kod, terminal_no, ARAMA_YAPSIN, MIKTAR_GOSTERME) "
                               "VALUES ('120.01.005', 3, 0, 1)"));
    }

private slots:
    void login_data();
    void login();
    void salesmanRowCarriesRestrictions_data() { TestStore::addBackends(); }
    void salesmanRowCarriesRestrictions();
    void terminalRights_data() { TestStore::addBackends(); }
    void terminalRights();
};

void TestLoginProcedures::login_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<int>("expected"); // -1: no row

    struct Case { const char *name; const char *code; const char *password; int terminal; bool salesman; int expected; };
    // Salesmen log in on terminal 7 or 1 alike, while customer terminals 0, 2 and 13 give no row;
    // the SQL-shaped code must behave like an unknown code (6).
    const Case cases[] = {
        {"customer ok", "120.01.005", "1234", 1, false, 0},
        {"customer Turkish password", "120.01.005", "ş1", 3, false, 0},
        {"customer code with blanks", " 120.01.005 ", "1234", 1, false, 0},
        {"customer wrong password", "120.01.005", "12345", 1, false, 7},
        {"customer empty password", "120.01.005", "", 1, false, 7},
        {"customer terminal without password", "120.01.005", "1234", 2, false, -1},
        {"customer terminal 13", "120.01.005", "1234", 13, false, -1},
        {"customer terminal 0", "120.01.005", "1234", 0, false, -1},
        {"customer unknown", "999", "1234", 1, false, 6},
        {"customer without ERP account", "120.01.009", "1234", 1, false, 2},
        {"customer code is SQL", "x' OR '1'='1", "1234", 1, false, 6},
        {"salesman ok", "P01", "1234", 7, true, 0},
        {"salesman wrong password", "P01", "0000", 1, true, 7},
        {"salesman passive", "P02", "1234", 1, true, 6},
        {"staff without password", "D01", "1234", 1, true, 2},
        {"salesman unknown", "P99", "1234", 1, true, 6},
        {"customer code as salesman", "120.01.005", "1234", 1, true, 6},
    };
    // 17 cases times 2 backends give 34 rows, named for example "postgres: customer ok".
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", backend, c.name)
                << QString::fromLatin1(backend) << QString::fromUtf8(c.code) << QString::fromUtf8(c.password)
                << c.terminal << c.salesman << c.expected;
        }
    }
}

void TestLoginProcedures::login()
{
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(int, terminal);
    QFETCH(bool, salesman);
    QFETCH(int, expected);
    DERNOVA_STORE(store);
    fill(store.db());
    // An empty password becomes a null QString rather than the digest of "", and the "customer
    // empty password" case expects 7.
    const QString digest = password.isEmpty() ? QString() : SifreOzeti(password);
    const RowSet rows = Procedures::ap_LoginKontrol(store.db(), code, digest, terminal, salesman);
    // -1 means the procedure returns no row, which differs from a row carrying a failure code.
    if (expected < 0) {
        QCOMPARE(rows.rowCount(), 0);
        return;
    }
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.value(0, QStringLiteral("SONUC")).toInt(), expected);
    // Only successful customer logins are checked for the TB_CARISABIT values seeded in fill.
    if (!salesman && expected == 0) {
        QCOMPARE(rows.value(0, QStringLiteral("CARIDURUM")).toString(), QStringLiteral("B"));
        QCOMPARE(rows.value(0, QStringLiteral("PLSKODU")).toString(), QStringLiteral("10"));
        QCOMPARE(rows.value(0, QStringLiteral("IADEYETKI")).toString(), QStringLiteral("E"));
    }
}

void TestLoginProcedures::salesmanRowCarriesRestrictions()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet rows = Procedures::ap_LoginKontrol(store.db(), QStringLiteral("P01"), SifreOzeti(QStringLiteral("1234")), 1, true);
    QCOMPARE(rows.rowCount(), 1);
    // Every tb_plasiyer_kisit row of P01 is folded into one string of TYPE=value pairs joined by
    // ";".
    QCOMPARE(rows.value(0, QStringLiteral("PLSKISIT")).toString(), QStringLiteral("GRUP=G2;PLASIYER=10"));
    QCOMPARE(rows.value(0, QStringLiteral("KULLANICITIPI")).toInt(), 1);
    QCOMPARE(rows.value(0, QStringLiteral("NETSISADI")).toString(), QStringLiteral("netsis1"));
    QCOMPARE(rows.value(0, QStringLiteral("SIPARIS_MESSAGE")).toInt(), 1);
    QCOMPARE(rows.value(0, QStringLiteral("POS_MESSAGE")).toInt(), 0);
}

void TestLoginProcedures::terminalRights()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const RowSet three = Procedures::ap_CariYetkiGetir(store.db(), QStringLiteral("120.01.005"), 3);
    QCOMPARE(three.rowCount(), 1);
    QCOMPARE(three.value(0, QStringLiteral("ARAMA_YAPSIN")).toInt(), 0);
    QCOMPARE(three.value(0, QStringLiteral("MIKTAR_GOSTERME")).toInt(), 1);
    QCOMPARE(three.value(0, QStringLiteral("SIPARIS_GECME")).toInt(), 1);
    // Terminal 1 has no TB_CARIYETKI row, so the procedure returns zero rows rather than default
    // rights.
    QCOMPARE(Procedures::ap_CariYetkiGetir(store.db(), QStringLiteral("120.01.005"), 1).rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestLoginProcedures)
#include "tst_loginprocedures.moc"
