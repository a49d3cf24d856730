/*
 * Checks the product-search procedures against a filled test store: text matching, filter
 * criteria, hostile input, prices, warehouse statuses, markers, yearly quantities, the catalogue
 * picture and the pick-list loaders. Each store-based test opens a fresh store with DERNOVA_STORE,
 * fills it with fill(), then runs one procedure and compares selected cells or the list of product
 * codes. Data functions cross every case with the sqlite and postgres backends, so every
 * expectation must hold on both. complementCodes is the one test that needs no store, since it
 * exercises the list parser alone.
 */
#include "SearchFixture.h"

#include "lookup/TurkishFold.h"
#include "common/Money.h"
#include "search/ProductRows.h"
#include "search/SearchProcedures.h"

#include <QtTest>

// Registering the type lets criteria_data store a whole SearchParameters in a QTest column and
// lets criteria read it back with QFETCH.
Q_DECLARE_METATYPE(SearchParameters)

using namespace SearchFixture;

namespace {

// Builds parameters that carry only the search text and the fixture's Customer, leaving every
// other criterion at its default, so the text cases test matching alone.
SearchParameters text(const QString &metin)
{
    SearchParameters p;
    p.METIN = metin;
    p.CARIKOD = Customer;
    return p;
}

// A missing product gives the "<no row>" marker instead of reading row -1, so a failing QCOMPARE
// shows that the product is absent rather than an empty cell.
QString cell(const RowSet &rows, const QString &code, const char *column)
{
    const int r = rowOf(rows, code);
    return r < 0 ? QStringLiteral("<no row>") : rows.value(r, QLatin1String(column)).toString();
}

} // namespace

// Slots whose data function is written out below build their own case tables; the others take
// their rows from TestStore::addBackends.
class TestSearchProcedures : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test function, so whatever TurkishFold installs is already in place for
    // every case, including the folded Turkish texts.
    void initTestCase() { TurkishFold::install(); }

    void textMatches_data();
    void textMatches();
    void hostileTextsFindNothing_data();
    void hostileTextsFindNothing();
    void criteria_data();
    void criteria();
    void pricesForTheCustomer_data() { TestStore::addBackends(); }
    void pricesForTheCustomer();
    void pricesOfOtherCustomers_data() { TestStore::addBackends(); }
    void pricesOfOtherCustomers();
    void statusPerWarehouse_data() { TestStore::addBackends(); }
    void statusPerWarehouse();
    void markers_data() { TestStore::addBackends(); }
    void markers();
    void purchasesAndQuantitiesOfTheYear_data() { TestStore::addBackends(); }
    void purchasesAndQuantitiesOfTheYear();
    void catalogueViewAddsThePicture_data() { TestStore::addBackends(); }
    void catalogueViewAddsThePicture();
    void listLoaders_data() { TestStore::addBackends(); }
    void listLoaders();
    void complementCodes_data();
    void complementCodes();
};

// The cases pin down the matching rules: blanks and dashes in a code are ignored, longer texts may
// match inside a code, and one- or two-character texts match only as a prefix of a code or
// manufacturer code ("41" finds nothing). A match never joins two texts ("041fren").
void TestSearchProcedures::textMatches_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("found");

    struct Case { const char *name; const char *metin; QStringList found; };
    // Shared expectation for the many cases that should find only the brake-pad product.
    const QStringList p1{"0986452041"};
    const Case cases[] = {
        {"whole code", "0986452041", p1},
        {"code with blanks", "0 986 452 041", p1},
        {"code with a dash", "0986-452041", p1},
        {"inside the code", "452041", p1},
        {"name, upper case", "BALATASI", p1},
        {"name, Turkish letters folded", "balatası ön", p1},
        {"name without Turkish letters", "balatasi on", p1},
        {"vehicle in the name", "focus", p1},
        {"OEM code typed differently", "7 654-321", p1},
        {"OEM and manufacturer codes", "123456", {"0986452041", "OC1234"}},
        {"Turkish name", "yağ filtresi", {"OC1234"}},
        {"Turkish name typed plain", "YAG FILTRESI", {"OC1234"}},
        {"capital dotted I", "TORPİDO", {"X9"}},
        {"dotless i", "torpıdo", {"X9"}},
        {"Ş in the code", "şk-777", {"ŞK-777"}},
        {"several products", "parça", {"KRT-1", "MAL-1", "YOL-1"}},
        {"not across two texts", "041fren", {}},
        {"one character: code prefix", "x", {"AB-100", "X9"}},
        {"two characters: code prefix", "ab", {"AB-100"}},
        {"two characters: manufacturer prefix", "xy", {"AB-100"}},
        {"two characters: Turkish prefix", "şk", {"ŞK-777"}},
        {"two characters: never inside", "41", {}},
        {"one digit", "0", p1},
    };
    // Each case becomes two rows, named like "whole code, sqlite", so one expectation is checked
    // against both backends.
    for (const Case &c : cases) {
        for (const char *backend : {"sqlite", "postgres"}) {
            QTest::addRow("%s, %s", c.name, backend) << QString::fromLatin1(backend) << QString::fromUtf8(c.metin)
                                                     << c.found;
        }
    }
}

