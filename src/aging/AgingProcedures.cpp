/*
 * Implements the aging procedures on top of AgingStore and Aging::age. Each one reads inside a
 * read-only transaction: the customer card, one account, or a whole region's accounts.
 * ap_GetYaslandirma and ap_GetYaslandirmaRNK share one path and differ only in row layout. The
 * region list ages many accounts in one call. The two overdue functions return only the amount
 * older than a day count. ap_CekSenet_BuGun lists the waiting pending documents due today.
 */
#include "aging/AgingProcedures.h"

#include "aging/AgingStore.h"
#include "data/Database.h"
#include "data/procedures/PendingDocuments.h"

namespace {

// Values are read by their position in the SELECT, so the indexes below must follow the column
// order. An unknown code gives an empty customer, not an error. KULL8N becomes zero when it cannot
// be read as money.
AgingCustomer readCustomer(Database &db, const QString &cariKod)
{
    const RowSet r = db.query(QStringLiteral("SELECT cari_isim, ADRES1, IL, ILCE, tel1, KOSUL_KODU, KULL2S, KULL3S, "
                                             "KULL4S, KULL6S, KULL8S, KULL8N FROM TB_CARISABIT WHERE cari_kod = :cari"),
                              {{QStringLiteral("cari"), cariKod}});
    AgingCustomer c;
    if (r.isEmpty())
        return c;
    const auto text = [&r](int column) { return r.value(0, column).toString(); };
    c.isim = text(0);
    c.adres = text(1);
    c.il = text(2);
    c.ilce = text(3);
    c.tel = text(4);
    c.kosulKod = text(5);
    c.kull2s = text(6);
    c.kull3s = text(7);
    c.kull4s = text(8);
    c.kull6s = text(9);
    c.kull8s = text(10);
    c.kull8n = Money::fromVariant(r.value(0, 11)).value_or(Money());
    return c;
}

enum class Layout { Report, Page };

YaslandirmaResult yaslandirma(Database &db, const QString &cariKod, const QDate &today, Layout layout)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    YaslandirmaResult out;
    out.cari = readCustomer(db, cariKod);
    const AgingStore::Account account = AgingStore::readAccount(db, cariKod);
    // Uses the default horizon of 720 days.
    const Aging::Result aged = Aging::age(account.balance, account.debits, today);
    tx.commit();

    out.gecikmeGun = aged.gecikmeGun;
    out.odemeVade = aged.odemeVade;
    out.buckets = aged.buckets();
    // The Report layout uses upper-case names for AgingPrint and includes ADAT. The Page layout
    // uses lower-case names, adds ORTALAMA and KirmiziMi, and drops ADAT.
    if (layout == Layout::Report) {
        out.rows = RowSet({QStringLiteral("FISNO"), QStringLiteral("ACIKLAMA"), QStringLiteral("VADE"),
                           QStringLiteral("TUTAR"), QStringLiteral("ADAT"), QStringLiteral("GUN"),
                           QStringLiteral("TOPLAM"), QStringLiteral("TARIH")});
        for (const Aging::OpenDocument &d : aged.documents)
            out.rows.addRow({d.fisNo, d.aciklama, d.vade, d.tutar.toVariant(), d.adat.toVariant(), d.gun,
                             d.toplam.toVariant(), d.tarih});
    } else {
        out.rows = RowSet({QStringLiteral("tarih"), QStringLiteral("fisno"), QStringLiteral("aciklama"),
                           QStringLiteral("vade"), QStringLiteral("tutar"), QStringLiteral("gun"),
                           QStringLiteral("TOPLAM"), QStringLiteral("ORTALAMA"), QStringLiteral("KirmiziMi")});
        for (const Aging::OpenDocument &d : aged.documents)
            out.rows.addRow({d.tarih, d.fisNo, d.aciklama, d.vade, d.tutar.toVariant(), d.gun, d.toplam.toVariant(),
                             d.ortalama, d.kirmizi});
    }
    return out;
}

} // namespace

