/*
 * Checks TProperties' built-in defaults, its setters and server settings, how appearance colors
 * pack into a 32-bit value, and how its constructor handles the client alias store. One
 * TProperties is built in initTestCase after a ConfigTestEnv exists. Every data function reads
 * from that shared object, which QtTest builds before any data function runs. cleanupTestCase
 * releases the object before the environment. Each default color is checked three ways: as the
 * packed integer, through colorFromValue, and against the entry of the same name in
 * defaultAppearanceColors, found by the row's data tag.
 */
#include "ConfigTestEnv.h"

#include "config/Appearance.h"
#include "config/ServerSettings.h"
#include "config/TProperties.h"

#include <QSet>
#include <QSettings>
#include <QtTest>
#include <memory>

class TstProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void builtInDefaults_data();
    void builtInDefaults();
    void companyWebIsSchemeAndHost();
    void setters();
    void colorDefaults_data();
    void colorDefaults();
    void colorValueLayout_data();
    void colorValueLayout();
    void defaultColorListIsComplete();
    void clientAliasWritten();
    void clientAliasFailureIgnored();
    void serverSettingsDefaults();

private:
    // Created first and destroyed last; clientAliasWritten expects the shared TProperties to have
    // written under this environment's path.
    std::unique_ptr<ConfigTestEnv> m_env;
    // Shared by every data function and by the tests that read defaults directly, so no test may
    // change it.
    std::unique_ptr<TProperties> m_props;
};

void TstProperties::initTestCase()
{
    // The environment comes before TProperties so the constructor's writes land in the file that
    // clientAliasWritten later reads.
    m_env = std::make_unique<ConfigTestEnv>();
    QVERIFY(m_env->valid());
    m_props = std::make_unique<TProperties>();
}

void TstProperties::cleanupTestCase()
{
    // Properties are released before the environment they were built in.
    m_props.reset();
    m_env.reset();
}

void TstProperties::builtInDefaults_data()
{
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    // Values are wrapped in QVariant so one comparison covers strings, bools and numbers in a
    // single column pair.
    const TProperties &p = *m_props;
    QTest::newRow("CompanyBr") << QVariant(p.CompanyBr()) << QVariant(QStringLiteral("Mirel"));
    QTest::newRow("AracMarka") << QVariant(p.AracMarka()) << QVariant(false);
    QTest::newRow("GirisResmi") << QVariant(p.GirisResmi()) << QVariant(true);
    QTest::newRow("LocalConnection") << QVariant(p.LocalConnection()) << QVariant(false);
    QTest::newRow("P_Skin") << QVariant(p.P_Skin()) << QVariant(QStringLiteral("Black"));
    QTest::newRow("EuroID") << QVariant(p.EuroID()) << QVariant(2);
    QTest::newRow("DolarID") << QVariant(p.DolarID()) << QVariant(1);
    QTest::newRow("MusteriID") << QVariant(p.MusteriID()) << QVariant(QStringLiteral("9"));
    QTest::newRow("MesajBaslik") << QVariant(p.MesajBaslik()) << QVariant(QStringLiteral("MIREL"));
    QTest::newRow("FirmaUnvan")
        << QVariant(p.FirmaUnvan())
        << QVariant(QStringLiteral("Mirel Otomotiv Yedek Parça San. ve Tic. A.Ş."));
    // The database name has no built-in default, so it must come back empty.
    QTest::newRow("KDatabase") << QVariant(p.KDatabase()) << QVariant(QString());
}

void TstProperties::builtInDefaults()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

void TstProperties::companyWebIsSchemeAndHost()
{
    const QUrl url(m_props->CompanyWeb());
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QVERIFY(!url.host().isEmpty());
    QVERIFY(url.path().isEmpty());
    QVERIFY(!m_props->CompanyWeb().endsWith(QLatin1Char('/')));
}

