/*
 * Reads, deletes, ticks and writes the rows of TB_SEPET, the per-customer basket.
 * Basket::viewCondition builds the WHERE fragment and parameters that ap_Sepet, ap_SepetDelete and
 * setTicks share, so for one BasketView all three address the same rows. ap_Sepet runs three reads
 * in one read-only transaction: the basket rows, the equivalent counts and the product search
 * rows. It then joins them in memory by stock code and prices each line through CustomerPricing.
 * Writes run checkLine first and then one statement inside a transaction; addOrderBalance writes
 * its BalanceLog entry in that same transaction.
 */
#include "orders/BasketProcedures.h"

#include "orders/BalanceLog.h"

#include "data/Database.h"
#include "data/StoredTime.h"
#include "search/CustomerPricing.h"
#include "search/ProductRows.h"

#include <QDateTime>
#include <QHash>

#include <stdexcept>

namespace {

// A null column value, including the invalid QVariant that ap_Sepet's product() returns for a
// missing product or column, becomes a default-constructed QString instead of going through
// toString.
QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// An empty text bound as '' rather than null, so that it compares equal.
QString bound(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

// Always narrows to the customer. Only a user view (tumu false) adds the writer's three fields.
// For example, prefix "b." with tumu true yields just "b.cari_kodu = :v_cari" and one parameter.
// The v_ names are fixed, so a caller's own parameters must not reuse them.
QString Basket::viewCondition(const BasketView &view, const QString &prefix, QVariantMap &params)
{
    QString sql = prefix + QStringLiteral("cari_kodu = :v_cari");
    params.insert(QStringLiteral("v_cari"), view.cariKodu);
    if (!view.tumu) {
        sql += QStringLiteral(" AND ") + prefix + QStringLiteral("plasiyermi = :v_pm AND COALESCE(") + prefix
            + QStringLiteral("plasiyer_kodu, '') = :v_pk AND ") + prefix + QStringLiteral("terminal_no = :v_tn");
        params.insert(QStringLiteral("v_pm"), view.plasiyermi);
        // COALESCE on the column and bound() on the value together make a stored null and an empty
        // salesman code both compare as '', so a customer's view matches its own rows either way.
        params.insert(QStringLiteral("v_pk"), bound(view.plasiyerKodu));
        params.insert(QStringLiteral("v_tn"), view.terminalNo);
    }
    return sql;
}

namespace {

using Basket::viewCondition;

// The index of each output cell, in the order of outColumns(). ODurum..ODurum3 and
// OBakiye..OBakiye3 are consecutive runs, and OOran1 reserves CustomerPricing::Rates slots. With
// Rates at 7, the ORAN cells are 23..29 and OCepIsk is 30. OutCount is the number of columns.
enum Out {
    OOnay, OKod, OAdi, OImg, ONot, OKayit, OUretici, OZaman, OMarka, OMuadil, OMuadilKod, OMiktar, ODurum,
    ODurum1, ODurum2, ODurum3, OFabrika, OBakiye, OBakiye1, OBakiye2, OBakiye3, OBirim, OListe, OOran1,
    OCepIsk = OOran1 + CustomerPricing::Rates, OOzel, ONet, OKdvNet, ONetToplam, OKdvToplam, ORaf, OKampanya,
    ORenk, OKey, OKdvOrani, OBr1, OBr2, OPlasiyermi, OPlasiyerKodu, OTerminal, OutCount
};

// Built once on first use as a function-local static. The assert catches a name added here without
// a matching Out entry, or the reverse, in debug builds.
const QStringList &outColumns()
{
    static const QStringList list = [] {
        QStringList l = {
            QStringLiteral("sp_onay"),    QStringLiteral("stok_kodu"),    QStringLiteral("STOK_ADI"),
            QStringLiteral("IMG"),        QStringLiteral("sp_not"),       QStringLiteral("sepet_kayit"),
            QStringLiteral("uretici_kodu"), QStringLiteral("kayit_zamani"), QStringLiteral("marka"),
            QStringLiteral("muadil"),     QStringLiteral("muadil_kod"),   QStringLiteral("miktar"),
            QStringLiteral("stok_durum"), QStringLiteral("stok_durum1"),  QStringLiteral("stok_durum2"),
            QStringLiteral("stok_durum3"), QStringLiteral("TSTOKDURUM"),  QStringLiteral("STOK_BAKIYE"),
            QStringLiteral("STOK_BAKIYE1"), QStringLiteral("STOK_BAKIYE2"), QStringLiteral("STOK_BAKIYE3"),
            QStringLiteral("olcu_br1"),   QStringLiteral("Liste_fiat"),
        };
        // The ORAN column names are generated so that their count always follows
        // CustomerPricing::Rates, as the Out enum does.
        for (int i = 1; i <= CustomerPricing::Rates; ++i)
            l << QStringLiteral("ORAN%1").arg(i);
        l << QStringLiteral("cep_isk") << QStringLiteral("OZELFIYAT") << QStringLiteral("NETMALIYET")
          << QStringLiteral("KDVNETMALIYET") << QStringLiteral("NETTOPLAM") << QStringLiteral("KDVLINETTOPLAM")
          << QStringLiteral("raf_kodu") << QStringLiteral("KAMPANYA") << QStringLiteral("RENK1")
          << QStringLiteral("INCKEYNO") << QStringLiteral("KDV_ORANI") << QStringLiteral("br1_payda")
          << QStringLiteral("br2_payda") << QStringLiteral("plasiyermi") << QStringLiteral("plasiyer_kodu")
          << QStringLiteral("terminal_no");
        Q_ASSERT(l.size() == OutCount);
        return l;
    }();
    return list;
}

// The search row of every product in the view, by stock code.
QHash<QString, int> productIndex(const RowSet &products)
{
    // QHash::insert replaces, so if a stock code appeared twice, its later search row would win.
    QHash<QString, int> index;
    const int code = products.columnIndex(QStringLiteral("stok_kodu"));
    for (int r = 0; r < products.rowCount(); ++r)
        index.insert(products.value(r, code).toString(), r);
    return index;
}

} // namespace

namespace Procedures {

// A row's product may be missing from the search rows. It then gets null product cells, zero
// amounts and no share of the totals, but it still appears with its own quantity.
BasketResult ap_Sepet(Database &db, const BasketView &view)
{
    QVariantMap params;
    const QString condition = viewCondition(view, QStringLiteral("b."), params);

    // All three reads run in one read-only transaction, so the counts and product rows describe
    // the same basket rows as the line query.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet lines = db.query(QStringLiteral("SELECT b.inckeyno, b.stok_kodu, b.miktar, b.cep_isk, b.OZELFIYAT, "
                                                 "b.sp_onay, b.sp_not, b.kayit_id, b.kayit_zamani, b.plasiyermi, "
                                                 "b.plasiyer_kodu, b.terminal_no FROM TB_SEPET b WHERE ")
                                      + condition + QStringLiteral(" ORDER BY b.inckeyno"),
                                  params);
    RowSet products;
    QHash<QString, int> equivalents;
    // For an empty view the product queries are skipped. The result then has the full column list,
    // no rows and zero totals.
    if (!lines.isEmpty()) {
        // Both statements start from the basket rows (one per product, by the
        // unique key), so they read as many products as the basket holds.
        const RowSet counts = db.query(QStringLiteral("SELECT o.STOK_KODU, COUNT(e.STOK_KODU) FROM TB_SEPET b "
                                                      "JOIN TB_STOKSABIT o ON o.STOK_KODU = b.stok_kodu "
                                                      "JOIN TB_STOKSABIT e ON e.MUADILID = o.MUADILID "
                                                      "AND e.MUADILID <> 0 AND e.STOK_KODU <> o.STOK_KODU WHERE ")
                                           + condition + QStringLiteral(" AND o.MUADILID <> 0 GROUP BY o.STOK_KODU"),
                                       params);
        for (int r = 0; r < counts.rowCount(); ++r)
            equivalents.insert(counts.value(r, 0).toString(), counts.value(r, 1).toInt());
        // The product search reuses the view condition and its parameters, so it is limited to the
        // same rows. It is priced for the view's customer.
        ProductRows::Query q;
        q.source = QStringLiteral("TB_SEPET b JOIN TBLSTSABIT s ON s.STOK_KODU = b.stok_kodu");
        q.conditions << condition;
        q.params = params;
        q.customer = view.cariKodu;
        products = ProductRows::run(db, q);
    }
    tx.commit();

    const QHash<QString, int> index = productIndex(products);
    // Each product column index is looked up once by name. product() turns an index below 0 into a
    // null value.
    auto column = [&products](const char *name) { return products.columnIndex(QLatin1String(name)); };
    const int pAdi = column("stok_adi"), pImg = column("IMG"), pUretici = column("uretici_kodu"),
              pMarka = column("Marka"), pMuadilKod = column("muadil_kod"), pDurum = column("stok_durum"),
              pFabrika = column("TSTOKDURUM"), pBakiye = column("stok_bakiye"), pBirim = column("olcu_br1"),
              pListe = column("LISTE_FIAT"), pOran = column("oran1"), pNet = column("netmaliyet"),
              pRaf = column("raf_kodu"), pKampanya = column("KAMPANYA"), pRenk = column("RENK1"),
              pKdv = column("KDV_ORANI"), pBr1 = column("br1_payda"), pBr2 = column("br2_payda");

    BasketResult result;
    result.rows = RowSet(outColumns());
    result.rows.reserve(lines.rowCount());
    BasketTotals &t = result.totals;
    for (int r = 0; r < lines.rowCount(); ++r) {
        const QString code = lines.value(r, 1).toString();
        // -1 when the basket row's product is not among the search rows.
        const int p = index.value(code, -1);
        auto product = [&products, p](int col) { return p < 0 || col < 0 ? QVariant() : products.value(p, col); };

        CustomerPricing::Product item;
        item.listPrice = Money::orZero(product(pListe));
        item.vatRate = Money::orZero(product(pKdv));
        CustomerPricing::Price price;
        price.net = Money::orZero(product(pNet));
        CustomerPricing::LineInput input;
        input.quantity = Money::orZero(lines.value(r, 2));
        input.pocketRate = Money::orZero(lines.value(r, 3));
        input.specialPrice = Money::orZero(lines.value(r, 4));
        // Uses the quantity, pocket rate and special price stored on the basket row with the
        // product's list price, VAT rate and net cost. A missing product gives zeros for all
        // three.
        const CustomerPricing::Line line = CustomerPricing::line(item, price, input);
        const bool ticked = lines.value(r, 5).toInt() == 1;
        // A ticked row whose list price is 0 is still shown with its computed amounts, but it adds
        // nothing to the totals.
        if (ticked && Basket::orderable(p >= 0, item.listPrice))
            t.add(line);

        RowSet::Row row(OutCount);
        row[OOnay] = ticked ? 1 : 0;
        row[OKod] = code;
        row[OAdi] = text(product(pAdi));
        row[OImg] = product(pImg).toInt();
        row[ONot] = text(lines.value(r, 6));
        row[OKayit] = text(lines.value(r, 7));
        row[OUretici] = text(product(pUretici));
        row[OZaman] = storedDateTimeValue(lines.value(r, 8));
        row[OMarka] = text(product(pMarka));
        row[OMuadil] = equivalents.value(code, 0);
        row[OMuadilKod] = text(product(pMuadilKod));
        row[OMiktar] = input.quantity.toVariant();
        // Relies on the four stock-status and four balance columns sitting side by side in the
        // search rows, starting at pDurum and pBakiye. If a base column is missing, all four cells
        // come out empty or 0.
        for (int w = 0; w < 4; ++w) {
            row[ODurum + w] = text(product(pDurum < 0 ? -1 : pDurum + w));
            row[OBakiye + w] = Money::orZero(product(pBakiye < 0 ? -1 : pBakiye + w)).toVariant();
        }
        row[OFabrika] = product(pFabrika).toInt();
        row[OBirim] = text(product(pBirim));
        row[OListe] = item.listPrice.toVariant();
        // The discount rates are read the same way, as Rates consecutive columns starting at
        // oran1.
        for (int i = 0; i < CustomerPricing::Rates; ++i)
            row[OOran1 + i] = Money::orZero(product(pOran < 0 ? -1 : pOran + i)).toVariant();
        row[OCepIsk] = input.pocketRate.toVariant();
        row[OOzel] = input.specialPrice.toVariant();
        row[ONet] = line.unitNet.toVariant();
        row[OKdvNet] = line.unitNetWithVat.toVariant();
        row[ONetToplam] = line.total.toVariant();
        row[OKdvToplam] = line.totalWithVat.toVariant();
        row[ORaf] = text(product(pRaf));
        row[OKampanya] = product(pKampanya).toInt();
        row[ORenk] = product(pRenk).toInt();
        // inckeyno is the key that ap_SepetDeleteID and setRowTick take.
        row[OKey] = lines.value(r, 0).toLongLong();
        row[OKdvOrani] = item.vatRate.toVariant();
        row[OBr1] = product(pBr1).toInt();
        row[OBr2] = product(pBr2).toInt();
        row[OPlasiyermi] = text(lines.value(r, 9));
        row[OPlasiyerKodu] = text(lines.value(r, 10));
        row[OTerminal] = lines.value(r, 11).toInt();
        result.rows.addRow(std::move(row));
    }
    return result;
}

int ap_SepetDelete(Database &db, const BasketView &view)
{
    QVariantMap params;
    // The empty prefix is used because the DELETE names TB_SEPET without an alias.
    const QString condition = viewCondition(view, QString(), params);
    Database::Transaction tx(db);
    const int n = db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE ") + condition, params);
    tx.commit();
    return n;
}

// Requiring cari_kodu means a key belonging to another customer's basket deletes nothing and
// returns 0.
int ap_SepetDeleteID(Database &db, qint64 key, const QString &cariKodu)
{
    Database::Transaction tx(db);
    const int n = db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE inckeyno = :key AND cari_kodu = :cari"),
                          {{QStringLiteral("key"), key}, {QStringLiteral("cari"), cariKodu}});
    tx.commit();
    return n;
}

} // namespace Procedures

