/*
 * Builds the column-settings dialog: one checkable table row per grid column switch, plus a
 * caption and two multipliers for the user's own price column. Each row keeps its switch value in
 * Qt::UserRole: 0 or 1 follow the check box, and 2 marks a locked switch whose row is hidden.
 * values() turns the table and boxes back into a GridValues that starts as a copy of the loaded
 * one, and save() passes it to the save hook. The Kaydet button closes the dialog only when save()
 * succeeds.
 */
#include "search/ui/TfrmKolonAyar.h"

#include "common/Format.h"
#include "common/ui/TfrmUyari.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Two decimals at least, as many as the store keeps when there are more:
// 1.125 shows as "1,125", not as a rounded "1,13".
const QString kMultiplier = QStringLiteral(",0.00##;-,0.00##");


} // namespace

QList<std::pair<QString, QString>> TfrmKolonAyar::rows(const QStringList &discountCaptions)
{
    // 19 fixed switches come first, then kl_isk1..7 and five more, giving 31 rows; the row index
    // in the table is the index in this list.
    QList<std::pair<QString, QString>> list = {
        {QStringLiteral("kl_resim"), QStringLiteral("Resim")},
        {QStringLiteral("kl_stok_kodu"), QStringLiteral("Stok Kodu")},
        {QStringLiteral("kl_stok_adi"), QStringLiteral("Ürün Adı")},
        {QStringLiteral("kl_marka"), QStringLiteral("Marka")},
        {QStringLiteral("kl_arac"), QStringLiteral("Araç")},
        {QStringLiteral("kl_ureticikodu"), QStringLiteral("Üretici Kodu")},
        {QStringLiteral("kl_muadil"), QStringLiteral("Muadil")},
        {QStringLiteral("kl_stoknot"), QStringLiteral("Stok Not")},
        {QStringLiteral("kl_tamamlayici"), QStringLiteral("Tamamlayıcı ")},
        {QStringLiteral("kl_birim"), QStringLiteral("Birim")},
        {QStringLiteral("kl_min_siparisadet"), QStringLiteral("Min Sip. Adet")},
        {QStringLiteral("KL_KOLIADEDI"), QStringLiteral("Koli Adet")},
        {QStringLiteral("kl_stok_durumu"), QStringLiteral("Stok Durumu")},
        {QStringLiteral("kl_bakiye"), QStringLiteral("Bakiye")},
        {QStringLiteral("kl_kampanya"), QStringLiteral("Kampanya")},
        {QStringLiteral("kl_liste_fiyati"), QStringLiteral("Liste Fiyatı")},
        {QStringLiteral("kl_kampanya_fiyati"), QStringLiteral("Kampanya Fiyatı")},
        {QStringLiteral("kl_dovizfiat"), QStringLiteral("Döviz Fiyatı")},
        {QStringLiteral("kl_doviztipi"), QStringLiteral("Döviz Tipi")},
    };
    for (int i = 0; i < 7; ++i)
        list.append({QStringLiteral("kl_isk%1").arg(i + 1), discountCaptions.value(i)});
    list.append({QStringLiteral("kl_net_maliyet"), QStringLiteral("Net Maliyet")});
    list.append({QStringLiteral("kl_kdv_dahil_net_maliyet"), QStringLiteral("KDV Dahil Net Maliyet")});
    list.append({QStringLiteral("kl_sizin_fiyatiniz"), QStringLiteral("Sizin Fiyatınız")});
    list.append({QStringLiteral("kl_isk_fiat"), QStringLiteral("İsk. Fiyat")});
    list.append({QStringLiteral("kl_rafkodu"), QStringLiteral("Raf Kodu")});
    return list;
}

