/*
 * Checks how ServerSettingsReader turns the single row of tb_ayarlar into a ServerSettings, once
 * per store backend. cases() gives each reader column a stored value and a lambda that applies the
 * expected change to a settings struct. Tests build the expected struct from defaultRowSettings()
 * plus those lambdas and compare whole structs. Each test migrates a fresh store, resets the table
 * to one default row with addDefaultRow and writes columns through setColumn before calling read
 * with a user type. Other tests cover the conversion rules, the ERP columns withheld from some
 * user types, and what a read leaves behind when it throws ServerSettingsError.
 */
#include "TestStore.h"

#include "common/Encoding.h"
#include "config/Appearance.h"
#include "config/ServerSettingsError.h"
#include "config/ServerSettingsReader.h"
#include "data/Migrations.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

// What setting one column to a value does to the settings, written out here
// independently of the reader's own column list.
struct Case
{
    // Column name in tb_ayarlar. It must appear in ServerSettingsReader::columnNames(), or
    // setColumn refuses it and the calling QVERIFY fails.
    const char *column;
    // Value bound into the UPDATE for this column. Its type (string, int, double, byte array) is
    // the form the reader has to convert from.
    QVariant stored;
    // Applies to a settings struct exactly the change this column's value should cause. A no-op
    // lambda means the column must leave the struct untouched.
    std::function<void(ServerSettings &)> expect;
};

// The length is passed explicitly so the embedded zero byte does not end the array. The POS_IMAGE
// case then checks that all eleven bytes, including the zero and the 0xff, reach posImage
// unchanged.
const QByteArray kPicture("\x89PNG\r\n\x1a\n\0\xff\x01", 11);

