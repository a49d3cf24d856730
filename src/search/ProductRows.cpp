/*
 * Builds the rows of the product search grid in two passes. findCodes() runs the caller's source
 * and conditions for stock codes only, filters them by the main warehouse's status when asked, and
 * sorts them. ProductFeed then reads the full rows for those codes a part at a time through one
 * prepared statement of 250 codes. It prices each row with a CustomerPricing loaded once for the
 * customer and lays it out in Out order. Raw must match rawColumns() and Out must match
 * outColumns(), and columns() and readBatch() both put the picture column right after IMG.
 */
#include "search/ProductRows.h"

#include "data/Database.h"
#include "search/CustomerPricing.h"
#include "search/StockStatus.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// stockOf() and the Raw layout read exactly four warehouses of three columns each. The joins, the
// column list and this assertion must change together.
static_assert(StockStatus::Warehouses == 4, "the statement below joins warehouses 1 to 4");

// What the statement reads, in select-list order.
enum Raw {
    // Positions in rawColumns(): RKod is 0, RUyari 27 and RDepo 28.
    RKod, RAdi, RUretici, RMarka, RAciklama, RAciklama1, RAciklama2, RGrup, RBirim, RBr1, RBr2, RListe, RDovFiat,
    RKdv, RKritik, RFabrika, RRaf, RAracMarka, RAracModel, RDovizAdi, RMuadilId, RKampanya, RKampanyaFiat,
    RKampanyaOran, RKmpAciklama, RRenk, RKisit, RUyari,
    RDepo, // BAKIYE, MALKABUL, YOLDA of warehouses 1 to 4 follow
    // RNot follows the twelve warehouse columns at 28 + 3 × 4 = 40. Warehouse w's balance, receipt
    // and on-the-way amounts sit at 28 + 3w, +1 and +2, so warehouse 3's balance is at 34.
    RNot = RDepo + 3 * StockStatus::Warehouses, RTamamlayici, RSepette, RDigerSepet, RMuadilStok, RResim, RAlim,
    RGiris, RCikis, RPuan, RPuanDeger,
    RawCount
};