void TstProperties::setters()
{
    // A local object, so setter changes never reach the shared m_props.
    TProperties p;
    p.setLocalConnection(true);
    QVERIFY(p.LocalConnection());
    p.setKDatabase(QStringLiteral("DERNOVA"));
    QCOMPARE(p.KDatabase(), QStringLiteral("DERNOVA"));
    p.server().SeriNo = QStringLiteral("A");
    // server() hands out a mutable reference; std::as_const selects the const overload to show
    // both overloads reach the same storage.
    QCOMPARE(std::as_const(p).server().SeriNo, QStringLiteral("A"));
}

void TstProperties::colorDefaults_data()
{
    QTest::addColumn<quint32>("actual");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    const TProperties &p = *m_props;
    // Each row tag must equal the property name exactly, because colorDefaults looks the default
    // entry up by currentDataTag().
    QTest::newRow("P_FormColor") << p.P_FormColor() << 230 << 230 << 230;
    QTest::newRow("P_FormTextColor") << p.P_FormTextColor() << 0 << 0 << 0;
    QTest::newRow("P_TopBarColorStart") << p.P_TopBarColorStart() << 69 << 69 << 69;
    QTest::newRow("P_TopBarColorStop") << p.P_TopBarColorStop() << 255 << 255 << 255;
    QTest::newRow("P_TopBarTextColor") << p.P_TopBarTextColor() << 0 << 0 << 0;
    QTest::newRow("P_TopBarButtonColorStart") << p.P_TopBarButtonColorStart() << 255 << 237 << 191;
    QTest::newRow("P_TopBarButtonColorStop") << p.P_TopBarButtonColorStop() << 255 << 186 << 82;
    QTest::newRow("P_NameBarColorStart") << p.P_NameBarColorStart() << 197 << 221 << 244;
    QTest::newRow("P_NameBarColorStop") << p.P_NameBarColorStop() << 150 << 150 << 160;
    QTest::newRow("P_NameBarTextColor") << p.P_NameBarTextColor() << 255 << 255 << 255;
    QTest::newRow("P_HeaderTextColor") << p.P_HeaderTextColor() << 0 << 0 << 0;
    QTest::newRow("P_GridFirstColor") << p.P_GridFirstColor() << 255 << 255 << 255;
    QTest::newRow("P_GridNextColor") << p.P_GridNextColor() << 255 << 255 << 164;
    QTest::newRow("P_GridCostCoulmn") << p.P_GridCostCoulmn() << 255 << 169 << 83;
    QTest::newRow("P_GridKmpColor") << p.P_GridKmpColor() << 198 << 255 << 198;
    QTest::newRow("P_GridActiveColor") << p.P_GridActiveColor() << 36 << 36 << 36;
    QTest::newRow("P_GridActiveTextColor") << p.P_GridActiveTextColor() << 255 << 255 << 255;
    QTest::newRow("P_ComponentsFocusColor") << p.P_ComponentsFocusColor() << 255 << 255 << 255;
}

void TstProperties::colorDefaults()
{
    // Example with P_TopBarButtonColorStart (255, 237, 191): 0xFF | 0xED<<8 | 0xBF<<16 gives
    // 0x00BFEDFF.
    QFETCH(quint32, actual);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    // Red in the lowest byte, then green, then blue.
    QCOMPARE(actual, quint32(red) | (quint32(green) << 8) | (quint32(blue) << 16));
    // The packed value must also decode through colorFromValue to the same RGB.
    QCOMPARE(colorFromValue(actual), QColor(red, green, blue));

    // The data tag is the property name, so a row whose tag differs from its NamedColor entry
    // fails at QVERIFY2 and prints the name.
    const QString property = QString::fromLatin1(QTest::currentDataTag());
    const QList<NamedColor> defaults = defaultAppearanceColors();
    const auto it = std::find_if(defaults.cbegin(), defaults.cend(),
                                 [&](const NamedColor &c) { return c.property == property; });
    QVERIFY2(it != defaults.cend(), qPrintable(property));
    QCOMPARE(it->color, QColor(red, green, blue));
}