// Entries must stay in the order of ServerSettingsReader::columnNames(). missingColumnStopsTheRead
// breaks at the first entry whose column lies at or after the dropped one, so an entry out of
// order would give a wrong expected struct. everyColumnFillsItsField checks that there is exactly
// one entry per reader column.
QList<Case> cases()
{
    using S = ServerSettings;
    // A text column stored as a QString; the field is expected to hold the same text, set through
    // the pointer to member.
    const auto text = [](const char *column, const char *value, QString S::*field) {
        return Case{column, QString::fromUtf8(value), [=](S &s) { s.*field = QString::fromUtf8(value); }};
    };
    // A bit column stored as integer 1, expected to set the bool field to true. bitColumns shows
    // that any nonzero value reads as true.
    const auto bit = [](const char *column, bool S::*field) {
        return Case{column, 1, [=](S &s) { s.*field = true; }};
    };
    // A yes/no text column stored as "E", expected to set the bool field to true. yesNoText shows
    // that only this exact uppercase text counts as true.
    const auto yes = [](const char *column, bool S::*field) {
        return Case{column, QStringLiteral("E"), [=](S &s) { s.*field = true; }};
    };
    // An integer column whose value is copied unchanged into the int field.
    const auto whole = [](const char *column, int value, int S::*field) {
        return Case{column, value, [=](S &s) { s.*field = value; }};
    };
    // A floating column whose value is copied unchanged into the double field.
    const auto real = [](const char *column, double value, double S::*field) {
        return Case{column, value, [=](S &s) { s.*field = value; }};
    };
    // Special entries: VTSUNUCU_PASSWORD is stored encoded with MetinKodla and must read back as
    // the plain text. YAZIHIZI 0x10028 keeps only its low word, 0x28. BANNER_TEKRAR fills all
    // three repeat fields. YASLANDIRMA must change nothing, because the later YASLANDIRMACIKSIN
    // decides Yaslandirma. The RENK values are stored with red in the low byte, so 0x0000FF
    // becomes rgbValue(255, 0, 0).
    return {
        text("teccat_adres", "https://katalog.test/t", &S::katalogAdresi),
        bit("ISKATALOG", &S::catalogueButtonVisible),
        text("KATALOG_NAME", "Kataloglar", &S::catalogueCaption),
        text("VTSUNUCU_ADRES", "erp.test", &S::vtHostName),
        text("VTSUNUCU_USER", "erp_kullanici", &S::vtUserName),
        Case{"VTSUNUCU_PASSWORD", MetinKodla(QStringLiteral("Gizli Şifre 7")),
             [](S &s) { s.vtPassword = QStringLiteral("Gizli Şifre 7"); }},
        text("vtsunucu_dbase", "MIREL2024", &S::AktarimSirketi),
        text("SERINO", "A01", &S::SeriNo),
        text("VERSIYON", "2.4.0.18", &S::Versiyon),
        Case{"YAZIHIZI", 0x10028, [](S &s) { s.YaziHizi = 0x28; }},
        text("ISK1NAME", "İsk 1", &S::IskKolon1),
        text("ISK2NAME", "İsk 2", &S::IskKolon2),
        text("ISK3NAME", "İsk 3", &S::IskKolon3),
        text("ISK4NAME", "Satır 1", &S::IskKolon4),
        text("ISK5NAME", "Satır 2", &S::IskKolon5),
        text("ISK6NAME", "Kampanya", &S::IskKolon6),
        text("ISK7NAME", "Satır 4", &S::IskKolon7),
        text("CEPISKNAME", "Cep", &S::CepIsk),
        bit("DOVIZ_ISVISIBLE", &S::DovizVisible),
        bit("HDOKUM_ISPASSWORD", &S::IsHesapPassword),
        bit("ISIRSALIYE", &S::IsIrsaliye),
        bit("FATURA_KILIT", &S::FaturaKilit),
        bit("ISSEPETSORGU", &S::IsSepetSorgu),
        bit("ISPRINTCHECK", &S::IsPrintCheck),
        text("FATURA_MESAJ", "Fatura kilidi", &S::FaturaMesaj),
        bit("TUM_KILIT", &S::TumKilit),
        text("TUM_MESAJ", "Tüm kilit", &S::TumMesaj),
        text("PRG_BASLIK", "Mirel B2B", &S::Company),
        bit("ISMINSIPARIS", &S::MinSiparisGelsin),
        bit("ISPLSCHANGE", &S::IsPlasiyerChange),
        bit("IS_SIPARISLIMIT", &S::SiparisLimitAktif),
        bit("IS_KARGOLIMIT", &S::KargoLimitAktif),
        text("SIPARIS_LIMITMESAJ", "Sipariş limiti", &S::SiparisLimitMesaj),
        text("KARGO_LIMITMESAJ", "Kargo limiti", &S::KargoLimitMesaj),
        real("SIPARIS_LIMITTUTAR", 1500.25, &S::SiparisLimitTutar),
        real("KARGO_LIMITTUTAR", 250.5, &S::KargoLimitTutar),
        // Replaced by YASLANDIRMACIKSIN, which is "H" here.
        Case{"YASLANDIRMA", 1, [](S &) {}},
        bit("IRSALIYE_OZELDIZAYN", &S::IrsaliyeOzelBasim),
        bit("KDVDAHIL", &S::KdvDahil),
        bit("ISSIPARISBAKIYE", &S::SiparisBakiyeGorunsun),
        bit("WEBOEM", &S::WebOem),
        whole("BANNER_SURE", 7, &S::BannerSure),
        Case{"BANNER_TEKRAR", 150, [](S &s) { s.BannerLeftTekrar = s.BannerRightTekrar = s.FootherTekrar = 150; }},
        whole("YAZI_TEKRAR", 3, &S::YYaziTekrar),
        bit("VADE_UYARI", &S::Vade_UyariSistemi),
        real("VADE_ALTLIMIT", 1000.75, &S::Vade_AltLimit),
        whole("VADE_GECMISGUN", 45, &S::Vade_GecmisGun),
        text("VADE_MESAJ", "Vadesi geçmiş", &S::Vade_Mesaj),
        bit("ISBAKIYETAKIBI", &S::BakiyeTakibi),
        bit("ISKALEMNOT", &S::KalemNot),
        bit("COKLUCARI", &S::CokluCari),
        text("PROJE_KODU", "PRJ1", &S::ProjeKodu),
        bit("IS_PROJE", &S::ProjeAktif),
        bit("MUADILVARYOK", &S::MuadilVarYok),
        bit("EKRAN_KARARTMA", &S::EkrarKarartma),
        bit("MUADIL_AYRIEKRAN", &S::MuadilUygulama),
        text("PRG_BILGI", "Destek: 0212", &S::statusBarText),
        bit("IS_COKLUSUBE", &S::IsCokluSube),
        bit("PUAN_AKTIF", &S::PuanUygulamasi),
        bit("PUAN_URUN", &S::PuanDeger),
        bit("SIPARIS_DEGISIM", &S::SiparisDegisim),
        bit("SIPARIS_ISKONTODEGISTIREMESIN", &S::SiparisIskontoDegistiremesin),
        bit("SANALPOS_EXTERNAL", &S::PosExternal),
        bit("IADE_AKTIF", &S::returnButtonVisible),
        bit("CEKSENET_BUGUN_UYARI", &S::CekSenetBugunUyari),
        text("IADEURL", "https://iade.test", &S::IadeUrl),
        bit("SEPET_HIZLICARI", &S::SepetRehber_HizliCari),
        bit("AYLIKBORC_GOSTER", &S::AylikBorcGoster),
        whole("STOKBAKIYECOLON", 3, &S::StokDurum),
        text("STOKBAKIYECAPTION1", "Merkez", &S::StokDurumCaption),
        text("STOKBAKIYECAPTION2", "Depo 2", &S::StokDurumCaption1),
        text("STOKBAKIYECAPTION3", "Depo 3", &S::StokDurumCaption2),
        text("STOKBAKIYECAPTION4", "Depo 4", &S::StokDurumCaption3),
        bit("ISKAMPANYA", &S::KampanyaSekmesi),
        text("KAMPANYA_ADRES", "https://kampanya.test", &S::KampanyaWeAdres),
        text("DUYURU_ADRES", "https://duyuru.test", &S::DuyuruWebAdres),
        bit("KATALOG_GORUNUM", &S::catalogueView),
        Case{"RENK1", 0x0000FF, [](S &s) { s.styleColor1 = rgbValue(255, 0, 0); }},
        Case{"RENK2", 0x00FF00, [](S &s) { s.styleColor2 = rgbValue(0, 255, 0); }},
        Case{"RENK3", 0xC0B0A0, [](S &s) { s.styleColor3 = rgbValue(0xA0, 0xB0, 0xC0); }},
        bit("SANALPOS_ISACTIVE", &S::SanalPos),
        text("SANALPOS_WEB_ADRESYENI", "https://pos.test", &S::SanalPosUrl),
        yes("SERIOTOGELSIN", &S::SeriOtomatik),
        yes("MUHASEBEONAY", &S::MuhasebeOnay),
        yes("YASLANDIRMACIKSIN", &S::Yaslandirma),
        yes("MUSTERIISIM", &S::customerNameBarVisible),
        yes("YURUYENYAZI", &S::scrollingTextVisible),
        Case{"POS_IMAGE", kPicture, [](S &s) { s.posImage = kPicture; }},
        yes("ALTBANNER", &S::FooterIsActive),
        yes("FIYATSEKMESI", &S::discountPanelVisible),
        yes("SIPARIS_UYARISI", &S::SiparisUyarisi),
        yes("USTBANNER", &S::sideBannersActive),
        real("KARGO_TUTAR", 149.9, &S::KargoTutar),
    };
}

