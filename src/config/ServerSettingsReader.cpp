/*
 * Reads the one settings row of tb_ayarlar into ServerSettings, driven by the fixed kColumns table
 * in which each entry gives a column name, how its value is converted, the member it lands in and
 * whether it is secret. read() resets the result, picks its query by user type, checks that every
 * listed column exists and converts the values in table order through readColumn(). Conversions
 * share wholeNumber() for whole numbers and throw ServerSettingsError at the first value they
 * cannot convert, leaving the fields read before it set. columnNames() and secretColumns() derive
 * from the same table, so the table is the single place to add or change a column.
 */
#include "config/ServerSettingsReader.h"

#include "common/Encoding.h"
#include "config/ServerSettingsError.h"
#include "data/Database.h"

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace {

using S = ServerSettings;

// How a column's value becomes its field.
enum class Kind {
    Text,         // text as it is
    EncodedText,  // text in the 6-bit encoding, decoded
    Bit,          // 0/1 number, non-zero is true
    YesNo,        // text, true only for "E"
    Integer,      // whole number
    LowWord,      // whole number, its low 16 bits
    BannerRepeat, // whole number, at least 100, into the three rotations
    Real,         // floating point
    Colour,       // colour value or null
    Picture,      // bytes or null
};

using Target = std::variant<QString S::*, bool S::*, int S::*, double S::*,
                            std::optional<ColorValue> S::*, QByteArray S::*>;

// The variant alternative of target must match the kind: QString for Text and EncodedText, bool
// for Bit and YesNo, int for Integer, LowWord and BannerRepeat, double for Real, the optional
// colour for Colour and QByteArray for Picture; a mismatch makes std::get in member() throw
// std::bad_variant_access when the column is read.
struct Column
{
    const char *name;
    Kind kind;
    Target target;
    bool secret = false; // ERP connection: only for salesmen and staff
};

// Written as the fourth initializer of a table entry so the flag reads by name.
constexpr bool Secret = true;

// The settings row, in the order it is read.
const Column kColumns[] = {
    {"teccat_adres", Kind::Text, &S::katalogAdresi},
    {"ISKATALOG", Kind::Bit, &S::catalogueButtonVisible},
    {"KATALOG_NAME", Kind::Text, &S::catalogueCaption},
    {"VTSUNUCU_ADRES", Kind::Text, &S::vtHostName, Secret},
    {"VTSUNUCU_USER", Kind::Text, &S::vtUserName, Secret},
    {"VTSUNUCU_PASSWORD", Kind::EncodedText, &S::vtPassword, Secret},
    {"vtsunucu_dbase", Kind::Text, &S::AktarimSirketi, Secret},
    {"SERINO", Kind::Text, &S::SeriNo},
    {"VERSIYON", Kind::Text, &S::Versiyon},
    {"YAZIHIZI", Kind::LowWord, &S::YaziHizi},
    {"ISK1NAME", Kind::Text, &S::IskKolon1},
    {"ISK2NAME", Kind::Text, &S::IskKolon2},
    {"ISK3NAME", Kind::Text, &S::IskKolon3},
    {"ISK4NAME", Kind::Text, &S::IskKolon4},
    {"ISK5NAME", Kind::Text, &S::IskKolon5},
    {"ISK6NAME", Kind::Text, &S::IskKolon6},
    {"ISK7NAME", Kind::Text, &S::IskKolon7},
    {"CEPISKNAME", Kind::Text, &S::CepIsk},
    {"DOVIZ_ISVISIBLE", Kind::Bit, &S::DovizVisible},
    {"HDOKUM_ISPASSWORD", Kind::Bit, &S::IsHesapPassword},
    {"ISIRSALIYE", Kind::Bit, &S::IsIrsaliye},
    {"FATURA_KILIT", Kind::Bit, &S::FaturaKilit},
    {"ISSEPETSORGU", Kind::Bit, &S::IsSepetSorgu},
    {"ISPRINTCHECK", Kind::Bit, &S::IsPrintCheck},
    {"FATURA_MESAJ", Kind::Text, &S::FaturaMesaj},
    {"TUM_KILIT", Kind::Bit, &S::TumKilit},
    {"TUM_MESAJ", Kind::Text, &S::TumMesaj},
    {"PRG_BASLIK", Kind::Text, &S::Company},
    {"ISMINSIPARIS", Kind::Bit, &S::MinSiparisGelsin},
    {"ISPLSCHANGE", Kind::Bit, &S::IsPlasiyerChange},
    {"IS_SIPARISLIMIT", Kind::Bit, &S::SiparisLimitAktif},
    {"IS_KARGOLIMIT", Kind::Bit, &S::KargoLimitAktif},
    {"SIPARIS_LIMITMESAJ", Kind::Text, &S::SiparisLimitMesaj},
    {"KARGO_LIMITMESAJ", Kind::Text, &S::KargoLimitMesaj},
    {"SIPARIS_LIMITTUTAR", Kind::Real, &S::SiparisLimitTutar},
    {"KARGO_LIMITTUTAR", Kind::Real, &S::KargoLimitTutar},
    {"YASLANDIRMA", Kind::Bit, &S::Yaslandirma},
    {"IRSALIYE_OZELDIZAYN", Kind::Bit, &S::IrsaliyeOzelBasim},
    {"KDVDAHIL", Kind::Bit, &S::KdvDahil},
    {"ISSIPARISBAKIYE", Kind::Bit, &S::SiparisBakiyeGorunsun},
    {"WEBOEM", Kind::Bit, &S::WebOem},
    {"BANNER_SURE", Kind::Integer, &S::BannerSure},
    {"BANNER_TEKRAR", Kind::BannerRepeat, &S::BannerLeftTekrar},
    {"YAZI_TEKRAR", Kind::Integer, &S::YYaziTekrar},
    {"VADE_UYARI", Kind::Bit, &S::Vade_UyariSistemi},
    {"VADE_ALTLIMIT", Kind::Real, &S::Vade_AltLimit},
    {"VADE_GECMISGUN", Kind::Integer, &S::Vade_GecmisGun},
    {"VADE_MESAJ", Kind::Text, &S::Vade_Mesaj},
    {"ISBAKIYETAKIBI", Kind::Bit, &S::BakiyeTakibi},
    {"ISKALEMNOT", Kind::Bit, &S::KalemNot},
    {"COKLUCARI", Kind::Bit, &S::CokluCari},
    {"PROJE_KODU", Kind::Text, &S::ProjeKodu},
    {"IS_PROJE", Kind::Bit, &S::ProjeAktif},
    {"MUADILVARYOK", Kind::Bit, &S::MuadilVarYok},
    {"EKRAN_KARARTMA", Kind::Bit, &S::EkrarKarartma},
    {"MUADIL_AYRIEKRAN", Kind::Bit, &S::MuadilUygulama},
    {"PRG_BILGI", Kind::Text, &S::statusBarText},
    {"IS_COKLUSUBE", Kind::Bit, &S::IsCokluSube},
    {"PUAN_AKTIF", Kind::Bit, &S::PuanUygulamasi},
    {"PUAN_URUN", Kind::Bit, &S::PuanDeger},
    {"SIPARIS_DEGISIM", Kind::Bit, &S::SiparisDegisim},
    {"SIPARIS_ISKONTODEGISTIREMESIN", Kind::Bit, &S::SiparisIskontoDegistiremesin},
    {"SANALPOS_EXTERNAL", Kind::Bit, &S::PosExternal},
    {"IADE_AKTIF", Kind::Bit, &S::returnButtonVisible},
    {"CEKSENET_BUGUN_UYARI", Kind::Bit, &S::CekSenetBugunUyari},
    {"IADEURL", Kind::Text, &S::IadeUrl},
    {"SEPET_HIZLICARI", Kind::Bit, &S::SepetRehber_HizliCari},
    {"AYLIKBORC_GOSTER", Kind::Bit, &S::AylikBorcGoster},
    {"STOKBAKIYECOLON", Kind::Integer, &S::StokDurum},
    {"STOKBAKIYECAPTION1", Kind::Text, &S::StokDurumCaption},
    {"STOKBAKIYECAPTION2", Kind::Text, &S::StokDurumCaption1},
    {"STOKBAKIYECAPTION3", Kind::Text, &S::StokDurumCaption2},
    {"STOKBAKIYECAPTION4", Kind::Text, &S::StokDurumCaption3},
    {"ISKAMPANYA", Kind::Bit, &S::KampanyaSekmesi},
    {"KAMPANYA_ADRES", Kind::Text, &S::KampanyaWeAdres},
    {"DUYURU_ADRES", Kind::Text, &S::DuyuruWebAdres},
    {"KATALOG_GORUNUM", Kind::Bit, &S::catalogueView},
    {"RENK1", Kind::Colour, &S::styleColor1},
    {"RENK2", Kind::Colour, &S::styleColor2},
    {"RENK3", Kind::Colour, &S::styleColor3},
    {"SANALPOS_ISACTIVE", Kind::Bit, &S::SanalPos},
    {"SANALPOS_WEB_ADRESYENI", Kind::Text, &S::SanalPosUrl},
    {"SERIOTOGELSIN", Kind::YesNo, &S::SeriOtomatik},
    {"MUHASEBEONAY", Kind::YesNo, &S::MuhasebeOnay},
    {"YASLANDIRMACIKSIN", Kind::YesNo, &S::Yaslandirma},
    {"MUSTERIISIM", Kind::YesNo, &S::customerNameBarVisible},
    {"YURUYENYAZI", Kind::YesNo, &S::scrollingTextVisible},
    {"POS_IMAGE", Kind::Picture, &S::posImage},
    {"ALTBANNER", Kind::YesNo, &S::FooterIsActive},
    {"FIYATSEKMESI", Kind::YesNo, &S::discountPanelVisible},
    {"SIPARIS_UYARISI", Kind::YesNo, &S::SiparisUyarisi},
    {"USTBANNER", Kind::YesNo, &S::sideBannersActive},
    {"KARGO_TUTAR", Kind::Real, &S::KargoTutar},
};

// The message names only the column and the expected form, never the value, so a secret column's
// content does not reach the error log.
[[noreturn]] void conversionFailed(const Column &column, const char *expected)
{
    throw ServerSettingsError(ServerSettingsError::Reason::Conversion, QLatin1String(column.name),
                              QStringLiteral("tb_ayarlar tablosunun %1 kolonundaki değer okunamadı (%2 bekleniyordu)")
                                  .arg(QLatin1String(column.name), QString::fromUtf8(expected)));
}

// A whole number from any numeric form the drivers deliver (integer, integral
// double, numeric text).
std::optional<qlonglong> wholeNumber(const QVariant &value)
{
    // Integer values and integer text convert here directly.
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    if (ok)
        return n;
    // Covers text such as "3.0", which integer parsing rejects: it becomes 3, while "2.5" or "abc"
    // give no value.
    const double d = value.toDouble(&ok);
    // Values at or beyond 2^63 in size are refused so the cast to qlonglong cannot overflow.
    if (ok && std::isfinite(d) && d == std::trunc(d)
        && std::fabs(d) < double(std::numeric_limits<qlonglong>::max()))
        return qlonglong(d);
    return std::nullopt;
}

int intValue(const Column &column, const QVariant &value)
{
    const auto n = wholeNumber(value);
    // A whole number outside the int range, such as 3000000000, is a conversion error rather than
    // a wrapped value.
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max())
        conversionFailed(column, "tam sayı");
    return int(*n);
}