const QStringList &rawColumns()
{
    // Built once on first use; the lambda appends the fixed, warehouse and subquery parts in
    // select-list order.
    static const QStringList list = [] {
        QStringList l = {
            QStringLiteral("s.STOK_KODU"), QStringLiteral("s.STOK_ADI"), QStringLiteral("s.URETICI_KODU"),
            QStringLiteral("s.MARKA"), QStringLiteral("s.ACIKLAMA"), QStringLiteral("s.ACIKLAMA1"),
            QStringLiteral("s.ACIKLAMA2"), QStringLiteral("s.GRUP_KODU"), QStringLiteral("s.OLCU_BR1"),
            QStringLiteral("s.BR1_PAYDA"), QStringLiteral("s.BR2_PAYDA"), QStringLiteral("s.LISTE_FIAT"),
            QStringLiteral("s.DOV_FIAT"), QStringLiteral("s.KDV_ORANI"), QStringLiteral("s.KRITIK_MIKTAR"),
            QStringLiteral("s.FABRIKA_STOK"), QStringLiteral("s.KULL1S"), QStringLiteral("am.ARAC_MARKA"),
            QStringLiteral("ao.ARAC_MODEL"), QStringLiteral("dt.DOVIZ_ADI"), QStringLiteral("o.MUADILID"),
            QStringLiteral("o.KAMPANYA"), QStringLiteral("o.KAMPANYA_FIAT"), QStringLiteral("o.KAMPANYA_ORAN"),
            QStringLiteral("o.KMP_ACIKLAMA"), QStringLiteral("o.RENK1"), QStringLiteral("o.CEPISK_KISIT"),
            QStringLiteral("o.UYARI"),
        };
        l << QStringLiteral("d1.BAKIYE") << QStringLiteral("d1.MALKABUL") << QStringLiteral("d1.YOLDA")
          << QStringLiteral("d2.BAKIYE") << QStringLiteral("d2.MALKABUL") << QStringLiteral("d2.YOLDA")
          << QStringLiteral("d3.BAKIYE") << QStringLiteral("d3.MALKABUL") << QStringLiteral("d3.YOLDA")
          << QStringLiteral("d4.BAKIYE") << QStringLiteral("d4.MALKABUL") << QStringLiteral("d4.YOLDA");
        // Each EXISTS column gives 0 or 1. Every placeholder name appears only once in the
        // statement, so the customer and the start of the year are bound under several names, all
        // filled in ProductFeed's constructor.
        l << QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM TBLSTOKBIL b WHERE b.STOK_KODU = s.STOK_KODU) "
                            "THEN 1 ELSE 0 END")
          << QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay t WHERE t.stok_kodu = s.STOK_KODU) "
                            "THEN 1 ELSE 0 END")
          << QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM TB_SEPET sp WHERE sp.cari_kodu = :pr_cari1 "
                            "AND sp.stok_kodu = s.STOK_KODU) THEN 1 ELSE 0 END")
          << QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM TB_SEPET sp WHERE sp.stok_kodu = s.STOK_KODU "
                            "AND sp.cari_kodu <> :pr_cari2) THEN 1 ELSE 0 END")
          // 2: another product of the equivalence group has stock, 1: others
          // exist but none has, null: no other product.
          << QStringLiteral("(SELECT MAX(CASE WHEN ed.BAKIYE > 0 THEN 2 ELSE 1 END) FROM TB_STOKSABIT e "
                            "LEFT JOIN TBLSTOKDEPO ed ON ed.STOK_KODU = e.STOK_KODU "
                            "WHERE e.MUADILID = o.MUADILID AND e.MUADILID <> 0 AND e.STOK_KODU <> s.STOK_KODU)")
          << QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM TBLEVRAK ev WHERE ev.KOD = s.STOK_KODU) THEN 1 ELSE 0 END")
          // What the customer bought on sales invoices: 1 this year, 2 last
          // year, 3 both, null neither.
          << QStringLiteral("(SELECT MAX(CASE WHEN h.STHAR_TARIH >= :pr_buyil THEN 1 ELSE 0 END) "
                            "+ 2 * MAX(CASE WHEN h.STHAR_TARIH < :pr_buyil2 THEN 1 ELSE 0 END) FROM TBLSTHAR h "
                            "WHERE h.STHAR_ACIKLAMA = :pr_cari3 AND h.STOK_KODU = s.STOK_KODU "
                            "AND h.STHAR_TARIH >= :pr_gecenyil AND h.STHAR_TARIH <= :pr_bugun "
                            "AND h.STHAR_FTIRSIP = '1' AND h.STHAR_GCKOD = 'C')")
          // This year's quantities in and out.
          << QStringLiteral("(SELECT SUM(h.STHAR_GCMIK) FROM TBLSTHAR h WHERE h.STOK_KODU = s.STOK_KODU "
                            "AND h.STHAR_TARIH >= :pr_buyil3 AND h.STHAR_GCKOD = 'G')")
          << QStringLiteral("(SELECT SUM(h.STHAR_GCMIK) FROM TBLSTHAR h WHERE h.STOK_KODU = s.STOK_KODU "
                            "AND h.STHAR_TARIH >= :pr_buyil4 AND h.STHAR_GCKOD = 'C')")
          << QStringLiteral("o.STOKPUAN") << QStringLiteral("o.STOKPUANDEGER");
        // In debug builds this stops a column added without its Raw entry, or the other way round.
        Q_ASSERT(l.size() == RawCount);
        return l;
    }();
    return list;
}

// The result, in column order.
enum Out {
    // ODurum to ODurum3 and OBakiye to OBakiye3 must stay consecutive, because priced() writes
    // them as ODurum + w and OBakiye + w.
    OImg, OKod, OAdi, ONot, OUretici, OMarka, OAciklama, OAciklama1, OAciklama2, OStokIcon, OArac, OMuadil,
    OMuadilKod, OTamamlayici, OKmpAciklama, OBirim, OBr1, OBr2, ODurum, ODurum1, ODurum2, ODurum3, OFabrika,
    OGiris, OCikis, OBakiye, OBakiye1, OBakiye2, OBakiye3, OKampanya, OKampanyaFiat, ODovFiat, ODovizAciklama,
    OListe, OPuan, OPuanDeger, OOran1, OOran2, OOran3, OOran4, OOran5, OOran6, OOran7, ONet, OKdvNet, OSizin,
    OIskFiat, ORaf, ORenk, OKdv, OKisit, OUyari, OutCount
};