void TstProperties::colorValueLayout_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("color");
    // Tags are written as #RRGGBB, while the stored value holds the bytes in reverse order with
    // the top byte zero: #FFEDBF becomes 0x00BFEDFF.
    QTest::newRow("#FFEDBF") << quint32(0x00BFEDFF) << QColor(0xFF, 0xED, 0xBF);
    QTest::newRow("#C5DDF4") << quint32(0x00F4DDC5) << QColor(0xC5, 0xDD, 0xF4);
    QTest::newRow("red") << quint32(0x000000FF) << QColor(Qt::red);
    QTest::newRow("blue") << quint32(0x00FF0000) << QColor(Qt::blue);
    QTest::newRow("black") << quint32(0) << QColor(Qt::black);
}

void TstProperties::colorValueLayout()
{
    QFETCH(quint32, value);
    QFETCH(QColor, color);
    QCOMPARE(colorFromValue(value), color);
    // Checking both directions makes colorFromValue and colorValue exact inverses for these
    // values.
    QCOMPARE(colorValue(color), value);
}

void TstProperties::defaultColorListIsComplete()
{
    // A set counts distinct names, so a duplicated property would bring the count below 18.
    QSet<QString> names;
    for (const NamedColor &c : defaultAppearanceColors()) {
        QVERIFY(c.color.isValid());
        names.insert(c.property);
    }
    // 18 matches the number of rows in colorDefaults_data.
    QCOMPARE(names.size(), 18);
}

void TstProperties::clientAliasWritten()
{
    // Reads the file the shared TProperties wrote during initTestCase; "/" separates the nested
    // groups of the key.
    const QSettings store(m_env->path(QStringLiteral("registry.ini")), QSettings::IniFormat);
    QCOMPARE(store.value(QStringLiteral("SOFTWARE/Microsoft/MSSQLServer/Client/ConnectTo/"
                                        "b2b.mirel.com.tr,2500"))
                 .toString(),
             QStringLiteral("DBMSSOCN,b2b.mirel.com.tr,2500"));
}

void TstProperties::clientAliasFailureIgnored()
{
    // A store below a plain file can never be written.
    const QString blocker = m_env->path(QStringLiteral("blocker"));
    // An empty plain file takes the place where a directory would have to be.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray saved = qgetenv("DERNOVA_REGISTRY_FILE");
    // Points the registry-file variable at a path beneath that file, so opening the store there
    // must fail.
    qputenv("DERNOVA_REGISTRY_FILE", (blocker + QStringLiteral("/registry.ini")).toUtf8());
    std::unique_ptr<TProperties> p;
    // The try block turns a throwing constructor into a null pointer, so QVERIFY reports it
    // instead of the exception ending the run.
    try {
        p = std::make_unique<TProperties>();
    } catch (...) {
    }
    // The variable is restored before any check, because a failing QVERIFY returns at once and
    // would leave the override in place.
    qputenv("DERNOVA_REGISTRY_FILE", saved);
    QVERIFY(p);
    QCOMPARE(p->CompanyBr(), QStringLiteral("Mirel"));
}

void TstProperties::serverSettingsDefaults()
{
    // Every field checked here must start empty, false, zero, unset or null.
    const ServerSettings &s = m_props->server();
    QVERIFY(s.katalogAdresi.isEmpty());
    QVERIFY(s.vtPassword.isEmpty());
    QVERIFY(s.IskKolon7.isEmpty());
    QVERIFY(!s.DovizVisible);
    QVERIFY(!s.MuhasebeOnay);
    QVERIFY(!s.FooterIsActive);
    QVERIFY(!s.customerNameBarVisible);
    QCOMPARE(s.YaziHizi, 0);
    QCOMPARE(s.BannerLeftTekrar, 0);
    QCOMPARE(s.StokDurum, 0);
    QCOMPARE(s.SiparisLimitTutar, 0.0);
    QVERIFY(!s.styleColor1.has_value());
    QVERIFY(s.posImage.isNull());
}

QTEST_GUILESS_MAIN(TstProperties)
#include "tst_properties.moc"
