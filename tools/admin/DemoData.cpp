/*
 * Fills the database with a demo data set. load() first empties every table in kTables, then runs
 * the loaders in a fixed order inside one transaction. Each loader writes through BulkInserter or
 * single statements and records its row counts in m_counts. Each loader draws from its own
 * DemoRandom stream of the seed, so changing the draws of one loader leaves the others' rows
 * unchanged. Later loaders read what earlier ones produced: the last currency rates and the brands
 * of each group feed loadProducts, and the product and customer rows feed orders, baskets,
 * follow-ups and complementary groups.
 */
#include "DemoData.h"

#include "DemoHistory.h"

#include "BulkInserter.h"
#include "DemoLists.h"
#include "DemoFollowUp.h"
#include "DemoMessages.h"
#include "DemoSalesSupport.h"
#include "DemoPayments.h"
#include "DemoErp.h"
#include "DemoBanners.h"
#include "DemoPicture.h"
#include "DemoRandom.h"
#include "DemoValues.h"

#include "common/Digest.h"
#include "common/Encoding.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/RowSet.h"
#include "orders/BasketProcedures.h"
#include "orders/OrderProcedures.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

#ifndef DERNOVA_VERSION
#error "DERNOVA_VERSION (the program version) must be defined by the build"
#endif

namespace {

using namespace DemoLists;
using namespace DemoValues;

// Independent random sequences of one seed.
enum Stream : quint64 {
    // Each value is passed to DemoRandom together with the seed. loadProducts also uses
    // StreamLists + 100 (101), so a new stream needs a value different from all of these.
    StreamLists = 1,
    StreamRates = 2,
    StreamUsers = 3,
    StreamCustomers = 4,
    StreamProducts = 5,
    StreamBaskets = 6,
    StreamComplements = 8,
    StreamFollowUps = 9,
    StreamOrders = 10,
};

// The warehouses get DEPO_KODU 1 to 4, matching the depots written to TB_SUBELER.
constexpr int Warehouses = 4;

// Fills a part-number pattern: '9' a digit, 'A' a letter, the rest as written.
QString fromPattern(DemoRandom &rnd, const char *pattern)
{
    // Twenty-three letters. sizeof letters - 1 leaves out the terminating zero, so below() never
    // picks it.
    static const char letters[] = "ABCDEFGHJKLMNPRSTUVWXYZ";
    QString out;
    // Each character is handled on its own. For example, the pattern "9A-99" could give "3K-07".
    for (const char *p = pattern; *p; ++p) {
        if (*p == '9')
            out += QChar(u'0' + int(rnd.below(10)));
        else if (*p == 'A')
            out += QChar(letters[rnd.below(sizeof letters - 1)]);
        else
            out += QChar(*p);
    }
    return out;
}

// Example with d = "1234567890": Spaced gives "1 234 567 890", Dashed gives "123-456-7890" and
// Dotted gives "12.3456-7890". Letters gives the brand prefix, a space and "5678/90", dropping the
// first four digits.
QString manufacturerCode(const SupplierBrand &brand, const QString &d)
{
    switch (brand.style) {
    case CodeStyle::Plain:
        return d;
    case CodeStyle::Spaced:
        return d.left(1) + u' ' + d.mid(1, 3) + u' ' + d.mid(4, 3) + u' ' + d.mid(7, 3);
    case CodeStyle::Dashed:
        return d.left(3) + u'-' + d.mid(3, 3) + u'-' + d.mid(6, 4);
    case CodeStyle::Dotted:
        return d.left(2) + u'.' + d.mid(2, 4) + u'-' + d.mid(6, 4);
    case CodeStyle::Letters:
        return u8(brand.prefix) + u' ' + d.mid(4, 4) + u'/' + d.mid(8, 2);
    }
    // Reached only for a style value outside the listed cases.
    return d;
}

// The list must not be empty. Each call uses one draw of rnd, so calls change the sequence seen by
// every later draw.
template<typename T>
const T &pick(DemoRandom &rnd, const std::vector<T> &list)
{
    return list[size_t(rnd.index(qsizetype(list.size())))];
}

// The whole demo load is one transaction, so the deletions and the rows appear
// together or not at all.
const QStringList kTables = {
    QStringLiteral("tb_siparisdetay"), QStringLiteral("TB_SIPARIS"), QStringLiteral("TB_ODEMEISTEK"),
    QStringLiteral("TB_SEVKTIPI"),
    QStringLiteral("TBLNETKULLANICI"), QStringLiteral("TBLSFATUPRM"), QStringLiteral("TBLFATNO_SAYAC"),
    QStringLiteral("TB_STOKTAKIPLISTESI"),
    QStringLiteral("tb_tamamlayici_urundetay"), QStringLiteral("TB_TAMAMLAYICI_URUN"),
    QStringLiteral("TB_EBELGE"),    QStringLiteral("TB_PUAN"),       QStringLiteral("TBLCEKSENET"),
    QStringLiteral("TBLFATUEK"),    QStringLiteral("TBLSTHAR"),      QStringLiteral("TBLFATUIRS"),
    QStringLiteral("TBLCAHAR"),     QStringLiteral("TB_BANKAHESAP"), QStringLiteral("TB_STOKTABLO"),
    QStringLiteral("TB_SIPARISBAKIYEISLEM"), QStringLiteral("TB_SEPET"),
    QStringLiteral("TB_KATALOG"),   QStringLiteral("TBLSTOKOEM"),
    QStringLiteral("TB_REKLAMDETAY"), QStringLiteral("TB_REKLAM"),   QStringLiteral("TB_PLASIYERBILDIRIM"),
    QStringLiteral("TB_BANNER"),    QStringLiteral("TB_FOOTER"),     QStringLiteral("TB_YURUYENYAZI"),
    QStringLiteral("TBLEVRAK"),     QStringLiteral("TBLSTOKBIL"),   QStringLiteral("TBLSTOKDEPO"),   QStringLiteral("TB_STOKSABIT"),
    QStringLiteral("TBLSTSABIT"),   QStringLiteral("TBLSTKOD1"),     QStringLiteral("TBLSTGRUP"),
    QStringLiteral("TBLARACMODEL"), QStringLiteral("TBLARACMARKA"),  QStringLiteral("TBLSTMARKA"),
    QStringLiteral("TBLISKONTO"),   QStringLiteral("TBLKOSUL"),      QStringLiteral("TB_DOVIZ"),
    QStringLiteral("TB_DOVIZTIPI"), QStringLiteral("TB_SUBELER"),    QStringLiteral("TBLCASABIT"),
    QStringLiteral("TB_CARIYETKI"), QStringLiteral("TB_CARISABIT"),  QStringLiteral("tb_plasiyer_kisit"),
    QStringLiteral("tb_plasiyer"),  QStringLiteral("TB_PLSKAYIT"),   QStringLiteral("tb_ayarlar"),
};

// Feeds TBLKOSUL, and loadCustomers uses baseDiscount as the centre of each brand's ISK1.
struct Condition
{
    const char *code;
    const char *name;
    int baseDiscount; // percent
};

// A function-local static, so the list is built on the first call only.
const std::vector<Condition> &conditions()
{
    static const std::vector<Condition> list = {
        {"BAYI-A", "A GRUBU BAYİ", 40},   {"BAYI-B", "B GRUBU BAYİ", 35},     {"BAYI-C", "C GRUBU BAYİ", 30},
        {"TOPTAN", "TOPTAN SATIŞ", 45},   {"SERVIS", "SERVİS İSTASYONU", 25}, {"PERAKENDE", "PERAKENDE SATIŞ", 15},
    };
    return list;
}

// The purchase price in percent of the list price, from a draw below 400:
// most products leave the distributor a margin over the dealers' net prices
// (28-47 %), some a thin one (48-61 %), a few are sold at a loss (62-79 %).
qint64 purchasePercent(quint64 draw)
{
    // Examples: a draw of 100 gives 28 + 0 = 28; 345 gives 48 + 345 % 14 = 57; 399 gives 62 + 399
    // % 18 = 65.
    if (draw < 340)
        return 28 + qint64(draw % 20);
    if (draw < 380)
        return 48 + qint64(draw % 14);
    return 62 + qint64(draw % 18);
}

// The loadProducts tables whose secondary indexes load() drops and recreates on PostgreSQL.
const QStringList kProductTables = {QStringLiteral("TBLSTSABIT"), QStringLiteral("TB_STOKSABIT"),
                                    QStringLiteral("TBLSTOKDEPO"), QStringLiteral("TBLSTOKBIL")};

// Salesmen by region of the customer code.
const char *const kRegionSalesman[] = {"P01", "P02", "P03", "P01", "P03", "P02", "P04", "P04"};

} // namespace

// Kept in plain text here; the user and customer rows store only the SifreOzeti result.
QString DemoData::demoPassword()
{
    return QStringLiteral("1234");
}

// The same list that clear() empties, in the same order.
const QStringList &DemoData::tables()
{
    return kTables;
}

DemoData::DemoData(Database &db, const Options &options)
    : m_db(db)
    , m_options(options)
{
}

// A positive rowsPerStatement option overrides every loader's batch size; for example, 1 writes
// one row per statement. Zero or a negative value keeps `wanted`. BulkInserter may still cap the
// result by the backend's placeholder limit.
int DemoData::rowsPerStatement(int wanted) const
{
    if (m_options.rowsPerStatement > 0)
        return m_options.rowsPerStatement;
    return wanted;
}

