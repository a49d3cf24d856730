/*
 * Turns the search parameters into one ProductRows query and runs it, and reads the lists that the
 * criteria panel offers. plan() adds the conditions and bound values for the criteria that need no
 * look-up, and records whether any criterion was given and whether one can match nothing. search()
 * stops there when nothing can match. Otherwise it updates the text index, opens a read
 * transaction, and lets resolveLists() turn group and vehicle names into keys before
 * ProductRows::run. Parameter names are fixed or numbered texts, so every value travels bound.
 * complementCodes and complementText convert between a TAMAMLAYICI text and a list of codes.
 */
#include "search/SearchProcedures.h"

#include "data/Database.h"
#include "search/ProductRows.h"
#include "search/SearchIndex.h"
#include "search/SearchKey.h"
#include "search/StockStatus.h"

namespace SearchProceduresDetail {

QStringList complementCodes(const QString &text)
{
    QStringList codes;
    // Without any quote the whole text is one code: "(A1)" gives A1, and a blank text or "()"
    // gives no code.
    if (!text.contains(u'\'')) {
        QString code = text.trimmed();
        if (code.startsWith(u'(') && code.endsWith(u')'))
            code = code.mid(1, code.size() - 2).trimmed();
        if (!code.isEmpty())
            codes << code;
        return codes;
    }
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Each quote opens a code that runs to the next single quote, and a doubled quote inside
    // stands for one. Example: " ('A1','O''B')" gives A1 and O'B. Text between the quoted codes is
    // skipped, and an unclosed quote takes the rest of the text.
    while (i < n) {
        if (text.at(i) != u'\'') {
            ++i;
            continue;
        }
        QString code;
        qsizetype j = i + 1;
        while (j < n) {
            if (text.at(j) == u'\'') {
                if (j + 1 < n && text.at(j + 1) == u'\'') {
                    code += u'\'';
                    j += 2;
                    continue;
                }
                break;
            }
            code += text.at(j);
            ++j;
        }
        code = code.trimmed();
        if (!code.isEmpty())
            codes << code;
        // Steps past the closing quote; after an unclosed code this passes n and ends the scan.
        i = j + 1;
    }
    return codes;
}

QString complementText(const QStringList &codes)
{
    if (codes.isEmpty())
        return QString();
    QStringList items;
    for (QString code : codes)
        items << u'\'' + code.replace(u'\'', QStringLiteral("''")) + u'\'';
    // Example: A1 and O'B give " ('A1','O''B')".
    return QStringLiteral(" (") + items.join(u',') + u')';
}

} // namespace SearchProceduresDetail

