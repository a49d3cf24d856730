/*
 * Builds and writes the search-log row. summary turns the panel's criteria into the KISIT1 text,
 * userId picks KULLID by the kind of user, and insert stores a filled Entry in TB_ARAMA.
 */
#include "search/SearchLog.h"

#include "data/Database.h"

namespace SearchLog {

QString summary(const Criteria &c)
{
    QString out;
    // Example: the quick-search text "filtre" adds "[Hızlı Arama]->{filtre} ", trailing blank
    // included. Empty texts add nothing, so a search with no criteria gives an empty summary.
    auto piece = [&out](const QString &label, const QString &text) {
        if (!text.isEmpty())
            out += u'[' + label + QStringLiteral("]->{") + text + QStringLiteral("} ");
    };
    piece(QStringLiteral("Hızlı Arama"), c.hizliArama);
    piece(QStringLiteral("Araç Marka"), c.aracMarka);
    piece(QStringLiteral("Araç Model"), c.aracModel);
    piece(QStringLiteral("Stok Durumu"), c.stokDurumu);
    piece(QStringLiteral("Tedarikçi"), c.tedarikci);
    piece(QStringLiteral("Ana Ürün Grubu"), c.anaGrup);
    piece(QStringLiteral("Alt Ürün Grubu 1"), c.altGrup1);
    piece(QStringLiteral("Alt Ürün Grubu 2"), c.altGrup2);
    // The two boxes carry no text, so a ticked box adds the fixed "{x}" and an unticked one adds
    // nothing.
    if (c.kampanya)
        out += QStringLiteral("[Kampanya]->{x} ");
    if (c.yeni)
        out += QStringLiteral("[Yeni]->{x} ");
    piece(QStringLiteral("Muadil"), c.muadil);
    piece(QStringLiteral("Orjinal Kodu"), c.orjinalKodu);
    piece(QStringLiteral("Grup Kodu"), c.grupKodu);
    return out;
}

QString userId(bool plasiyermi, const QString &cariKodu, const QString &plasiyerKodu)
{
    return plasiyermi ? plasiyerKodu : cariKodu;
}

void insert(Database &db, const Entry &e)
{
    // The insert has its own transaction, and commit is reached only when exec returns.
    Database::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE) "
                           "VALUES (:KULLID, :TERMINALNO, :KISIT1, :SONUC, :AKTIFSURE)"),
            {{QStringLiteral("KULLID"), e.kullId},
             {QStringLiteral("TERMINALNO"), e.terminalNo},
             {QStringLiteral("KISIT1"), e.kisit1},
             {QStringLiteral("SONUC"), e.sonuc},
             {QStringLiteral("AKTIFSURE"), double(e.aktifSure)}});
    tx.commit();
}

} // namespace SearchLog