// What a row of column defaults reads as.
ServerSettings defaultRowSettings()
{
    // A row whose columns all take their defaults differs from a default-constructed
    // ServerSettings only in the fields set below. Every test that starts from addDefaultRow
    // compares against this struct.
    ServerSettings s;
    s.StokDurum = 1;
    // A low or default BANNER_TEKRAR reads as 100, the floor tested in bannerRepeat, so the
    // default row fills all three repeat fields with 100.
    s.BannerLeftTekrar = s.BannerRightTekrar = s.FootherTekrar = 100;
    return s;
}

// Columns of tb_ayarlar that the reader does not read. columnListFollowsTheTable removes exactly
// these before comparing the table's column order with the reader's list, and each must exist in
// the table.
const QStringList kExtraColumns = {
    QStringLiteral("PROGRAMMUSTERI_ISPASSIVE"), QStringLiteral("PROGRAMPLASIYER_ISPASSIVE"),
    QStringLiteral("PROGRAMPASSIVE_MESSAGE"),   QStringLiteral("SUBE_KODU"),
    QStringLiteral("DEPO_KODU"),                QStringLiteral("SUBE_ADI"),
};

void migrate(Database &db)
{
    // Creates the schema, including tb_ayarlar, in the fresh store. Every database test calls this
    // before touching the table.
    Migrations(db).apply();
}

void addDefaultRow(Database &db)
{
    // Clearing first leaves exactly one row, so a read sees one well-defined row no matter what an
    // earlier step inserted.
    db.exec(QStringLiteral("DELETE FROM tb_ayarlar"));
    // Naming a single column with NULL lets every other column take its schema default; that row
    // is what defaultRowSettings() describes.
    db.exec(QStringLiteral("INSERT INTO tb_ayarlar (teccat_adres) VALUES (NULL)"));
}

// Column names come from the reader's fixed list, values are bound.
bool setColumn(Database &db, const QString &column, const QVariant &value)
{
    // Names outside the reader's list return false before any SQL is built, so a misspelt column
    // fails the caller's QVERIFY instead of reaching the UPDATE.
    if (!ServerSettingsReader::columnNames().contains(column))
        return false;
    db.exec(QStringLiteral("UPDATE tb_ayarlar SET ") + column + QStringLiteral(" = :v"), {{QStringLiteral("v"), value}});
    return true;
}

// Builds failure text from the fields that most often go wrong. arg(s.Versiyon, s.SeriNo) fills %1
// and %2 in one call, and the remaining calls fill %3 to %9 in order.
QString describe(const ServerSettings &s)
{
    return QStringLiteral("Versiyon=%1 SeriNo=%2 YaziHizi=%3 Banner=%4/%5/%6 StokDurum=%7 Yaslandirma=%8 vtPassword.size=%9")
        .arg(s.Versiyon, s.SeriNo)
        .arg(s.YaziHizi)
        .arg(s.BannerLeftTekrar)
        .arg(s.BannerRightTekrar)
        .arg(s.FootherTekrar)
        .arg(s.StokDurum)
        .arg(s.Yaslandirma)
        .arg(s.vtPassword.size());
}

} // namespace