// The store is rebuilt for every row, so no case sees changes left by another. QCOMPARE on the
// code lists also checks their order.
void TestSearchProcedures::textMatches()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QFETCH(QString, metin);
    QFETCH(QStringList, found);
    QCOMPARE(codes(Procedures::ap_Liste(store.db(), text(metin))), found);
}

// Quotes, LIKE wildcards, backslashes, SQL and full-text syntax, overlong texts and emoji must all
// come back as an empty result without an error.
void TestSearchProcedures::hostileTextsFindNothing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("metin");
    // Texts are QString here rather than char pointers because some of them are built at run time,
    // such as QString(150, u'a').
    struct Case { const char *name; QString metin; };
    const Case cases[] = {
        {"quote", QStringLiteral("'")},
        {"percent", QStringLiteral("%")},
        {"underscore", QStringLiteral("_")},
        {"backslash", QStringLiteral("\\")},
        {"double quote", QStringLiteral("\"")},
        {"only blanks", QStringLiteral("    ")},
        {"percent inside a code", QStringLiteral("09%41")},
        {"underscore inside a code", QStringLiteral("0_86452041")},
        {"injection", QStringLiteral("' OR 1=1 --")},
        {"statement", QStringLiteral("\"; DROP TABLE TBLSTSABIT; --")},
        {"fts syntax", QStringLiteral("fren OR NEAR(a b) *")},
        {"longer than a product's texts", QString(150, u'a')},
        {"thousand characters", QString(1000, u'A')},
        {"thousand digits", QString(1000, u'0')},
        {"emoji", QStringLiteral("🚗")},
        {"emoji and punctuation", QStringLiteral("🚗-😀'")},
    };
    for (const Case &c : cases) {
        for (const char *backend : {"sqlite", "postgres"})
            QTest::addRow("%s, %s", c.name, backend) << QString::fromLatin1(backend) << c.metin;
    }
}

void TestSearchProcedures::hostileTextsFindNothing()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QFETCH(QString, metin);
    const RowSet rows = Procedures::ap_Liste(store.db(), text(metin));
    // Even with no rows, the result must still carry its columns (KDVNETMALIYET stands for all of
    // them), so callers can bind columns without checking for an empty result.
    QCOMPARE(rows.rowCount(), 0);
    QVERIFY(rows.hasColumn(QStringLiteral("KDVNETMALIYET")));
    // The store is untouched and still answers.
    QCOMPARE(codes(Procedures::ap_Liste(store.db(), text(QStringLiteral("0986452041")))), QStringList{"0986452041"});
}