TfrmKolonAyar::TfrmKolonAyar(const GridValues &loaded, const QStringList &discountCaptions, Hooks hooks,
                             QWidget *parent)
    : QDialog(parent)
    , m_loaded(loaded)
    , m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("TfrmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    auto *layout = new QVBoxLayout(this);

    const auto list = rows(discountCaptions);
    grdAyarlar = new QTableWidget(int(list.size()), 1, this);
    grdAyarlar->setObjectName(QStringLiteral("grdAyarlar"));
    grdAyarlar->horizontalHeader()->hide();
    grdAyarlar->horizontalHeader()->setStretchLastSection(true);
    // Edit triggers are off, but the items are user-checkable, so clicking still toggles the check
    // box.
    grdAyarlar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < list.size(); ++r) {
        const QString &name = list.at(r).first;
        m_switches << name;
        grdAyarlar->setVerticalHeaderItem(r, new QTableWidgetItem(list.at(r).second));
        auto *item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setData(Qt::UserRole, 2); // unloaded rows hold 2
        // A loaded 0 unchecks, 1 checks, 2 hides (the row keeps 2); other
        // values leave the row as it is.
        const int v = loaded.found ? loaded.value(name) : 2;
        if (v == 0 || v == 1)
            item->setData(Qt::UserRole, v);
        // The check box is set from the stored value, so a locked row (2) starts unchecked but
        // stays hidden.
        item->setCheckState(item->data(Qt::UserRole).toInt() == 1 ? Qt::Checked : Qt::Unchecked);
        grdAyarlar->setItem(r, 0, item);
        grdAyarlar->setRowHidden(r, item->data(Qt::UserRole).toInt() == 2);
    }
    layout->addWidget(grdAyarlar, 1);

    auto *group = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    group->setObjectName(QStringLiteral("grpSizinFiyatiniz"));
    auto *form = new QFormLayout(group);
    edtBaslik = new QLineEdit(group);
    edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    edtBaslik->setMaxLength(50);
    edtCarpan = new QLineEdit(group);
    edtCarpan->setObjectName(QStringLiteral("edtCarpan"));
    edtIskCarpan = new QLineEdit(group);
    edtIskCarpan->setObjectName(QStringLiteral("edtIskCarpan"));
    if (loaded.found) {
        edtBaslik->setText(loaded.kl_baslik);
        edtCarpan->setText(Format::number(loaded.kl_carpan, kMultiplier));
        edtIskCarpan->setText(Format::number(loaded.kl_iskcarpan, kMultiplier));
    }
    // These texts are compared in values() to tell whether the user edited a multiplier. When
    // nothing was loaded, both are empty.
    m_shownCarpan = edtCarpan->text();
    m_shownIskCarpan = edtIskCarpan->text();
    form->addRow(QStringLiteral("Başlık Adı"), edtBaslik);
    form->addRow(QStringLiteral("Çarpan"), edtCarpan);
    form->addRow(QStringLiteral("İsk. Çarpan"), edtIskCarpan);
    layout->addWidget(group);

    auto *buttons = new QHBoxLayout;
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    buttons->addStretch();
    buttons->addWidget(btnKaydet);
    buttons->addWidget(btnIptal);
    layout->addLayout(buttons);
    // save() returning false leaves the dialog open, so the user can correct the multiplier that
    // triggered the message.
    connect(btnKaydet, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(320, 640);
}

bool TfrmKolonAyar::values(GridValues &out)
{
    // out is filled before the checks run, so on a false return it already holds the loaded values
    // with the new caption.
    out = m_loaded;
    out.kl_baslik = edtBaslik->text();
    // A multiplier the user did not touch stays as it was loaded.
    const auto typed = [](const QLineEdit *edit, const QString &shown, Money loaded) {
        // An untouched box returns the loaded Money itself rather than a re-parse of its display
        // text. For example, a loaded 1.125 shown as "1,125" stays exactly 1.125.
        return edit->text() == shown ? std::optional(loaded) : Money::parseTyped(edit->text());
    };
    const auto carpan = typed(edtCarpan, m_shownCarpan, m_loaded.kl_carpan);
    const auto iskCarpan = typed(edtIskCarpan, m_shownIskCarpan, m_loaded.kl_iskcarpan);
    const Money largest = *Money::parse(u"99999.9999");
    // A value that does not parse, is negative or is above 99999.9999 fails with an attention
    // message (kind 1), and nothing is written.
    if (!carpan || !iskCarpan || *carpan < Money() || *iskCarpan < Money() || *carpan > largest || *iskCarpan > largest) {
        message(QStringLiteral("Çarpan 0 ile 99.999,9999 arasında bir sayı olmalı."), 1);
        return false;
    }
    out.kl_carpan = *carpan;
    out.kl_iskcarpan = *iskCarpan;
    for (int r = 0; r < m_switches.size(); ++r) {
        const QTableWidgetItem *item = grdAyarlar->item(r, 0);
        // A row holding 2 writes 2 whatever its check box shows; any other row writes 1 if checked
        // and 0 if not. For example, a loaded 0 that the user ticks saves as 1.
        const int v = item->data(Qt::UserRole).toInt() == 2 ? 2 : (item->checkState() == Qt::Checked ? 1 : 0);
        // insert replaces the loaded entry of the same switch name, so switches without a row here
        // keep their loaded values.
        out.switches.insert(m_switches.at(r), v);
    }
    return true;
}

bool TfrmKolonAyar::save()
{
    GridValues v;
    if (!values(v))
        return false;
    // Without a save hook nothing is written, but true is still returned, and the dialog accepts.
    if (m_hooks.save)
        m_hooks.save(v);
    return true;
}

void TfrmKolonAyar::message(const QString &text, int kind)
{
    // The hook, when set, replaces the standard MesajGoster box.
    if (m_hooks.message)
        m_hooks.message(text, kind);
    else
        MesajGoster(text, kind);
}