// Each *_data function either calls TestStore::addBackends or adds a "backend" column with one
// sqlite and one postgres row. Either way, each data-driven test runs on both stores.
// secretColumnsAreTheErpConnection needs no database and has no data function.
class TestServerSettingsReader : public QObject
{
    Q_OBJECT

private slots:
    void columnListFollowsTheTable_data() { TestStore::addBackends(); }
    void columnListFollowsTheTable();
    void emptyTableGivesDefaults_data() { TestStore::addBackends(); }
    void emptyTableGivesDefaults();
    void everyColumnFillsItsField_data() { TestStore::addBackends(); }
    void everyColumnFillsItsField();
    void nullsKeepDefaults_data() { TestStore::addBackends(); }
    void nullsKeepDefaults();
    void colours_data();
    void colours();
    void bannerRepeat_data();
    void bannerRepeat();
    void yesNoText_data();
    void yesNoText();
    void bitColumns_data();
    void bitColumns();
    void agingReplaced_data();
    void agingReplaced();
    void scrollSpeedLowWord_data();
    void scrollSpeedLowWord();
    void erpCredentialsOnlyForStaff_data();
    void erpCredentialsOnlyForStaff();
    void missingColumnStopsTheRead_data();
    void missingColumnStopsTheRead();
    void unconvertibleValueStopsTheRead_data() { TestStore::addBackends(); }
    void unconvertibleValueStopsTheRead();
    void secretColumnsAreTheErpConnection();
};

// Checks that the reader's column list is the table's column list, in the same order, once
// kExtraColumns are taken out.
void TestServerSettingsReader::columnListFollowsTheTable()
{
    DERNOVA_STORE(store);
    migrate(store.db());
    // The condition 1 = 0 returns no rows but still reports the column names in table order.
    QStringList table = store.db().query(QStringLiteral("select * from tb_ayarlar where 1 = 0")).columns();
    for (const QString &extra : kExtraColumns) {
        // Each name is escaped and matched case-insensitively, because backends may report
        // identifiers in a different case from the schema.
        const qsizetype at = table.indexOf(QRegularExpression(QRegularExpression::escape(extra),
                                                              QRegularExpression::CaseInsensitiveOption));
        QVERIFY2(at >= 0, qPrintable(extra));
        // Removing each matched extra leaves only the columns the reader should know, in their
        // table positions.
        table.removeAt(at);
    }
    const QStringList read = ServerSettingsReader::columnNames();
    // The sizes are compared first so that the loop below cannot index past the shorter list.
    QCOMPARE(read.size(), table.size());
    for (int i = 0; i < read.size(); ++i)
        QVERIFY2(read.at(i).compare(table.at(i), Qt::CaseInsensitive) == 0,
                 qPrintable(QStringLiteral("%1: %2 / %3").arg(i).arg(read.at(i), table.at(i))));
}

// With no row in tb_ayarlar, read must return false and still reset the passed struct to defaults.
// The fields preset below prove that the reset happens.
void TestServerSettingsReader::emptyTableGivesDefaults()
{
    DERNOVA_STORE(store);
    migrate(store.db());
    // Checked for user type 0 and user type 2, which differ in whether the ERP columns are read,
    // so neither path may skip the reset.
    for (int userType : {0, 2}) {
        ServerSettings s;
        s.Versiyon = QStringLiteral("old");
        s.DovizVisible = true;
        s.styleColor1 = 5;
        QVERIFY(!ServerSettingsReader::read(store.db(), userType, s));
        QVERIFY2(s == ServerSettings(), qPrintable(describe(s)));
    }
}

// Sets one column at a time on a fresh default row and compares the whole struct. Any column that
// fills the wrong field, or more than one field, therefore fails.
void TestServerSettingsReader::everyColumnFillsItsField()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    migrate(db);
    const QList<Case> all = cases();
    // Ties cases() to the reader: a column added to the reader without a case here fails this
    // count.
    QCOMPARE(all.size(), ServerSettingsReader::columnNames().size());

    addDefaultRow(db);
    ServerSettings base;
    // User type 2 is used because it receives the secret ERP columns, so their cases can be
    // checked too.
    QVERIFY(ServerSettingsReader::read(db, 2, base));
    QVERIFY2(base == defaultRowSettings(), qPrintable(describe(base)));

    for (const Case &c : all) {
        const QString column = QString::fromLatin1(c.column);
        // The row is reset on every iteration so only the current column differs from the
        // defaults.
        addDefaultRow(db);
        QVERIFY2(setColumn(db, column, c.stored), c.column);
        ServerSettings expected = defaultRowSettings();
        // Starting from defaultRowSettings() and applying the case's lambda gives the one expected
        // difference.
        c.expect(expected);
        ServerSettings actual;
        QVERIFY(ServerSettingsReader::read(db, 2, actual));
        QVERIFY2(actual == expected, qPrintable(column + QStringLiteral(": ") + describe(actual)));
    }
}