namespace Basket {

// The first failing check decides the message. Codes made of blanks count as empty. Both bounds
// are inclusive where equality is allowed: a quantity of exactly 1,000,000 passes and anything
// above it fails, while a pocket discount of 0 or 100 passes. The note length is counted in
// QString characters.
QString checkLine(const BasketLine &line)
{
    if (line.cariKodu.trimmed().isEmpty())
        return QStringLiteral("Müşteri seçilmemiş.");
    if (line.stokKodu.trimmed().isEmpty())
        return QStringLiteral("Stok kodu boş.");
    if (line.miktar <= Money() || line.miktar > Money::fromInteger(MaxQuantity))
        return QStringLiteral("Miktar 0 ile 1.000.000 arasında olmalı.");
    if (line.cepIsk < Money() || line.cepIsk > Money::fromInteger(100))
        return QStringLiteral("İskonto 0 ile 100 arasında olmalı.");
    if (line.ozelFiyat < Money())
        return QStringLiteral("Özel fiyat eksi olamaz.");
    if (line.spNot.size() > MaxNote)
        return QStringLiteral("Not en fazla %1 karakter olabilir.").arg(MaxNote);
    return {};
}

// Sets the same sp_onay value on every row that viewCondition selects, in one UPDATE.
int setTicks(Database &db, const BasketView &view, bool onay)
{
    QVariantMap params;
    const QString condition = viewCondition(view, QString(), params);
    params.insert(QStringLiteral("onay"), onay ? 1 : 0);
    Database::Transaction tx(db);
    const int n = db.exec(QStringLiteral("UPDATE TB_SEPET SET sp_onay = :onay WHERE ") + condition, params);
    tx.commit();
    return n;
}

// Matching on cari_kodu as well as the key keeps a key from another customer's basket from
// touching that row.
int setRowTick(Database &db, qint64 key, const QString &cariKodu, bool onay)
{
    Database::Transaction tx(db);
    const int n = db.exec(QStringLiteral("UPDATE TB_SEPET SET sp_onay = :onay WHERE inckeyno = :key AND cari_kodu = :cari"),
                          {{QStringLiteral("onay"), onay ? 1 : 0},
                           {QStringLiteral("key"), key},
                           {QStringLiteral("cari"), cariKodu}});
    tx.commit();
    return n;
}

namespace {

// The keys match kInsert's placeholders. The salesman code and note go through bound(), so an
// empty value is stored as '' and not null.
QVariantMap lineParams(const BasketLine &line)
{
    return {{QStringLiteral("cari_kodu"), line.cariKodu},
            {QStringLiteral("stok_kodu"), line.stokKodu},
            {QStringLiteral("miktar"), line.miktar.toVariant()},
            {QStringLiteral("plasiyermi"), line.plasiyermi},
            {QStringLiteral("plasiyer_kodu"), bound(line.plasiyerKodu)},
            {QStringLiteral("terminal_no"), line.terminalNo},
            {QStringLiteral("cep_isk"), line.cepIsk.toVariant()},
            {QStringLiteral("kayit_id"), line.kayitId},
            {QStringLiteral("sp_not"), bound(line.spNot)},
            {QStringLiteral("OZELFIYAT"), line.ozelFiyat.toVariant()}};
}

// Each caller appends its own ON CONFLICT clause. The clause relies on TB_SEPET's unique pair
// (cari_kodu, stok_kodu).
const QString kInsert = QStringLiteral(
    "INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, "
    "sp_not, OZELFIYAT) VALUES (:cari_kodu, :stok_kodu, :miktar, :plasiyermi, :plasiyer_kodu, :terminal_no, :cep_isk, "
    ":kayit_id, :sp_not, :OZELFIYAT)");

// Turns checkLine's message into an exception, so the write paths never open a transaction for a
// refused line.
void check(const BasketLine &line)
{
    const QString problem = checkLine(line);
    if (!problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
}

} // namespace

void saveLine(Database &db, const BasketLine &line)
{
    check(line);
    Database::Transaction tx(db);
    // sp_onay is not in the SET list, so an existing row keeps its tick when the line is
    // rewritten.
    db.exec(kInsert + QStringLiteral(" ON CONFLICT (cari_kodu, stok_kodu) DO UPDATE SET miktar = excluded.miktar, "
                                     "cep_isk = excluded.cep_isk, plasiyermi = excluded.plasiyermi, "
                                     "plasiyer_kodu = excluded.plasiyer_kodu, terminal_no = excluded.terminal_no, "
                                     "kayit_id = excluded.kayit_id, sp_not = excluded.sp_not, "
                                     "OZELFIYAT = excluded.OZELFIYAT"),
            lineParams(line));
    tx.commit();
}

bool addOrderBalance(Database &db, const BasketLine &balance, const QString &siparisNo)
{
    // The note, pocket discount and special price are forced before check(), so whatever the
    // caller's line carries never affects validation or the row written.
    BasketLine line = balance;
    line.spNot = QStringLiteral("Sipariş Bakiyeden");
    line.cepIsk = Money();
    line.ozelFiyat = Money();
    check(line);
    Database::Transaction tx(db);
    // DO NOTHING reports 0 affected rows when the customer already has the product. Returning
    // before commit leaves the transaction uncommitted.
    if (db.exec(kInsert + QStringLiteral(" ON CONFLICT (cari_kodu, stok_kodu) DO NOTHING"), lineParams(line)) == 0)
        return false; // rolled back: nothing written
    BalanceLogEntry cancel;
    cancel.cariKod = line.cariKodu;
    cancel.islemTarih = QDate::currentDate();
    cancel.stokKodu = line.stokKodu;
    cancel.siparisNo = siparisNo;
    cancel.kalanMiktar = line.miktar;
    cancel.islem = QStringLiteral("IPTAL");
    cancel.aciklama = QStringLiteral("Sepete eklendi.");
    cancel.kayitId = line.kayitId;
    cancel.terminalNo = line.terminalNo;
    // The log entry is written only after the insert succeeded, inside the same transaction, so it
    // commits together with the basket row.
    BalanceLog::write(db, {cancel});
    tx.commit();
    return true;
}

} // namespace Basket

// Both placeholders in AddToExistingRow receive the same MaxQuantity value. For example, an
// existing 999,990 plus an added 20 exceeds the cap and is stored as 1,000,000.
QVariantMap Basket::addedQuantityCap()
{
    const QVariant most = Money::fromInteger(MaxQuantity).toVariant();
    return {{QStringLiteral("most1"), most}, {QStringLiteral("most2"), most}};
}