template<typename T>
T S::*member(const Column &column)
{
    // Throws std::bad_variant_access when the column's target is not a member of type T.
    return std::get<T S::*>(column.target);
}

void readColumn(const Column &column, const QVariant &value, ServerSettings &s)
{
    // A null leaves the field's default; the yes/no columns read it as "no".
    if (value.isNull())
        return;
    // Columns are read in table order, so YASLANDIRMACIKSIN, read after YASLANDIRMA, overwrites
    // the same field unless it is null.
    switch (column.kind) {
    case Kind::Text:
        s.*member<QString>(column) = value.toString();
        return;
    case Kind::EncodedText:
        s.*member<QString>(column) = MetinCoz(value.toString());
        return;
    case Kind::Bit: {
        const auto n = wholeNumber(value);
        if (!n)
            conversionFailed(column, "0 ya da 1");
        s.*member<bool>(column) = *n != 0;
        return;
    }
    case Kind::YesNo:
        // Only the exact text "E" counts: "e", "EVET" or a padded "E " all read as false.
        s.*member<bool>(column) = value.toString() == QLatin1String("E");
        return;
    case Kind::Integer:
        s.*member<int>(column) = intValue(column, value);
        return;
    case Kind::LowWord: {
        const auto n = wholeNumber(value);
        if (!n)
            conversionFailed(column, "tam sayı");
        // Keeps the low 16 bits: 65537 becomes 1 and -1 becomes 65535.
        s.*member<int>(column) = int(quint64(*n) & 0xFFFFu);
        return;
    }
    case Kind::BannerRepeat: {
        // Values under 100 are raised to 100, so 40 gives 100 and 250 stays 250; all three
        // rotation fields are set directly, not through the table's target member.
        const int repeat = std::max(intValue(column, value), 100);
        s.BannerLeftTekrar = repeat;
        s.BannerRightTekrar = repeat;
        s.FootherTekrar = repeat;
        return;
    }
    case Kind::Real: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        // Text that is not a number, and infinite or NaN values, are refused.
        if (!ok || !std::isfinite(d))
            conversionFailed(column, "sayı");
        s.*member<double>(column) = d;
        return;
    }
    case Kind::Colour: {
        const auto n = wholeNumber(value);
        if (!n)
            conversionFailed(column, "renk numarası");
        // Keeps the low 24 bits, so -1 becomes 0xFFFFFF; any non-null number yields a colour, and
        // only a null leaves the optional empty.
        s.*member<std::optional<ColorValue>>(column) = ColorValue(quint64(*n) & 0xFFFFFFu);
        return;
    }
    case Kind::Picture:
        // The bytes are stored as delivered; a null value returned earlier, leaving the field
        // empty.
        s.*member<QByteArray>(column) = value.toByteArray();
        return;
    }
}