const QStringList &outColumns()
{
    static const QStringList list = {
        QStringLiteral("IMG"),          QStringLiteral("stok_kodu"),     QStringLiteral("stok_adi"),
        QStringLiteral("STOKNOT"),      QStringLiteral("uretici_kodu"),  QStringLiteral("Marka"),
        QStringLiteral("ACIKLAMA"),     QStringLiteral("ACIKLAMA1"),     QStringLiteral("ACIKLAMA2"),
        QStringLiteral("STOKICON"),     QStringLiteral("arac_marka"),    QStringLiteral("muadil"),
        QStringLiteral("muadil_kod"),   QStringLiteral("tamamlayici"),   QStringLiteral("KMP_ACIKLAMA"),
        QStringLiteral("olcu_br1"),     QStringLiteral("br1_payda"),     QStringLiteral("br2_payda"),
        QStringLiteral("stok_durum"),   QStringLiteral("stok_durum1"),   QStringLiteral("stok_durum2"),
        QStringLiteral("stok_durum3"),  QStringLiteral("TSTOKDURUM"),    QStringLiteral("GIRISMIK"),
        QStringLiteral("CIKISMIK"),     QStringLiteral("stok_bakiye"),   QStringLiteral("stok_bakiye1"),
        QStringLiteral("stok_bakiye2"), QStringLiteral("stok_bakiye3"),  QStringLiteral("KAMPANYA"),
        QStringLiteral("KAMPANYA_FIAT"), QStringLiteral("DOV_FIAT"),     QStringLiteral("DOVIZ_ACIKLAMA"),
        QStringLiteral("LISTE_FIAT"),   QStringLiteral("STOKPUAN"),      QStringLiteral("STOKPUANDEGER"),
        QStringLiteral("oran1"),        QStringLiteral("oran2"),         QStringLiteral("oran3"),
        QStringLiteral("oran4"),        QStringLiteral("ORAN5"),         QStringLiteral("ORAN6"),
        QStringLiteral("ORAN7"),        QStringLiteral("netmaliyet"),    QStringLiteral("KDVNETMALIYET"),
        QStringLiteral("sizin_fiat"),   QStringLiteral("ISKFIAT"),       QStringLiteral("raf_kodu"),
        QStringLiteral("RENK1"),        QStringLiteral("KDV_ORANI"),     QStringLiteral("KISIT"),
        QStringLiteral("UYARI"),
    };
    // Names follow Out order; in debug builds the assertion catches a list and an enum of
    // different lengths.
    Q_ASSERT(list.size() == OutCount);
    return list;
}

QVariant text(const QVariant &value)
{
    // A null becomes an empty string, so text columns never hold nulls.
    return value.isNull() ? QVariant(QString()) : QVariant(value.toString());
}

// The bytes of a product's first picture (catalogue view).
QVariant firstPicture(Database &db, const QString &stokKodu)
{
    // Uses the same order as ProductPictures::load, so this is the first picture that list would
    // show. It runs once for each row whose IMG flag is 1.
    const RowSet picture = db.query(QStringLiteral("SELECT BILGI FROM TBLEVRAK WHERE KOD = :kod ORDER BY EVRAK_ID LIMIT 1"),
                                    {{QStringLiteral("kod"), stokKodu}});
    return picture.value(0, 0);
}

// The product master with its own row, its four warehouses and its vehicle
// and currency names, as `source` reaches it.
QString joins(const QString &source, bool needsOwnRow)
{
    QString sql = source;
    // The inner join drops products without their own TB_STOKSABIT row. The left join keeps them,
    // and their o. columns read null.
    sql += needsOwnRow ? QStringLiteral(" JOIN") : QStringLiteral(" LEFT JOIN");
    sql += QStringLiteral(" TB_STOKSABIT o ON o.STOK_KODU = s.STOK_KODU");
    // The four warehouses of the status and balance columns.
    sql += QStringLiteral(" LEFT JOIN TBLSTOKDEPO d1 ON d1.STOK_KODU = s.STOK_KODU AND d1.DEPO_KODU = 1"
                          " LEFT JOIN TBLSTOKDEPO d2 ON d2.STOK_KODU = s.STOK_KODU AND d2.DEPO_KODU = 2"
                          " LEFT JOIN TBLSTOKDEPO d3 ON d3.STOK_KODU = s.STOK_KODU AND d3.DEPO_KODU = 3"
                          " LEFT JOIN TBLSTOKDEPO d4 ON d4.STOK_KODU = s.STOK_KODU AND d4.DEPO_KODU = 4");
    // The currency name is joined only for a DOVIZ_ID other than 0. For 0 it stays null, and
    // text() makes it empty.
    sql += QStringLiteral(" LEFT JOIN TBLARACMARKA am ON am.ARACMARKA_ID = s.ARACMARKA_ID"
                          " LEFT JOIN TBLARACMODEL ao ON ao.ARACMODEL_ID = s.ARACMODEL_ID"
                          " LEFT JOIN TB_DOVIZTIPI dt ON dt.DOVIZ_ID = s.DOVIZ_ID AND s.DOVIZ_ID <> 0");
    return sql;
}