// Nulls in nullable columns must read as the defaults, not as empty values that differ from them.
void TestServerSettingsReader::nullsKeepDefaults()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    migrate(db);
    addDefaultRow(db);
    // Every nullable column of the table is null in a fresh row; fill the
    // text ones first, then null them again.
    for (const char *column : {"teccat_adres", "KATALOG_NAME", "SERINO", "VERSIYON", "PRG_BASLIK", "PRG_BILGI"})
        QVERIFY(setColumn(db, QLatin1String(column), QStringLiteral("x")));
    // The colour and picture columns are nulled as well. The three colours must then come out as
    // empty optionals and the picture as a null byte array, both checked below.
    for (const char *column : {"teccat_adres", "KATALOG_NAME", "SERINO", "VERSIYON", "PRG_BASLIK", "PRG_BILGI",
                               "RENK1", "RENK2", "RENK3", "POS_IMAGE"})
        QVERIFY(setColumn(db, QLatin1String(column), QVariant()));
    ServerSettings s;
    QVERIFY(ServerSettingsReader::read(db, 2, s));
    QVERIFY2(s == defaultRowSettings(), qPrintable(describe(s)));
    // An empty optional is how "no colour" is kept apart from colour value 0, which reads as
    // black.
    QVERIFY(!s.styleColor1 && !s.styleColor2 && !s.styleColor3);
    QVERIFY(s.posImage.isNull());
}

// RENK values are stored with red in the low byte, green in the second and blue in the third. For
// example, 0x00C0B0A0 splits into red 0xA0, green 0xB0 and blue 0xC0.
void TestServerSettingsReader::colours_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("hasColour");
    QTest::addColumn<QColor>("colour");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s null", b) << backend << QVariant() << false << QColor();
        QTest::addRow("%s black", b) << backend << QVariant(0) << true << QColor(0, 0, 0);
        QTest::addRow("%s red is the low byte", b) << backend << QVariant(255) << true << QColor(255, 0, 0);
        QTest::addRow("%s blue is the third byte", b) << backend << QVariant(0xFF0000) << true << QColor(0, 0, 255);
        QTest::addRow("%s mixed", b) << backend << QVariant(0x00C0B0A0) << true << QColor(0xA0, 0xB0, 0xC0);
    }
}

void TestServerSettingsReader::colours()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, hasColour);
    QFETCH(QColor, colour);
    DERNOVA_STORE(store);
    migrate(store.db());
    addDefaultRow(store.db());
    QVERIFY(setColumn(store.db(), QStringLiteral("RENK1"), stored));
    // RENK3 is set to a fixed value to show that each colour column fills only its own field;
    // styleColor3 holds the raw 0x123456 unchanged.
    QVERIFY(setColumn(store.db(), QStringLiteral("RENK3"), 0x123456));
    ServerSettings s;
    QVERIFY(ServerSettingsReader::read(store.db(), 0, s));
    QCOMPARE(s.styleColor1.has_value(), hasColour);
    if (hasColour)
        QCOMPARE(colorFromValue(*s.styleColor1), colour);
    // RENK2 stays null in the default row, so its optional must stay empty.
    QVERIFY(!s.styleColor2);
    QCOMPARE(s.styleColor3, std::optional<ColorValue>(0x123456));
}

// Stored repeat counts below 100 (20, 0, -5, 99) read as 100, while 100 and above are kept, as 250
// shows.
void TestServerSettingsReader::bannerRepeat_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s 20", b) << backend << 20 << 100;
        QTest::addRow("%s 0", b) << backend << 0 << 100;
        QTest::addRow("%s negative", b) << backend << -5 << 100;
        QTest::addRow("%s 99", b) << backend << 99 << 100;
        QTest::addRow("%s 100", b) << backend << 100 << 100;
        QTest::addRow("%s 250", b) << backend << 250 << 250;
    }
}

// One BANNER_TEKRAR value must land in all three repeat fields after the floor is applied.
void TestServerSettingsReader::bannerRepeat()
{
    QFETCH(int, stored);
    QFETCH(int, expected);
    DERNOVA_STORE(store);
    migrate(store.db());
    addDefaultRow(store.db());
    QVERIFY(setColumn(store.db(), QStringLiteral("BANNER_TEKRAR"), stored));
    ServerSettings s;
    QVERIFY(ServerSettingsReader::read(store.db(), 0, s));
    QCOMPARE(s.BannerLeftTekrar, expected);
    QCOMPARE(s.BannerRightTekrar, expected);
    QCOMPARE(s.FootherTekrar, expected);
}

