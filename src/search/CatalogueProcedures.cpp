/*
 * Two read-only queries that build RowSets with the column names their callers expect: the active
 * catalogues, and a product's OEM numbers. The OEM numbers are matched under the stock code as
 * given and under its form after storeLetters.
 */
#include "search/CatalogueProcedures.h"

#include "data/Database.h"

namespace {

// The letters TurkceKarakterCevir gives back as the Turkish letters they
// stand for.
QString storeLetters(const QString &erpText)
{
    // Each of the six characters in the table is replaced by the letter its comment names, and
    // every other character is kept. A code without them comes back unchanged.
    QString out = erpText;
    for (QChar &c : out) {
        switch (c.unicode()) {
        case 0x00FE: c = QChar(0x015E); break; // þ -> Ş
        case 0x00DE: c = QChar(0x015F); break; // Þ -> ş
        case 0x00DD: c = QChar(0x0130); break; // Ý -> İ
        case 0x00FD: c = QChar(0x0131); break; // ý -> ı
        case 0x00D0: c = QChar(0x011E); break; // Ð -> Ğ
        case 0x00F0: c = QChar(0x011F); break; // ð -> ğ
        default: break;
        }
    }
    return out;
}

} // namespace

namespace Procedures {

RowSet ap_KatalogListesi(Database &db)
{
    const RowSet rows = db.readOnly(QStringLiteral(
        "SELECT KATALOGISIM, KATALOGADRES FROM TB_KATALOG WHERE AKTIF = 1 ORDER BY SIRA, KATALOGISIM, KATALOG_ID"));
    // The output columns are renamed to the lowercase names the callers read.
    RowSet out(QStringList{QStringLiteral("katalogisim"), QStringLiteral("katalogadres")});
    out.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r)
        out.addRow({rows.value(r, 0).toString(), rows.value(r, 1).toString()});
    return out;
}

RowSet ap_GetStokOEM(Database &db, const QString &stokKodu)
{
    const RowSet rows = db.readOnly(
        QStringLiteral("SELECT URETICI, OEM_NO FROM TBLSTOKOEM WHERE STOK_KODU IN (:kod, :magaza) ORDER BY OEM_ID"),
        {{QStringLiteral("kod"), stokKodu}, {QStringLiteral("magaza"), storeLetters(stokKodu)}});
    RowSet out(QStringList{QStringLiteral("BILGI")});
    out.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString maker = rows.value(r, 0).toString().trimmed();
        const QString number = rows.value(r, 1).toString().trimmed();
        // For example, maker "FORD" and number "123" give "FORD 123". An empty or blank maker
        // leaves only the trimmed number.
        out.addRow({maker.isEmpty() ? number : maker + QLatin1Char(' ') + number});
    }
    return out;
}

} // namespace Procedures