// The statement is written in the order it should run (candidates, then the
// product's own rows); weighing every other order of its dozen joins would
// cost the planner more than the search itself.  Compiling it to machine code
// would cost seconds on a large result and save far less.
void keepJoinOrder(Database &db)
{
    // SET LOCAL lasts only until the surrounding transaction ends, so this must run inside one, as
    // next() does after it opens its read-only transaction. Other backends plan as they usually
    // do.
    if (db.backend() == Backend::Postgres)
        db.executeScript(QStringLiteral("SET LOCAL join_collapse_limit = 1; SET LOCAL from_collapse_limit = 1; "
                                        "SET LOCAL jit = off"));
}

// The stock of a product from the warehouse columns at `at` (BR1_PAYDA,
// KRITIK_MIKTAR, FABRIKA_STOK, then BAKIYE, MALKABUL, YOLDA of warehouses 1 to 4).
StockStatus::ProductStock stockOf(const RowSet::Row &in, int minimumOrder, int critical, int supplier, int depot)
{
    StockStatus::ProductStock stock;
    // Each argument is a column position in `in`, so the same function reads the full statement
    // (RBr1, RKritik, RFabrika, RDepo) and findCodes()'s short one (1, 2, 3, 4). Null amounts read
    // as 0.
    stock.minimumOrder = Money::orZero(in.at(minimumOrder));
    stock.criticalQuantity = Money::orZero(in.at(critical));
    // The supplier counts as having stock only when the column is exactly 1.
    stock.supplierHasStock = in.at(supplier).toInt() == 1;
    for (int w = 0; w < StockStatus::Warehouses; ++w) {
        StockStatus::WarehouseStock &ws = stock.warehouses[size_t(w)];
        ws.balance = Money::orZero(in.at(depot + 3 * w));
        ws.receipt = Money::orZero(in.at(depot + 3 * w + 1));
        ws.onTheWay = Money::orZero(in.at(depot + 3 * w + 2));
    }
    return stock;
}

// Amounts that repeat from row to row (rates, VAT, balances, zeros) written
// as text once each.
class SharedAmounts
{
public:
    QVariant operator()(Money value)
    {
        // Amounts are keyed by their raw value, so equal amounts reuse one converted QVariant.
        const auto it = m_texts.constFind(value.raw());
        if (it != m_texts.cend())
            return *it;
        // Past 4096 distinct amounts, each new one is converted on every call and never kept,
        // which keeps the table from growing over a long feed.
        if (m_texts.size() >= 4096)
            return value.toVariant();
        return *m_texts.insert(value.raw(), value.toVariant());
    }

private:
    QHash<qint64, QVariant> m_texts;
};

// The rows of the codes found, a part at a time.
class ProductFeed : public RowFeed
{
public:
    ProductFeed(Database &db, const ProductRows::Query &q, QStringList codes)
        : m_db(db)
        , m_withPicture(q.withPicture)
        , m_codes(std::move(codes))
        , m_pricing(CustomerPricing::load(db, q.customer))
    {
        // An invalid q.today means the current date. The purchase subquery covers the span from
        // the first day of last year up to today and splits it at the first day of this year; the
        // in and out sums start at that same day.
        const QDate today = q.today.isValid() ? q.today : QDate::currentDate();
        const QDate thisYear(today.year(), 1, 1);
        m_values.insert(QStringLiteral("pr_cari1"), q.customer);
        m_values.insert(QStringLiteral("pr_cari2"), q.customer);
        m_values.insert(QStringLiteral("pr_cari3"), q.customer);
        for (const char *name : {"pr_buyil", "pr_buyil2", "pr_buyil3", "pr_buyil4"})
            m_values.insert(QLatin1String(name), thisYear);
        m_values.insert(QStringLiteral("pr_gecenyil"), thisYear.addYears(-1));
        m_values.insert(QStringLiteral("pr_bugun"), today);
    }

