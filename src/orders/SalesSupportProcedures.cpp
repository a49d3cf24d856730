/*
 * Builds and runs the queries behind the sales-support lists, and closes operations of the balance
 * log. ap_BekleyenSiparis and ap_SiparisBakiyeIslemleri run fixed SELECTs through db.readOnly. The
 * two stock lists share openCustomerLines, which holds the joins, filters and order of the open
 * ERP customer order lines and takes only extra columns and a last condition. Their conditions are
 * stock above zero and stock at or below zero, with a missing stock row read as zero, so each open
 * line falls in exactly one of the two lists. closeBalanceOperations runs one prepared UPDATE per
 * key inside a single transaction.
 */
#include "orders/SalesSupportProcedures.h"

#include "data/Database.h"
#include "data/Dialect.h"

namespace {

// The quantity of an ERP order line (the second quantity when L_YEDEK9 is -1).
const char *const LineQuantity = "(CASE WHEN t.L_YEDEK9 = -1 THEN t.STHAR_GCMIK2 ELSE t.STHAR_GCMIK END)";

// The open customer order lines of the ERP with their customer, product and
// stock in the line's warehouse; `columns` and `condition` complete it.
QString openCustomerLines(const QString &columns, const QString &condition)
{
    // Every %1 of the second literal becomes this expression, so miktar, KALANMIK, kalantutar and
    // the open-line test all use one quantity. With quantity 10, FIRMA_DOVTUT 4 and STHAR_NF 2.5
    // the line shows KALANMIK 6 and kalantutar 15.00, and a line with FIRMA_DOVTUT 10 is left out.
    const QString quantity = QString::fromLatin1(LineQuantity);
    // The .arg binds only to the second literal, so `columns` and `condition` get no %1
    // substitution and callers fill in the quantity themselves. `columns` goes between KOD_3 and
    // miktar and must end with a comma; `condition` follows the closing AND as one boolean
    // expression.
    return QStringLiteral("SELECT c.KOD1 AS kod1, c.PLASIYER_KODU AS PLASIYER_KODU, m.CARI_KODU AS CARI_KOD, "
                          "c.CARI_ISIM AS cari_isim, t.FISNO AS fisno, t.STHAR_TARIH AS tarih, "
                          "t.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.URETICI_KODU AS URETICI_KODU, "
                          "s.MARKA AS MARKA, s.GRUP_KODU AS GRUP_KODU, s.KOD_1 AS KOD_1, s.KOD_2 AS KOD_2, "
                          "s.KOD_3 AS KOD_3, ")
        + columns
        + QStringLiteral("%1 AS miktar, t.FIRMA_DOVTUT AS TESLIMMIK, %1 - t.FIRMA_DOVTUT AS KALANMIK, "
                         "ROUND((%1 - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS kalantutar "
                         "FROM TBLSIPATRA t "
                         "JOIN TBLSIPAMAS m ON m.FTIRSIP = t.STHAR_FTIRSIP AND m.FATIRS_NO = t.FISNO "
                         "LEFT JOIN TBLCASABIT c ON c.CARI_KOD = m.CARI_KODU "
                         "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU "
                         "LEFT JOIN TBLSTOKDEPO d ON d.STOK_KODU = t.STOK_KODU AND d.DEPO_KODU = t.DEPO_KODU "
                         "WHERE t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_FTIRSIP = '6' "
                         "AND COALESCE(t.C_YEDEK6, '') <> 'P' AND %1 > t.FIRMA_DOVTUT "
                         "AND COALESCE(m.UPDATE_KODU, '') <> 'Y' AND m.TIPI NOT IN (1, 3) AND ")
              .arg(quantity)
        + condition + QStringLiteral(" ORDER BY c.KOD1, m.CARI_KODU, t.FISNO, t.INCKEYNO");
}

} // namespace