namespace Procedures {

namespace {

// The statement's conditions for the parameters; false when a parameter can
// match nothing, so the search need not run.
struct Plan
{
    ProductRows::Query query;
    // Set by every criterion that is given, even one that later resolves to nothing, so that
    // search() can tell "no criteria" from "criteria that cannot match".
    bool anyCriterion = false;
    // Nothing ever clears this once it is set.
    bool matchesNothing = false;
};

void addText(Plan &plan, Database &db, const QString &metin)
{
    // A text of blanks only is not empty here. It counts as a criterion and then matches nothing,
    // because its key is empty.
    if (metin.isEmpty())
        return;
    plan.anyCriterion = true;
    const QString key = SearchKey::normalise(metin);
    if (key.isEmpty() || key.size() > SearchKey::MaximumPieceLength) {
        plan.matchesNothing = true;
        return;
    }
    ProductRows::Query &q = plan.query;
    // Example: "ab" binds the range from "ab" up to "ac" on both the code key and the manufacturer
    // key, and the UNION joins the products that either range finds.
    if (key.size() < SearchKey::MinimumInfixLength) {
        // Too short for trigrams: a prefix of the codes, a range of their index.
        const QString end = SearchKey::prefixEnd(key);
        q.conditions << QStringLiteral("s.STOK_KODU IN ("
                                       "SELECT a.STOK_KODU FROM TB_STOKARAMA a "
                                       "WHERE a.KOD_ANAHTAR >= :kod_alt AND a.KOD_ANAHTAR < :kod_ust "
                                       "UNION SELECT a.STOK_KODU FROM TB_STOKARAMA a "
                                       "WHERE a.URETICI_ANAHTAR >= :ure_alt AND a.URETICI_ANAHTAR < :ure_ust)");
        q.params.insert(QStringLiteral("kod_alt"), key);
        q.params.insert(QStringLiteral("kod_ust"), end);
        q.params.insert(QStringLiteral("ure_alt"), key);
        q.params.insert(QStringLiteral("ure_ust"), end);
        return;
    }
    // The key holds letters and digits only, so it needs no escapes.
    if (db.backend() == Backend::Sqlite) {
        // A phrase of the key's trigrams: they must stand one after the other,
        // which is exactly "the key occurs in the text".  The trigram matches
        // lead (CROSS JOIN keeps this order): they are nearly always fewer
        // than the rows of any other criterion.
        q.params.insert(QStringLiteral("metin"), u'"' + key + u'"');
        // This replaces the query's source so that the trigram table drives the join, while
        // TBLSTSABIT keeps the alias s that the other conditions use.
        q.source = QStringLiteral("TB_STOKARAMA_FTS f "
                                  "CROSS JOIN TB_STOKARAMA a ON a.ARAMA_ID = f.rowid "
                                  "CROSS JOIN TBLSTSABIT s ON s.STOK_KODU = a.STOK_KODU");
        q.conditions << QStringLiteral("f.ANAHTAR MATCH :metin");
    } else {
        // Example: the key "abc" binds "%abc%", so LIKE finds it anywhere in the joined key text.
        q.params.insert(QStringLiteral("metin"), u'%' + key + u'%');
        q.source = QStringLiteral("TB_STOKARAMA a JOIN TBLSTSABIT s ON s.STOK_KODU = a.STOK_KODU");
        q.conditions << QStringLiteral("a.ANAHTAR LIKE :metin");
    }
}

void addStockStatus(Plan &plan, const QString &value)
{
    // A single blank, the panel's blank entry, trims to empty and means any status.
    const QString v = value.trimmed();
    if (v.isEmpty())
        return; // the blank entry: any status
    plan.anyCriterion = true;
    // An unknown status value yields no code, and the whole search then matches nothing.
    const std::optional<QString> code = StockStatus::codeForFilter(v);
    if (!code) {
        plan.matchesNothing = true;
        return;
    }
    ProductRows::Query &q = plan.query;
    q.mainStatus = code;
    // A condition every row of the status meets, so the store narrows the
    // rows; the exact rule is applied to what it returns.
    if (*code == StockStatus::Var || *code == StockStatus::Kritik)
        q.conditions << QStringLiteral("d1.BAKIYE > 0");
    else if (*code == StockStatus::MalKabul)
        q.conditions << QStringLiteral("d1.MALKABUL > 0 AND COALESCE(d1.BAKIYE, 0) <= 0");
    else if (*code == StockStatus::Yolda)
        q.conditions << QStringLiteral("d1.YOLDA > 0 AND COALESCE(d1.BAKIYE, 0) <= 0");
    else
        q.conditions << QStringLiteral("COALESCE(d1.BAKIYE, 0) <= 0");
}

// "column IN (:name0, :name1, ...)" with the values bound; false when there
// are no values (the criterion can match nothing).
bool addInList(ProductRows::Query &q, const QString &column, const QString &name, const QVariantList &values)
{
    if (values.isEmpty())
        return false;
    QStringList names;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Example: name "tm" with two values binds :tm0 and :tm1 and adds "s.STOK_KODU IN (:tm0,
        // :tm1)". Each criterion uses its own name, so the numbered names do not collide in
        // q.params.
        const QString n = name + QString::number(i);
        names << u':' + n;
        q.params.insert(n, values.at(i));
    }
    q.conditions << column + QStringLiteral(" IN (") + names.join(QStringLiteral(", ")) + u')';
    return true;
}

QVariantList firstColumn(const RowSet &rows)
{
    QVariantList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, 0);
    return out;
}