    QStringList columns() const override { return ProductRows::columns(m_withPicture); }
    int remaining() const override { return int(m_codes.size() - m_next); }
    bool atEnd() const override { return m_next >= m_codes.size(); }

    RowSet next(int rows) override
    {
        RowSet out(columns());
        // Reads at least one code per call and never goes past the end. Example: with 600 codes,
        // next(500) reads batches [0, 250) and [250, 500), and the following call reads [500,
        // 600).
        const qsizetype end = std::min(m_codes.size(), m_next + std::max(rows, 1));
        // At the end this returns an empty RowSet with the columns and opens no transaction.
        if (m_next >= end)
            return out;
        out.reserve(int(end - m_next));
        // One read-only transaction covers every batch of the call. keepJoinOrder() runs inside
        // it, so its settings apply to each batch and end with the commit.
        Database::Transaction tx(m_db, Database::Transaction::ReadOnly);
        keepJoinOrder(m_db);
        for (qsizetype from = m_next; from < end; from += Batch)
            readBatch(out, from, std::min(end, from + Batch));
        tx.commit();
        // Moves on only after the commit, so a call that throws leaves m_next where it was.
        m_next = end;
        return out;
    }

private:
    // Codes per execution of the prepared statement; a shorter last batch
    // repeats its last code.
    static constexpr qsizetype Batch = 250;

    void prepare()
    {
        // Prepared on first use with exactly Batch placeholders, :k0 to :k249, so one prepared
        // statement serves every batch.
        QStringList names;
        for (qsizetype i = 0; i < Batch; ++i)
            names << QStringLiteral(":k%1").arg(i);
        const QString sql = QStringLiteral("SELECT ") + rawColumns().join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
            + joins(QStringLiteral("TBLSTSABIT s"), false) + QStringLiteral(" WHERE s.STOK_KODU IN (")
            + names.join(QStringLiteral(", ")) + u')';
        // TBLSTSABIT s with a left-joined own row, so each code found earlier gets its row even
        // without a TB_STOKSABIT entry.
        m_statement = std::make_unique<Database::Statement>(m_db, sql);
    }

    void readBatch(RowSet &out, qsizetype from, qsizetype to)
    {
        if (!m_statement)
            prepare();
        // Where each code of the batch goes; a code the source named twice
        // fills both places.
        QHash<QString, QList<int>> places;
        // Rows are put back by position, so the output follows m_codes order whatever order the
        // statement returns them in.
        for (qsizetype i = from; i < to; ++i)
            places[m_codes.at(i)].append(int(i - from));
        QVariantMap values = m_values;
        for (qsizetype i = 0; i < Batch; ++i)
            values.insert(QStringLiteral("k%1").arg(i), m_codes.at(std::min(from + i, to - 1)));
        std::vector<RowSet::Row> rows(size_t(to - from));
        m_statement->forEachRow(values, [&](const RowSet::Row &in) {
            const auto it = places.constFind(in.at(RKod).toString());
            // A result row whose code is not among this batch's codes is dropped.
            if (it == places.cend())
                return;
            // Priced once, even when the code fills several places.
            RowSet::Row row = priced(in);
            for (const int place : *it)
                rows[size_t(place)] = row;
        });
        for (RowSet::Row &row : rows) {
            // A product removed since findCodes() leaves an empty slot and is skipped, so a part
            // can hold fewer rows than were asked for.
            if (row.isEmpty())
                continue; // gone since the codes were read
            if (m_withPicture)
                row.insert(OImg + 1, row.at(OImg).toInt() == 1 ? firstPicture(m_db, row.at(OKod).toString()) : QVariant());
            out.addRow(std::move(row));
        }
    }

