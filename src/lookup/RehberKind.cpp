/*
 * Describes each lookup kind as one RehberKind, built once into a static list. Each entry holds
 * its caption, the table or view it reads, and its column list; each column has a field, caption,
 * width and optional display format. Further settings are passed positionally. rehberKind finds an
 * entry by using the enum value as the list index, then checks the entry's type, so the list acts
 * as a table keyed by TRehberListType.
 */
#include "lookup/RehberKind.h"

#include <stdexcept>

namespace {

using T = TRehberListType;

// Builds a column in RehberColumn's member order: field, caption, width, format. An omitted format
// is an empty QString.
RehberColumn col(const QString &field, const QString &caption, int width, const QString &format = QString())
{
    return {field, caption, width, format};
}

QList<RehberKind> build()
{
    // These names are shared by several kinds below; amount is the display format of the money
    // columns.
    const QString pls = QStringLiteral("PLASIYER_KODU");
    const QString grubu = QStringLiteral("GRUBU");
    const QString amount = QStringLiteral(",0.00;-,0.00");
    // Returns the seven open-basket columns in a fixed order, with only the widths varying. The
    // lambda captures nothing, so its TUTAR column repeats the amount format as a literal.
    // rbPlsAcikSepet passes (100, 400, 100, 100, 40, 40, 60), making cari_isim 400 wide.
    // rbTumAcikSepet narrows cari_kodu to 80 and cari_isim to 300.
    auto acikSepetColumns = [](int a, int b, int c, int d, int e, int f, int g) {
        return QList<RehberColumn>{
            col(QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), a),
            col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), b),
            col(QStringLiteral("ilce"), QStringLiteral("ilçe"), c),
            col(QStringLiteral("il"), QStringLiteral("İl"), d),
            col(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), e),
            col(QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), f),
            col(QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), g, QStringLiteral(",0.00;-,0.00")),
        };
    };

    // The append order is the index order rehberKind uses. Each kind must sit at the position
    // equal to its enum value, or looking it up throws std::invalid_argument.
    QList<RehberKind> kinds;
    // Values go in RehberKind's member order. Here only rbCari, rbMusteriAcikSepet and rbMusteri
    // pass the pls and grubu column names; the other kinds pass empty strings in those places.
    // Only rbMusteri sets the first of the two trailing flags.
    kinds.append({T::rbCari, QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARIBAKIYE"), QStringLiteral("cari_kod"),
                  {col(QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 120),
                   col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200),
                   col(QStringLiteral("tel1"), QStringLiteral("Telefon"), 80),
                   col(QStringLiteral("il"), QStringLiteral("İl"), 80),
                   col(QStringLiteral("ilce"), QStringLiteral("İlçe"), 80),
                   col(QStringLiteral("BAKIYE_R"), QStringLiteral("Bakiye"), 100, amount),
                   col(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 60),
                   col(QStringLiteral("Kosul_Kodu"), QStringLiteral("Koşul Kodu"), 60),
                   col(QStringLiteral("GRUBU"), QStringLiteral("Grup Kodu"), 60)},
                  QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 1080, pls, grubu, false, false});
    kinds.append({T::rbStok, QStringLiteral("Stok Rehber"), QStringLiteral("vw_liste"), QStringLiteral("stok_kodu"),
                  {col(QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 80),
                   col(QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 200),
                   col(QStringLiteral("grup_kodu"), QStringLiteral("Grup Kodu"), 80),
                   col(QStringLiteral("kod_1"), QStringLiteral("Kod 1"), 80),
                   col(QStringLiteral("kod_2"), QStringLiteral("Kod 2"), 80)},
                  QStringLiteral("stok_kodu"), QString(), 800, QString(), QString(), false, false});
    // rbPlsAcikSepet and rbTumAcikSepet read the same view with the same key field and column set.
    // They differ in caption, column widths and the width value, and they are the only kinds that
    // set the last flag.
    kinds.append({T::rbPlsAcikSepet, QStringLiteral("Plasiyer Açık Sepet Rehberi"), QStringLiteral("vw_pls_aciksepet"),
                  QStringLiteral("cari_kodu"), acikSepetColumns(100, 400, 100, 100, 40, 40, 60),
                  QStringLiteral("cari_kodu"), QString(), 1100, QString(), QString(), false, true});
    kinds.append({T::rbTumAcikSepet, QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"),
                  QStringLiteral("vw_pls_aciksepet"), QStringLiteral("cari_kodu"),
                  acikSepetColumns(80, 300, 100, 100, 40, 40, 60), QStringLiteral("cari_kodu"), QString(), 950,
                  QString(), QString(), false, true});
    kinds.append({T::rbMusteriAcikSepet, QStringLiteral("Tüm Açık Sepet Rehberi"),
                  QStringLiteral("vw_musteri_aciksepet"), QStringLiteral("cari_kodu"),
                  {col(QStringLiteral("cari_kodu"), QStringLiteral("Cari Kod"), 80),
                   col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 300),
                   col(QStringLiteral("ilce"), QStringLiteral("ilçe"), 100),
                   col(QStringLiteral("il"), QStringLiteral("İl"), 100),
                   col(QStringLiteral("PLASIYER_KODU"), QStringLiteral("Pls Kodu"), 60),
                   col(QStringLiteral("GRUBU"), QStringLiteral("Grup Kodu"), 60),
                   col(QStringLiteral("KAYITTARIH"), QStringLiteral("Son Ekleme"), 80, QStringLiteral("dd/mm/yyyy hh:nn")),
                   col(QStringLiteral("KALEMADET"), QStringLiteral("Adedi"), 40),
                   col(QStringLiteral("TUTAR"), QStringLiteral("Tutarı"), 70, amount)},
                  QStringLiteral("cari_kodu"), QString(), 1120, pls, grubu, false, false});
    // Where the other kinds name a plain column after the column list, this kind passes "TARIH
    // DESC", a column followed by a direction.
    kinds.append({T::rbMusteriSiparis, QStringLiteral("Müşteri Sipariş Rehberi"), QStringLiteral("VW_MUSTERI_SIPARIS"),
                  QStringLiteral("FATIRS_NO"),
                  {col(QStringLiteral("FATIRS_NO"), QStringLiteral("Sipariş No"), 120),
                   col(QStringLiteral("CARI_KOD"), QStringLiteral("Cari Kodu"), 100),
                   col(QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 220),
                   col(QStringLiteral("TARIH"), QStringLiteral("Tarih"), 100, QStringLiteral("dd/mm/yyyy"))},
                  QStringLiteral("TARIH DESC"), QStringLiteral("TARIH"), 700, QString(), QString(), false, false});
    kinds.append({T::rbTamamlayici, QStringLiteral("Tamamlayıcı Rehberi"), QStringLiteral("TB_TAMAMLAYICI_URUN"),
                  QStringLiteral("TAMAMLAYICI_ID"),
                  {col(QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("Tamamlayıcı ID"), 100),
                   col(QStringLiteral("ACIKLAMA"), QStringLiteral("Tamamlayıcı Grubu"), 300)},
                  QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("ACIKLAMA"), 500, QString(), QString(), false,
                  false});
    kinds.append({T::rbMusteri, QStringLiteral("Cari Rehber"), QStringLiteral("VW_CARI"), QStringLiteral("cari_kod"),
                  {col(QStringLiteral("cari_kod"), QStringLiteral("Cari Kodu"), 80),
                   col(QStringLiteral("cari_isim"), QStringLiteral("Cari İsim"), 200),
                   col(QStringLiteral("KOSUL_KODU"), QStringLiteral("Koşul Kodu"), 80)},
                  QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), 580, pls, grubu, true, false});
    // rbMarka has a single column and leaves the value after its column list empty, where the
    // other kinds name a column. It fills the next value with MARKA.
    kinds.append({T::rbMarka, QStringLiteral("Marka Rehberi"), QStringLiteral("VW_MARKA"), QStringLiteral("MARKA"),
                  {col(QStringLiteral("MARKA"), QStringLiteral("MARKA"), 300)}, QString(), QStringLiteral("MARKA"), 700,
                  QString(), QString(), false, false});
    return kinds;
}

} // namespace

const QList<RehberKind> &rehberKinds()
{
    // The function-local static is built on the first call only. C++ guarantees this
    // initialization happens once even when first calls run concurrently, and every later call
    // returns the same list.
    static const QList<RehberKind> kinds = build();
    return kinds;
}

const RehberKind &rehberKind(TRehberListType type)
{
    const QList<RehberKind> &kinds = rehberKinds();
    const int index = int(type);
    // Rejects a value outside the list or an entry whose type differs. A list out of step with the
    // enum therefore throws instead of returning the wrong kind.
    if (index < 0 || index >= kinds.size() || kinds.at(index).type != type)
        throw std::invalid_argument("unknown lookup kind");
    return kinds.at(index);
}
