#include "SessionTestEnv.h"

#include "session/TProgramUser.h"
#include "session/TerminalRights.h"

#include <QMap>
#include <QtTest>

// The terminal rights of a customer, with and without a rights row.
class TstTerminalRights : public QObject
{
    Q_OBJECT

private slots:
    void withoutRow_data() { TestStore::addBackends(); }
    void withoutRow();
    void withRow_data();
    void withRow();
};

void TstTerminalRights::withoutRow()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    TProgramUser user;
    user.CariKodu = QStringLiteral("120.01.005");
    user.TerninalNo = 1;
    user.SiparisGecebilme = false;
    user.Aramayapsin = false;
    const TerminalRights rights = YetkiYukle(store.db(), user);
    QVERIFY(!rights.rowFound);
    TerminalRights designed;
    QCOMPARE(rights, designed);
    QVERIFY(rights.siparisGecme && rights.aramaYapsin && rights.hareketGorme && rights.yaslandirmaGorme
            && rights.posKullanim && rights.beklemeEvrakGorme && rights.enCokSatanGorme && rights.repxpertGorme
            && rights.resimGoster && rights.muadilGoster);
    QVERIFY(!rights.miktarGosterme);
    QVERIFY(user.SiparisGecebilme);
    QVERIFY(user.Aramayapsin);
}

void TstTerminalRights::withRow_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("column");
    // Each column in turn takes the opposite of its default.
    const char *columns[] = {"SIPARIS_GECME",    "ARAMA_YAPSIN",      "HAREKET_GORME",    "YASLANDIRMA_GORME",
                             "POS_KULLANIM",     "BEKLEMEVRAK_GORME", "ENCOKSATAN_GORME", "REPXPERT_GORME",
                             "RESIM_GOSTER",     "MUADIL_GOSTER",     "MIKTAR_GOSTERME"};
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const char *column : columns)
            QTest::addRow("%s: %s", backend, column) << QString::fromLatin1(backend) << QString::fromLatin1(column);
    }
}

void TstTerminalRights::withRow()
{
    QFETCH(QString, column);
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    // The row of terminal 3 has every default except the column of the case; the
    // column name comes from the fixed list of the data function.
    store.db().exec(QStringLiteral("INSERT INTO TB_CARIYETKI (cari_kod, terminal_no) VALUES ('120.01.005', 3)"));
    const int flipped = column == QLatin1String("MIKTAR_GOSTERME") ? 1 : 0;
    store.db().exec(QStringLiteral("UPDATE TB_CARIYETKI SET %1 = :v").arg(column), {{QStringLiteral("v"), flipped}});

    TProgramUser user;
    user.CariKodu = QStringLiteral("120.01.005");
    user.TerninalNo = 3;
    const TerminalRights rights = YetkiYukle(store.db(), user);
    QVERIFY(rights.rowFound);
    TerminalRights expected;
    expected.rowFound = true;
    const QMap<QString, bool *> members = {
        {QStringLiteral("SIPARIS_GECME"), &expected.siparisGecme},
        {QStringLiteral("ARAMA_YAPSIN"), &expected.aramaYapsin},
        {QStringLiteral("HAREKET_GORME"), &expected.hareketGorme},
        {QStringLiteral("YASLANDIRMA_GORME"), &expected.yaslandirmaGorme},
        {QStringLiteral("POS_KULLANIM"), &expected.posKullanim},
        {QStringLiteral("BEKLEMEVRAK_GORME"), &expected.beklemeEvrakGorme},
        {QStringLiteral("ENCOKSATAN_GORME"), &expected.enCokSatanGorme},
        {QStringLiteral("REPXPERT_GORME"), &expected.repxpertGorme},
        {QStringLiteral("RESIM_GOSTER"), &expected.resimGoster},
        {QStringLiteral("MUADIL_GOSTER"), &expected.muadilGoster},
        {QStringLiteral("MIKTAR_GOSTERME"), &expected.miktarGosterme},
    };
    *members.value(column) = flipped != 0;
    QCOMPARE(rights, expected);
    QCOMPARE(user.SiparisGecebilme, expected.siparisGecme);
    QCOMPARE(user.Aramayapsin, expected.aramaYapsin);

    // Another terminal of the same customer has no row.
    user.TerninalNo = 1;
    QVERIFY(!YetkiYukle(store.db(), user).rowFound);
    QVERIFY(user.SiparisGecebilme);
    QVERIFY(user.Aramayapsin);
}

QTEST_GUILESS_MAIN(TstTerminalRights)
#include "tst_terminalrights.moc"