bool hasColumn(const QStringList &columns, const char *name)
{
    // Names match regardless of letter case, so a driver reporting "iskatalog" still matches
    // ISKATALOG.
    return columns.contains(QLatin1String(name), Qt::CaseInsensitive);
}

} // namespace

const QStringList &ServerSettingsReader::columnNames()
{
    // Built once, in table order, the first time it is asked for.
    static const QStringList names = [] {
        QStringList list;
        for (const Column &c : kColumns)
            list << QLatin1String(c.name);
        return list;
    }();
    return names;
}

const QStringList &ServerSettingsReader::secretColumns()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Column &c : kColumns) {
            if (c.secret)
                list << QLatin1String(c.name);
        }
        return list;
    }();
    return names;
}

bool ServerSettingsReader::isSecretColumn(const QString &column)
{
    // Compared without regard to letter case, like hasColumn().
    return secretColumns().contains(column, Qt::CaseInsensitive);
}

bool ServerSettingsReader::receivesSecrets(int userType)
{
    // Only user types 1 and 2 receive the secret columns; every other value, including 0, does
    // not.
    return userType == 1 || userType == 2;
}

bool ServerSettingsReader::read(Database &db, int userType, ServerSettings &settings)
{
    // Reset first so nothing from an earlier call survives a false return or the fields a thrown
    // error stops short of.
    settings = ServerSettings();
    const bool withSecrets = receivesSecrets(userType);

    RowSet rows;
    QStringList present;
    if (withSecrets) {
        // Fetches every column, secret ones included, along with the names the row carries.
        rows = db.query(QStringLiteral("select * from tb_ayarlar"));
        present = rows.columns();
    } else {
        // The secret columns never leave the store for this session: learn
        // which columns exist without fetching a value, then select the
        // others by their names from the fixed list.
        present = db.query(QStringLiteral("select * from tb_ayarlar where 1 = 0")).columns();
        // Only names from the fixed table go into the statement text, and only those the table
        // actually has.
        QStringList wanted;
        for (const Column &c : kColumns) {
            if (!c.secret && hasColumn(present, c.name))
                wanted << QLatin1String(c.name);
        }
        // With no wanted column a constant is selected so the statement stays valid; the presence
        // check below then throws at the first table column, unless the table has no rows.
        if (wanted.isEmpty())
            wanted << QStringLiteral("1 as no_column");
        rows = db.query(QStringLiteral("select ") + wanted.join(QStringLiteral(", "))
                        + QStringLiteral(" from tb_ayarlar"));
    }
    // An empty table returns false with every field at its default.
    if (rows.isEmpty())
        return false;

    for (const Column &column : kColumns) {
        // The check covers secret columns too, so a missing secret column is an error even for
        // sessions that never read it; the error names the first missing column in table order.
        if (!hasColumn(present, column.name))
            throw ServerSettingsError(ServerSettingsError::Reason::MissingColumn,
                                      QLatin1String(column.name),
                                      QStringLiteral("tb_ayarlar tablosunda %1 kolonu bulunamadı")
                                          .arg(QLatin1String(column.name)));
        // Secret fields keep their empty defaults for this session.
        if (column.secret && !withSecrets)
            continue;
        // Only the first row is read; any further rows are ignored.
        readColumn(column, rows.value(0, QLatin1String(column.name)), settings);
    }
    return true;
}
