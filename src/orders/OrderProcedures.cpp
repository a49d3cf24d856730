/*
 * Carries the order procedures the sending code calls. Writing an order is handed to OrderWriter,
 * and the payment-first decision reads two flags. The payment request is an insert-or-update that
 * returns its number, and shipping types and locations are read into a RowSet or a
 * ShippingLocation list. Nulls are normalised on the way: bound turns a null string into an empty
 * one before binding, and text turns a null variant into a null QString.
 */
#include "orders/OrderProcedures.h"

#include "data/Database.h"
#include "orders/OrderWriter.h"

namespace {

// A null QString becomes an empty, non-null one, so the text columns of the payment request
// receive an empty string instead of NULL.
QString bound(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QString text(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

namespace Procedures {

OrderResult ap_SiparisKaydetDepo(Database &db, const OrderRequest &request)
{
    return OrderWriter(db).write(request);
}

PaymentCheck ap_OdemeyeYonlendir(Database &db, const QString &cariKod, Money tutar, bool nakliye, bool plasiyermi)
{
    Q_UNUSED(nakliye); // the freight is settled on delivery, not on the card
    PaymentCheck check;
    // Salesmen, and amounts of zero or less, get the default check (payFirst false) without any
    // table being read.
    if (plasiyermi || tutar <= Money())
        return check;
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // Each flag counts only when it reads as exactly 1; a missing customer row or a null value
    // converts to 0 and so means no payment first.
    const bool posOn = db.scalar(QStringLiteral("SELECT SANALPOS_ISACTIVE FROM tb_ayarlar")).toInt() == 1;
    const bool cardAsks = db.scalar(QStringLiteral("SELECT ONODEME FROM TB_CARISABIT WHERE cari_kod = :c"),
                                    {{QStringLiteral("c"), cariKod}})
                              .toInt()
        == 1;
    tx.commit();
    if (posOn && cardAsks) {
        check.payFirst = true;
        check.amount = tutar;
    }
    return check;
}

qint64 ap_OdemeIstekKaydet(Database &db, const PaymentRequest &r)
{
    Database::Transaction tx(db);
    // The conflict target with its WHERE covers only a request with durum 'B' and an amount above
    // 0 for the same customer, sender and terminal. Such a row is overwritten and RETURNING gives
    // its existing odeme_no. A new request with tutar 0 falls outside that predicate and always
    // gets a row of its own. tarih is taken from excluded, so it gets the value the insert itself
    // would have stored.
    const QVariant no = db.scalar(
        QStringLiteral("INSERT INTO TB_ODEMEISTEK (cari_kodu, plasiyermi, plasiyer_kodu, terminal_no, tumu, "
                       "siparis_not, sevktipi, sevkfirma, gonderen_id, nakliye, sube_kodu, depo_kodu, tutar) VALUES "
                       "(:cari, :pm, :pk, :terminal, :tumu, :not, :sevktipi, :sevkfirma, :gonderen, :nakliye, :sube, "
                       ":depo, :tutar) ON CONFLICT (cari_kodu, gonderen_id, terminal_no) WHERE durum = 'B' AND tutar > 0 "
                       "DO UPDATE "
                       "SET plasiyermi = excluded.plasiyermi, plasiyer_kodu = excluded.plasiyer_kodu, "
                       "tumu = excluded.tumu, siparis_not = excluded.siparis_not, sevktipi = excluded.sevktipi, "
                       "sevkfirma = excluded.sevkfirma, nakliye = excluded.nakliye, sube_kodu = excluded.sube_kodu, "
                       "depo_kodu = excluded.depo_kodu, tutar = excluded.tutar, tarih = excluded.tarih "
                       "RETURNING odeme_no"),
        {{QStringLiteral("cari"), r.cariKodu},
         {QStringLiteral("pm"), r.plasiyermi},
         {QStringLiteral("pk"), bound(r.plasiyerKodu)},
         {QStringLiteral("terminal"), r.terminalNo},
         {QStringLiteral("tumu"), r.tumu ? 1 : 0},
         {QStringLiteral("not"), bound(r.siparisNot).left(OrderWriter::MaxNote)},
         {QStringLiteral("sevktipi"), bound(r.sevkTipi).left(10)},
         {QStringLiteral("sevkfirma"), bound(r.sevkFirma).left(OrderWriter::MaxShippingText)},
         {QStringLiteral("gonderen"), bound(r.gonderenId)},
         {QStringLiteral("nakliye"), r.nakliye ? 1 : 0},
         {QStringLiteral("sube"), bound(r.subeKodu).left(5)},
         {QStringLiteral("depo"), bound(r.depoKodu).left(10)},
         {QStringLiteral("tutar"), r.tutar.toVariant()}});
    tx.commit();
    return no.toLongLong();
}

RowSet ap_CariSepetSevkTipiGetir(Database &db, const QString &cariKod, bool tip)
{
    const RowSet types = db.readOnly(QStringLiteral("SELECT SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY FROM TB_SEVKTIPI "
                                                    "WHERE (CARI_KOD IS NULL OR CARI_KOD = :cari) "
                                                    "AND (PLASIYER = 0 OR :tip = 1) ORDER BY SIRA, SEVK_TIPI"),
                                     {{QStringLiteral("cari"), cariKod}, {QStringLiteral("tip"), tip ? 1 : 0}});
    RowSet out({QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY")});
    // When no type applies to this customer, the result is an empty set with the three columns and
    // no placeholder row.
    if (types.isEmpty())
        return out;
    // The placeholder goes first: two types read give three rows, the placeholder having empty
    // description and detail.
    out.addRow({Orders::noShippingChoice(), QString(), QString()});
    for (int r = 0; r < types.rowCount(); ++r)
        out.addRow({text(types.value(r, 0)), text(types.value(r, 1)), text(types.value(r, 2))});
    return out;
}

} // namespace Procedures

namespace Orders {

QString noShippingChoice()
{
    return QStringLiteral("SEÇİNİZ");
}

QList<ShippingLocation> SevkiyatYerleriYukle(Database &db, bool cokluSube)
{
    const RowSet rows = db.readOnly(cokluSube ? QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER "
                                                               "ORDER BY SUBE_KODU, DEPO_KODU")
                                              : QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"));
    QList<ShippingLocation> list;
    for (int r = 0; r < rows.rowCount(); ++r) {
        ShippingLocation l;
        l.caption = text(rows.value(r, 2));
        // value joins the two codes as text: SUBE_KODU 1 and DEPO_KODU 10 give "110", tag 10 and
        // branch() "1".
        l.value = text(rows.value(r, 0)) + text(rows.value(r, 1));
        l.tag = rows.value(r, 1).toInt();
        list << l;
    }
    return list;
}

} // namespace Orders