// m_counts and m_brandsOfGroup are cleared first, so a second load on the same object does not
// carry over the counts or brand lists of the first.
void DemoData::load()
{
    m_counts.clear();
    m_brandsOfGroup.clear();
    // These settings are executed before the transaction starts. A negative SQLite cache_size is
    // given in KiB, so -262144 asks for 256 MiB.
    if (m_db.backend() == Backend::Postgres) {
        // A lost demo load is simply run again; no need to wait for the disk.
        m_db.executeScript(QStringLiteral("SET synchronous_commit TO OFF"));
    } else {
        m_db.executeScript(QStringLiteral("PRAGMA cache_size=-262144"));
    }
    {
        // The deletions are inside the transaction too. If a loader throws before commit(), the
        // old rows are not lost on their own.
        Database::Transaction tx(m_db);
        clear();
        loadSettings();
        // Must run before loadProducts, which converts foreign prices with the last rates stored
        // in m_dollar and m_euro.
        loadBranchesAndCurrencies();
        // Must run before loadProducts. It fills m_brandsOfGroup, and every product family takes
        // its brands from there.
        loadProductLists();
        loadUsers();
        loadCustomers();
        // PostgreSQL builds the secondary indexes of the product tables faster
        // once after the rows are in than row by row (a quarter less server
        // time for the load); SQLite is faster keeping them up to date.
        const QList<IndexDefinition> indexes =
            m_db.backend() == Backend::Postgres ? dropIndexes(kProductTables) : QList<IndexDefinition>();
        // The model ids written here must match those loadProductLists gave TBLARACMODEL.
        loadProducts();
        // The indexes are back in place before loadOrders, because it and the loaders after it
        // query TBLSTSABIT and TB_CARISABIT.
        for (const IndexDefinition &index : indexes)
            m_db.executeScript(index.definition);
        // Uses the order procedures on the products and customers already written. Its basket
        // lines become orders; loadBaskets then adds the open baskets.
        loadOrders();
        // Options.today pins the day for reproducible dates; without it, the current date is used.
        loadDemoFollowUp(m_db, m_options.seed, m_options.today.isValid() ? m_options.today : QDate::currentDate(),
                         m_counts);
        loadDemoSalesSupport(m_db, m_options.seed, m_counts);
        loadBaskets();
        loadComplementGroups();
        loadFollowUps();
        loadCatalogues();
        loadDemoMessages(m_db, m_options.seed, m_counts);
        loadDemoBanners(m_db, m_options.seed, m_counts);
        loadDemoPayments(m_db, m_options.seed, m_counts);
        loadDemoErp(m_db, m_counts);
        loadHistory();
        tx.commit();
    }
    // Statistics for the query planner (a sample is enough on SQLite).
    if (m_db.backend() == Backend::Sqlite)
        m_db.executeScript(QStringLiteral("PRAGMA analysis_limit=1000; ANALYZE"));
    else
        m_db.executeScript(QStringLiteral("ANALYZE"));
}

// Reads the stored CREATE INDEX text of each listed table's secondary indexes, drops them and
// returns the name and text, so the caller can run each text again. On SQLite, entries with a null
// sql (automatic indexes) are skipped. On PostgreSQL, indexes named like a primary-key or unique
// constraint are left alone, because those go with the constraint rather than with DROP INDEX.
QList<DemoData::IndexDefinition> DemoData::dropIndexes(const QStringList &tables)
{
    // The definitions come from the store itself, so the migrations stay the
    // only place where an index is written down.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The table name is compared in lower case, so "TBLSTSABIT" finds the table however it was
    // created.
    const QString sql = m_db.backend() == Backend::Sqlite
        ? QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                         "AND lower(tbl_name) = lower(:t) ORDER BY name")
        : QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() "
                         "AND tablename = lower(:t) AND indexname NOT IN "
                         "(SELECT conname FROM pg_constraint WHERE contype IN ('p', 'u')) ORDER BY indexname");
    QList<IndexDefinition> found;
    for (const QString &table : tables) {
        // The table name is bound as the :t parameter, not pasted into the query.
        const RowSet rows = m_db.query(sql, {{QStringLiteral("t"), table}});
        for (int r = 0; r < rows.rowCount(); ++r)
            found.append({rows.value(r, 0).toString(), rows.value(r, 1).toString()});
    }
    // Every index is collected before any is dropped. The name is concatenated into the DROP
    // statement, so anything that is not a plain identifier throws DbError before its DROP runs.
    for (const IndexDefinition &index : std::as_const(found)) {
        if (!plainName.match(index.name).hasMatch())
            throw DbError(DbError::Kind::Statement, QStringLiteral("unexpected index name %1").arg(index.name));
        m_db.executeScript(QStringLiteral("DROP INDEX ") + index.name);
    }
    // The definitions come back in table order, then by index name; the caller recreates them in
    // this order.
    return found;
}

// PostgreSQL empties every table with one TRUNCATE. Naming all the referencing tables in the same
// statement lets it pass the foreign keys between them. SQLite deletes table by table in kTables
// order, which lists detail tables ahead of the tables they refer to.
void DemoData::clear()
{
    if (m_db.backend() == Backend::Postgres) {
        m_db.executeScript(QStringLiteral("TRUNCATE TABLE ") + kTables.join(QStringLiteral(", ")));
        return;
    }
    for (const QString &table : kTables)
        m_db.executeScript(QStringLiteral("DELETE FROM ") + table);
}

// Builds the single settings row, one column per entry. Amounts go through money() in
// ten-thousandths, so 500 * 10000 is 500.0000 and 1500000 is 150.0000.
void DemoData::loadSettings()
{
    const std::vector<std::pair<const char *, QVariant>> values = {
        {"teccat_adres", demoOnlineCataloguePage()},
        {"ISKATALOG", 1},
        {"KATALOG_NAME", u8("E-Katalog")},
        {"SERINO", u8("A")},
        {"VERSIYON", u8(DERNOVA_VERSION)},
        {"YAZIHIZI", 30},
        {"ISK1NAME", u8("İSKONTO 1")},
        {"ISK2NAME", u8("İSKONTO 2")},
        {"ISK3NAME", u8("İSKONTO 3")},
        {"ISK4NAME", u8("İSKONTO 4")},
        {"ISK5NAME", u8("EK İSKONTO")},
        {"ISK6NAME", u8("KAMPANYA")},
        {"ISK7NAME", u8("NAKİT İSK.")},
        {"CEPISKNAME", u8("CEP İSKONTO")},
        {"DOVIZ_ISVISIBLE", 1},
        {"ISSEPETSORGU", 1},
        {"ISPRINTCHECK", 1},
        {"FATURA_KILIT", 1},
        {"FATURA_MESAJ", u8("Cari hesabınız fatura işlemlerine kilitlidir. Lütfen muhasebe ile görüşünüz.")},
        {"TUM_KILIT", 1},
        {"TUM_MESAJ", u8("Cari hesabınız tüm işlemlere kilitlidir. Lütfen satış temsilcinizi arayınız.")},
        {"PRG_BASLIK", u8("Dernova Satış Masası")},
        {"ISMINSIPARIS", 1},
        {"ISPLSCHANGE", 1},
        {"IS_SIPARISLIMIT", 1},
        {"SIPARIS_LIMITMESAJ", u8("Sipariş tutarınız en az sipariş tutarının altında.")},
        {"KARGO_LIMITMESAJ", u8("Bu tutarın altındaki siparişlerde kargo ücreti alıcıya aittir.")},
        {"SIPARIS_LIMITTUTAR", money(500 * 10000)},
        {"KARGO_LIMITTUTAR", money(2500 * 10000)},
        {"KARGO_TUTAR", money(1500000)},
        {"BANNER_SURE", 10},
        {"BANNER_TEKRAR", 100},
        {"YAZI_TEKRAR", 3},
        {"VADE_UYARI", 1},
        {"VADE_ALTLIMIT", money(1000 * 10000)},
        {"VADE_GECMISGUN", 30},
        {"VADE_MESAJ", u8("Vadesi geçmiş borcunuz bulunmaktadır.")},
        {"ISBAKIYETAKIBI", 1},
        {"ISKALEMNOT", 1},
        {"COKLUCARI", 1},
        {"MUADILVARYOK", 1},
        {"EKRAN_KARARTMA", 1},
        {"MUADIL_AYRIEKRAN", 1},
        {"PRG_BILGI", u8("Dernova Satış Masası - örnek veri")},
        {"SIPARIS_DEGISIM", 1},
        {"SANALPOS_EXTERNAL", 1},
        {"CEKSENET_BUGUN_UYARI", 1},
        {"SEPET_HIZLICARI", 1},
        {"AYLIKBORC_GOSTER", 1},
        {"PUAN_AKTIF", 1},
        {"PUAN_URUN", 1},
        {"STOKBAKIYECOLON", 3},
        {"STOKBAKIYECAPTION1", u8("MERKEZ")},
        {"STOKBAKIYECAPTION2", u8("ANKARA")},
        {"STOKBAKIYECAPTION3", u8("İZMİR")},
        {"STOKBAKIYECAPTION4", u8("BURSA")},
        {"ISKAMPANYA", 1},
        {"KAMPANYA_ADRES", demoCampaignPage()},
        {"DUYURU_ADRES", demoAnnouncementPage()},
        {"SANALPOS_WEB_ADRESYENI", u8("https://odeme.dernova.test")},
        {"SERIOTOGELSIN", u8("E")},
        {"MUHASEBEONAY", u8("E")},
        {"YASLANDIRMACIKSIN", u8("H")},
        {"MUSTERIISIM", u8("E")},
        {"YURUYENYAZI", u8("E")},
        {"ALTBANNER", u8("E")},
        {"FIYATSEKMESI", u8("E")},
        {"SIPARIS_UYARISI", u8("E")},
        {"USTBANNER", u8("E")},
        {"PROGRAMPASSIVE_MESSAGE", u8("Program bakım nedeniyle geçici olarak kullanıma kapalıdır.")},
        {"IS_COKLUSUBE", 1},
        {"SUBE_KODU", 0},
        {"DEPO_KODU", 1},
        {"SUBE_ADI", u8("MERKEZ")},
    };
    // The columns and values are appended in the same pass, so the i-th value always lands in the
    // i-th column.
    QStringList columns;
    QVariantList row;
    for (const auto &[column, value] : values) {
        columns << QLatin1String(column);
        row << value;
    }
    // One row per statement, because tb_ayarlar gets exactly this one row.
    BulkInserter settings(m_db, QStringLiteral("tb_ayarlar"), columns, 1);
    settings.add(row);
    settings.finish();
    m_counts.insert(QStringLiteral("tb_ayarlar"), settings.rowCount());
}

