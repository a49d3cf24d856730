#pragma once

#include "TestStore.h"

#include "common/Digest.h"
#include "common/Encoding.h"
#include "common/IniFile.h"
#include "config/SettingsKeys.h"
#include "config/TProperties.h"
#include "data/Backend.h"
#include "data/Database.h"
#include "data/Migrations.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// A private settings folder (Ayarlar.ini, registry file) and program key for
// one test, with helpers that point Ayarlar.ini at a store the way the admin
// tool writes it.
class SessionTestEnv
{
public:
    SessionTestEnv()
    {
        qputenv("DERNOVA_CONFIG_DIR", m_dir.path().toUtf8());
        qputenv("DERNOVA_REGISTRY_FILE", path(QStringLiteral("registry.ini")).toUtf8());
        qputenv(SettingsKeys::ProgramKeyEnv.data(), MetinKodla(QStringLiteral("oturum deneme anahtarı")).toUtf8());
    }
    ~SessionTestEnv()
    {
        qunsetenv("DERNOVA_CONFIG_DIR");
        qunsetenv("DERNOVA_REGISTRY_FILE");
        qunsetenv(SettingsKeys::ProgramKeyEnv.data());
    }
    SessionTestEnv(const SessionTestEnv &) = delete;
    SessionTestEnv &operator=(const SessionTestEnv &) = delete;

    bool valid() const { return m_dir.isValid(); }
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    static bool set(const QString &section, const QString &key, const QString &value)
    {
        return IniYaz(SettingsKeys::IniFileName, section, key, value);
    }
    static QString raw(const QString &section, const QString &key)
    {
        return IniOku(SettingsKeys::IniFileName, section, key, QStringLiteral("<missing>"));
    }

    // Writes [Connect] for the store, enciphered with the settings object's own
    // cipher, and [Kurulum].
    static void pointAt(const TProperties &properties, const ConnectionSettings &store, int girisTuru,
                        int terminalNo)
    {
        namespace K = SettingsKeys;
        QVERIFY(set(K::Connect, K::Driver, backendName(store.backend)));
        QVERIFY(set(K::Connect, K::DataBase, properties.encipher(store.database)));
        if (store.backend == Backend::Postgres) {
            QVERIFY(set(K::Connect, K::Host, properties.encipher(store.host)));
            QVERIFY(set(K::Connect, K::Port, properties.encipher(QString::number(store.port))));
            QVERIFY(set(K::Connect, K::UserName, properties.encipher(store.userName)));
            if (!store.password.isEmpty())
                QVERIFY(set(K::Connect, K::Password, properties.encipher(store.password)));
        }
        setInstallation(girisTuru, terminalNo);
    }

    static void setInstallation(int girisTuru, int terminalNo)
    {
        QVERIFY(set(SettingsKeys::Kurulum, SettingsKeys::GirisTuru, QString::number(girisTuru)));
        QVERIFY(set(SettingsKeys::Kurulum, SettingsKeys::TerminalNo, QString::number(terminalNo)));
    }

private:
    QTemporaryDir m_dir;
};

// The users of the session tests:
//  customer 120.01.005 "ÖZ OTO", lock state B, salesman code 10, cargo limit on,
//    passwords: terminal 1 "1234", terminal 3 "ş1", terminal 7 "qjz";
//    condition code K7, group key G1, telephone 0212 555 00 00;
//  salesman P01 "1234" (type 1, Netsis user netsis1 with password "nt-ş",
//    restricted to salesman code 10 and group G2, order messages on);
//  staff D01 "5678" (type 2, special prices);
//  customer-like user M03 "9999" (type 3).
inline void fillSessionStore(Database &db)
{
    Migrations(db).apply();
    auto digest = [](const char *text) { return SifreOzeti(QString::fromUtf8(text)); };
    db.exec(QStringLiteral("INSERT INTO TBLCASABIT (CARI_KOD, CARI_ISIM) VALUES ('120.01.005', 'ÖZ OTO')"));
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, ADRES1, IL, ILCE, tel1, KOSUL_KODU, "
                           "PLASIYER_KODU, AYNICARI, cari_durumu, IS_KARGOLIMIT, IADEYETKI, BYEDEK, FYEDEK, SYEDEK, "
                           "sifre1, sifre3, sifre7) VALUES ('120.01.005', 'ÖZ OTO', 'Sanayi Sitesi 4. Blok', "
                           "'İSTANBUL', 'Ümraniye', '0212 555 00 00', 'K7', '10', 'G1', 'B', 1, 'E', 1, 2.5, 'yedek', "
                           ":p1, :p3, :p7)"),
            {{QStringLiteral("p1"), digest("1234")}, {QStringLiteral("p3"), digest("ş1")},
             {QStringLiteral("p7"), digest("qjz")}});
    db.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, KULLANICITIPI, PLSKODU, NETSISADI, "
                           "NETSISFIFRE, ISK_ISACTIVE, ISKKISIT_ISACTIVE, SIPARIS_MESSAGE, POS_MESSAGE, IADEYETKI) "
                           "VALUES ('P01', :p, 1, '10', 'netsis1', :nt, 1, 0, 1, 0, 'H')"),
            {{QStringLiteral("p"), digest("1234")}, {QStringLiteral("nt"), MetinKodla(QStringLiteral("nt-ş"))}});
    db.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, KULLANICITIPI, ISOZELFIYAT, "
                           "POS_MESSAGE) VALUES ('D01', :p, 2, 1, 1)"),
            {{QStringLiteral("p"), digest("5678")}});
    db.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, sifre, KULLANICITIPI) "
                           "VALUES ('M03', :p, 3)"),
            {{QStringLiteral("p"), digest("9999")}});
    db.exec(QStringLiteral("INSERT INTO tb_plasiyer_kisit VALUES ('P01', 'PLASIYER', '10')"));
    db.exec(QStringLiteral("INSERT INTO tb_plasiyer_kisit VALUES ('P01', 'GRUP', 'G2')"));
}
