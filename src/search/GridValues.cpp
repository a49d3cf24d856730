/*
 * Reads and writes the grid column switches of one user: a customer's row in tb_carisabit or a
 * salesman's row in tb_plasiyer. switchNames() supplies both the column list of the statements and
 * the keys of the switches map, so read(), write(), value() and shows() work from the same 32
 * names. read() fills every name before it looks at the row, so value() finds each of them
 * afterwards.
 */
#include "search/GridValues.h"

#include "data/Database.h"

#include <stdexcept>

const QStringList &GridValues::switchNames()
{
    static const QStringList names = {
        QStringLiteral("kl_resim"),           QStringLiteral("kl_stok_kodu"),
        QStringLiteral("kl_stok_adi"),        QStringLiteral("kl_marka"),
        QStringLiteral("kl_arac"),            QStringLiteral("kl_TedarikciDurum"),
        QStringLiteral("kl_birim"),           QStringLiteral("kl_min_siparisadet"),
        QStringLiteral("kl_stok_durumu"),     QStringLiteral("kl_bakiye"),
        QStringLiteral("kl_liste_fiyati"),    QStringLiteral("kl_ureticikodu"),
        QStringLiteral("kl_stoknot"),         QStringLiteral("kl_isk1"),
        QStringLiteral("kl_isk2"),            QStringLiteral("kl_isk3"),
        QStringLiteral("kl_isk4"),            QStringLiteral("kl_isk5"),
        QStringLiteral("kl_isk6"),            QStringLiteral("kl_isk7"),
        QStringLiteral("kl_net_maliyet"),     QStringLiteral("kl_kdv_dahil_net_maliyet"),
        QStringLiteral("kl_sizin_fiyatiniz"), QStringLiteral("kl_isk_fiat"),
        QStringLiteral("kl_muadil"),          QStringLiteral("kl_tamamlayici"),
        QStringLiteral("kl_kampanya_fiyati"), QStringLiteral("kl_rafkodu"),
        QStringLiteral("kl_kampanya"),        QStringLiteral("kl_dovizfiat"),
        QStringLiteral("kl_doviztipi"),       QStringLiteral("KL_KOLIADEDI"),
    };
    // read() matches result columns to this order, and write() builds its SET list from it.
    return names;
}

int GridValues::value(const QString &name) const
{
    for (auto it = switches.cbegin(); it != switches.cend(); ++it) {
        // Compared without regard to case, so a caller may ask for kl_koliadedi and find
        // KL_KOLIADEDI.
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return 0;
}

bool GridValues::shows(const QString &name) const
{
    const int v = value(name);
    // Example: 1 shows a column; 0, 2 and a name not in the map hide it.
    return v != 0 && v != 2;
}

GridValues GridValues::read(Database &db, bool plasiyermi, const QString &cariKodu, const QString &kullaniciKodu)
{
    // The table and its key column come from this fixed choice, the code is bound.
    const QString source = plasiyermi ? QStringLiteral(" FROM tb_plasiyer WHERE plasiyer_giris_kodu = :kod")
                                      : QStringLiteral(" FROM tb_carisabit WHERE cari_kod = :kod");
    // The three fixed columns come first, so switch i is at result column 3 + i.
    const QString sql = QStringLiteral("SELECT kl_baslik, kl_carpan, kl_iskcarpan, ") + switchNames().join(QStringLiteral(", "))
        + source;
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet rows = db.query(sql, {{QStringLiteral("kod"), plasiyermi ? kullaniciKodu : cariKodu}});
    tx.commit();

    GridValues out;
    // Every switch starts at 0, so a user without a row still gets a full map with every column
    // hidden.
    for (const QString &name : switchNames())
        out.switches.insert(name, 0);
    if (rows.isEmpty())
        return out;
    out.found = true;
    out.kl_baslik = rows.value(0, 0).toString();
    // A null multiplier reads as 0 here, unlike CustomerPricing::load, which takes 1.
    out.kl_carpan = Money::fromVariant(rows.value(0, 1)).value_or(Money());
    out.kl_iskcarpan = Money::fromVariant(rows.value(0, 2)).value_or(Money());
    for (int i = 0; i < switchNames().size(); ++i)
        out.switches.insert(switchNames().at(i), rows.value(0, 3 + i).toInt());
    return out;
}

int GridValues::write(Database &db, bool plasiyermi, const QString &cariKodu, const QString &kullaniciKodu,
                      const GridValues &values)
{
    // Both multipliers are checked before any statement runs, so a value out of range throws with
    // nothing written.
    const Money largest = *Money::parse(u"99999.9999");
    for (const Money &m : {values.kl_carpan, values.kl_iskcarpan}) {
        if (m < Money() || m > largest)
            throw std::invalid_argument("multiplier out of range");
    }
    // Column names come from the fixed list, every value is bound.
    QStringList assignments = {QStringLiteral("kl_baslik = :kl_baslik"), QStringLiteral("kl_carpan = :kl_carpan"),
                               QStringLiteral("kl_iskcarpan = :kl_iskcarpan")};
    // The caption is cut to its first 50 characters.
    QVariantMap params = {{QStringLiteral("kl_baslik"), values.kl_baslik.left(50)},
                          {QStringLiteral("kl_carpan"), values.kl_carpan.toVariant()},
                          {QStringLiteral("kl_iskcarpan"), values.kl_iskcarpan.toVariant()},
                          {QStringLiteral("kod"), plasiyermi ? kullaniciKodu : cariKodu}};
    for (const QString &name : switchNames()) {
        // kl_TedarikciDurum keeps whatever the row already holds.
        if (name.compare(QLatin1String("kl_TedarikciDurum"), Qt::CaseInsensitive) == 0)
            continue;
        const int v = values.value(name);
        // A switch missing from values.switches reads 0 through value() and is written as 0.
        if (v < 0 || v > 2)
            throw std::invalid_argument("column switch out of range");
        assignments << name + QStringLiteral(" = :") + name;
        params.insert(name, v);
    }
    const QString target = plasiyermi ? QStringLiteral("UPDATE tb_plasiyer SET ") : QStringLiteral("UPDATE tb_carisabit SET ");
    const QString key = plasiyermi ? QStringLiteral(" WHERE plasiyer_giris_kodu = :kod") : QStringLiteral(" WHERE cari_kod = :kod");
    // The transaction opens only after every check has passed. n is the row count the update
    // reports, 0 for a code without a row.
    Database::Transaction tx(db);
    const int n = db.exec(target + assignments.join(QStringLiteral(", ")) + key, params);
    tx.commit();
    return n;
}