// Only the exact uppercase "E" reads as true. Lowercase "e", the empty string, "H" and "1" all
// read as false.
void TestServerSettingsReader::yesNoText_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s E", b) << backend << QVariant(QStringLiteral("E")) << true;
        QTest::addRow("%s e", b) << backend << QVariant(QStringLiteral("e")) << false;
        QTest::addRow("%s empty", b) << backend << QVariant(QString(QLatin1String(""))) << false;
        QTest::addRow("%s H", b) << backend << QVariant(QStringLiteral("H")) << false;
        QTest::addRow("%s 1", b) << backend << QVariant(QStringLiteral("1")) << false;
    }
}

void TestServerSettingsReader::yesNoText()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    DERNOVA_STORE(store);
    migrate(store.db());
    addDefaultRow(store.db());
    // Two different yes/no columns get the same value to show that the rule holds for each of
    // them.
    QVERIFY(setColumn(store.db(), QStringLiteral("MUSTERIISIM"), stored));
    QVERIFY(setColumn(store.db(), QStringLiteral("ALTBANNER"), stored));
    ServerSettings s;
    QVERIFY(ServerSettingsReader::read(store.db(), 0, s));
    QCOMPARE(s.customerNameBarVisible, expected);
    QCOMPARE(s.FooterIsActive, expected);
}

// Bit columns are true for any nonzero value, including -1 and 2, and false only for 0.
void TestServerSettingsReader::bitColumns_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("expected");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s 0", b) << backend << 0 << false;
        QTest::addRow("%s 1", b) << backend << 1 << true;
        QTest::addRow("%s -1", b) << backend << -1 << true;
        QTest::addRow("%s 2", b) << backend << 2 << true;
    }
}

void TestServerSettingsReader::bitColumns()
{
    QFETCH(int, stored);
    QFETCH(bool, expected);
    DERNOVA_STORE(store);
    migrate(store.db());
    addDefaultRow(store.db());
    QVERIFY(setColumn(store.db(), QStringLiteral("ISIRSALIYE"), stored));
    ServerSettings s;
    QVERIFY(ServerSettingsReader::read(store.db(), 0, s));
    QCOMPARE(s.IsIrsaliye, expected);
}

// Yaslandirma follows the YASLANDIRMACIKSIN text alone. The YASLANDIRMA bit is overridden in every
// combination, as the rows pairing bit on with "H" and bit off with "E" show.
void TestServerSettingsReader::agingReplaced_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("yaslandirma");
    QTest::addColumn<QString>("aciksin");
    QTest::addColumn<bool>("expected");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s bit on, text H", b) << backend << 1 << "H" << false;
        QTest::addRow("%s bit off, text E", b) << backend << 0 << "E" << true;
        QTest::addRow("%s both on", b) << backend << 1 << "E" << true;
        QTest::addRow("%s both off", b) << backend << 0 << "H" << false;
    }
}

void TestServerSettingsReader::agingReplaced()
{
    QFETCH(int, yaslandirma);
    QFETCH(QString, aciksin);
    QFETCH(bool, expected);
    DERNOVA_STORE(store);
    migrate(store.db());
    addDefaultRow(store.db());
    QVERIFY(setColumn(store.db(), QStringLiteral("YASLANDIRMA"), yaslandirma));
    QVERIFY(setColumn(store.db(), QStringLiteral("YASLANDIRMACIKSIN"), aciksin));
    ServerSettings s;
    // User type 2 is used so the whole row is read up to both aging columns.
    QVERIFY(ServerSettingsReader::read(store.db(), 2, s));
    QCOMPARE(s.Yaslandirma, expected);
}

// Only the low 16 bits of YAZIHIZI are kept. For example, 70000 is 0x11170, whose low word 0x1170
// is 4464; 65536 gives 0; and -1 gives 0xFFFF, 65535.
void TestServerSettingsReader::scrollSpeedLowWord_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("expected");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s small", b) << backend << 120 << 120;
        QTest::addRow("%s 65535", b) << backend << 65535 << 65535;
        QTest::addRow("%s 65536", b) << backend << 65536 << 0;
        QTest::addRow("%s 70000", b) << backend << 70000 << 4464;
        QTest::addRow("%s -1", b) << backend << -1 << 65535;
    }
}