// Each case is a lambda that sets criteria on parameters already holding Customer. "no criterion"
// and blank-only fields find nothing, so a search needs at least one real criterion. ANAGRUP takes
// a trailing-% prefix, but "_1%" finds nothing, so the underscore counts as a literal character.
// Several criteria narrow the result together.
void TestSearchProcedures::criteria_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<SearchParameters>("params");
    QTest::addColumn<QStringList>("found");

    struct Case { const char *name; std::function<void(SearchParameters &)> set; QStringList found; };
    // Every product in the fixture, which is what the "0%" main-group prefix returns.
    const QStringList all{"0986452041", "AB-100", "KRT-1", "MAL-1", "OC1234", "X9", "YOL-1", "ŞK-777"};
    const Case cases[] = {
        {"no criterion", [](SearchParameters &) {}, {}},
        {"blank vehicle brand only", [](SearchParameters &p) { p.ARACMARKA = QStringLiteral(" "); }, {}},
        {"blank status only", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral(" "); }, {}},
        {"supplier brand", [](SearchParameters &p) { p.MARKA = QStringLiteral("BOSCHAN"); }, {"0986452041", "AB-100"}},
        {"supplier brand with blanks", [](SearchParameters &p) { p.MARKA = QStringLiteral(" BOSCHAN "); },
         {"0986452041", "AB-100"}},
        {"main group", [](SearchParameters &p) { p.ANAGRUP = QStringLiteral("01%"); }, {"0986452041", "AB-100"}},
        {"main group prefix", [](SearchParameters &p) { p.ANAGRUP = QStringLiteral("0%"); }, all},
        {"main group without products", [](SearchParameters &p) { p.ANAGRUP = QStringLiteral("11%"); }, {}},
        {"main group wildcard is literal", [](SearchParameters &p) { p.ANAGRUP = QStringLiteral("_1%"); }, {}},
        {"sub-group", [](SearchParameters &p) { p.ALTGRUP1 = QStringLiteral("0101"); }, {"0986452041"}},
        {"other sub-group", [](SearchParameters &p) { p.ALTGRUP1 = QStringLiteral("0102"); }, {"AB-100"}},
        {"vehicle brand", [](SearchParameters &p) { p.ARACMARKA = QStringLiteral("FORD"); }, {"0986452041"}},
        {"vehicle brand and model", [](SearchParameters &p) {
             p.ARACMARKA = QStringLiteral("FORD");
             p.ARACMODEL = QStringLiteral("FOCUS II");
         }, {"0986452041"}},
        {"model without brand", [](SearchParameters &p) { p.ARACMODEL = QStringLiteral("CLIO III"); }, {"OC1234"}},
        {"model of another brand", [](SearchParameters &p) {
             // CLIO III is a RENAULT model (see ap_AracModel in listLoaders), so pairing it with
             // FORD must return nothing rather than ignore the brand.
             p.ARACMARKA = QStringLiteral("FORD");
             p.ARACMODEL = QStringLiteral("CLIO III");
         }, {}},
        {"Turkish vehicle brand", [](SearchParameters &p) { p.ARACMARKA = QStringLiteral("TOFAŞ"); }, {"ŞK-777"}},
        {"equivalence group", [](SearchParameters &p) { p.MUADIL = QStringLiteral("7"); }, {"0986452041", "OC1234"}},
        {"equivalence key not a number", [](SearchParameters &p) { p.MUADIL = QStringLiteral("7'"); }, {}},
        {"equivalence key 0", [](SearchParameters &p) { p.MUADIL = QStringLiteral("0"); }, {}},
        {"complementary list", [](SearchParameters &p) { p.TAMAMLAYICI = QStringLiteral(" ('X9','AB-100')"); },
         {"AB-100", "X9"}},
        {"complementary list with an unknown code", [](SearchParameters &p) {
             p.TAMAMLAYICI = QStringLiteral(" ('O''NEIL')");
         }, {}},
        {"complementary list without codes", [](SearchParameters &p) { p.TAMAMLAYICI = QStringLiteral(" ()"); }, {}},
        {"status 1VAR", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S1"); }, {"0986452041"}},
        {"status 2KRT", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S2"); }, {"KRT-1"}},
        {"status 3YOL", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S3"); }, {"YOL-1"}},
        {"status 4SU", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S4"); }, {"X9"}},
        {"status 5YOK", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S5"); }, {"AB-100"}},
        {"status 3ARA", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S6"); }, {"ŞK-777"}},
        {"status 3MAL", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S7"); }, {"MAL-1"}},
        {"status 3TOP", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S8"); }, {"OC1234"}},
        {"unknown status", [](SearchParameters &p) { p.STOKDURUM = QStringLiteral("S9"); }, {}},
        {"campaign", [](SearchParameters &p) { p.KMP = true; }, {"OC1234", "ŞK-777"}},
        {"new", [](SearchParameters &p) { p.YENI = true; }, {"ŞK-777"}},
        {"brand and text", [](SearchParameters &p) {
             p.MARKA = QStringLiteral("BOSCHAN");
             p.METIN = QStringLiteral("sensör");
         }, {"AB-100"}},
        {"campaign and main group", [](SearchParameters &p) {
             p.KMP = true;
             p.ANAGRUP = QStringLiteral("02%");
         }, {"OC1234"}},
        {"brand, vehicle and group", [](SearchParameters &p) {
             p.MARKA = QStringLiteral("BOSCHAN");
             p.ARACMARKA = QStringLiteral("FORD");
             p.ARACMODEL = QStringLiteral("FOCUS II");
             p.ANAGRUP = QStringLiteral("01%");
         }, {"0986452041"}},
        {"status and brand", [](SearchParameters &p) {
             p.STOKDURUM = QStringLiteral("S5");
             p.MARKA = QStringLiteral("FEBIR");
         }, {}},
        {"salesman sees the same rows", [](SearchParameters &p) {
             p.MARKA = QStringLiteral("BOSCHAN");
             p.ISPLASIYER = true;
         }, {"0986452041", "AB-100"}},
    };
    // The parameters are built once per case and the same value is streamed into both backend
    // rows.
    for (const Case &c : cases) {
        SearchParameters p;
        p.CARIKOD = Customer;
        c.set(p);
        for (const char *backend : {"sqlite", "postgres"})
            QTest::addRow("%s, %s", c.name, backend) << QString::fromLatin1(backend) << p << c.found;
    }
}

// Both list procedures must agree on which products pass each set of criteria; only their columns
// differ (see catalogueViewAddsThePicture).
void TestSearchProcedures::criteria()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QFETCH(SearchParameters, params);
    QFETCH(QStringList, found);
    QCOMPARE(codes(Procedures::ap_Liste(store.db(), params)), found);
    QCOMPARE(codes(Procedures::ap_ListeNew(store.db(), params)), found);
}

// ANAGRUP "0%" brings in every product, so one query covers the brand-and-group, own-row and
// general discount paths together.
void TestSearchProcedures::pricesForTheCustomer()
{
    DERNOVA_STORE(store);
    fill(store.db());
    SearchParameters p;
    p.CARIKOD = Customer;
    p.ANAGRUP = QStringLiteral("0%");
    const RowSet rows = Procedures::ap_Liste(store.db(), p);

    // BOSCHAN in group 01: the condition's brand-and-group row, 45 + 5.
    const QString p1 = QStringLiteral("0986452041");
    QCOMPARE(cell(rows, p1, "LISTE_FIAT"), QStringLiteral("1000.0000"));
    QCOMPARE(cell(rows, p1, "oran1"), QStringLiteral("45.0000"));
    QCOMPARE(cell(rows, p1, "oran2"), QStringLiteral("5.0000"));
    QCOMPARE(cell(rows, p1, "ORAN5"), QStringLiteral("0.0000"));
    // Discounts apply one after another: 1000 less 45% is 550, and 550 less 5% is 522.50.
    QCOMPARE(cell(rows, p1, "netmaliyet"), QStringLiteral("522.5000"));
    // 522.50 plus 20% is 627.00, the figure with tax.
    QCOMPARE(cell(rows, p1, "KDVNETMALIYET"), QStringLiteral("627.0000"));
    QCOMPARE(cell(rows, p1, "sizin_fiat"), QStringLiteral("815.1000"));
    QCOMPARE(cell(rows, p1, "ISKFIAT"), QStringLiteral("733.5900"));
    // No campaign applies to this product, so the campaign price is 0 and the currency cells are
    // empty.
    QCOMPARE(cell(rows, p1, "KAMPANYA"), QStringLiteral("0"));
    QCOMPARE(cell(rows, p1, "KAMPANYA_FIAT"), QStringLiteral("0.0000"));
    QCOMPARE(cell(rows, p1, "DOV_FIAT"), QStringLiteral("0.0000"));
    QCOMPARE(cell(rows, p1, "DOVIZ_ACIKLAMA"), QString());

    // MAHLEX: his own row (ISK5 3) before the condition's group row; the
    // percentage campaign puts 10 into rate 6.
    const QString p2 = QStringLiteral("OC1234");
    // With the customer's own row chosen, the condition's rate 1 stays 0 and his ISK5 of 3 goes
    // into ORAN5.
    QCOMPARE(cell(rows, p2, "oran1"), QStringLiteral("0.0000"));
    QCOMPARE(cell(rows, p2, "ORAN5"), QStringLiteral("3.0000"));
    QCOMPARE(cell(rows, p2, "ORAN6"), QStringLiteral("10.0000"));
    QCOMPARE(cell(rows, p2, "netmaliyet"), QStringLiteral("218.6900"));
    // 218.69 times 1.2 is 262.428, expected as 262.4300, so the tax figure is rounded to two
    // places.
    QCOMPARE(cell(rows, p2, "KDVNETMALIYET"), QStringLiteral("262.4300"));
    QCOMPARE(cell(rows, p2, "KAMPANYA"), QStringLiteral("2"));
    QCOMPARE(cell(rows, p2, "KAMPANYA_FIAT"), QStringLiteral("225.4500"));
    QCOMPARE(cell(rows, p2, "sizin_fiat"), QStringLiteral("341.1600"));
    QCOMPARE(cell(rows, p2, "ISKFIAT"), QStringLiteral("307.0400"));
    // Only this product carries a currency price, 5.50 described as EURO; the brake pads above
    // have 0 and an empty description.
    QCOMPARE(cell(rows, p2, "DOV_FIAT"), QStringLiteral("5.5000"));
    QCOMPARE(cell(rows, p2, "DOVIZ_ACIKLAMA"), QStringLiteral("EURO"));

    // FEBIR: the condition's general row (10); the net-price campaign is lower.
    const QString p3 = QStringLiteral("ŞK-777");
    QCOMPARE(cell(rows, p3, "oran1"), QStringLiteral("10.0000"));
    // The cost equals the campaign price of 70.00, not the list price less 10%, because the
    // net-price campaign is lower.
    QCOMPARE(cell(rows, p3, "netmaliyet"), QStringLiteral("70.0000"));
    // 70.00 plus the 20% of KDV_ORANI is 84.00.
    QCOMPARE(cell(rows, p3, "KDVNETMALIYET"), QStringLiteral("84.0000"));
    QCOMPARE(cell(rows, p3, "KAMPANYA"), QStringLiteral("1"));
    QCOMPARE(cell(rows, p3, "KAMPANYA_FIAT"), QStringLiteral("70.0000"));
    QCOMPARE(cell(rows, p3, "KDV_ORANI"), QStringLiteral("20.0000"));
}

// Same product looked up for two other cards, to show how the discount source changes with the
// customer.
void TestSearchProcedures::pricesOfOtherCustomers()
{
    DERNOVA_STORE(store);
    fill(store.db());
    SearchParameters p;
    p.METIN = QStringLiteral("0986452041");
    // A card without a condition but with his own BOSCHAN row (ISK1 1).
    p.CARIKOD = OtherCustomer;
    RowSet rows = Procedures::ap_Liste(store.db(), p);
    // His own 1% gives 1000 × 0.99 = 990.00, and 990.00 plus 20% gives 1188.00. For this card
    // sizin_fiat equals the figure with tax.
    QCOMPARE(cell(rows, p.METIN, "oran1"), QStringLiteral("1.0000"));
    QCOMPARE(cell(rows, p.METIN, "netmaliyet"), QStringLiteral("990.0000"));
    QCOMPARE(cell(rows, p.METIN, "KDVNETMALIYET"), QStringLiteral("1188.0000"));
    QCOMPARE(cell(rows, p.METIN, "sizin_fiat"), QStringLiteral("1188.0000"));
    // No card: the list price, no multipliers.
    p.CARIKOD = UnknownCustomer;
    // A code with no card keeps the 1000.00 list price, and both the tax figure and ISKFIAT are
    // 1000 plus 20%.
    rows = Procedures::ap_Liste(store.db(), p);
    QCOMPARE(cell(rows, p.METIN, "oran1"), QStringLiteral("0.0000"));
    QCOMPARE(cell(rows, p.METIN, "netmaliyet"), QStringLiteral("1000.0000"));
    QCOMPARE(cell(rows, p.METIN, "KDVNETMALIYET"), QStringLiteral("1200.0000"));
    QCOMPARE(cell(rows, p.METIN, "ISKFIAT"), QStringLiteral("1200.0000"));
}

// Each product carries four status columns, one for each warehouse, compared here in column order.
void TestSearchProcedures::statusPerWarehouse()
{
    DERNOVA_STORE(store);
    fill(store.db());
    SearchParameters p;
    p.CARIKOD = Customer;
    p.ANAGRUP = QStringLiteral("0%");
    const RowSet rows = Procedures::ap_Liste(store.db(), p);
    // Collects the four warehouse statuses of one product in a fixed order, so a whole row of
    // statuses is checked with one QCOMPARE.
    auto statuses = [&rows](const char *code) {
        const QString c = QString::fromUtf8(code);
        return QStringList{cell(rows, c, "stok_durum"), cell(rows, c, "stok_durum1"), cell(rows, c, "stok_durum2"),
                           cell(rows, c, "stok_durum3")};
    };
    QCOMPARE(statuses("0986452041"), (QStringList{"1VAR", "2KRT", "3MAL", "3YOL"}));
    QCOMPARE(statuses("OC1234"), (QStringList{"3TOP", "5YOK", "5YOK", "5YOK"}));
    QCOMPARE(statuses("ŞK-777"), (QStringList{"3ARA", "2KRT", "3ARA", "3ARA"}));
    QCOMPARE(statuses("X9"), (QStringList{"4SU", "4SU", "4SU", "4SU"}));
    QCOMPARE(statuses("AB-100"), (QStringList{"5YOK", "5YOK", "5YOK", "5YOK"}));
    QCOMPARE(statuses("KRT-1"), (QStringList{"2KRT", "3ARA", "3ARA", "3ARA"}));
    QCOMPARE(statuses("MAL-1"), (QStringList{"3MAL", "5YOK", "5YOK", "5YOK"}));

    const QString p1 = QStringLiteral("0986452041");
    QCOMPARE(cell(rows, p1, "stok_bakiye"), QStringLiteral("50.0000"));
    QCOMPARE(cell(rows, p1, "stok_bakiye1"), QStringLiteral("2.0000"));
    QCOMPARE(cell(rows, p1, "stok_bakiye2"), QStringLiteral("0.0000"));
    QCOMPARE(cell(rows, QStringLiteral("X9"), "stok_bakiye3"), QStringLiteral("0.0000"));
    // TSTOKDURUM is expected as 1 for the product whose first status is 3TOP and 0 for the one
    // whose first status is 1VAR.
    QCOMPARE(cell(rows, QStringLiteral("OC1234"), "TSTOKDURUM"), QStringLiteral("1"));
    QCOMPARE(cell(rows, p1, "TSTOKDURUM"), QStringLiteral("0"));
}

// Checks the marker and descriptive columns that the list adds to each product row for Customer.
void TestSearchProcedures::markers()
{
    DERNOVA_STORE(store);
    fill(store.db());
    SearchParameters p;
    p.CARIKOD = Customer;
    p.ANAGRUP = QStringLiteral("0%");
    const RowSet rows = Procedures::ap_Liste(store.db(), p);
    const QString p1 = QStringLiteral("0986452041");
    const QString p2 = QStringLiteral("OC1234");
    const QString p3 = QStringLiteral("ŞK-777");

    QCOMPARE(cell(rows, p1, "STOKICON"), QStringLiteral("34")); // his basket and others'
    QCOMPARE(cell(rows, p2, "STOKICON"), QStringLiteral("4"));
    QCOMPARE(cell(rows, p3, "STOKICON"), QString());
    // muadil tells apart an equivalent without stock (2), one with stock (1) and no equivalence
    // group at all (0).
    QCOMPARE(cell(rows, p1, "muadil"), QStringLiteral("2")); // the equivalent has no stock
    QCOMPARE(cell(rows, p2, "muadil"), QStringLiteral("1")); // the equivalent has stock
    QCOMPARE(cell(rows, p3, "muadil"), QStringLiteral("0"));
    // The brake pads sit in equivalence group 7, the same key that the "equivalence group"
    // criterion filters on.
    QCOMPARE(cell(rows, p1, "muadil_kod"), QStringLiteral("7"));
    QCOMPARE(cell(rows, p3, "muadil_kod"), QString());
    QCOMPARE(cell(rows, QStringLiteral("X9"), "tamamlayici"), QStringLiteral("1"));
    QCOMPARE(cell(rows, p1, "tamamlayici"), QStringLiteral("0"));
    QCOMPARE(cell(rows, p1, "STOKNOT"), QStringLiteral("1"));
    QCOMPARE(cell(rows, p2, "STOKNOT"), QStringLiteral("0"));
    QCOMPARE(cell(rows, p2, "KMP_ACIKLAMA"), QStringLiteral("1"));
    QCOMPARE(cell(rows, p3, "KMP_ACIKLAMA"), QStringLiteral("0"));
    QCOMPARE(cell(rows, p1, "arac_marka"), QStringLiteral("FORD FOCUS II"));
    QCOMPARE(cell(rows, p3, "arac_marka"), QStringLiteral("TOFAŞ ŞAHİN"));
    QCOMPARE(cell(rows, QStringLiteral("X9"), "arac_marka"), QString());
    QCOMPARE(cell(rows, p1, "uretici_kodu"), QStringLiteral("0 986 452 041"));
    QCOMPARE(cell(rows, p1, "Marka"), QStringLiteral("BOSCHAN"));
    QCOMPARE(cell(rows, p1, "ACIKLAMA"), QStringLiteral("FOCUS II 1.6 2005-2011"));
    QCOMPARE(cell(rows, p1, "raf_kodu"), QStringLiteral("A-01-01"));
    QCOMPARE(cell(rows, p1, "RENK1"), QStringLiteral("2"));
    QCOMPARE(cell(rows, p1, "br2_payda"), QStringLiteral("10"));
    QCOMPARE(cell(rows, p3, "br1_payda"), QStringLiteral("10"));
    QCOMPARE(cell(rows, p1, "KISIT"), QStringLiteral("5"));
    QCOMPARE(cell(rows, p1, "UYARI"), QStringLiteral("Takım halinde satılır."));
    QCOMPARE(cell(rows, p1, "IMG"), QStringLiteral("0"));
    QCOMPARE(cell(rows, p1, "olcu_br1"), QStringLiteral("ADET"));
}

// Runs ProductRows directly so "today" can be fixed at 2026-06-15, which makes the year limits in
// the movement lines below predictable.
void TestSearchProcedures::purchasesAndQuantitiesOfTheYear()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const QString p1 = QStringLiteral("0986452041");
    const QString p2 = QStringLiteral("OC1234");
    const QString p3 = QStringLiteral("ŞK-777");
    const QString x9 = QStringLiteral("X9");
    // kind (FTIRSIP), direction, customer, product, date, quantity
    Database::Statement line(store.db(), QStringLiteral(
        "INSERT INTO TBLSTHAR (STHAR_FTIRSIP, STHAR_GCKOD, STHAR_ACIKLAMA, STOK_KODU, STHAR_TARIH, STHAR_GCMIK, FISNO) "
        "VALUES (?, ?, ?, ?, ?, ?, 'F1')"));
    // Columns in the order of the comment above. The X9 lines cover the limits on age, future
    // dates, returns and other customers.
    exec(line, {
        {"1", "C", Customer, p1, QDate(2026, 3, 1), 3},       // this year
        {"1", "C", Customer, p2, QDate(2025, 11, 30), 2},     // last year
        {"1", "C", Customer, p3, QDate(2026, 1, 1), 1},       // both years
        {"1", "C", Customer, p3, QDate(2025, 1, 1), 1},
        {"1", "C", Customer, x9, QDate(2024, 12, 31), 4},     // two years ago: forgotten
        {"1", "C", Customer, x9, QDate(2026, 6, 16), 4},      // after today: not yet
        {"2", "G", Customer, x9, QDate(2026, 2, 1), 6},       // a return is no purchase
        {"1", "C", OtherCustomer, x9, QDate(2026, 2, 1), 5},  // someone else's
        {"2", "G", QStringLiteral("320.01.001"), p1, QDate(2026, 2, 1), 10},
        {"2", "G", QStringLiteral("320.01.001"), p1, QDate(2025, 2, 1), 7}, // last year's receipt
    });
    // Only OC1234 gets points, so every other product must show a default STOKPUAN.
    store.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET STOKPUAN = 12.5, STOKPUANDEGER = 0.5 WHERE STOK_KODU = :k"),
                    {{QStringLiteral("k"), p2}});

    ProductRows::Query q;
    q.customer = Customer;
    q.today = QDate(2026, 6, 15);
    const RowSet rows = ProductRows::run(store.db(), q);
    const auto number = [&rows](const QString &code, const char *column) {
        // A missing or unreadable value turns into -999, which can never match an expected amount,
        // so it fails clearly.
        return Money::fromVariant(rows.value(rowOf(rows, code), QLatin1String(column))).value_or(Money::fromInteger(-999));
    };

    // Compared with the "34" seen in markers, the brake pads gain "1" from this year's purchase,
    // OC1234 gains "2" from last year's and ŞK-777 shows both. X9 stays empty because none of the
    // customer's X9 lines counts as a purchase.
    QCOMPARE(cell(rows, p1, "STOKICON"), QStringLiteral("134"));
    QCOMPARE(cell(rows, p2, "STOKICON"), QStringLiteral("24"));
    QCOMPARE(cell(rows, p3, "STOKICON"), QStringLiteral("12"));
    QCOMPARE(cell(rows, x9, "STOKICON"), QString());
    // The supplier's 2026 receipt of 10 counts, and the 7 received in 2025 does not.
    QCOMPARE(number(p1, "GIRISMIK"), Money::fromInteger(10));
    QCOMPARE(number(p1, "CIKISMIK"), Money::fromInteger(3));
    QCOMPARE(number(x9, "GIRISMIK"), Money::fromInteger(6));
    // X9's 9 outgoing units include the 5 sold to another customer, so the year quantities are not
    // limited to the customer.
    QCOMPARE(number(x9, "CIKISMIK"), Money::fromInteger(9));
    // OC1234's only sale was in 2025, so its outgoing quantity this year equals a default Money.
    QCOMPARE(number(p2, "CIKISMIK"), Money());
    QCOMPARE(number(p2, "STOKPUAN"), *Money::parse(u"12.5"));
    QCOMPARE(number(p2, "STOKPUANDEGER"), *Money::parse(u"0.5"));
    QCOMPARE(number(p1, "STOKPUAN"), Money());
}

// Only the catalogue procedure returns the picture itself; the plain list keeps just the IMG flag.
void TestSearchProcedures::catalogueViewAddsThePicture()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // Two pictures of X9: the catalogue shows the first one.
    Database::Statement picture(store.db(), QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (?, ?, ?)"));
    // The byte array is given an explicit length of 9 (2 + 5 + 2 bytes), so the embedded zero byte
    // is kept and the round trip of binary data is really tested.
    picture.exec({QStringLiteral("X9"), QStringLiteral("x9-on.jpg"), QByteArray("\xff\xd8" "first" "\x00\xff", 9)});
    picture.exec({QStringLiteral("X9"), QStringLiteral("x9-arka.png"), QByteArray("second")});
    const RowSet list = Procedures::ap_Liste(store.db(), text(QStringLiteral("X9")));
    const RowSet catalogue = Procedures::ap_ListeNew(store.db(), text(QStringLiteral("X9")));
    QCOMPARE(list.value(0, QStringLiteral("IMG")).toInt(), 1);
    // Of X9's two pictures, the one inserted first comes back.
    QCOMPARE(catalogue.value(0, QStringLiteral("STOK_IMG")).toByteArray(), QByteArray("\xff\xd8" "first" "\x00\xff", 9));
    QVERIFY(!list.hasColumn(QStringLiteral("STOK_IMG")));
    // STOK_IMG sits right after IMG and is the only extra column, so the catalogue rows line up
    // with the list rows column by column.
    QCOMPARE(catalogue.columnIndex(QStringLiteral("STOK_IMG")), catalogue.columnIndex(QStringLiteral("IMG")) + 1);
    QCOMPARE(catalogue.columnCount(), list.columnCount() + 1);
    QCOMPARE(codes(catalogue), QStringList{"X9"});
    // Adding the picture must not change the price columns.
    QCOMPARE(catalogue.value(0, QStringLiteral("KDVNETMALIYET")), list.value(0, QStringLiteral("KDVNETMALIYET")));
}

void TestSearchProcedures::listLoaders()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Database &db = store.db();
    // Reads one column of every row into a list, so loader results can be compared in order.
    auto column = [](const RowSet &rows, int c) {
        QStringList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.value(r, c).toString();
        return out;
    };
    const RowSet main = Procedures::ap_AnaKategori(db);
    // Group 11 is listed even though no product belongs to it (see the criteria cases).
    QCOMPARE(column(main, 0), (QStringList{"01", "02", "03", "04", "11"}));
    QCOMPARE(column(main, 1).first(), QStringLiteral("FREN SİSTEMİ"));
    QCOMPARE(column(Procedures::ap_AltKategori(db, QStringLiteral("01%")), 0), (QStringList{"0101", "0102"}));
    QCOMPARE(column(Procedures::ap_AltKategori(db, QStringLiteral("01%")), 1), (QStringList{"BALATALAR", "ABS"}));
    // The pattern is a prefix of the sub-group code: "1%" finds 1101.
    QCOMPARE(column(Procedures::ap_AltKategori(db, QStringLiteral("1%")), 0), (QStringList{"1101"}));
    QCOMPARE(Procedures::ap_AltKategori(db, QStringLiteral("9%")).rowCount(), 0);
    // As in the criteria cases, the underscore is literal, so "_1%" finds nothing.
    QCOMPARE(Procedures::ap_AltKategori(db, QStringLiteral("_1%")).rowCount(), 0);
    QCOMPARE(column(Procedures::ap_AracMarka(db), 0), (QStringList{"FORD", "RENAULT", "TOFAŞ"}));
    QCOMPARE(column(Procedures::ap_AracModel(db, QStringLiteral("RENAULT")), 0), (QStringList{"CLIO III", "MEGANE II"}));
    // Text with quotes and SQL syntax is taken as a model name and simply finds no rows.
    QCOMPARE(Procedures::ap_AracModel(db, QStringLiteral("' OR ''='")).rowCount(), 0);
    const RowSet brands = Procedures::ap_Marka(db);
    // The brand loader returns exactly one column, named MARKA.
    QCOMPARE(brands.columnCount(), 1);
    QVERIFY(brands.hasColumn(QStringLiteral("MARKA")));
    QCOMPARE(column(brands, 0), (QStringList{"BOSCHAN", "DAYKO", "FEBIR", "MAHLEX"}));
}

// Parsing rules for the complementary list: quoted entries lose their quotes, a doubled quote
// becomes a single one, blanks around entries are trimmed, empty entries are dropped, a bare code
// is accepted with or without parentheses, and an unclosed quote still yields its code.
void TestSearchProcedures::complementCodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("list") << " ('A1','B2')" << QStringList{"A1", "B2"};
    QTest::newRow("doubled quote") << " ('O''NEIL','X')" << QStringList{"O'NEIL", "X"};
    QTest::newRow("blanks inside") << "( ' A1 ' , 'B2' )" << QStringList{"A1", "B2"};
    QTest::newRow("empty entries") << " ('','A1')" << QStringList{"A1"};
    QTest::newRow("no codes") << " ()" << QStringList{};
    QTest::newRow("single bare code") << " X9 " << QStringList{"X9"};
    QTest::newRow("bare code in parentheses") << "(X9)" << QStringList{"X9"};
    QTest::newRow("unclosed quote") << " ('A1" << QStringList{"A1"};
}

// Calls the parser directly, without a store or backend, so these rows are not crossed with the
// backends.
void TestSearchProcedures::complementCodes()
{
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    QCOMPARE(SearchProceduresDetail::complementCodes(text), codes);
}

// QTEST_GUILESS_MAIN supplies main() with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestSearchProcedures)
#include "tst_searchprocedures.moc"
