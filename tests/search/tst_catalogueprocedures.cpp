/*
 * Tests the read-only catalogue helpers against rows written by fill: the active catalogue list
 * and its order, the OEM numbers of a product code, the picture type taken from a file name, and
 * the pictures stored for a product. The functions with a backend column run each case on SQLite
 * and on PostgreSQL, while pictureType needs no store at all. DERNOVA_SHARED_STORE hands each test
 * a store kept in m_stores, so the tests here only read what fill wrote and never change it.
 */
#include "TestStore.h"

#include "common/TextConvert.h"
#include "data/Migrations.h"
#include "search/CatalogueProcedures.h"
#include "search/ProductPictures.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {

// Catalogues: three shown (by SIRA, then name) and one switched off.
// OEM numbers: 0986452041 two (one without maker), AB'12 (a quote in the
// code) one, ŞİĞ-1 (Turkish letters) one, X9 none.
// Pictures: P1 has a BMP, a jpg (lower case), a GIF and a TIF row; P2 none.
void fill(Database &db)
{
    // Builds the schema first; every insert below relies on its tables.
    Migrations(db).apply();
    // All inserts run in one transaction, which tx.commit() at the end makes visible together.
    Database::Transaction tx(db);
    Database::Statement catalogue(db, QStringLiteral(
        "INSERT INTO TB_KATALOG (KATALOGISIM, KATALOGADRES, SIRA, AKTIF) VALUES (?, ?, ?, ?)"));
    catalogue.exec({QStringLiteral("Ödeme Kataloğu"), QStringLiteral("https://katalog.example.com/odeme"), 2, 1});
    catalogue.exec({QStringLiteral("Fren Kataloğu"), QStringLiteral("https://katalog.example.com/fren"), 1, 1});
    // Switched off (AKTIF 0) and given the lowest SIRA, so it would come first if the list failed
    // to leave it out.
    catalogue.exec({QStringLiteral("Eski Katalog"), QStringLiteral("https://katalog.example.com/eski"), 0, 0});
    // Same SIRA as the payment catalogue, so their order falls to the name; its data: address is
    // later checked to come back as stored.
    catalogue.exec({QStringLiteral("Ateşleme Kataloğu"), QStringLiteral("data:text/html,<title>A</title>"), 2, 1});
    Database::Statement oem(db, QStringLiteral("INSERT INTO TBLSTOKOEM (STOK_KODU, URETICI, OEM_NO) VALUES (?, ?, ?)"));
    oem.exec({QStringLiteral("0986452041"), QStringLiteral("FORD"), QStringLiteral("1 234 567")});
    oem.exec({QStringLiteral("AB'12"), QStringLiteral("FIAT"), QStringLiteral("46 123 456")});
    // QVariant() writes NULL as the maker, which gives the number with no maker in front.
    oem.exec({QStringLiteral("0986452041"), QVariant(), QStringLiteral("7 654 321")});
    oem.exec({QStringLiteral("ŞİĞ-1"), QStringLiteral("TOFAŞ"), QStringLiteral("7 700 100")});
    Database::Statement picture(db, QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (?, ?, ?)"));
    picture.exec({QStringLiteral("P1"), QStringLiteral("on.BMP"), QByteArray("BM1")});
    // The length 3 is passed so the embedded zero byte is kept; built from the bare literal, the
    // array would end at that zero.
    picture.exec({QStringLiteral("P1"), QStringLiteral("yan.jpg"), QByteArray("\xff\xd8\x00", 3)});
    picture.exec({QStringLiteral("P1"), QStringLiteral("donen.GIF"), QByteArray("GIF89a")});
    picture.exec({QStringLiteral("P1"), QStringLiteral("tarama.tif"), QByteArray("II*")});
    // Belongs to P3, so it must not turn up when P1 or P2 is loaded.
    picture.exec({QStringLiteral("P3"), QStringLiteral("baska.PNG"), QByteArray("x")});
    tx.commit();
}

} // namespace

class TestCatalogueProcedures : public QObject
{
    Q_OBJECT

private slots:
    void catalogueList_data() { TestStore::addBackends(); }
    void catalogueList();
    void oemNumbers_data();
    void oemNumbers();
    void pictureType_data();
    void pictureType();
    void productPictures_data() { TestStore::addBackends(); }
    void productPictures();

private:
    // Owns the TestStore objects that DERNOVA_SHARED_STORE hands out; as a member they outlive any
    // single test function.
    std::map<QString, std::unique_ptr<TestStore>> m_stores;
};