void TestServerSettingsReader::scrollSpeedLowWord()
{
    QFETCH(int, stored);
    QFETCH(int, expected);
    DERNOVA_STORE(store);
    migrate(store.db());
    addDefaultRow(store.db());
    QVERIFY(setColumn(store.db(), QStringLiteral("YAZIHIZI"), stored));
    ServerSettings s;
    QVERIFY(ServerSettingsReader::read(store.db(), 0, s));
    QCOMPARE(s.YaziHizi, expected);
}

// User types 1 and 2 receive the ERP connection columns. Types 0, 3, 4 and the unlisted 9 get
// empty strings, so any type not explicitly allowed is denied.
void TestServerSettingsReader::erpCredentialsOnlyForStaff_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("userType");
    QTest::addColumn<bool>("receives");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s customer 0", b) << backend << 0 << false;
        QTest::addRow("%s salesman 1", b) << backend << 1 << true;
        QTest::addRow("%s staff 2", b) << backend << 2 << true;
        QTest::addRow("%s customer-like 3", b) << backend << 3 << false;
        QTest::addRow("%s customer-like 4", b) << backend << 4 << false;
        QTest::addRow("%s unknown 9", b) << backend << 9 << false;
    }
}

void TestServerSettingsReader::erpCredentialsOnlyForStaff()
{
    QFETCH(int, userType);
    QFETCH(bool, receives);
    DERNOVA_STORE(store);
    Database &db = store.db();
    migrate(db);
    addDefaultRow(db);
    QVERIFY(setColumn(db, QStringLiteral("VTSUNUCU_ADRES"), QStringLiteral("erp.test")));
    QVERIFY(setColumn(db, QStringLiteral("VTSUNUCU_USER"), QStringLiteral("netsis")));
    // The password is stored encoded with MetinKodla; a user who receives secrets must get it back
    // decoded.
    QVERIFY(setColumn(db, QStringLiteral("VTSUNUCU_PASSWORD"), MetinKodla(QStringLiteral("çok gizli"))));
    QVERIFY(setColumn(db, QStringLiteral("vtsunucu_dbase"), QStringLiteral("MIREL2024")));
    QVERIFY(setColumn(db, QStringLiteral("SERINO"), QStringLiteral("B02")));
    QVERIFY(setColumn(db, QStringLiteral("USTBANNER"), QStringLiteral("E")));
    QVERIFY(setColumn(db, QStringLiteral("KARGO_TUTAR"), 149.9));

    ServerSettings s;
    QVERIFY(ServerSettingsReader::read(db, userType, s));
    // receivesSecrets must agree with what read actually did for the same user type.
    QCOMPARE(ServerSettingsReader::receivesSecrets(userType), receives);
    QCOMPARE(s.vtHostName, receives ? QStringLiteral("erp.test") : QString());
    QCOMPARE(s.vtUserName, receives ? QStringLiteral("netsis") : QString());
    QCOMPARE(s.vtPassword, receives ? QStringLiteral("çok gizli") : QString());
    QCOMPARE(s.AktarimSirketi, receives ? QStringLiteral("MIREL2024") : QString());
    // The rest of the row reaches everybody, up to the last column.
    QCOMPARE(s.SeriNo, QStringLiteral("B02"));
    QVERIFY(s.sideBannersActive);
    QCOMPARE(s.KargoTutar, 149.9);
}

// The dropped column is placed at the first position, a middle one, a secret one for a user who
// would skip it anyway, and the last, so the stop point is checked across the list.
void TestServerSettingsReader::missingColumnStopsTheRead_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("userType");
    QTest::addColumn<QString>("missing");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QLatin1String(b);
        QTest::addRow("%s first column", b) << backend << 2 << "teccat_adres";
        QTest::addRow("%s middle column", b) << backend << 2 << "BANNER_SURE";
        QTest::addRow("%s middle column, customer", b) << backend << 0 << "BANNER_SURE";
        QTest::addRow("%s secret column, customer", b) << backend << 0 << "VTSUNUCU_USER";
        QTest::addRow("%s last column", b) << backend << 1 << "KARGO_TUTAR";
    }
}

