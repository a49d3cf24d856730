/*
 * Tests the rules of the balance operations screen as plain functions, with no database and no
 * window. It covers the save check, the total of lines marked to ship, the conversion of marked
 * rows into BalanceLogEntry values, and the captions of the operations. Rows come from row(),
 * which fixes order S2 and quantity 3.
 */
#include "orders/BalanceOperations.h"

#include <QtTest>

using BalanceOperations::Islem;
using BalanceOperations::Row;

namespace {

// net is parsed and dereferenced without a check, so callers must pass a valid amount.
Row row(const char *stok, Islem islem, const QString &aciklama = {}, const char *net = "0")
{
    Row r;
    r.siparisNo = QStringLiteral("S2");
    r.stokKodu = QString::fromUtf8(stok);
    r.kalanMiktar = Money::fromInteger(3);
    r.netTutar = *Money::parse(QString::fromLatin1(net));
    r.islem = islem;
    r.aciklama = aciklama;
    return r;
}

} // namespace

// Lets QList<Row> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<Row>)

// The rules of "Sipariş Bakiye İşlemleri" without a window.
class TestBalanceOperations : public QObject
{
    Q_OBJECT

private slots:
    void saveCheck_data();
    void saveCheck();
    void totalCountsTheLinesToShip();
    void entriesOfTheMarkedLines();
    void captions();
};

void TestBalanceOperations::saveCheck_data()
{
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QString>("caution");
    const QString none = QStringLiteral("En az bir sipariş için işlem seçmelisiniz...");
    const QString note = QStringLiteral("Açıklama kısmını doldurmalısınız...");
    QTest::newRow("no rows at all") << QList<Row>{} << QString();
    // Notes on unmarked rows do not matter; with nothing marked, the caution is the
    // missing-operation one.
    QTest::newRow("nothing marked") << QList<Row>{row("A", Islem::None, "not"), row("B", Islem::None)} << none;
    // B is the first marked row and has no note, so the note caution appears even though C has
    // one.
    QTest::newRow("first marked without note")
        << QList<Row>{row("A", Islem::None, "not"), row("B", Islem::Sevk), row("C", Islem::Iptal, "not")} << note;
    // A note of blanks only counts as empty.
    QTest::newRow("first marked with blanks only") << QList<Row>{row("A", Islem::Iptal, "   ")} << note;
    // The first marked row, B, has a note, so C's missing note passes: only the first marked row's
    // note is checked.
    QTest::newRow("second marked without note")
        << QList<Row>{row("A", Islem::None), row("B", Islem::Iptal, "not"), row("C", Islem::Sevk)} << QString();
}

void TestBalanceOperations::saveCheck()
{
    QFETCH(QList<Row>, rows);
    QFETCH(QString, caution);
    QCOMPARE(BalanceOperations::saveCheck(rows), caution);
}

void TestBalanceOperations::totalCountsTheLinesToShip()
{
    const QList<Row> rows = {row("A", Islem::Sevk, {}, "522.50"), row("B", Islem::Iptal, {}, "100.00"),
                             row("C", Islem::None, {}, "7.00"), row("D", Islem::Sevk, {}, "0.05")};
    // Only SEVK lines count: 522.50 + 0.05 = 522.55, leaving out the IPTAL 100.00 and the unmarked
    // 7.00. An empty list gives Money().
    QCOMPARE(BalanceOperations::selectedTotal(rows), *Money::parse(QStringLiteral("522.55")));
    QCOMPARE(BalanceOperations::selectedTotal({}), Money());
}

void TestBalanceOperations::entriesOfTheMarkedLines()
{
    BalanceOperations::Recorder who;
    who.cariKodu = QStringLiteral("120.01.001");
    who.kayitId = QStringLiteral("P01");
    who.terminalNo = 4;
    const QDate today(2025, 6, 12);
    const QList<BalanceLogEntry> out = BalanceOperations::entries(
        {row("A", Islem::Sevk, "gönder"), row("B", Islem::None, "yok"), row("Ç", Islem::Iptal)}, who, today);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(0).stokKodu, QStringLiteral("A"));
    QCOMPARE(out.at(0).islem, QStringLiteral("SEVK"));
    QCOMPARE(out.at(0).aciklama, QStringLiteral("gönder"));
    QCOMPARE(out.at(1).stokKodu, QStringLiteral("Ç"));
    QCOMPARE(out.at(1).islem, QStringLiteral("IPTAL"));
    // Every entry takes the recorder's customer, id and terminal, the given date, and the row's
    // order and quantity.
    for (const BalanceLogEntry &e : out) {
        QCOMPARE(e.cariKod, who.cariKodu);
        QCOMPARE(e.kayitId, who.kayitId);
        QCOMPARE(e.terminalNo, 4);
        QCOMPARE(e.islemTarih, today);
        QCOMPARE(e.siparisNo, QStringLiteral("S2"));
        QCOMPARE(e.kalanMiktar, Money::fromInteger(3));
    }
}

void TestBalanceOperations::captions()
{
    for (Islem islem : {Islem::None, Islem::Iptal, Islem::Sevk})
        QCOMPARE(BalanceOperations::fromCaption(BalanceOperations::caption(islem)), islem);
    QCOMPARE(BalanceOperations::caption(Islem::Iptal), QStringLiteral("İptal Et"));
    QCOMPARE(BalanceOperations::caption(Islem::Sevk), QStringLiteral("Sevk Et"));
    // Caption matching is exact: the lower-case form is not recognised and maps to None.
    QCOMPARE(BalanceOperations::fromCaption(QStringLiteral("iptal et")), Islem::None);
}

QTEST_GUILESS_MAIN(TestBalanceOperations)
#include "tst_balanceoperations.moc"