namespace Procedures {

RowSet ap_BekleyenSiparis(Database &db, const QVariant &kilit)
{
    // A null KILIT keeps every lock state.
    const QVariant value = kilit.isNull() || kilit.toString().isNull() ? QVariant() : QVariant(kilit.toString());
    // A null parameter makes the kilitli test compare the column with itself, and the CAST gives
    // that parameter a type. PLASIYER_KODU falls back to the customer card's when the request's is
    // null or empty, and the branch is matched on both SUBE_KODU and DEPO_KODU.
    return db.readOnly(
        QStringLiteral("SELECT s.kilit_aciklama AS KILIT_SEBEP, s.siparis_no AS siparis_no, b.SUBE_ADI AS SUBEADI, "
                       "s.tarih AS tarih, s.SEVKTIPI AS SEVKTIPI, s.SEVKFIRMA AS SEVKFIRMA, s.kilitli AS kilitli, "
                       "s.cari_kodu AS cari_kodu, s.kosul_kodu AS KOSUL_KODU, "
                       "(SELECT COUNT(*) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no) AS KALEMADEDI, "
                       "COALESCE(NULLIF(s.plasiyer_kodu, ''), c.PLASIYER_KODU) AS PLASIYER_KODU, "
                       "s.muhasebe_onay AS muhasebe_onay, c.cari_isim AS cari_isim, c.ILCE AS ILCE, c.IL AS IL, "
                       "s.genel_toplam AS genel_toplam, s.siparis_not AS siparis_not, "
                       "CASE WHEN COALESCE(s.siparis_not, '') <> '' THEN 'E' ELSE 'H' END AS IS_NOT, "
                       "s.onaylanmis AS ONAYLANMIS, c.YETKILI AS YETKILI, s.HATAACK AS HATAACK, "
                       "s.kilit_aciklama AS KILIT_ACIKLAMA "
                       "FROM TB_SIPARIS s "
                       "LEFT JOIN TB_CARISABIT c ON c.cari_kod = s.cari_kodu "
                       "LEFT JOIN TB_SUBELER b ON b.SUBE_KODU = s.SUBE_KODU AND b.DEPO_KODU = s.DEPO_KODU "
                       "WHERE s.onaylanmis IN ('H', 'X') AND s.entegre <> 'E' "
                       "AND s.kilitli = COALESCE(CAST(:kilit AS VARCHAR(1)), s.kilitli) "
                       "ORDER BY s.siparis_no"),
        {{QStringLiteral("kilit"), value}});
}

RowSet ap_SiparisBakiyeIslemleri(Database &db)
{
    // The name comes from TB_CARISABIT, else from TBLCASABIT; the left joins keep an operation
    // whose customer or product is missing, and inc_key_no orders operations of the same date.
    return db.readOnly(QStringLiteral(
        "SELECT i.cari_kod AS cari_kod, COALESCE(c.cari_isim, n.CARI_ISIM) AS cari_isim, "
        "i.islem_tarih AS islem_tarih, i.stok_kodu AS stok_kodu, s.STOK_ADI AS stok_adi, i.siparis_no AS siparis_no, "
        "i.kalan_miktar AS kalan_miktar, i.islem AS islem, i.ACIKLAMA AS ACIKLAMA, i.inc_key_no AS inc_key_no "
        "FROM TB_SIPARISBAKIYEISLEM i "
        "LEFT JOIN TB_CARISABIT c ON c.cari_kod = i.cari_kod "
        "LEFT JOIN TBLCASABIT n ON n.CARI_KOD = i.cari_kod "
        "LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = i.stok_kodu "
        "WHERE i.durum = 'A' ORDER BY i.islem_tarih, i.inc_key_no"));
}

RowSet ap_SevkeHazirStok(Database &db)
{
    // The quantity is filled in here because openCustomerLines substitutes only its own text. With
    // 6 left open, BAKIYE 6 gives TAMAM and BAKIYE 5 gives KISMİ.
    return db.readOnly(openCustomerLines(
        QStringLiteral("CASE WHEN COALESCE(d.BAKIYE, 0) >= %1 - t.FIRMA_DOVTUT THEN 'TAMAM' ELSE 'KISMİ' END "
                       "AS durumu, COALESCE(d.BAKIYE, 0) AS BAKIYE, ")
            .arg(QString::fromLatin1(LineQuantity)),
        QStringLiteral("COALESCE(d.BAKIYE, 0) > 0")));
}

RowSet ap_SevkEdilemeyenStok(Database &db)
{
    // The sum covers open 'G' lines of the product in every warehouse, using STHAR_GCMIK rather
    // than the line quantity; the condition also takes in lines with no stock row.
    return db.readOnly(openCustomerLines(
        QStringLiteral("(SELECT COALESCE(SUM(g.STHAR_GCMIK - g.FIRMA_DOVTUT), 0) FROM TBLSIPATRA g "
                       "WHERE g.STOK_KODU = t.STOK_KODU AND g.STHAR_GCKOD = 'G' AND g.STHAR_HTUR = 'H' "
                       "AND g.STHAR_GCMIK > g.FIRMA_DOVTUT AND COALESCE(g.C_YEDEK6, '') <> 'P') AS stok_satsipmik, "),
        QStringLiteral("COALESCE(d.BAKIYE, 0) <= 0")));
}

} // namespace Procedures

namespace Orders {

int closeBalanceOperations(Database &db, const QList<qint64> &incKeyNos, const QString &kapatanKullanici)
{
    Database::Transaction tx(db);
    Database::Statement close(db, QStringLiteral("UPDATE TB_SIPARISBAKIYEISLEM SET durum = 'K', kapatan_kullanici = ?, "
                                                 "kapatma_tarihi = ")
                                      + Dialect::now(db.backend())
                                      + QStringLiteral(" WHERE inc_key_no = ? AND durum = 'A'"));
    int closed = 0;
    // The durum = 'A' guard means an operation already closed, or a key listed twice, matches no
    // row and adds nothing to the count; a null user is stored as an empty string.
    for (qint64 key : incKeyNos)
        closed += close.exec({kapatanKullanici.isNull() ? QStringLiteral("") : kapatanKullanici, key});
    tx.commit();
    return closed;
}

} // namespace Orders