// The criteria that need no look-up; whether any criterion is given at all.
Plan plan(Database &db, const SearchParameters &p)
{
    Plan plan;
    ProductRows::Query &q = plan.query;
    q.customer = p.CARIKOD.trimmed();

    addText(plan, db, p.METIN);

    const QString brand = p.MARKA.trimmed();
    if (!brand.isEmpty()) {
        plan.anyCriterion = true;
        q.conditions << QStringLiteral("s.MARKA = :marka");
        q.params.insert(QStringLiteral("marka"), brand);
    }

    QString mainGroup = p.ANAGRUP.trimmed();
    // Only one final "%" is removed, so "AB%" becomes the prefix "AB". The check trims again
    // because a blank before the removed "%" would remain, and a lone "%" leaves no criterion.
    if (mainGroup.endsWith(u'%'))
        mainGroup.chop(1);
    const QString sub1 = p.ALTGRUP1.trimmed();
    const QString make = p.ARACMARKA.trimmed();
    const QString model = p.ARACMODEL.trimmed();
    // These criteria get their conditions only in resolveLists(). They are counted here so that
    // search() does not stop early when they are the only ones given.
    if (!mainGroup.trimmed().isEmpty() || !sub1.isEmpty() || !make.isEmpty() || !model.isEmpty())
        plan.anyCriterion = true; // resolved by resolveLists()

    const QString sub2 = p.ALTGRUP2.trimmed();
    if (!sub2.isEmpty()) {
        plan.anyCriterion = true;
        q.conditions << QStringLiteral("s.KOD_2 = :alt2");
        q.params.insert(QStringLiteral("alt2"), sub2);
    }

    const QString group = p.MUADIL.trimmed();
    if (!group.isEmpty()) {
        plan.anyCriterion = true;
        bool ok = false;
        // Example: "12" binds 12, while "0", "-3" or "abc" match nothing. needsOwnRow is set
        // wherever a condition refers to o.
        const qlonglong id = group.toLongLong(&ok);
        if (!ok || id <= 0) {
            plan.matchesNothing = true;
        } else {
            q.needsOwnRow = true;
            q.conditions << QStringLiteral("o.MUADILID = :muadil AND o.MUADILID <> 0");
            q.params.insert(QStringLiteral("muadil"), id);
        }
    }

    if (!p.TAMAMLAYICI.trimmed().isEmpty()) {
        plan.anyCriterion = true;
        QVariantList codes;
        // A text such as " ()" holds no code, so addInList fails and the criterion matches
        // nothing.
        for (const QString &code : SearchProceduresDetail::complementCodes(p.TAMAMLAYICI))
            codes << code;
        if (!addInList(q, QStringLiteral("s.STOK_KODU"), QStringLiteral("tm"), codes))
            plan.matchesNothing = true;
    }

    addStockStatus(plan, p.STOKDURUM);

    if (p.KMP) {
        plan.anyCriterion = true;
        q.needsOwnRow = true;
        // A net-price campaign without a price is no campaign (CustomerPricing::campaignKind).
        q.conditions << QStringLiteral("o.KAMPANYA <> 0 AND NOT (o.KAMPANYA = 1 AND o.KAMPANYA_FIAT <= 0)");
    }
    if (p.YENI) {
        plan.anyCriterion = true;
        q.needsOwnRow = true;
        q.conditions << QStringLiteral("o.YENI_URUN <> 0");
    }
    return plan;
}

// The criteria given by names of the lists (groups, vehicles) become the keys
// they stand for, read inside the search's transaction, so that the product
// statement compares plain keys and the planners see what they select.
void resolveLists(Plan &plan, Database &db, const SearchParameters &p)
{
    ProductRows::Query &q = plan.query;
    QString mainGroup = p.ANAGRUP.trimmed();
    if (mainGroup.endsWith(u'%'))
        mainGroup.chop(1);
    if (!mainGroup.trimmed().isEmpty()) {
        // The prefix is compared with SUBSTR and not LIKE, so "%" and "_" in the value count as
        // themselves. Example: "AB" with n = 2 selects every group code starting with AB; no match
        // leaves the list empty, and the search then matches nothing.
        const RowSet groups = db.query(QStringLiteral("SELECT GRUP_KODU FROM TBLSTGRUP "
                                                      "WHERE SUBSTR(GRUP_KODU, 1, :n) = :kod"),
                                       {{QStringLiteral("kod"), mainGroup}, {QStringLiteral("n"), int(mainGroup.size())}});
        if (!addInList(q, QStringLiteral("s.GRUP_KODU"), QStringLiteral("anagrup"), firstColumn(groups)))
            plan.matchesNothing = true;
    }

    const QString sub1 = p.ALTGRUP1.trimmed();
    if (!sub1.isEmpty()) {
        // With its main group, so that the (group, sub-group) index answers.
        const RowSet main = db.query(QStringLiteral("SELECT GRUP_KODU FROM TBLSTKOD1 WHERE KOD_1 = :kod"),
                                     {{QStringLiteral("kod"), sub1}});
        // Every main group that holds this KOD_1 goes into the list, and KOD_1 is still compared
        // on its own below.
        if (!addInList(q, QStringLiteral("s.GRUP_KODU"), QStringLiteral("alt1ana"), firstColumn(main)))
            plan.matchesNothing = true;
        q.conditions << QStringLiteral("s.KOD_1 = :alt1");
        q.params.insert(QStringLiteral("alt1"), sub1);
    }

    const QString make = p.ARACMARKA.trimmed();
    const QString model = p.ARACMODEL.trimmed();
    if (!make.isEmpty()) {
        const RowSet makes = db.query(QStringLiteral("SELECT ARACMARKA_ID FROM TBLARACMARKA WHERE ARAC_MARKA = :marka"),
                                      {{QStringLiteral("marka"), make}});
        // Every id carrying the brand name goes into the IN list.
        if (!addInList(q, QStringLiteral("s.ARACMARKA_ID"), QStringLiteral("aracmarka"), firstColumn(makes)))
            plan.matchesNothing = true;
    }
    if (!model.isEmpty()) {
        // Without a brand, the model name matches in every brand. With one, only models of that
        // brand name count, so a model of another brand yields no id and matches nothing.
        const RowSet models = make.isEmpty()
            ? db.query(QStringLiteral("SELECT ARACMODEL_ID FROM TBLARACMODEL WHERE ARAC_MODEL = :model"),
                       {{QStringLiteral("model"), model}})
            : db.query(QStringLiteral("SELECT m.ARACMODEL_ID FROM TBLARACMODEL m "
                                      "JOIN TBLARACMARKA b ON b.ARACMARKA_ID = m.ARACMARKA_ID "
                                      "WHERE m.ARAC_MODEL = :model AND b.ARAC_MARKA = :marka"),
                       {{QStringLiteral("model"), model}, {QStringLiteral("marka"), make}});
        if (!addInList(q, QStringLiteral("s.ARACMODEL_ID"), QStringLiteral("aracmodel"), firstColumn(models)))
            plan.matchesNothing = true;
    }
}