void TestCatalogueProcedures::catalogueList()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    // Expected order: Fren with SIRA 1 first, then the two with SIRA 2 by name, Ateşleme before
    // Ödeme; Eski is left out because it is switched off.
    const RowSet rows = Procedures::ap_KatalogListesi(db);
    // Column names come back lower case and in this order; the loop below reads the values by
    // these names.
    QCOMPARE(rows.columns(), (QStringList{QStringLiteral("katalogisim"), QStringLiteral("katalogadres")}));
    QStringList names, addresses;
    for (int r = 0; r < rows.rowCount(); ++r) {
        names << rows.value(r, QStringLiteral("katalogisim")).toString();
        addresses << rows.value(r, QStringLiteral("katalogadres")).toString();
    }
    QCOMPARE(names, (QStringList{QStringLiteral("Fren Kataloğu"), QStringLiteral("Ateşleme Kataloğu"),
                                 QStringLiteral("Ödeme Kataloğu")}));
    // Index 1 is Ateşleme, whose address holds markup that must pass through unchanged.
    QCOMPARE(addresses.at(1), QStringLiteral("data:text/html,<title>A</title>"));
}

void TestCatalogueProcedures::oemNumbers_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("numbers");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // Every row starts with the backend name, so the backend column is filled before the
        // case's own code and numbers are streamed onto the returned data.
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s %s", backend, name) << b; };
        // The FORD row gives "maker number" and the NULL-maker row gives the number alone, in the
        // order the rows were inserted.
        row("two numbers, maker and none") << QStringLiteral("0986452041")
                                           << QStringList{QStringLiteral("FORD 1 234 567"), QStringLiteral("7 654 321")};
        row("quote in the code") << QStringLiteral("AB'12") << QStringList{QStringLiteral("FIAT 46 123 456")};
        // The page sends the code through TurkceKarakterCevir; the store
        // keeps the letters as they are.
        row("turkish letters, erp form") << TurkceKarakterCevir(QStringLiteral("ŞİĞ-1"))
                                         << QStringList{QStringLiteral("TOFAŞ 7 700 100")};
        // Both the ERP form and the stored form of the code must find the same row.
        row("turkish letters, as stored") << QStringLiteral("ŞİĞ-1") << QStringList{QStringLiteral("TOFAŞ 7 700 100")};
        row("no numbers") << QStringLiteral("X9") << QStringList{};
        // A lone quote must give an empty result rather than an error.
        row("quote only") << QStringLiteral("'") << QStringList{};
    }
}

void TestCatalogueProcedures::oemNumbers()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    QFETCH(QString, code);
    QFETCH(QStringList, numbers);
    const RowSet rows = Procedures::ap_GetStokOEM(db, code);
    // The result has a single BILGI column holding the joined text.
    QCOMPARE(rows.columns(), QStringList{QStringLiteral("BILGI")});
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r)
        got << rows.value(r, QStringLiteral("BILGI")).toString();
    QCOMPARE(got, numbers);
}

void TestCatalogueProcedures::pictureType_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<ProductPictures::Type>("type");
    using T = ProductPictures::Type;
    // The type comes from the last three letters of the name, compared without case: "BMP", "Png"
    // and "gif" match, while "tif" does not.
    QTest::newRow("BMP") << "a.BMP" << T::Bitmap;
    QTest::newRow("jpg lower case") << "on.jpg" << T::Jpeg;
    QTest::newRow("png") << "yan.Png" << T::Png;
    QTest::newRow("gif") << "donen.gif" << T::Gif;
    QTest::newRow("tif") << "tarama.tif" << T::Other;
    // "jpeg" ends in "PEG", which is not a known ending, so it gives Other.
    QTest::newRow("jpeg: last three letters PEG") << "foto.jpeg" << T::Other;
    // A name of exactly three letters is judged by itself; "IF" below has only two letters and
    // gives Other.
    QTest::newRow("name is the type") << "GIF" << T::Gif;
    QTest::newRow("too short") << "IF" << T::Other;
    QTest::newRow("empty") << "" << T::Other;
}

void TestCatalogueProcedures::pictureType()
{
    QFETCH(QString, fileName);
    QFETCH(ProductPictures::Type, type);
    QCOMPARE(ProductPictures::typeOf(fileName), type);
}

void TestCatalogueProcedures::productPictures()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    // P1's four rows come back in the order they were inserted, each with its type read from its
    // name.
    const QList<ProductPictures::Picture> pictures = ProductPictures::load(db, QStringLiteral("P1"));
    QCOMPARE(pictures.size(), 4);
    using T = ProductPictures::Type;
    const QList<T> types = {T::Bitmap, T::Jpeg, T::Gif, T::Other};
    const QStringList names = {QStringLiteral("on.BMP"), QStringLiteral("yan.jpg"), QStringLiteral("donen.GIF"),
                               QStringLiteral("tarama.tif")};
    for (int i = 0; i < pictures.size(); ++i) {
        QCOMPARE(pictures.at(i).fileName, names.at(i));
        QCOMPARE(pictures.at(i).type, types.at(i));
    }
    // The JPEG bytes come back whole, including the zero byte.
    QCOMPARE(pictures.at(1).bytes, QByteArray("\xff\xd8\x00", 3));
    // P2 has no rows, and P3's PNG row does not leak into its result.
    QVERIFY(ProductPictures::load(db, QStringLiteral("P2")).isEmpty());
}

QTEST_GUILESS_MAIN(TestCatalogueProcedures)
#include "tst_catalogueprocedures.moc"
