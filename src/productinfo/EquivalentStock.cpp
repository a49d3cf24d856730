/*
 * Lists the products of one equivalence group for a customer. It runs the shared product-row query
 * limited to the group's members and copies chosen columns into a result whose names and order
 * kColumns fixes.
 */
#include "productinfo/EquivalentStock.h"

#include "data/Database.h"
#include "search/ProductRows.h"

namespace {

// Result column and the product-row column it is taken from.
struct Mapping
{
    const char *out;
    const char *in;
};

// Order here is the result's column order. The left name is what callers see, and the right one is
// the product-row column it is read from.
constexpr Mapping kColumns[] = {
    {"IMG", "IMG"},
    {"STOK_KODU", "stok_kodu"},
    {"STOK_ADI", "stok_adi"},
    {"MARKA", "Marka"},
    {"URETICI_KODU", "uretici_kodu"},
    {"br1_payda", "br1_payda"},
    {"br2_payda", "br2_payda"},
    {"STOKICON", "STOKICON"},
    {"STOK_DURUM", "stok_durum"},
    {"STOK_DURUM1", "stok_durum1"},
    {"STOK_DURUM2", "stok_durum2"},
    {"STOK_BAKIYE", "stok_bakiye"},
    {"STOK_BAKIYE1", "stok_bakiye1"},
    {"STOK_BAKIYE2", "stok_bakiye2"},
    {"NETMALIYET", "netmaliyet"},
    {"KDVNETMALIYET", "KDVNETMALIYET"},
};

QStringList outColumns()
{
    QStringList list;
    for (const Mapping &m : kColumns)
        list << QLatin1String(m.out);
    return list;
}

} // namespace

namespace Procedures {

RowSet ap_MuadilStok(Database &db, const QString &cariKod, const QString &muadilId, bool isPlasiyer)
{
    Q_UNUSED(isPlasiyer)
    RowSet out(outColumns());
    bool ok = false;
    // " 42 " becomes group 42. Text that is not a whole number, 0 or a negative id returns the
    // empty result without touching the database.
    const qlonglong group = muadilId.trimmed().toLongLong(&ok);
    if (!ok || group <= 0)
        return out;

    ProductRows::Query q;
    // The group's members lead, through the group index; the product rows
    // follow them.
    q.source = QStringLiteral("TB_STOKSABIT g JOIN TBLSTSABIT s ON s.STOK_KODU = g.STOK_KODU");
    q.conditions << QStringLiteral("g.MUADILID = :muadil AND g.MUADILID <> 0");
    q.params.insert(QStringLiteral("muadil"), group);
    q.customer = cariKod.trimmed();

    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet rows = ProductRows::run(db, q);
    tx.commit();

    // Column positions are looked up once by name, then each row is copied in kColumns order.
    QList<int> from;
    for (const Mapping &m : kColumns)
        from << rows.columnIndex(QLatin1String(m.in));
    out.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        RowSet::Row row;
        row.reserve(from.size());
        for (const int c : std::as_const(from))
            row << rows.value(r, c);
        out.addRow(std::move(row));
    }
    return out;
}

} // namespace Procedures
