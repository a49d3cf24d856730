/*
 * Turns a client brand into the list of UI changes for one session, using a fixed, compiled-in
 * table of brands. brands() builds that table once; clientCustomisation() walks it, keeps each
 * brand whose name matches exactly and copies its adjustments in table order, leaving out the
 * salesmen-only ones unless the session is a salesman's. customisedBrands() reports the brand
 * names from the same table, so the two always agree.
 */
#include "config/ClientCustomisation.h"

namespace {

struct Adjustment
{
    UiChange change;
    // Defaults to false, so a one-element brace entry applies to every user; an entry is limited
    // to salesmen by giving true as its second element.
    bool salesmenOnly = false; // only for salesmen and staff
};

struct Brand
{
    QString name;
    QList<Adjustment> adjustments;
};

QList<Adjustment> mirel()
{
    // Turns each UTF-8 literal into a QString so the table entries stay short.
    const auto S = [](const char *name) { return QString::fromUtf8(name); };
    return {
        // The second and third quantity columns follow the first one.
        {UiChange::sameVisibilityAs(S("grdAramaViewBakiye1"), S("grdAramaViewBakiye"))},
        {UiChange::sameVisibilityAs(S("grdAramaViewBakiye2"), S("grdAramaViewBakiye"))},
        {UiChange::sameVisibilityAs(S("Grdv_Spt_Bakiye1"), S("grdAramaViewBakiye"))},
        {UiChange::sameVisibilityAs(S("Grdv_Spt_Bakiye2"), S("grdAramaViewBakiye"))},
        {UiChange::visible(S("mmMuafakatname"), true)},
        {UiChange::visible(S("grdAramaViewKoliAdet"), true)},
        {UiChange::visible(S("btnGorunum"), true)},
        {UiChange::width(S("edtHizliArama"), 400)},
        {UiChange::caption(S("grdAramaViewNetMaliyet"), S("Maliyet"))},
        {UiChange::caption(S("grdAramaViewKDVDahilMaliyet"), S("Net Maliyet"))},
        {UiChange::caption(S("Grdv_Spt_NetFiyat"), S("Maliyet"))},
        {UiChange::caption(S("grdv_Spt_KDVNetFiyat"), S("Net Maliyet"))},
        {UiChange::caption(S("Grdv_Spt_NetToplam"), S("Toplam"))},
        {UiChange::caption(S("Grdv_Spt_KDVNetToplam"), S("Net Toplam"))},
        {UiChange::visible(S("mmStokHareket"), true), true},
    };
}

// A function-local static: the table is built on the first call and shared by every later call.
const QList<Brand> &brands()
{
    static const QList<Brand> list = {
        {QStringLiteral("Mirel"), mirel()},
    };
    return list;
}

} // namespace

QStringList customisedBrands()
{
    QStringList names;
    for (const Brand &b : brands())
        names << b.name;
    return names;
}

QList<UiChange> clientCustomisation(const QString &brand, bool isSalesman)
{
    QList<UiChange> changes;
    // Every entry is visited, not just the first match, so two entries with the same name would
    // both add their adjustments.
    for (const Brand &b : brands()) {
        // Exact comparison: a brand spelled in different letter case matches nothing and gets an
        // empty list.
        if (b.name.compare(brand, Qt::CaseSensitive) != 0)
            continue;
        for (const Adjustment &a : b.adjustments) {
            // Adjustments for everyone are always kept; salesmen-only ones are kept just when
            // isSalesman is true.
            if (!a.salesmenOnly || isSalesman)
                changes << a.change;
        }
    }
    return changes;
}