    RowSet::Row priced(const RowSet::Row &in)
    {
        // Reads the stock from the positions of the full statement.
        const StockStatus::ProductStock stock = stockOf(in, RBr1, RKritik, RFabrika, RDepo);

        CustomerPricing::Product product;
        product.brand = in.at(RMarka).toString().trimmed();
        product.group = in.at(RGrup).toString().trimmed();
        product.listPrice = Money::orZero(in.at(RListe));
        product.vatRate = Money::orZero(in.at(RKdv));
        product.campaign = in.at(RKampanya).toInt();
        product.campaignPrice = Money::orZero(in.at(RKampanyaFiat));
        product.campaignRate = Money::orZero(in.at(RKampanyaOran));
        const CustomerPricing::Price price = m_pricing.price(product);

        // One shared zero value for each column below that shows 0 when an amount is missing.
        const QVariant zero = m_shared(Money());
        RowSet::Row row(OutCount);
        row[OImg] = in.at(RResim).toInt();
        row[OKod] = text(in.at(RKod));
        row[OAdi] = text(in.at(RAdi));
        row[ONot] = in.at(RNot).toInt();
        row[OUretici] = text(in.at(RUretici));
        row[OMarka] = text(in.at(RMarka));
        row[OAciklama] = text(in.at(RAciklama));
        row[OAciklama1] = text(in.at(RAciklama1));
        row[OAciklama2] = text(in.at(RAciklama2));
        QString icon;
        // RAlim adds a this-year flag to twice a before-this-year flag. Example: bought both years
        // gives 3 and the icon text "12". The product in the customer's own basket adds "3", and
        // in another customer's basket adds "4".
        const int bought = in.at(RAlim).toInt();
        if (bought & 1)
            icon += u'1';
        if (bought & 2)
            icon += u'2';
        if (in.at(RSepette).toInt() == 1)
            icon += u'3';
        if (in.at(RDigerSepet).toInt() == 1)
            icon += u'4';
        row[OStokIcon] = icon;
        QString vehicle = in.at(RAracMarka).toString();
        const QString model = in.at(RAracModel).toString();
        if (!model.isEmpty())
            vehicle = vehicle.isEmpty() ? model : vehicle + u' ' + model;
        row[OArac] = vehicle;
        const QVariant others = in.at(RMuadilStok);
        // Maps the subquery's 2 (another product of the group has stock) to 1 and its 1 (others
        // exist, none in stock) to 2. No other product gives 0.
        row[OMuadil] = others.isNull() ? 0 : (others.toInt() == 2 ? 1 : 2);
        const qlonglong group = in.at(RMuadilId).toLongLong();
        // A group key of 0 or below shows an empty code.
        row[OMuadilKod] = group > 0 ? QString::number(group) : QString();
        row[OTamamlayici] = in.at(RTamamlayici).toInt();
        // 1 when the campaign description holds anything but blanks.
        row[OKmpAciklama] = in.at(RKmpAciklama).toString().trimmed().isEmpty() ? 0 : 1;
        row[OBirim] = text(in.at(RBirim));
        row[OBr1] = in.at(RBr1).toInt();
        row[OBr2] = in.at(RBr2).toInt();
        for (int w = 0; w < StockStatus::Warehouses; ++w) {
            // Positions 0 to 3 of each kind belong to warehouses 1 to 4 (w + 1).
            row[ODurum + w] = StockStatus::code(stock, w);
            row[OBakiye + w] = m_shared(stock.warehouses[size_t(w)].balance);
        }
        row[OFabrika] = stock.supplierHasStock ? 1 : 0;
        // A null sum, meaning no movements this year, shows the shared zero.
        row[OGiris] = in.at(RGiris).isNull() ? zero : m_shared(Money::orZero(in.at(RGiris)));
        row[OCikis] = in.at(RCikis).isNull() ? zero : m_shared(Money::orZero(in.at(RCikis)));
        // campaignKind() shows a net-price campaign without a price above 0 as 0.
        row[OKampanya] = CustomerPricing::campaignKind(product);
        row[OKampanyaFiat] = price.campaignPrice.isZero() ? zero : price.campaignPrice.toVariant();
        const Money foreign = Money::orZero(in.at(RDovFiat));
        row[ODovFiat] = foreign.isZero() ? zero : foreign.toVariant();
        row[ODovizAciklama] = text(in.at(RDovizAdi));
        // List, net and own prices change from product to product, so they are converted directly
        // rather than through the shared table.
        row[OListe] = product.listPrice.toVariant();
        row[OPuan] = m_shared(Money::orZero(in.at(RPuan)));
        row[OPuanDeger] = m_shared(Money::orZero(in.at(RPuanDeger)));
        for (int i = 0; i < CustomerPricing::Rates; ++i)
            row[OOran1 + i] = m_shared(price.rates[size_t(i)]);
        row[ONet] = price.net.toVariant();
        row[OKdvNet] = price.netWithVat.toVariant();
        row[OSizin] = price.ownPrice.toVariant();
        row[OIskFiat] = price.discountedOwnPrice.toVariant();
        row[ORaf] = text(in.at(RRaf));
        row[ORenk] = in.at(RRenk).toInt();
        row[OKdv] = m_shared(product.vatRate);
        row[OKisit] = in.at(RKisit).toInt();
        row[OUyari] = text(in.at(RUyari));
        return row;
    }