namespace Procedures {

YaslandirmaResult ap_GetYaslandirma(Database &db, const QString &cariKod, const QDate &today)
{
    return yaslandirma(db, cariKod, today, Layout::Report);
}

YaslandirmaResult ap_GetYaslandirmaRNK(Database &db, const QString &cariKod, const QDate &today)
{
    return yaslandirma(db, cariKod, today, Layout::Page);
}

RowSet ap_BolgeYaslandirmaListesi(Database &db, const QString &plasiyerKodu, const CustomerRestrictions &restrictions,
                                  const QDate &today)
{
    // WHERE 1 = 1 lets each optional condition be appended with AND. The finished text becomes a
    // subquery used in three IN lists that share one parameter map.
    QString customers = QStringLiteral("SELECT cari_kod FROM TB_CARISABIT WHERE 1 = 1");
    QVariantMap params;
    if (!plasiyerKodu.isEmpty()) {
        customers += QStringLiteral(" AND PLASIYER_KODU = :pls");
        params.insert(QStringLiteral("pls"), plasiyerKodu);
    }
    customers += restrictedCustomerCondition(restrictions, QStringLiteral("cari_kod"), params);
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // balance4 is the expression summed for each customer. The LEFT JOIN with COALESCE gives 0 to
    // a customer with no movements. The sum is cast to BIGINT and read back with Money::fromRaw
    // below, so it is in raw units.
    const RowSet list = db.query(
        QStringLiteral("SELECT c.GRUBU, c.PLASIYER_KODU, c.IL, c.ILCE, c.cari_kod, c.cari_isim, c.KOSUL_KODU, "
                       "COALESCE(b.BAL, 0) AS BAL, c.cari_durumu "
                       "FROM TB_CARISABIT c "
                       "LEFT JOIN (SELECT CARI_KOD, CAST(SUM(%2) AS BIGINT) AS BAL FROM TBLCAHAR "
                       "           WHERE CARI_KOD IN (%1) GROUP BY CARI_KOD) b ON b.CARI_KOD = c.cari_kod "
                       "WHERE c.cari_kod IN (%1) "
                       "ORDER BY c.GRUBU, c.cari_kod")
            .arg(customers, AgingStore::balance4()),
        params);
    // All accounts are aged in one call, using the same customer subquery and parameters as the
    // list.
    const QHash<QString, Aging::Result> aged =
        AgingStore::ageAccounts(db, QStringLiteral("CARI_KOD IN (%1)").arg(customers), params, today);
    tx.commit();

    RowSet out({QStringLiteral("KOD_ACIKLAMA"), QStringLiteral("PLASIYER_KODU"), QStringLiteral("IL"),
                QStringLiteral("ILCE"), QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"),
                QStringLiteral("KOSUL_KODU"), QStringLiteral("VADE"), QStringLiteral("BAKIYE"), QStringLiteral("KILIT"),
                QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4"),
                QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S7")});
    out.reserve(list.rowCount());
    // A default Result has no documents and gecikmeGun 0, so its buckets are all zero. A customer
    // missing from the hash gets this one.
    static const Aging::Result nothingOpen;
    for (int i = 0; i < list.rowCount(); ++i) {
        const RowSet::Row &r = list.row(i);
        const QString code = r.at(4).toString();
        const auto it = aged.constFind(code);
        const Aging::Result &a = it == aged.cend() ? nothingOpen : *it;
        // Column 7 is BAL from the query above.
        const Money bakiye = Money::fromRaw(r.at(7).toLongLong());
        // The fields go in the output's column order: GRUBU fills KOD_ACIKLAMA, gecikmeGun fills
        // VADE and cari_durumu fills KILIT. S1 to S7 follow from the loop below.
        RowSet::Row row{r.at(0), r.at(1), r.at(2), r.at(3), code, r.at(5), r.at(6), a.gecikmeGun, bakiye.toVariant(),
                        r.at(8)};
        for (const Money &s : a.buckets())
            row.append(s.toVariant());
        out.addRow(std::move(row));
    }
    return out;
}

Money ap_VadeKontrolSistemi(Database &db, const QString &cariKod, int vadeGun, const QDate &today)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const AgingStore::Account account = AgingStore::readAccount(db, cariKod);
    tx.commit();
    // The amount of open debt more than vadeGun days past due, using the default horizon.
    return Aging::age(account.balance, account.debits, today).overdue(vadeGun);
}

Money af_YaslandirmaToplami(Database &db, const QString &cariKod, Money bakiye, int vadeGun, int horizon,
                            const QDate &today)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // Here the caller's balance is passed to readAccount, and the horizon comes from the caller.
    const AgingStore::Account account = AgingStore::readAccount(db, cariKod, bakiye);
    tx.commit();
    return Aging::age(account.balance, account.debits, today, horizon).overdue(vadeGun);
}

RowSet ap_CekSenet_BuGun(Database &db, const QString &cariKod, const QDate &today)
{
    QVariantMap params{{QStringLiteral("cari"), cariKod}, {QStringLiteral("bugun"), today},
                       {QStringLiteral("bekleyen"), PendingDocuments::Waiting}};
    // The same map, after bindTypes, goes to the query below.
    PendingDocuments::bindTypes(params);
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // Only this customer's documents in the waiting state that fall due exactly today, ordered by
    // INCKEYNO.
    const RowSet rows = db.query(PendingDocuments::selectFrom()
                               + QStringLiteral(" WHERE CARI_KOD = :cari AND DURUM = :bekleyen AND VADETARIH = :bugun "
                                                "ORDER BY INCKEYNO"),
                           params);
    tx.commit();
    return PendingDocuments::named(rows);
}

} // namespace Procedures
