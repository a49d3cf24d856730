/*
 * Reads an order request for review. ap_SiparisDetayKalem loads its lines with stock-card and
 * warehouse facts and converts each column to one fixed kind of value. readHeader maps the single
 * header row, joined with its customer card, into an OrderRequestHeader, and isWaiting tests the
 * approval state. The three helpers at the top read a named column of row 0 only, so they serve
 * the one-row header query.
 */
#include "orders/OrderRequest.h"

#include "data/Database.h"
#include "data/StoredTime.h"

namespace {

QString text(const RowSet &rows, const char *column)
{
    // A null value gives an empty string through QVariant::toString.
    return rows.value(0, QString::fromLatin1(column)).toString();
}

Money money(const RowSet &rows, const char *column)
{
    return Money::orZero(rows.value(0, QString::fromLatin1(column)));
}

int integer(const RowSet &rows, const char *column)
{
    return rows.value(0, QString::fromLatin1(column)).toInt();
}

} // namespace

RowSet Procedures::ap_SiparisDetayKalem(Database &db, qint64 siparisNo)
{
    // Both joins are LEFT JOINs, so a line without a stock card or warehouse balance still
    // appears. It gets stok_bakiye 0 and br1_payda 1 from the COALESCEs and null producer and
    // shelf codes.
    const RowSet read = db.readOnly(
        QStringLiteral(
            "SELECT d.inckeyno, d.SIRA, d.stok_kodu, d.stok_adi, d.sp_not, d.marka, s.URETICI_KODU, "
            "s.KULL1S AS RAF_KODU, d.brutfiyat, d.miktar, d.genel_isk1, d.genel_isk2, d.genel_isk3, "
            "d.isk1, d.isk2, d.isk3, d.isk4, d.isk5, d.isk6, d.netfiyat, d.nettoplam, "
            "COALESCE(b.BAKIYE, 0) AS stok_bakiye, COALESCE(s.BR1_PAYDA, 1) AS br1_payda, "
            "d.kdv_orani AS KDV_ORANI, d.DEPO_KODU "
            "FROM tb_siparisdetay d "
            "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = d.stok_kodu "
            "LEFT JOIN TBLSTOKDEPO b ON b.STOK_KODU = d.stok_kodu AND b.DEPO_KODU = d.DEPO_KODU "
            "WHERE d.siparis_no = :siparis_no ORDER BY d.SIRA, d.inckeyno"),
        {{QStringLiteral("siparis_no"), siparisNo}});

    // The same columns with one kind of value on both stores: amounts as
    // Money, quantities and rates as doubles, keys as integers.
    const QStringList moneyColumns{QStringLiteral("brutfiyat"), QStringLiteral("netfiyat"),
                                   QStringLiteral("nettoplam")};
    const QStringList integerColumns{QStringLiteral("inckeyno"), QStringLiteral("SIRA"),
                                     QStringLiteral("br1_payda"), QStringLiteral("DEPO_KODU")};
    const QStringList textColumns{QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"), QStringLiteral("sp_not"),
                                  QStringLiteral("marka"), QStringLiteral("URETICI_KODU"),
                                  QStringLiteral("RAF_KODU")};
    // The result keeps the query's columns in the same order; each value is converted according to
    // the list its column name is in.
    RowSet lines(read.columns());
    lines.reserve(read.rowCount());
    for (int r = 0; r < read.rowCount(); ++r) {
        RowSet::Row row;
        row.reserve(read.columnCount());
        for (int c = 0; c < read.columnCount(); ++c) {
            const QString &name = read.columns().at(c);
            const QVariant v = read.value(r, c);
            // Columns in none of the lists, such as miktar, the discount rates, stok_bakiye and
            // KDV_ORANI, fall to the last branch and become doubles, a null one 0.0. Null integer
            // keys become 0, and null texts stay null QStrings.
            if (moneyColumns.contains(name))
                row.append(Money::orZero(v).toVariant());
            else if (integerColumns.contains(name))
                row.append(v.toLongLong());
            else if (textColumns.contains(name))
                row.append(v.isNull() ? QString() : v.toString());
            else
                row.append(v.toDouble());
        }
        lines.addRow(std::move(row));
    }
    return lines;
}