// A missing column must make read throw ServerSettingsError naming that column. Every field from
// earlier columns must keep its read value, and every later field must stay at its default.
void TestServerSettingsReader::missingColumnStopsTheRead()
{
    QFETCH(int, userType);
    QFETCH(QString, missing);
    DERNOVA_STORE(store);
    Database &db = store.db();
    migrate(db);
    addDefaultRow(db);
    // A value in every column, so that what was read shows.
    for (const Case &c : cases())
        QVERIFY2(setColumn(db, QLatin1String(c.column), c.stored), c.column);
    QVERIFY(ServerSettingsReader::columnNames().contains(missing));
    // The column is dropped only after the row is filled, so the remaining columns still hold
    // their case values.
    db.executeScript(QStringLiteral("ALTER TABLE tb_ayarlar DROP COLUMN ") + missing);

    const QStringList order = ServerSettingsReader::columnNames();
    // Position of the dropped column in the reader's order; only cases before it can have been
    // applied.
    const qsizetype stop = order.indexOf(missing);
    ServerSettings expected;
    for (const Case &c : cases()) {
        const QString column = QLatin1String(c.column);
        // break instead of continue relies on cases() being in columnNames() order.
        if (order.indexOf(column) >= stop)
            break;
        // Secret columns are skipped for users who do not receive them, so those fields stay empty
        // even before the stop point. The "secret column, customer" row shows that such a skipped
        // column still stops the read when missing.
        if (ServerSettingsReader::isSecretColumn(column) && !ServerSettingsReader::receivesSecrets(userType))
            continue;
        c.expect(expected);
    }
    // YASLANDIRMA (1 here) stays until YASLANDIRMACIKSIN replaces it.
    if (stop > order.indexOf(QStringLiteral("YASLANDIRMA")) && stop <= order.indexOf(QStringLiteral("YASLANDIRMACIKSIN")))
        expected.Yaslandirma = true;

    ServerSettings s;
    // Preset so the comparison below shows that read resets the struct before filling it. For
    // example, a missing teccat_adres expects Versiyon to be empty, not "not reset".
    s.Versiyon = QStringLiteral("not reset");
    try {
        ServerSettingsReader::read(db, userType, s);
        // Reaching this line means read returned normally, which this test forbids.
        QFAIL("the read went through without the column");
    } catch (const ServerSettingsError &e) {
        QCOMPARE(e.column(), missing);
        QCOMPARE(e.reason(), ServerSettingsError::Reason::MissingColumn);
        // The error also reports itself as a statement failure, through the DbError kind it
        // exposes.
        QCOMPARE(e.kind(), DbError::Kind::Statement);
        // The message must name both the column and the table, so it can be read without the enum
        // fields.
        QVERIFY2(e.message().contains(missing) && e.message().contains(QLatin1String("tb_ayarlar")),
                 qPrintable(e.message()));
    }
    // Compared after the catch, so the partial state left by the throw is what gets checked.
    QVERIFY2(s == expected, qPrintable(describe(s)));
}

// A value that cannot be converted stops the read at its column, with Conversion as the reason.
void TestServerSettingsReader::unconvertibleValueStopsTheRead()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    migrate(db);
    // Only Postgres needs the column retyped to hold text; on SQLite the UPDATE below stores the
    // text without a schema change.
    if (db.backend() == Backend::Postgres)
        db.executeScript(QStringLiteral("ALTER TABLE tb_ayarlar ALTER COLUMN BANNER_SURE TYPE VARCHAR(10)"));
    addDefaultRow(db);
    QVERIFY(setColumn(db, QStringLiteral("VERSIYON"), QStringLiteral("2.4")));
    // Stored text with no numeric reading, placed between a column read earlier (VERSIYON) and one
    // read later (YAZI_TEKRAR).
    QVERIFY(setColumn(db, QStringLiteral("BANNER_SURE"), QStringLiteral("beş")));
    QVERIFY(setColumn(db, QStringLiteral("YAZI_TEKRAR"), 9));
    ServerSettings s;
    try {
        ServerSettingsReader::read(db, 2, s);
        QFAIL("a text in a number column was read");
    } catch (const ServerSettingsError &e) {
        QCOMPARE(e.column(), QStringLiteral("BANNER_SURE"));
        QCOMPARE(e.reason(), ServerSettingsError::Reason::Conversion);
    }
    // VERSIYON comes before BANNER_SURE, so its value has been read.
    QCOMPARE(s.Versiyon, QStringLiteral("2.4"));
    // The failing field and YAZI_TEKRAR, which comes after it, stay 0 even though 9 was stored;
    // the read does not go past the bad column.
    QCOMPARE(s.BannerSure, 0);
    QCOMPARE(s.YYaziTekrar, 0);
}

// Pins the exact list and order of secret columns, and shows that isSecretColumn ignores case
// ("vtsunucu_password").
void TestServerSettingsReader::secretColumnsAreTheErpConnection()
{
    QCOMPARE(ServerSettingsReader::secretColumns(),
             QStringList({QStringLiteral("VTSUNUCU_ADRES"), QStringLiteral("VTSUNUCU_USER"),
                          QStringLiteral("VTSUNUCU_PASSWORD"), QStringLiteral("vtsunucu_dbase")}));
    QVERIFY(ServerSettingsReader::isSecretColumn(QStringLiteral("vtsunucu_password")));
    QVERIFY(!ServerSettingsReader::isSecretColumn(QStringLiteral("SERINO")));
}

QTEST_GUILESS_MAIN(TestServerSettingsReader)
#include "tst_serversettingsreader.moc"