void DemoData::loadBranchesAndCurrencies()
{
    BulkInserter branches(m_db, QStringLiteral("TB_SUBELER"),
                          {QStringLiteral("SUBE_KODU"), QStringLiteral("DEPO_KODU"), QStringLiteral("SUBE_ADI")}, 10);
    // SUBE_KODU 0 to 3 pair with DEPO_KODU 1 to 4. The settings row names branch 0 and depot 1 as
    // its own.
    branches.add({0, 1, u8("MERKEZ")});
    branches.add({1, 2, u8("ANKARA ŞUBE")});
    branches.add({2, 3, u8("İZMİR ŞUBE")});
    branches.add({3, 4, u8("BURSA ŞUBE")});
    branches.finish();
    m_counts.insert(QStringLiteral("TB_SUBELER"), branches.rowCount());

    BulkInserter kinds(m_db, QStringLiteral("TB_DOVIZTIPI"),
                       {QStringLiteral("DOVIZ_ID"), QStringLiteral("DOVIZ_KODU"), QStringLiteral("DOVIZ_ADI")}, 10);
    // DOVIZ_ID 0 is the lira, 1 the dollar and 2 the euro. loadProducts writes these same ids for
    // its price-list currencies.
    kinds.add({0, u8("TL"), u8("TÜRK LİRASI")});
    kinds.add({1, u8("USD"), u8("ABD DOLARI")});
    kinds.add({2, u8("EUR"), u8("EURO")});
    kinds.finish();
    m_counts.insert(QStringLiteral("TB_DOVIZTIPI"), kinds.rowCount());

    // Thirty days of rates, a small random walk, ending on a fixed day so that
    // the data do not depend on the day they are loaded.
    DemoRandom rnd(m_options.seed, StreamRates);
    BulkInserter rates(m_db, QStringLiteral("TB_DOVIZ"),
                       {QStringLiteral("DOVIZ_ID"), QStringLiteral("TARIH"), QStringLiteral("DOVIZ_DEGER")},
                       rowsPerStatement(100));
    // Rates are in ten-thousandths of a lira, so 392000 is 39.2000.
    qint64 dollar = 392000;
    qint64 euro = 449000;
    const QDate first(2025, 6, 1);
    for (int day = 0; day < 30; ++day) {
        // Both rates move once per day. For example, a draw of 500 takes the dollar from 392000 to
        // 392500. Two rows per day give 60 rows over the thirty days.
        dollar += rnd.between(-800, 1200);
        euro += rnd.between(-1500, 2000);
        const QDate date = first.addDays(day);
        rates.add({1, date, money(dollar)});
        rates.add({2, date, money(euro)});
    }
    rates.finish();
    // The last day's rates are kept for loadProducts.
    m_dollar = dollar;
    m_euro = euro;
    m_counts.insert(QStringLiteral("TB_DOVIZ"), rates.rowCount());
}

void DemoData::loadProductLists()
{
    DemoRandom rnd(m_options.seed, StreamLists);
    const auto &brands = supplierBrands();
    const auto &groups = mainGroups();

    BulkInserter brandRows(m_db, QStringLiteral("TBLSTMARKA"), {QStringLiteral("MARKA"), QStringLiteral("ACIKLAMA")},
                           rowsPerStatement(100));
    for (const SupplierBrand &b : brands)
        brandRows.add({u8(b.name), u8(b.title)});
    brandRows.finish();
    m_counts.insert(QStringLiteral("TBLSTMARKA"), brandRows.rowCount());

    // Every supplier makes parts of three to six main groups; every group has at
    // least three suppliers.
    for (int b = 0; b < int(brands.size()); ++b) {
        // A partial Fisher–Yates shuffle: after k swaps, the first k places of order hold k
        // distinct groups. mainGroups must have at least six entries, because n can be six.
        const int n = int(rnd.between(3, 6));
        QList<int> order;
        for (int g = 0; g < int(groups.size()); ++g)
            order << g;
        for (int k = 0; k < n; ++k) {
            const int j = k + int(rnd.below(quint64(order.size() - k)));
            order.swapItemsAt(k, j);
            // Keyed by group code; the values are indexes into supplierBrands, not brand names.
            m_brandsOfGroup[u8(groups[size_t(order[k])].code)] << b;
        }
    }
    for (const MainGroup &g : groups) {
        QList<int> &list = m_brandsOfGroup[u8(g.code)];
        // Tops up groups with fewer than three suppliers using random distinct brands. This loop
        // only ends if supplierBrands has at least three entries.
        while (list.size() < 3) {
            const int b = rnd.index(qsizetype(brands.size()));
            if (!list.contains(b))
                list << b;
        }
    }

    BulkInserter groupRows(m_db, QStringLiteral("TBLSTGRUP"), {QStringLiteral("GRUP_KODU"), QStringLiteral("ACIKLAMA")},
                           rowsPerStatement(100));
    BulkInserter subRows(m_db, QStringLiteral("TBLSTKOD1"),
                         {QStringLiteral("KOD_1"), QStringLiteral("GRUP_KODU"), QStringLiteral("ACIKLAMA")},
                         rowsPerStatement(100));
    // All groups are added and flushed before any sub-group row is queued.
    for (const MainGroup &g : groups)
        groupRows.add({u8(g.code), u8(g.name)});
    groupRows.finish(); // before the sub-groups that refer to them
    for (const MainGroup &g : groups) {
        for (const SubGroup &s : g.subs)
            subRows.add({u8(s.code), u8(g.code), u8(s.name)});
    }
    subRows.finish();
    m_counts.insert(QStringLiteral("TBLSTGRUP"), groupRows.rowCount());
    m_counts.insert(QStringLiteral("TBLSTKOD1"), subRows.rowCount());

    BulkInserter makes(m_db, QStringLiteral("TBLARACMARKA"), {QStringLiteral("ARACMARKA_ID"), QStringLiteral("ARAC_MARKA")},
                       rowsPerStatement(100));
    BulkInserter models(m_db, QStringLiteral("TBLARACMODEL"),
                        {QStringLiteral("ARACMODEL_ID"), QStringLiteral("ARACMARKA_ID"), QStringLiteral("ARAC_MODEL")},
                        rowsPerStatement(100));
    const auto &vehicles = vehicleBrands();
    // Makes get ids 1 upward, in vehicleBrands order.
    for (int v = 0; v < int(vehicles.size()); ++v)
        makes.add({v + 1, u8(vehicles[size_t(v)].name)});
    makes.finish(); // before the models that refer to them
    int modelId = 0;
    // Model ids are counted across all makes in the same nested order that loadProducts uses for
    // its ModelRef list. Both loops must walk vehicles and models identically, or products point
    // at the wrong models.
    for (int v = 0; v < int(vehicles.size()); ++v) {
        for (const char *model : vehicles[size_t(v)].models)
            models.add({++modelId, v + 1, u8(model)});
    }
    models.finish();
    m_counts.insert(QStringLiteral("TBLARACMARKA"), makes.rowCount());
    m_counts.insert(QStringLiteral("TBLARACMODEL"), models.rowCount());

    BulkInserter conditionRows(m_db, QStringLiteral("TBLKOSUL"), {QStringLiteral("KOSUL_KODU"), QStringLiteral("ACIKLAMA")},
                               rowsPerStatement(100));
    for (const Condition &c : conditions())
        conditionRows.add({u8(c.code), u8(c.name)});
    conditionRows.finish();
    m_counts.insert(QStringLiteral("TBLKOSUL"), conditionRows.rowCount());
}

// Type 1 users are salesmen with their own card; type 2 users are staff.
void DemoData::loadUsers()
{
    struct User
    {
        const char *code;
        const char *name;
        int type;
        bool passive;
        const char *mobile;
    };
    static const User users[] = {
        {"P01", "AHMET YILMAZ", 1, false, "0532 410 11 01"},  {"P02", "MEHMET KAYA", 1, false, "0532 410 11 02"},
        {"P03", "AYŞE DEMİR", 1, false, "0532 410 11 03"},    {"P04", "MUSTAFA ÇELİK", 1, false, "0532 410 11 04"},
        {"P05", "HASAN KOÇ", 1, true, "0532 410 11 05"},      {"D01", "ZEYNEP ARSLAN", 2, false, nullptr},
        {"D02", "EMRE ŞAHİN", 2, false, nullptr},
    };
    // One hashed password for every user, so every demo login uses demoPassword().
    const QString password = SifreOzeti(demoPassword());
    const QString netsisPassword = MetinKodla(QStringLiteral("netsis"));

    BulkInserter rows(m_db, QStringLiteral("tb_plasiyer"),
                      {QStringLiteral("plasiyer_giris_kodu"), QStringLiteral("PLASIYER_ADI"), QStringLiteral("sifre"),
                       QStringLiteral("KULLANICITIPI"), QStringLiteral("NETSISADI"), QStringLiteral("NETSISFIFRE"),
                       QStringLiteral("PLSKODU"), QStringLiteral("PASIF"), QStringLiteral("ISK_ISACTIVE"),
                       QStringLiteral("ISKKISIT_ISACTIVE"), QStringLiteral("SIPARIS_MESSAGE"), QStringLiteral("POS_MESSAGE"),
                       QStringLiteral("ISOZELFIYAT"), QStringLiteral("IADEYETKI"), QStringLiteral("kl_baslik"),
                       QStringLiteral("kl_carpan")},
                      rowsPerStatement(100));
    BulkInserter cards(m_db, QStringLiteral("TB_PLSKAYIT"),
                       {QStringLiteral("KOD"), QStringLiteral("ACIKLAMA"), QStringLiteral("CEPTEL"), QStringLiteral("EMAIL")},
                       rowsPerStatement(100));
    for (const User &u : users) {
        const bool staff = u.type == 2;
        const QString code = u8(u.code);
        // Staff get a null PLSKODU, ISKKISIT_ISACTIVE 0, and 1 in both message columns.
        // ISOZELFIYAT is 1 only for staff and P01. kl_carpan money(13000) is 1.3000.
        rows.add({code, u8(u.name), password, u.type, u8("NETSIS"), netsisPassword,
                  staff ? QVariant() : QVariant(code), u.passive ? 1 : 0, 1, staff ? 0 : 1, staff ? 1 : 0, staff ? 1 : 0,
                  (staff || code == QLatin1String("P01")) ? 1 : 0, u8("E"), u8("SATIŞ FİYATINIZ"), money(13000)});
        // Only non-staff users get a TB_PLSKAYIT card, so the null mobile numbers of the staff are
        // never read.
        if (!staff)
            cards.add({code, u8(u.name), u8(u.mobile), code.toLower() + QStringLiteral("@dernova.test")});
    }
    rows.finish();
    cards.finish();
    m_counts.insert(QStringLiteral("tb_plasiyer"), rows.rowCount());
    m_counts.insert(QStringLiteral("TB_PLSKAYIT"), cards.rowCount());

    // Who may serve whom: the staff see every customer.
    BulkInserter limits(m_db, QStringLiteral("tb_plasiyer_kisit"),
                        {QStringLiteral("plasiyer_giris_kodu"), QStringLiteral("KISIT_TURU"), QStringLiteral("DEGER")},
                        rowsPerStatement(100));
    // Each salesman is limited to his own code, except P03, who is limited by two customer groups.
    // P04 has both kinds of row. The staff have no rows here.
    limits.add({u8("P01"), u8("PLASIYER"), u8("P01")});
    limits.add({u8("P02"), u8("PLASIYER"), u8("P02")});
    limits.add({u8("P03"), u8("GRUP"), u8("IZM")});
    limits.add({u8("P03"), u8("GRUP"), u8("ANT")});
    limits.add({u8("P04"), u8("PLASIYER"), u8("P04")});
    limits.add({u8("P04"), u8("GRUP"), u8("SMS")});
    limits.add({u8("P05"), u8("PLASIYER"), u8("P05")});
    limits.finish();
    m_counts.insert(QStringLiteral("tb_plasiyer_kisit"), limits.rowCount());
}