std::optional<OrderRequestHeader> OrderRequests::readHeader(Database &db, qint64 siparisNo)
{
    const RowSet rows = db.readOnly(
        QStringLiteral(
            "SELECT CASE WHEN COALESCE(c.KOSUL_KODU, '') = '' THEN 0 ELSE 1 END AS ISKOSUL, "
            "h.siparis_no, h.cari_kodu, c.cari_isim, h.kayit_carikodu, h.tarih, h.plasiyermi, h.plasiyer_kodu, "
            "h.muhasebe_onay, h.onaylanmis, h.kilitli, h.kilit_kullanici, h.entegre_no, h.kosul_kodu, h.ISNAKLIYE, "
            "c.PLASIYER_KODU AS kart_plasiyer_kodu, h.siparis_not, h.brut_toplam, h.iskonto, c.CARICARPAN, "
            "h.SUBE_KODU, h.DEPO_KODU, h.NAKLIYE_TUTAR, "
            "(h.iskonto - h.genel_isk1t - h.genel_isk2t - h.genel_isk3t) AS satir_isk, "
            "(h.brut_toplam - h.iskonto) AS aratoplam, h.kdv, h.genel_toplam, h.vade, "
            "h.genel_isk1t, h.genel_isk2t, h.genel_isk3t, h.genel_isk1o, h.genel_isk2o, h.genel_isk3o, "
            "h.SEVKTIPI, h.SEVKFIRMA "
            "FROM TB_SIPARIS h JOIN TB_CARISABIT c ON c.cari_kod = h.cari_kodu "
            "WHERE h.siparis_no = :siparis_no"),
        {{QStringLiteral("siparis_no"), siparisNo}});
    // The inner JOIN on TB_CARISABIT yields no row when the customer card is missing, so that case
    // also ends here with no header.
    if (rows.isEmpty())
        return std::nullopt;

    OrderRequestHeader h;
    h.siparisNo = rows.value(0, QStringLiteral("siparis_no")).toLongLong();
    h.cariKodu = text(rows, "cari_kodu");
    h.cariIsim = text(rows, "cari_isim");
    h.kayitCariKodu = text(rows, "kayit_carikodu");
    h.tarih = storedDateTime(rows.value(0, QStringLiteral("tarih")));
    // Only "E" counts as placed by a salesman; any other value, empty included, gives false.
    h.plasiyermi = text(rows, "plasiyermi") == QLatin1String("E");
    h.plasiyerKodu = text(rows, "plasiyer_kodu");
    h.kartPlasiyerKodu = text(rows, "kart_plasiyer_kodu");
    h.kosulKodu = text(rows, "kosul_kodu");
    // isKosul comes from the customer card's KOSUL_KODU (1 when not empty), while kosulKodu is the
    // order's own kosul_kodu, read from TB_SIPARIS.
    h.isKosul = integer(rows, "ISKOSUL") != 0;
    h.onaylanmis = text(rows, "onaylanmis");
    h.muhasebeOnay = text(rows, "muhasebe_onay");
    h.kilitli = text(rows, "kilitli");
    h.kilitKullanici = text(rows, "kilit_kullanici");
    h.entegreNo = text(rows, "entegre_no");
    h.siparisNot = text(rows, "siparis_not");
    h.sevkTipi = text(rows, "SEVKTIPI");
    h.sevkFirma = text(rows, "SEVKFIRMA");
    h.isNakliye = integer(rows, "ISNAKLIYE") != 0;
    h.nakliyeTutar = money(rows, "NAKLIYE_TUTAR");
    h.subeKodu = integer(rows, "SUBE_KODU");
    h.depoKodu = integer(rows, "DEPO_KODU");
    // The struct's default multiplier of 1 is overwritten here with whatever money() reads for
    // CARICARPAN.
    h.cariCarpan = money(rows, "CARICARPAN");
    h.brutToplam = money(rows, "brut_toplam");
    h.iskonto = money(rows, "iskonto");
    // satir_isk and aratoplam are computed in the query: with brut_toplam 1000, iskonto 150 and
    // general discount amounts 50, 20 and 0, satir_isk is 80 and aratoplam 850.
    h.satirIskonto = money(rows, "satir_isk");
    h.araToplam = money(rows, "aratoplam");
    h.kdv = money(rows, "kdv");
    h.genelToplam = money(rows, "genel_toplam");
    h.genelIsk1o = money(rows, "genel_isk1o");
    h.genelIsk2o = money(rows, "genel_isk2o");
    h.genelIsk3o = money(rows, "genel_isk3o");
    h.genelIsk1t = money(rows, "genel_isk1t");
    h.genelIsk2t = money(rows, "genel_isk2t");
    h.genelIsk3t = money(rows, "genel_isk3t");
    h.vade = integer(rows, "vade");
    return h;
}

bool OrderRequests::isWaiting(Database &db, qint64 siparisNo)
{
    // Only onaylanmis 'H' counts as waiting here, while OrderLock's own waiting test also accepts
    // 'X'.
    return !db.readOnly(QStringLiteral("SELECT siparis_no FROM TB_SIPARIS WHERE onaylanmis = 'H' AND siparis_no = :siparis_no"),
                        {{QStringLiteral("siparis_no"), siparisNo}})
                .isEmpty();
}
