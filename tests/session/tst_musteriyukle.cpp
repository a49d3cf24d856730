/*
 * Loads customer 120.01.005 from the session store into a TProgramUser with MusteriYukle, on each
 * backend. It also records everything pushed to a CustomerDisplay. The display's callbacks write
 * into a Shown record, which the test compares afterwards: the names shown, the panel texts by
 * index and the refresh count. The cases cover a known customer, an unknown code loaded after a
 * known one, and a display with only some callbacks set.
 */
#include "SessionTestEnv.h"

#include "session/MusteriYukle.h"
#include "session/TProgramUser.h"

#include <QMap>
#include <QtTest>

// Loading the current customer into the session and showing it.
class TstMusteriYukle : public QObject
{
    Q_OBJECT

    struct Shown
    {
        // Every name passed to setCustomerName, in call order, so a second call shows up as a
        // second entry.
        QStringList names;
        // Maps a panel index to its latest text; writing the same index again keeps only the last
        // one.
        QMap<int, QString> panels;
        int refreshes = 0;
    };

    // The callbacks capture shown by reference, so it must outlive every MusteriYukle call that
    // uses the returned display.
    static CustomerDisplay display(Shown &shown)
    {
        CustomerDisplay d;
        d.setCustomerName = [&shown](const QString &name) { shown.names << name; };
        d.setPanelText = [&shown](int panel, const QString &text) { shown.panels.insert(panel, text); };
        d.refresh = [&shown] { ++shown.refreshes; };
        return d;
    }

private slots:
    void knownCustomer_data() { TestStore::addBackends(); }
    void knownCustomer();
    void unknownCustomerEmptiesFields_data() { TestStore::addBackends(); }
    void unknownCustomerEmptiesFields();
    void withoutDisplay_data() { TestStore::addBackends(); }
    void withoutDisplay();
};

void TstMusteriYukle::knownCustomer()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    TProgramUser user;
    // The terminal number shows up in panel 2 as "Terminal No: 4".
    user.TerninalNo = 4;
    Shown shown;
    QVERIFY(MusteriYukle(store.db(), user, QStringLiteral("120.01.005"), display(shown)));

    QCOMPARE(user.CariKodu, QStringLiteral("120.01.005"));
    QCOMPARE(user.Cariisim, QStringLiteral("ÖZ OTO"));
    QCOMPARE(user.CariAdres, QStringLiteral("Sanayi Sitesi 4. Blok"));
    QCOMPARE(user.CariIl, QStringLiteral("İSTANBUL"));
    QCOMPARE(user.CariIlce, QStringLiteral("Ümraniye"));
    QCOMPARE(user.CariTel, QStringLiteral("0212 555 00 00"));
    QCOMPARE(user.Durumu, QStringLiteral("B"));
    QCOMPARE(user.AyniCari, QStringLiteral("G1"));
    // IS_KARGOLIMIT 1 in the store becomes true.
    QCOMPARE(user.KargoLimitAktif, true);
    QCOMPARE(user.KosulKodu, QStringLiteral("K7"));

    QCOMPARE(shown.names, QStringList{QStringLiteral("ÖZ OTO")});
    // Panel 3 shows KOSUL_KODU, which is K7 in the store.
    const QMap<int, QString> panels = {{0, QStringLiteral("Kodu : 120.01.005")},
                                       {1, QStringLiteral("Ünvanı : ÖZ OTO")},
                                       {2, QStringLiteral("Terminal No: 4")},
                                       {3, QStringLiteral("K1 : K7")},
                                       {4, QStringLiteral("Tel: 0212 555 00 00")}};
    QCOMPARE(shown.panels, panels);
    QCOMPARE(shown.refreshes, 1);
}

void TstMusteriYukle::unknownCustomerEmptiesFields()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    TProgramUser user;
    // Loaded first with no display given, so every field holds real values that the unknown code
    // must then clear.
    QVERIFY(MusteriYukle(store.db(), user, QStringLiteral("120.01.005")));
    Shown shown;
    // The code contains quotes and an OR clause, yet it finds no row, so it is matched as one
    // whole value and the load returns false.
    QVERIFY(!MusteriYukle(store.db(), user, QStringLiteral("x' OR '1'='1"), display(shown)));
    // The requested code is kept even though no customer was found.
    QCOMPARE(user.CariKodu, QStringLiteral("x' OR '1'='1"));
    QCOMPARE(user.Cariisim, QString());
    QCOMPARE(user.CariAdres, QString());
    QCOMPARE(user.CariIl, QString());
    QCOMPARE(user.CariIlce, QString());
    QCOMPARE(user.CariTel, QString());
    QCOMPARE(user.Durumu, QString());
    QCOMPARE(user.AyniCari, QString());
    QCOMPARE(user.KosulKodu, QString());
    QCOMPARE(user.KargoLimitAktif, false);
    // The title panel is still written, with nothing after the label.
    QCOMPARE(shown.panels.value(1), QStringLiteral("Ünvanı : "));
    // The display is refreshed once even when the load fails.
    QCOMPARE(shown.refreshes, 1);
}

void TstMusteriYukle::withoutDisplay()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    TProgramUser user;
    // Only part of the display is there: what is missing is skipped.
    Shown shown;
    // Only setCustomerName is set; the panel and refresh callbacks stay empty and MusteriYukle
    // must skip them.
    CustomerDisplay partial;
    partial.setCustomerName = [&shown](const QString &name) { shown.names << name; };
    QVERIFY(MusteriYukle(store.db(), user, QStringLiteral("120.01.005"), partial));
    QCOMPARE(shown.names, QStringList{QStringLiteral("ÖZ OTO")});
    // No panel text arrived, because setPanelText was never set.
    QVERIFY(shown.panels.isEmpty());
}

QTEST_GUILESS_MAIN(TstMusteriYukle)
#include "tst_musteriyukle.moc"