// Writes each customer twice, to TB_CARISABIT and TBLCASABIT with the same code, name and address.
// It also writes the discount rows per condition and brand, plus a few per customer. The terminal
// rights are collected in memory while the cards are queued.
void DemoData::loadCustomers()
{
    DemoRandom rnd(m_options.seed, StreamCustomers);
    const QString password = SifreOzeti(demoPassword());
    const auto &regionList = regions();
    const auto &brands = supplierBrands();
    const auto &conds = conditions();
    static const char *const multipliers[] = {"1.2000", "1.2500", "1.3000", "1.3500", "1.4000"};
    static const char *const factors[] = {"0.9800", "1.0200", "1.0500"};
    // Accounts of one firm: (first customer index, accounts).
    static const std::pair<int, int> sameFirm[] = {{0, 2}, {31, 2}, {57, 3}, {83, 2}, {110, 2}, {136, 3}, {162, 2}, {188, 2}};

    BulkInserter cards(m_db, QStringLiteral("TB_CARISABIT"),
                       {QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), QStringLiteral("ADRES1"), QStringLiteral("IL"),
                        QStringLiteral("ILCE"), QStringLiteral("tel1"), QStringLiteral("EMAIL"), QStringLiteral("KOSUL_KODU"),
                        QStringLiteral("PLASIYER_KODU"), QStringLiteral("GRUBU"), QStringLiteral("AYNICARI"),
                        QStringLiteral("cari_durumu"), QStringLiteral("CARICARPAN"), QStringLiteral("IS_KARGOLIMIT"),
                        QStringLiteral("IADEYETKI"), QStringLiteral("sifre1"), QStringLiteral("sifre2"), QStringLiteral("sifre3"),
                        QStringLiteral("kl_baslik"), QStringLiteral("kl_carpan")},
                       rowsPerStatement(100));
    BulkInserter erp(m_db, QStringLiteral("TBLCASABIT"),
                     {QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("CARI_ADRES"),
                      QStringLiteral("CARI_IL"), QStringLiteral("CARI_ILCE"), QStringLiteral("CARI_TEL"), QStringLiteral("EMAIL"),
                      QStringLiteral("VERGI_DAIRESI"), QStringLiteral("VERGI_NUMARASI"), QStringLiteral("PLASIYER_KODU"),
                      QStringLiteral("GRUP_KODU"), QStringLiteral("KOSULKODU")},
                     rowsPerStatement(100));
    // Terminal rights refer to the cards; they are written after them.
    std::vector<QVariantList> rights;
    // Condition rows leave CARI_KOD null and customer rows leave KOSUL_KODU null.
    const QStringList discountColumns = {QStringLiteral("KOSUL_KODU"), QStringLiteral("CARI_KOD"), QStringLiteral("MARKA"),
                                         QStringLiteral("ISK1"), QStringLiteral("ISK2"), QStringLiteral("ISK3"),
                                         QStringLiteral("ISK5")};
    BulkInserter discounts(m_db, QStringLiteral("TBLISKONTO"), discountColumns, rowsPerStatement(200));

    // Condition discounts per supplier brand.
    for (const Condition &c : conds) {
        for (const SupplierBrand &b : brands) {
            static const int second[] = {0, 5, 10};
            static const int third[] = {0, 0, 3, 5};
            // Example: SERVIS has base 25, so a draw of -5 gives ISK1 20, written as
            // money(200000). The clamp keeps the result between 0 and 60.
            const qint64 isk1 = std::clamp<qint64>(c.baseDiscount + rnd.between(-5, 5), 0, 60);
            // ISK2 is 0, 5 or 10 with equal chance. ISK3 has 0 twice among four values, so half
            // the rows get no third discount.
            discounts.add({u8(c.code), QVariant(), u8(b.name), money(isk1 * 10000), money(second[rnd.below(3)] * 10000),
                           money(third[rnd.below(4)] * 10000), money(0)});
        }
    }

    // Integer division. Customer i belongs to region i / perRegion. With 25 per region, i = 27
    // gives region index 1.
    const int perRegion = Customers / int(regionList.size());
    for (int i = 0; i < Customers; ++i) {
        const int regionIndex = i / perRegion;
        const Region &region = regionList[size_t(regionIndex)];
        // A two-digit region number and a three-digit number within the region. For example,
        // region index 1 and i = 27 with 25 per region give "120.02.003".
        const QString code = QStringLiteral("120.%1.%2").arg(regionIndex + 1, 2, 10, QLatin1Char('0')).arg(i % perRegion + 1, 3, 10, QLatin1Char('0'));

        QString name = u8(pick(rnd, firmWords()));
        // Three names in ten get a second word.
        if (rnd.chance(3, 10))
            name += u' ' + u8(pick(rnd, firmWords()));
        name += u' ' + u8(pick(rnd, firmTrades())) + u' ' + u8(pick(rnd, firmForms()));
        const QString street = u8(pick(rnd, streets()));
        // Streets whose name contains SİTESİ get a block number as well as a door number.
        const QString address = street.contains(u8("SİTESİ"))
            ? QStringLiteral("%1 %2. BLOK NO:%3").arg(street).arg(rnd.between(1, 30)).arg(rnd.between(1, 120))
            : QStringLiteral("%1 NO:%2").arg(street).arg(rnd.between(1, 250));
        const QString district = u8(pick(rnd, region.districts));
        const QString phone = QStringLiteral("0%1 %2 %3 %4")
                                  .arg(u8(region.areaCode))
                                  .arg(rnd.between(200, 999))
                                  .arg(rnd.between(10, 99))
                                  .arg(rnd.between(10, 99));
        // The dots are removed for the address, so "120.02.003" gives the local part
        // "cari12002003".
        const QString mail = QStringLiteral("cari%1@bayi.dernova.test").arg(QString(code).remove(u'.'));
        // One customer in twenty has a null condition and so gets no condition discounts.
        const QVariant condition = rnd.chance(1, 20) ? QVariant() : QVariant(u8(pick(rnd, conds).code));
        // kRegionSalesman is indexed by region, one entry per region.
        const QString salesman = u8(kRegionSalesman[regionIndex]);
        QString firm = QStringLiteral(""); // not null: the column is "" for single accounts
        // Example: i = 58 lies in {57, 3}, which is the third pair, so firm is "G03". Accounts
        // outside every pair keep the empty string.
        for (int f = 0; f < int(std::size(sameFirm)); ++f) {
            if (i >= sameFirm[f].first && i < sameFirm[f].first + sameFirm[f].second)
                firm = QStringLiteral("G%1").arg(f + 1, 2, 10, QLatin1Char('0'));
        }
        // The first accounts are free, the sixth and seventh locked, to show both.
        QString state = QStringLiteral("A");
        if (i == 5)
            state = QStringLiteral("B");
        else if (i == 6)
            state = QStringLiteral("C");
        else if (i > 6) {
            // After the first seven customers, 5 % get B, 3 % get C (draws 5 to 7) and the rest A.
            const quint64 r = rnd.below(100);
            state = r < 5 ? QStringLiteral("B") : (r < 8 ? QStringLiteral("C") : QStringLiteral("A"));
        }
        // The first customer always has three terminals. sifre2 and sifre3 below are set only when
        // the second and third terminals exist.
        const int terminals = i == 0 ? 3 : int(rnd.between(1, 3));
        // Nine customers in ten get the factor 1.0000; the rest draw one of the three listed
        // factors.
        const QString factor = rnd.chance(9, 10) ? QStringLiteral("1.0000") : u8(factors[rnd.below(3)]);

        cards.add({code, name, address, u8(region.city), district, phone, mail, condition, salesman, u8(region.group), firm,
                   state, factor, rnd.chance(1, 5) ? 1 : 0, rnd.chance(1, 2) ? u8("E") : u8("H"), password,
                   terminals >= 2 ? QVariant(password) : QVariant(), terminals >= 3 ? QVariant(password) : QVariant(),
                   u8("SATIŞ FİYATINIZ"), u8(multipliers[rnd.below(5)])});
        // Same code, name and contact as the card. The tax office is derived from the district.
        erp.add({code, name, address, u8(region.city), district, phone, mail, district + u8(" V.D."),
                 digits(rnd.below(10000000000ULL), 10), salesman, u8(region.group), condition});

        // One rights row per terminal. By default the terminal may order, see movements and use
        // the POS, and quantities are shown.
        for (int t = 1; t <= terminals; ++t) {
            int order = 1, movements = 1, pos = 1, hideQuantities = 0;
            if (i == 0) {
                // The demo account: terminal 2 hides quantities, terminal 3 only looks.
                hideQuantities = t == 2 ? 1 : 0;
                order = t == 3 ? 0 : 1;
                pos = t == 3 ? 0 : 1;
            } else if (rnd.chance(1, 10)) {
                order = int(rnd.below(2));
                movements = int(rnd.below(2));
                pos = int(rnd.below(2));
                hideQuantities = int(rnd.below(2));
            }
            rights.push_back({code, t, order, movements, pos, hideQuantities});
        }
        // One customer in ten gets one to three customer-specific rows, with only ISK5 set,
        // between 2 and 5 percent. The same brand can be drawn twice.
        if (rnd.chance(1, 10)) {
            const int n = int(rnd.between(1, 3));
            for (int k = 0; k < n; ++k)
                discounts.add({QVariant(), code, u8(pick(rnd, brands).name), money(0), money(0), money(0),
                               money(rnd.between(2, 5) * 10000)});
        }
    }
    // The cards are flushed before rightRows writes any row.
    cards.finish();
    erp.finish();
    discounts.finish();
    BulkInserter rightRows(m_db, QStringLiteral("TB_CARIYETKI"),
                           {QStringLiteral("cari_kod"), QStringLiteral("terminal_no"), QStringLiteral("SIPARIS_GECME"),
                            QStringLiteral("HAREKET_GORME"), QStringLiteral("POS_KULLANIM"), QStringLiteral("MIKTAR_GOSTERME")},
                           rowsPerStatement(100));
    for (const QVariantList &row : rights)
        rightRows.add(row);
    rightRows.finish();
    m_counts.insert(QStringLiteral("TB_CARISABIT"), cards.rowCount());
    m_counts.insert(QStringLiteral("TBLCASABIT"), erp.rowCount());
    m_counts.insert(QStringLiteral("TB_CARIYETKI"), rightRows.rowCount());
    m_counts.insert(QStringLiteral("TBLISKONTO"), discounts.rowCount());
}