RowSet search(Database &db, const SearchParameters &p, bool withPicture)
{
    Plan searchPlan = plan(db, p);
    searchPlan.query.withPicture = withPicture;
    // Both cases return the empty column set before the index update and the transaction, so the
    // store is not touched.
    if (!searchPlan.anyCriterion || searchPlan.matchesNothing)
        return RowSet(ProductRows::columns(withPicture));
    // update writes to the index, so it runs before the read-only transaction opens.
    SearchIndex::update(db);
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    resolveLists(searchPlan, db, p);
    // resolveLists may have set matchesNothing, so it is checked again here before the product
    // statement runs.
    RowSet rows = searchPlan.matchesNothing ? RowSet(ProductRows::columns(withPicture))
                                            : ProductRows::run(db, searchPlan.query);
    tx.commit();
    return rows;
}

RowSet readList(Database &db, const QString &sql, const QVariantMap &params = {})
{
    // Each list loader reads in its own read-only transaction.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet rows = db.query(sql, params);
    tx.commit();
    return rows;
}

} // namespace

RowSet ap_Liste(Database &db, const SearchParameters &p)
{
    // Without the picture, the rows lack the STOK_IMG column that ap_ListeNew adds.
    return search(db, p, false);
}

RowSet ap_ListeNew(Database &db, const SearchParameters &p)
{
    return search(db, p, true);
}

RowSet ap_AnaKategori(Database &db)
{
    return readList(db, QStringLiteral("SELECT GRUP_KODU, ACIKLAMA FROM TBLSTGRUP ORDER BY GRUP_KODU"));
}

RowSet ap_AltKategori(Database &db, const QString &kod)
{
    QString prefix = kod;
    // Example: "AB%" selects the sub-groups whose GRUP_KODU starts with AB. An empty kod or a lone
    // "%" gives length 0, and the empty SUBSTR then equals the empty prefix for every non-NULL
    // group code.
    if (prefix.endsWith(u'%'))
        prefix.chop(1);
    return readList(db,
                    QStringLiteral("SELECT KOD_1, ACIKLAMA FROM TBLSTKOD1 "
                                   "WHERE SUBSTR(GRUP_KODU, 1, :uzunluk) = :kod ORDER BY KOD_1"),
                    {{QStringLiteral("kod"), prefix}, {QStringLiteral("uzunluk"), int(prefix.size())}});
}

RowSet ap_AracMarka(Database &db)
{
    return readList(db, QStringLiteral("SELECT ARAC_MARKA FROM TBLARACMARKA ORDER BY ARAC_MARKA"));
}

RowSet ap_AracModel(Database &db, const QString &marka)
{
    return readList(db,
                    QStringLiteral("SELECT m.ARAC_MODEL FROM TBLARACMODEL m "
                                   "JOIN TBLARACMARKA b ON b.ARACMARKA_ID = m.ARACMARKA_ID "
                                   "WHERE b.ARAC_MARKA = :marka ORDER BY m.ARAC_MODEL"),
                    {{QStringLiteral("marka"), marka.trimmed()}});
}

RowSet ap_Marka(Database &db)
{
    return readList(db, QStringLiteral("SELECT MARKA FROM TBLSTMARKA ORDER BY MARKA"));
}

} // namespace Procedures