    Database &m_db;
    bool m_withPicture;
    QStringList m_codes;
    qsizetype m_next = 0;
    CustomerPricing m_pricing;
    QVariantMap m_values;
    SharedAmounts m_shared;
    std::unique_ptr<Database::Statement> m_statement;
};

// The codes of the products that pass the conditions, in stock-code order.
QStringList findCodes(Database &db, const ProductRows::Query &q)
{
    // The stock facts of the main warehouse's status come along only when the
    // rows are filtered by it.
    QString select = QStringLiteral("SELECT s.STOK_KODU");
    // Only a status filter selects the 15 stock columns. They sit at positions 1 to 15, which
    // matches stockOf(in, 1, 2, 3, 4).
    if (q.mainStatus)
        select += QStringLiteral(", s.BR1_PAYDA, s.KRITIK_MIKTAR, s.FABRIKA_STOK, d1.BAKIYE, d1.MALKABUL, d1.YOLDA, "
                                 "d2.BAKIYE, d2.MALKABUL, d2.YOLDA, d3.BAKIYE, d3.MALKABUL, d3.YOLDA, "
                                 "d4.BAKIYE, d4.MALKABUL, d4.YOLDA");
    // q.source must name the product master s, because every join and column added here refers to
    // it.
    QString sql = select + QStringLiteral(" FROM ") + q.source;
    // Keeps only products with their own row, as joins() does for the full rows when needsOwnRow
    // is set.
    if (q.needsOwnRow)
        sql += QStringLiteral(" JOIN TB_STOKSABIT o ON o.STOK_KODU = s.STOK_KODU");
    if (q.mainStatus)
        sql += QStringLiteral(" LEFT JOIN TBLSTOKDEPO d1 ON d1.STOK_KODU = s.STOK_KODU AND d1.DEPO_KODU = 1"
                              " LEFT JOIN TBLSTOKDEPO d2 ON d2.STOK_KODU = s.STOK_KODU AND d2.DEPO_KODU = 2"
                              " LEFT JOIN TBLSTOKDEPO d3 ON d3.STOK_KODU = s.STOK_KODU AND d3.DEPO_KODU = 3"
                              " LEFT JOIN TBLSTOKDEPO d4 ON d4.STOK_KODU = s.STOK_KODU AND d4.DEPO_KODU = 4");
    // Conditions are joined with AND as given, and their values come from q.params.
    if (!q.conditions.isEmpty())
        sql += QStringLiteral(" WHERE ") + q.conditions.join(QStringLiteral(" AND "));
    // keepJoinOrder() uses SET LOCAL, so it takes effect only while a transaction is open around
    // this call.
    keepJoinOrder(db);
    QStringList codes;
    db.forEachRow(sql, q.params, [&](const RowSet::Row &in) {
        // The status filter runs here rather than in SQL. A row stays only when
        // StockStatus::code() for the main warehouse (index 0) equals q.mainStatus.
        if (q.mainStatus && StockStatus::code(stockOf(in, 1, 2, 3, 4), 0) != *q.mainStatus)
            return;
        codes << in.at(0).toString();
    });
    // Stock-code order, the same on both stores whatever their collation.
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

QStringList ProductRows::columns(bool withPicture)
{
    QStringList list = outColumns();
    // STOK_IMG goes at position 1 and moves every later name one place, as readBatch() does with
    // the bytes in each row.
    if (withPicture)
        list.insert(OImg + 1, QStringLiteral("STOK_IMG"));
    return list;
}

RowSet ProductRows::run(Database &db, const Query &q)
{
    // Reads every part in one go through the same feed.
    return open(db, q)->readAll();
}

std::unique_ptr<RowFeed> ProductRows::open(Database &db, const Query &q)
{
    // The code search runs when the feed is opened, but the rows are read only as next() asks for
    // them. A product changed in between shows its state at read time.
    QStringList codes = findCodes(db, q);
    return std::make_unique<ProductFeed>(db, q, std::move(codes));
}