// Open baskets of the first customers of every region: a few lines each,
// written by the customer on his terminals 1 and 2 or by his salesman (with a
// pocket discount now and then), most of them ticked for ordering.
void DemoData::loadBaskets()
{
    // Only customers whose code ends in 001 to 009 match the LIKE pattern, so the baskets go to
    // the first accounts of each region. Customers in state C are left out.
    DemoRandom rnd(m_options.seed, StreamBaskets);
    const RowSet products = m_db.query(QStringLiteral(
        "SELECT s.STOK_KODU, s.BR1_PAYDA, s.LISTE_FIAT FROM TBLSTSABIT s WHERE s.LISTE_FIAT > 0 ORDER BY s.STOK_KODU "
        "LIMIT 400"));
    const RowSet customers = m_db.query(QStringLiteral(
        "SELECT cari_kod, PLASIYER_KODU FROM TB_CARISABIT WHERE cari_durumu <> 'C' AND cari_kod LIKE '120.%.00_' "
        "ORDER BY cari_kod"));
    // With no priced products there is nothing to choose from, so no rows and no count are
    // written.
    if (products.isEmpty())
        return;
    BulkInserter basket(m_db, QStringLiteral("TB_SEPET"),
                        {QStringLiteral("cari_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("miktar"),
                         QStringLiteral("plasiyermi"), QStringLiteral("plasiyer_kodu"), QStringLiteral("terminal_no"),
                         QStringLiteral("cep_isk"), QStringLiteral("kayit_id"), QStringLiteral("sp_not"),
                         QStringLiteral("OZELFIYAT"), QStringLiteral("sp_onay")},
                        rowsPerStatement(200));
    static const char *const notes[] = {"", "", "", "Acil", "Kargo ile", "Montaj için", "Yedek"};
    for (int c = 0; c < customers.rowCount(); ++c) {
        const QString customer = customers.value(c, 0).toString();
        const QString salesman = customers.value(c, 1).toString();
        // Between 2 and 9 distinct products per customer, taken from the first 400 priced products
        // by code.
        const int lines = int(rnd.between(2, 9));
        const std::vector<int> chosen = rnd.distinctIndexes(lines, products.rowCount());
        for (int p : chosen) {
            // A zero or null BR1_PAYDA counts as 1. The quantity is this minimum times 1 to 6; for
            // example, a minimum of 4 and a draw of 3 give 12, written as money(120000).
            const qint64 minimum = qMax<qint64>(1, products.value(p, 1).toLongLong());
            // Two lines in five are written by the salesman, and only when the customer has one. A
            // salesman's line always uses terminal 1.
            const bool bySalesman = !salesman.isEmpty() && rnd.chance(2, 5);
            const int terminal = bySalesman ? 1 : int(rnd.between(1, 2));
            // One salesman line in three gets a pocket discount of 1 to 5 percent; customer lines
            // always get 0.
            const qint64 pocket = bySalesman && rnd.chance(1, 3) ? rnd.between(1, 5) : 0;
            // kayit_id names whoever wrote the line. sp_onay is 1 for nine lines in ten. Three of
            // the seven notes are empty.
            basket.add({customer, products.value(p, 0), money(minimum * rnd.between(1, 6) * 10000),
                        bySalesman ? QStringLiteral("E") : QStringLiteral("H"), bySalesman ? salesman : QStringLiteral(""),
                        terminal, money(pocket * 10000), bySalesman ? salesman : customer,
                        u8(notes[rnd.index(std::size(notes))]), money(0), rnd.chance(9, 10) ? 1 : 0});
        }
    }
    basket.finish();
    m_counts.insert(QStringLiteral("TB_SEPET"), basket.rowCount());
}

// Follow-up lists: the first customers wait for two to four products each,
// some of them in stock by now and some not, so that the arrival check has
// something to offer.
void DemoData::loadFollowUps()
{
    // Uses its own stream, so the follow-up rows do not shift when the other loaders change.
    DemoRandom rnd(m_options.seed, StreamFollowUps);
    const RowSet products = m_db.query(QStringLiteral(
        "SELECT s.STOK_KODU FROM TBLSTSABIT s WHERE s.LISTE_FIAT > 0 ORDER BY s.STOK_KODU LIMIT 400"));
    // The codes are sorted, so LIMIT 8 takes the first matching accounts of the lowest region
    // numbers, not accounts spread over all regions.
    const RowSet customers = m_db.query(QStringLiteral(
        "SELECT cari_kod FROM TB_CARISABIT WHERE cari_durumu <> 'C' AND cari_kod LIKE '120.%.00_' "
        "ORDER BY cari_kod LIMIT 8"));
    if (products.isEmpty())
        return;
    BulkInserter followUps(m_db, QStringLiteral("TB_STOKTAKIPLISTESI"),
                           {QStringLiteral("CARI_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("MIKTAR")},
                           rowsPerStatement(100));
    for (int c = 0; c < customers.rowCount(); ++c) {
        // The qMin keeps the request within the product count when fewer than four priced products
        // exist.
        const int lines = qMin(int(rnd.between(2, 4)), int(products.rowCount()));
        const std::vector<int> chosen = rnd.distinctIndexes(lines, products.rowCount());
        for (int p : chosen)
            followUps.add({customers.value(c, 0), products.value(p, 0), money(rnd.between(1, 10) * 10000)});
    }
    followUps.finish();
    m_counts.insert(QStringLiteral("TB_STOKTAKIPLISTESI"), followUps.rowCount());
}

// Catalogues: pages carried in their data: addresses, so that the demo shows
// them without a network, and one supplier site on the internet (without a
// network its page says that the address does not answer).
void DemoData::loadCatalogues()
{
    struct Catalogue
    {
        const char *name;
        const char *title;
        const char *colour;
        std::vector<std::pair<const char *, const char *>> lines;
    };
    static const std::vector<Catalogue> catalogues = {
        {"Fren Sistemleri Kataloğu", "Fren Sistemleri 2025", "#8b1e1e",
         {{"Fren balatası ön / arka", "Binek ve hafif ticari, 420 çeşit"},
          {"Fren diski", "Havalandırmalı ve düz, 310 çeşit"},
          {"Fren merkezi ve kaliperi", "Yeni ve revizyonlu, 95 çeşit"},
          {"ABS sensörü", "Ön ve arka aks, 140 çeşit"}}},
        {"Filtre Kataloğu", "Filtre Ürün Kataloğu", "#1e5b8b",
         {{"Yağ filtresi", "Kartuş ve vidalı, 260 çeşit"},
          {"Hava filtresi", "Panel ve silindirik, 230 çeşit"},
          {"Yakıt filtresi", "Dizel ve benzinli, 150 çeşit"},
          {"Polen filtresi", "Aktif karbonlu, 120 çeşit"}}},
        {"Debriyaj ve Şanzıman Kataloğu", "Debriyaj Setleri", "#2e6b2e",
         {{"Debriyaj seti", "Baskı, disk ve rulman, 180 çeşit"},
          {"Volan", "Çift kütleli ve tek kütleli, 60 çeşit"},
          {"Şanzıman kulağı", "Motor ve şanzıman takozları, 210 çeşit"}}},
    };
    // AKTIF is fixed at 1 in the SQL, so every catalogue is active. SIRA follows the list order.
    Database::Statement st(m_db, QStringLiteral(
        "INSERT INTO TB_KATALOG (KATALOGISIM, KATALOGADRES, SIRA, AKTIF) VALUES (?, ?, ?, 1)"));
    int order = 0;
    for (const Catalogue &c : catalogues) {
        std::vector<std::pair<QString, QString>> lines;
        for (const auto &[group, scope] : c.lines)
            lines.emplace_back(u8(group), u8(scope));
        // The page content is built from the title, colour and lines; only the result reaches
        // KATALOGADRES.
        st.exec({u8(c.name), demoWebPage(u8(c.title), QLatin1String(c.colour), QStringLiteral("Ürün grubu"),
                                         QStringLiteral("Kapsam"), lines),
                 ++order});
    }
    // The last row points at an internet address and gets the next SIRA.
    st.exec({u8("Tedarikçi Web Kataloğu (internet)"), QStringLiteral("https://www.example.com/"), ++order});
    // One row per exec, so the final order number equals the number of rows written.
    m_counts.insert(QStringLiteral("TB_KATALOG"), order);
}

// Complementary groups: a few named sets of three to five products each; the
// first product of every set belongs to the next set too.
void DemoData::loadComplementGroups()
{
    static const char *const names[] = {"FREN SETİ", "DEBRİYAJ SETİ", "BAKIM SETİ", "TRİGER SETİ",
                                        "SÜSPANSİYON SETİ", "AYDINLATMA SETİ"};
    const RowSet products = m_db.query(QStringLiteral(
        "SELECT STOK_KODU FROM TBLSTSABIT WHERE LISTE_FIAT > 0 ORDER BY STOK_KODU LIMIT 300"));
    // Fewer than ten priced products would not give distinct sets of up to five, so nothing is
    // written and no count is recorded.
    if (products.rowCount() < 10)
        return;
    DemoRandom rnd(m_options.seed, StreamComplements);
    BulkInserter members(m_db, QStringLiteral("tb_tamamlayici_urundetay"),
                         {QStringLiteral("tamamlayici_id"), QStringLiteral("stok_kodu")}, rowsPerStatement(100));
    QString shared;
    for (int g = 0; g < int(std::size(names)); ++g) {
        // The store numbers the groups, so that groups added later by hand
        // never meet a key taken here.
        m_db.exec(QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (ACIKLAMA) VALUES (:a)"), {{QStringLiteral("a"), u8(names[g])}});
        // Reads the id back as the largest one. The table was emptied earlier in this transaction,
        // so the largest id is the row just inserted.
        const QVariant id = m_db.scalar(QStringLiteral("SELECT MAX(TAMAMLAYICI_ID) FROM TB_TAMAMLAYICI_URUN"));
        QStringList chosen;
        // From the second group on, the set starts with the product carried over from the group
        // before.
        if (!shared.isEmpty())
            chosen << shared;
        const int size = int(rnd.between(3, 5));
        // Draws until the set holds 3 to 5 distinct codes. Duplicate draws are thrown away.
        while (chosen.size() < size) {
            const QString code = products.value(rnd.index(products.rowCount()), 0).toString();
            if (!chosen.contains(code))
                chosen << code;
        }
        for (const QString &code : std::as_const(chosen))
            members.add({id, code});
        // The first group passes on its first product. Later groups pass on their first newly
        // drawn product (index 1). Example: group 1 {A, B, C} passes A; group 2 {A, D, E} passes
        // D; group 3 starts with D.
        shared = chosen.at(shared.isEmpty() ? 0 : 1);
    }
    members.finish();
    m_counts.insert(QStringLiteral("TB_TAMAMLAYICI_URUN"), qint64(std::size(names)));
    m_counts.insert(QStringLiteral("tb_tamamlayici_urundetay"), members.rowCount());
}

// Two years of invoices, payments, cheques and notes up to today.
void DemoData::loadHistory()
{
    // Gets the raw rowsPerStatement option rather than rowsPerStatement(), so DemoHistory handles
    // a zero value itself.
    DemoHistory history(m_db, m_options.seed, m_options.today.isValid() ? m_options.today : QDate::currentDate(),
                        m_options.rowsPerStatement);
    history.load();
    // insert() overwrites, so DemoHistory's count wins for any table name already recorded.
    for (auto it = history.counts().cbegin(); it != history.counts().cend(); ++it)
        m_counts.insert(it.key(), it.value());
}

// Writes m_options.products products in families, with the same part and vehicle for several
// suppliers. Each product gets a master row, an own row, four stock rows, and sometimes OEM
// numbers and a note. Afterwards it writes the pictures of the chosen products one statement per
// file.
void DemoData::loadProducts()
{
    DemoRandom rnd(m_options.seed, StreamProducts);
    const auto &brands = supplierBrands();
    const auto &groups = mainGroups();
    const auto &vehicles = vehicleBrands();

    struct PartRef
    {
        const MainGroup *group;
        const SubGroup *sub;
        const PartType *part;
    };
    // Every part type with its group and sub-group, so one draw chooses all three.
    std::vector<PartRef> parts;
    for (const MainGroup &g : groups)
        for (const SubGroup &s : g.subs)
            for (const PartType &p : s.parts)
                parts.push_back({&g, &s, &p});
    struct ModelRef
    {
        int make;  // index into vehicles
        int model; // TBLARACMODEL id
        const char *name;
    };
    // The model ids are counted in the same order as in loadProductLists, so model->model matches
    // the TBLARACMODEL key.
    std::vector<ModelRef> models;
    int modelId = 0;
    for (int v = 0; v < int(vehicles.size()); ++v)
        for (const char *m : vehicles[size_t(v)].models)
            models.push_back({v, ++modelId, m});

    // Currency of each supplier's price list: most in lira, importers in euro or dollar.
    std::vector<int> currencyOfBrand;
    {
        // A separate stream, so the currency of each brand does not depend on how many product
        // draws came before. 60 % of brands get lira (0), 28 % euro (2) and 12 % dollar (1).
        DemoRandom lists(m_options.seed, StreamLists + 100);
        for (size_t b = 0; b < brands.size(); ++b) {
            const quint64 r = lists.below(100);
            currencyOfBrand.push_back(r < 60 ? 0 : (r < 88 ? 2 : 1));
        }
    }

    // Larger batches on PostgreSQL, where BulkInserter sends one array per column.
    const int batch = rowsPerStatement(m_db.backend() == Backend::Sqlite ? 100 : 2000);
    BulkInserter master(m_db, QStringLiteral("TBLSTSABIT"),
                        {QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("URETICI_KODU"),
                         QStringLiteral("OEM_KODU"), QStringLiteral("MARKA"), QStringLiteral("GRUP_KODU"), QStringLiteral("KOD_1"),
                         QStringLiteral("ARACMARKA_ID"), QStringLiteral("ARACMODEL_ID"), QStringLiteral("OLCU_BR1"),
                         QStringLiteral("BR1_PAYDA"), QStringLiteral("BR2_PAYDA"), QStringLiteral("LISTE_FIAT"),
                         QStringLiteral("DOVIZ_ID"), QStringLiteral("DOV_FIAT"), QStringLiteral("KDV_ORANI"),
                         QStringLiteral("KRITIK_MIKTAR"), QStringLiteral("FABRIKA_STOK"), QStringLiteral("ACIKLAMA"),
                         QStringLiteral("KULL1S")},
                        batch);
    BulkInserter own(m_db, QStringLiteral("TB_STOKSABIT"),
                     {QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("URETICI_KODU"),
                      QStringLiteral("MUADILID"), QStringLiteral("ONCEKI_KOD"), QStringLiteral("alis_fiat1"),
                      QStringLiteral("KAMPANYA"), QStringLiteral("KAMPANYA_FIAT"), QStringLiteral("KAMPANYA_ORAN"),
                      QStringLiteral("KMP_ACIKLAMA"), QStringLiteral("YENI_URUN"), QStringLiteral("RENK1"),
                      QStringLiteral("STOKPUAN"), QStringLiteral("STOKPUANDEGER")},
                     batch);
    BulkInserter stock(m_db, QStringLiteral("TBLSTOKDEPO"),
                       {QStringLiteral("STOK_KODU"), QStringLiteral("DEPO_KODU"), QStringLiteral("BAKIYE"), QStringLiteral("YOLDA")},
                       batch);
    BulkInserter notes(m_db, QStringLiteral("TBLSTOKBIL"), {QStringLiteral("STOK_KODU"), QStringLiteral("BILGI")}, batch);
    BulkInserter oemNumbers(m_db, QStringLiteral("TBLSTOKOEM"),
                            {QStringLiteral("STOK_KODU"), QStringLiteral("URETICI"), QStringLiteral("OEM_NO")}, batch);

    // Stock codes: ten digits from a permutation of the product number, so they
    // are unique without bookkeeping and look unordered.
    constexpr quint64 CodeSpace = 10000000000ULL;
    // The salt mixes the seed into the permutation, so each seed gives different codes.
    const quint64 codeSalt = DemoRandom::mix(m_options.seed);
    const auto codeOf = [codeSalt](quint64 n) {
        // Invertible steps on 34 bits (2^34 > 10^10), repeated until the value
        // falls inside the code space: a bijection of [0, 10^10).
        constexpr quint64 mask = (quint64(1) << 34) - 1;
        // Each step is invertible on 34 bits: multiplying by an odd constant, adding and xoring
        // with a right shift. Applying the permutation to a value in range eventually returns to
        // that value, so the loop ends. n must be below 10^10 for the codes to stay distinct.
        quint64 x = n;
        do {
            x = (x * 0x2545F4914F6CDD1DULL + codeSalt) & mask;
            x ^= x >> 17;
            x = (x * 0x9E3779B97F4A7C15ULL) & mask;
            x ^= x >> 13;
        } while (x >= CodeSpace);
        return x;
    };
    // 80 % of products sell from 1; the rest need a multiple of one of these.
    static const int minimums[] = {2, 4, 5, 10};
    static const int cartons[] = {1, 2, 4, 5, 10, 12, 20, 24, 50};
    static const int cents[] = {0, 0, 50, 90};
    // Warehouse 1 has stock for 65 % of products, warehouse 4 for 20 %.
    static const int warehouseShare[Warehouses] = {65, 40, 30, 20}; // percent of products with stock
    const qint64 vat = 20;

    // A family is one part for one vehicle; an equivalence group is a family
    // offered by several suppliers.
    int familyLeft = 0;
    // member counts the products written in the current family. groupId is non-zero only for
    // families of two or more, and becomes MUADILID.
    int member = 0;
    qint64 groupId = 0;
    qint64 nextGroupId = 1;
    const PartRef *part = nullptr;
    const ModelRef *model = nullptr;
    QString fitment;
    QVariant oem;
    QList<int> family;

    // Every 40th product has a picture (at most 2,500 of them).
    QList<std::pair<QString, quint64>> pictures;

    for (qint64 i = 0; i < m_options.products; ++i) {
        // A new family starts once the previous one has used up its count.
        if (familyLeft == 0) {
            part = &parts[size_t(rnd.index(qsizetype(parts.size())))];
            // Universal parts never get a model; other parts get one nine times in ten.
            model = (!part->part->universal && rnd.chance(9, 10)) ? &models[size_t(rnd.index(qsizetype(models.size())))] : nullptr;
            fitment.clear();
            oem = QVariant();
            if (model) {
                const qint64 from = rnd.between(1998, 2018);
                // Example form: model, engine, "2005-2012". The end year is 4 to 10 years after a
                // start between 1998 and 2018.
                fitment = QStringLiteral("%1 %2 %3-%4")
                              .arg(u8(model->name), u8(pick(rnd, engines())))
                              .arg(from)
                              .arg(from + rnd.between(4, 10));
                // Seven model-bound families in ten get one to three OEM numbers in the vehicle
                // maker's pattern, joined by ", ".
                if (rnd.chance(7, 10)) {
                    QStringList codes;
                    const int n = int(rnd.between(1, 3));
                    for (int k = 0; k < n; ++k)
                        codes << fromPattern(rnd, vehicles[size_t(model->make)].oemPattern);
                    oem = codes.join(QStringLiteral(", "));
                }
            }
            familyLeft = 1;
            groupId = 0;
            // 59 families in 1000 become equivalence groups.
            if (rnd.chance(59, 1000)) {
                // Clipped to the products still to write. A clipped size of 1 keeps a single
                // product without a group id.
                const qint64 size = qMin<qint64>(rnd.between(2, 6), m_options.products - i);
                if (size >= 2) {
                    familyLeft = int(size);
                    groupId = nextGroupId++;
                }
            }
            // A copy of the group's brand list. loadProductLists guarantees at least three brands,
            // and an empty list would make the modulo below divide by zero.
            family = m_brandsOfGroup.value(u8(part->group->code));
            member = 0;
        }
        // Each member of a family from another supplier, while there are any.
        const int k = member % int(family.size());
        // While member is below the list size, a partial shuffle picks a brand not yet used in
        // this family. After that, the shuffled order repeats. Example with brands [3, 7, 9]:
        // members 0 to 2 get three different brands, and member 3 reuses the brand of member 0.
        if (k == member) {
            const int j = k + int(rnd.below(quint64(family.size() - k)));
            family.swapItemsAt(k, j);
        }
        const int brandIndex = family[k];
        const SupplierBrand &brand = brands[size_t(brandIndex)];
        ++member;
        --familyLeft;

        // The product number is the loop index, so codes are distinct. Letters-style brands put
        // their prefix in front of the digits.
        const QString d = digits(codeOf(quint64(i)), 10);
        const QString code = brand.style == CodeStyle::Letters ? u8(brand.prefix) + d : d;
        const QString maker = manufacturerCode(brand, d);
        // Products 7, 47, 87 and so on get a picture, until 2,500 are reserved. The seed of each
        // picture is mixed from the index.
        if (i % 40 == 7 && pictures.size() < 2500)
            pictures.append({code, DemoRandom::mix(m_options.seed ^ quint64(i))});
        QString name = u8(part->part->name);
        if (model)
            name += u' ' + u8(vehicles[size_t(model->make)].name) + u' ' + u8(model->name);

        const int minimum = rnd.chance(4, 5) ? 1 : minimums[rnd.below(4)];
        // The carton is always a multiple of the minimum; for example, minimum 4 times 12 gives
        // 48.
        const int carton = minimum * cartons[rnd.below(9)];
        const qint64 range = part->part->maxPrice - part->part->minPrice + 1;
        // The smaller of two draws favours the cheap end of the part's price range.
        const qint64 lira = part->part->minPrice + qint64(qMin(rnd.below(quint64(range)), rnd.below(quint64(range))));
        // Whole-lira cents 0 appear twice among four values, so half the prices are round.
        const qint64 priceCents = lira * 100 + cents[rnd.below(4)];
        const int currency = currencyOfBrand[size_t(brandIndex)];
        qint64 list = priceCents * 100; // ten-thousandths of a lira
        qint64 foreignCents = 0;
        // The lira price is converted to foreign cents at the last rate, then the list price is
        // recomputed from those cents, so it equals the foreign price times the rate. Example:
        // 1200.00 lira at a rate of 45.0000 gives about 26.67 in the foreign currency. The qMax
        // keeps very cheap items above zero.
        if (currency != 0) {
            const qint64 rate = currency == 1 ? m_dollar : m_euro;
            foreignCents = qMax<qint64>(1, scaled(priceCents, 10000, rate));
            list = scaled(foreignCents, rate, 100);
        }
        const QString shelf = QStringLiteral("%1-%2-%3")
                                  .arg(QChar(u'A' + int(rnd.below(8))))
                                  .arg(rnd.between(1, 40), 2, 10, QLatin1Char('0'))
                                  .arg(rnd.between(1, 6), 2, 10, QLatin1Char('0'));

        // DOV_FIAT is the foreign cents scaled to ten-thousandths, and zero for lira products.
        // KRITIK_MIKTAR is 0 to 5. FABRIKA_STOK is 1 for three products in ten.
        master.add({code, name, maker, oem, u8(brand.name), u8(part->group->code), u8(part->sub->code),
                    model ? QVariant(model->make + 1) : QVariant(), model ? QVariant(model->model) : QVariant(),
                    u8(part->part->unit), minimum, carton, money(list), currency, money(foreignCents * 100), vat,
                    rnd.between(0, 5), rnd.chance(3, 10) ? 1 : 0, fitment.isEmpty() ? QVariant() : QVariant(fitment), shelf});
        // The OEM numbers of the product, one row each, with the vehicle maker.
        if (!oem.isNull()) {
            // oem is set only when a model was chosen, so model is never null here.
            for (const QString &number : oem.toString().split(QStringLiteral(", "), Qt::SkipEmptyParts))
                oemNumbers.add({code, u8(vehicles[size_t(model->make)].name), number});
        }

        int campaign = 0;
        qint64 campaignPrice = 0;
        qint64 campaignRate = 0;
        QVariant campaignText;
        // 3 % of products run a campaign. Three in five of those get a net price of 85 to 95 % of
        // list (type 1); the others get a rate of 5 to 25 % (type 2).
        if (rnd.chance(3, 100)) {
            if (rnd.chance(3, 5)) {
                campaign = 1;
                campaignPrice = scaled(list, rnd.between(85, 95), 100);
                campaignText = u8("Net fiyat kampanyası; stoklarla sınırlıdır.");
            } else {
                campaign = 2;
                campaignRate = rnd.between(5, 25);
                // arg() replaces %1 and keeps the single % in front, so a rate of 12 gives "%12 ".
                campaignText = QStringLiteral("%%1 ").arg(campaignRate) + u8("indirim kampanyası");
            }
        }
        // One product in fifty gets a previous code. It is drawn freely from the code space and is
        // not checked against existing codes.
        const QVariant previous = rnd.chance(1, 50) ? QVariant(digits(rnd.below(CodeSpace), 10)) : QVariant();
        // The purchase price is the list price times purchasePercent. The point value truncates 1
        // % of the list price to whole hundreds; for example, 12,345,600 gives 123,456, then
        // 123,400.
        own.add({code, name, maker, groupId, previous, money(scaled(list, purchasePercent(rnd.below(400)), 100)), campaign,
                 money(campaignPrice), money(campaignRate * 10000), campaignText, rnd.chance(1, 50) ? 1 : 0,
                 rnd.chance(1, 100) ? int(rnd.between(1, 3)) : 0,
                 // Every tenth product earns a point per 100 lira of list price, worth 0.50 lira.
                 i % 10 == 0 ? money(scaled(list, 1, 100) / 100 * 100) : money(0), money(i % 10 == 0 ? 5000 : 0)});

        for (int w = 0; w < Warehouses; ++w) {
            qint64 balance = 0;
            // A stocked warehouse holds at least 1. The central one goes up to 120 and the others
            // up to 40, again skewed low by taking the smaller of two draws. 6 % of rows get 1 to
            // 60 on the way.
            if (rnd.chance(quint64(warehouseShare[w]), 100)) {
                const quint64 top = w == 0 ? 120 : 40;
                balance = 1 + qint64(qMin(rnd.below(top), rnd.below(top)));
            }
            const qint64 onTheWay = rnd.chance(6, 100) ? rnd.between(1, 60) : 0;
            stock.add({code, w + 1, balance, onTheWay});
        }
        // One product in twenty gets a note. Products with a fitment also get the vehicle maker
        // and fitment appended.
        if (rnd.chance(1, 20)) {
            QString text = u8(pick(rnd, productNotes()));
            if (!fitment.isEmpty())
                text += u8(" Uyumlu araç: ") + u8(vehicles[size_t(model->make)].name) + u' ' + fitment + u'.';
            notes.add({code, text});
        }
    }
    // Everything still buffered is written before the counts are read and before the picture
    // statement starts.
    master.finish();
    own.finish();
    stock.finish();
    notes.finish();
    oemNumbers.finish();
    m_counts.insert(QStringLiteral("TBLSTOKOEM"), oemNumbers.rowCount());
    m_counts.insert(QStringLiteral("TBLSTSABIT"), master.rowCount());
    m_counts.insert(QStringLiteral("TB_STOKSABIT"), own.rowCount());
    m_counts.insert(QStringLiteral("TBLSTOKDEPO"), stock.rowCount());
    m_counts.insert(QStringLiteral("TBLSTOKBIL"), notes.rowCount());

    // The first products with a picture have several, of every type the
    // picture window shows, and the first one also a type it does not show.
    Database::Statement picture(m_db, QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (?, ?, ?)"));
    qint64 pictureRows = 0;
    // An empty picture is neither written nor counted.
    const auto addPicture = [&](const QString &code, const QString &fileName, const QByteArray &bytes) {
        if (bytes.isEmpty())
            return;
        picture.exec({code, fileName, bytes});
        ++pictureRows;
    };
    for (qsizetype k = 0; k < pictures.size(); ++k) {
        const auto &[code, seed] = pictures.at(k);
        addPicture(code, code + QStringLiteral(".BMP"), demoPicture(seed));
        // Only the first six pictured products get the extra JPG, PNG and GIF files. The very
        // first also gets a TIF. Each file uses its own variation of the seed.
        if (k >= 6)
            continue;
        addPicture(code, code + QStringLiteral("-2.JPG"), demoEncodedPicture(seed ^ 0x51, "JPG", 320, 240));
        addPicture(code, code + QStringLiteral("-3.PNG"), demoEncodedPicture(seed ^ 0xA3, "PNG", 160, 120));
        addPicture(code, code + QStringLiteral("-4.GIF"), demoAnimation(seed, 96, 72, 6));
        if (k == 0)
            addPicture(code, code + QStringLiteral("-5.tif"), demoPicture(seed ^ 0x7F));
    }
    m_counts.insert(QStringLiteral("TBLEVRAK"), pictureRows);
}

// Shipping types, and order requests of the customers who also have open
// baskets, written the way "Sipariş Gönder" writes them (baskets turned
// into orders by ap_SiparisKaydetDepo), dated over the last two months; the
// older half approved and transferred, one of them rejected.
void DemoData::loadOrders()
{
    // Only the last shipping type has PLASIYER 1.
    BulkInserter types(m_db, QStringLiteral("TB_SEVKTIPI"),
                       {QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY"),
                        QStringLiteral("PLASIYER"), QStringLiteral("SIRA")},
                       10);
    types.add({u8("ARAS KARGO"), u8("Ertesi gün teslim, saat 17:00'ye kadar verilen siparişler aynı gün çıkar."),
               u8("Alıcı ödemeli"), 0, 1});
    types.add({u8("YURTİÇİ KARGO"), u8("Anlaşmalı kargo, 1-2 iş günü."), u8("Gönderici ödemeli"), 0, 2});
    types.add({u8("MNG KARGO"), u8("Doğu ve Güneydoğu bölgelerine."), u8("Alıcı ödemeli"), 0, 3});
    types.add({u8("MÜŞTERİ TESLİM ALACAK"), u8("Merkez depodan teslim."), u8("Depo teslim"), 0, 4});
    types.add({u8("PLASİYER GÖTÜRECEK"), u8("Plasiyerin aracı ile."), u8("Plasiyer"), 1, 5});
    types.finish();
    m_counts.insert(QStringLiteral("TB_SEVKTIPI"), types.rowCount());

    DemoRandom rnd(m_options.seed, StreamOrders);
    // The same first 400 priced products that the baskets use.
    const RowSet products = m_db.query(QStringLiteral(
        "SELECT s.STOK_KODU, s.BR1_PAYDA, s.LISTE_FIAT FROM TBLSTSABIT s WHERE s.LISTE_FIAT > 0 ORDER BY s.STOK_KODU "
        "LIMIT 400"));
    // At most 30 customers: those matching codes 001 to 009, not in state C, in code order.
    const RowSet customers = m_db.query(QStringLiteral(
        "SELECT cari_kod, PLASIYER_KODU FROM TB_CARISABIT WHERE cari_durumu <> 'C' AND cari_kod LIKE '120.%.00_' "
        "ORDER BY cari_kod LIMIT 30"));
    if (products.isEmpty())
        return;
    static const char *const shipping[] = {"ARAS KARGO", "YURTİÇİ KARGO", "MNG KARGO", "MÜŞTERİ TESLİM ALACAK"};
    static const char *const notes[] = {"", "", "Acil gönderilsin.", "Faturayı ayrı gönderin.", "Cuma teslim"};
    QList<qint64> written;
    for (int c = 0; c < customers.rowCount(); ++c) {
        const QString customer = customers.value(c, 0).toString();
        const QString salesman = customers.value(c, 1).toString();
        // One order in three is written by the salesman, and only when the customer has one.
        const bool bySalesman = !salesman.isEmpty() && rnd.chance(1, 3);
        BasketView view;
        view.cariKodu = customer;
        view.plasiyermi = bySalesman ? QStringLiteral("E") : QStringLiteral("H");
        view.plasiyerKodu = bySalesman ? salesman : QString();
        view.terminalNo = 1;
        view.tumu = false;
        const int lines = int(rnd.between(2, 8));
        const std::vector<int> chosen = rnd.distinctIndexes(lines, products.rowCount());
        for (int p : chosen) {
            BasketLine line;
            line.cariKodu = customer;
            line.stokKodu = products.value(p, 0).toString();
            // The minimum quantity, with 1 for a zero or null BR1_PAYDA, times 1 to 5.
            line.miktar = Money::fromInteger(qMax<qint64>(1, products.value(p, 1).toLongLong()) * rnd.between(1, 5));
            line.plasiyermi = view.plasiyermi;
            line.plasiyerKodu = view.plasiyerKodu;
            line.kayitId = bySalesman ? salesman : customer;
            line.cepIsk = bySalesman && rnd.chance(1, 3) ? Money::fromInteger(rnd.between(1, 5)) : Money();
            // Some lines of a salesman's orders at a price agreed with the
            // dealer (above or below his net price).
            if (bySalesman && p % 4 == 1)
                line.ozelFiyat = Money::mulDiv(Money::orZero(products.value(p, 2)), Money::fromInteger(62),
                                               Money::fromInteger(100), 2);
            // The line goes into the basket first, because the order procedure builds the order
            // from the basket described by view.
            Basket::saveLine(m_db, line);
        }
        OrderRequest request;
        request.view = view;
        request.siparisNot = u8(notes[rnd.index(std::size(notes))]);
        // Three orders in four get BVAR.
        request.sevkTipi = rnd.chance(3, 4) ? QStringLiteral("BVAR") : QStringLiteral("BYOK");
        request.sevkFirma = u8(shipping[rnd.index(std::size(shipping))]);
        request.subeKodu = QStringLiteral("0");
        request.depoKodu = 1;
        // Every third order was below the cargo limit: the freight is charged.
        request.nakliye = c % 3 == 0;
        request.gonderenId = bySalesman ? salesman : customer;
        // Only orders the procedure reports as Written are kept. Others get no date or approval
        // and are not counted.
        const OrderResult result = Procedures::ap_SiparisKaydetDepo(m_db, request);
        if (result.status == OrderResult::Written)
            written << result.siparisNo;
    }
    const QDate today = m_options.today.isValid() ? m_options.today : QDate::currentDate();
    for (int i = 0; i < written.size(); ++i) {
        // Older orders first: two to sixty days back.
        const int daysBack = 60 - i * 58 / qMax<int>(1, int(written.size()) - 1);
        // Hours 9 to 16 cycle with i; the minute is (i * 17) % 60.
        const QDateTime at(today.addDays(-daysBack), QTime(9 + i % 8, (i * 17) % 60));
        // Written as SQLite's own clock writes it; a time stamp on PostgreSQL.
        const auto stamp = [this](const QDateTime &t) {
            return m_db.backend() == Backend::Sqlite ? QVariant(t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                                                     : QVariant(t);
        };
        const QVariant when = stamp(at);
        // The first half counts as approved. i == 1 is handled first, so that order is rejected
        // with 'S' instead of being approved.
        const bool approved = i < written.size() / 2;
        const QVariantMap values = {{QStringLiteral("n"), written.at(i)}, {QStringLiteral("t"), when}};
        // Every written order gets its back-dated time, whatever its approval state.
        m_db.exec(QStringLiteral("UPDATE TB_SIPARIS SET tarih = :t WHERE siparis_no = :n"), values);
        if (i == 1) {
            m_db.exec(QStringLiteral("UPDATE TB_SIPARIS SET onaylanmis = 'S', onaylayan = 'ADMIN', onay_tarih = :t "
                                     "WHERE siparis_no = :n"),
                      values);
        } else if (approved) {
            // Approved orders are marked approved, booked and transferred three hours after they
            // were written. entegre_no is "A" plus the order number padded to 14 digits; for
            // example, 37 gives "A00000000000037". Every third one gets a reply text.
            m_db.exec(QStringLiteral("UPDATE TB_SIPARIS SET onaylanmis = 'E', muhasebe_onay = 'E', entegre = 'E', "
                                     "entegre_no = :no, onaylayan = 'ADMIN', aktaran = 'ADMIN', onay_tarih = :t, "
                                     "siparis_yanit = :yanit WHERE siparis_no = :n"),
                      {{QStringLiteral("n"), written.at(i)},
                       {QStringLiteral("t"), stamp(at.addSecs(3 * 3600))},
                       {QStringLiteral("no"), QStringLiteral("A%1").arg(written.at(i), 14, 10, QLatin1Char('0'))},
                       {QStringLiteral("yanit"), u8(i % 3 == 0 ? "Siparişiniz yola çıktı." : "")}});
        }
    }
    m_counts.insert(QStringLiteral("TB_SIPARIS"), written.size());
    // The detail rows are written by the order procedure, so they are counted from the table.
    m_counts.insert(QStringLiteral("tb_siparisdetay"),
                    m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay")).toLongLong());
}
