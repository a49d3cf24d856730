#pragma once

#include "config/Appearance.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The values of the settings row of tb_ayarlar, one member per column (the
// column is named after each member).  Defaults are what an empty table leaves:
// false, empty, zero.  Text yes/no columns ("E") arrive here as booleans.
// ServerSettingsReader fills it; its column list says which fields are secret
// (the ERP connection) and reach only salesmen and staff.
struct ServerSettings
{
    QString katalogAdresi;                  // teccat_adres
    bool catalogueButtonVisible = false;    // ISKATALOG (btnTaccat)
    QString catalogueCaption;               // KATALOG_NAME (caption of btnTaccat)
    QString vtHostName;                     // VTSUNUCU_ADRES
    QString vtUserName;                     // VTSUNUCU_USER
    QString vtPassword;                     // VTSUNUCU_PASSWORD, already decoded
    QString AktarimSirketi;                 // vtsunucu_dbase
    QString SeriNo;                         // SERINO
    QString Versiyon;                       // VERSIYON
    int YaziHizi = 0;                       // YAZIHIZI
    QString IskKolon1;                      // ISK1NAME
    QString IskKolon2;                      // ISK2NAME
    QString IskKolon3;                      // ISK3NAME
    QString IskKolon4;                      // ISK4NAME
    QString IskKolon5;                      // ISK5NAME
    QString IskKolon6;                      // ISK6NAME
    QString IskKolon7;                      // ISK7NAME
    QString CepIsk;                         // CEPISKNAME
    bool DovizVisible = false;              // DOVIZ_ISVISIBLE
    bool IsHesapPassword = false;           // HDOKUM_ISPASSWORD
    bool IsIrsaliye = false;                // ISIRSALIYE
    bool FaturaKilit = false;               // FATURA_KILIT
    bool IsSepetSorgu = false;              // ISSEPETSORGU
    bool IsPrintCheck = false;              // ISPRINTCHECK
    QString FaturaMesaj;                    // FATURA_MESAJ
    bool TumKilit = false;                  // TUM_KILIT
    QString TumMesaj;                       // TUM_MESAJ
    QString Company;                        // PRG_BASLIK
    bool MinSiparisGelsin = false;          // ISMINSIPARIS
    bool IsPlasiyerChange = false;          // ISPLSCHANGE
    bool SiparisLimitAktif = false;         // IS_SIPARISLIMIT
    bool KargoLimitAktif = false;           // IS_KARGOLIMIT
    QString SiparisLimitMesaj;              // SIPARIS_LIMITMESAJ
    QString KargoLimitMesaj;                // KARGO_LIMITMESAJ
    double SiparisLimitTutar = 0.0;         // SIPARIS_LIMITTUTAR
    double KargoLimitTutar = 0.0;           // KARGO_LIMITTUTAR
    double KargoTutar = 0.0;                // KARGO_TUTAR: freight charged below the cargo limit
    bool Yaslandirma = false;               // YASLANDIRMA, then YASLANDIRMACIKSIN
    bool IrsaliyeOzelBasim = false;         // IRSALIYE_OZELDIZAYN
    bool KdvDahil = false;                  // KDVDAHIL
    bool SiparisBakiyeGorunsun = false;     // ISSIPARISBAKIYE
    bool WebOem = false;                    // WEBOEM
    int BannerSure = 0;                     // BANNER_SURE
    int BannerLeftTekrar = 0;               // BANNER_TEKRAR
    int BannerRightTekrar = 0;              // BANNER_TEKRAR
    int FootherTekrar = 0;                  // BANNER_TEKRAR
    int YYaziTekrar = 0;                    // YAZI_TEKRAR
    bool Vade_UyariSistemi = false;         // VADE_UYARI
    double Vade_AltLimit = 0.0;             // VADE_ALTLIMIT
    int Vade_GecmisGun = 0;                 // VADE_GECMISGUN
    QString Vade_Mesaj;                     // VADE_MESAJ
    bool BakiyeTakibi = false;              // ISBAKIYETAKIBI
    bool KalemNot = false;                  // ISKALEMNOT
    bool CokluCari = false;                 // COKLUCARI
    QString ProjeKodu;                      // PROJE_KODU
    bool ProjeAktif = false;                // IS_PROJE
    bool MuadilVarYok = false;              // MUADILVARYOK
    bool EkrarKarartma = false;             // EKRAN_KARARTMA
    bool MuadilUygulama = false;            // MUADIL_AYRIEKRAN
    QString statusBarText;                  // PRG_BILGI (last status-bar panel)
    bool IsCokluSube = false;               // IS_COKLUSUBE
    bool PuanUygulamasi = false;            // PUAN_AKTIF
    bool PuanDeger = false;                 // PUAN_URUN
    bool SiparisDegisim = false;            // SIPARIS_DEGISIM
    bool SiparisIskontoDegistiremesin = false; // SIPARIS_ISKONTODEGISTIREMESIN
    bool PosExternal = false;               // SANALPOS_EXTERNAL
    bool returnButtonVisible = false;       // IADE_AKTIF (btnIade)
    bool CekSenetBugunUyari = false;        // CEKSENET_BUGUN_UYARI
    QString IadeUrl;                        // IADEURL
    bool SepetRehber_HizliCari = false;     // SEPET_HIZLICARI
    bool AylikBorcGoster = false;           // AYLIKBORC_GOSTER
    int StokDurum = 0;                      // STOKBAKIYECOLON
    QString StokDurumCaption;               // STOKBAKIYECAPTION1
    QString StokDurumCaption1;              // STOKBAKIYECAPTION2
    QString StokDurumCaption2;              // STOKBAKIYECAPTION3
    QString StokDurumCaption3;              // STOKBAKIYECAPTION4
    bool KampanyaSekmesi = false;           // ISKAMPANYA
    QString KampanyaWeAdres;                // KAMPANYA_ADRES
    QString DuyuruWebAdres;                 // DUYURU_ADRES
    bool catalogueView = false;             // KATALOG_GORUNUM
    std::optional<ColorValue> styleColor1;  // RENK1; empty: the style's default colour
    std::optional<ColorValue> styleColor2;  // RENK2
    std::optional<ColorValue> styleColor3;  // RENK3
    bool SanalPos = false;                  // SANALPOS_ISACTIVE
    QString SanalPosUrl;                    // SANALPOS_WEB_ADRESYENI
    bool SeriOtomatik = false;              // SERIOTOGELSIN
    bool MuhasebeOnay = false;              // MUHASEBEONAY
    bool customerNameBarVisible = false;    // MUSTERIISIM (pnlMusteriAdi)
    bool scrollingTextVisible = false;      // YURUYENYAZI (ledHaber, tmrYuruyenYazi)
    QByteArray posImage;                    // POS_IMAGE, PNG; empty when null
    bool FooterIsActive = false;            // ALTBANNER
    bool discountPanelVisible = false;      // FIYATSEKMESI (pnlIskonto)
    bool SiparisUyarisi = false;            // SIPARIS_UYARISI
    bool sideBannersActive = false;         // USTBANNER

    friend bool operator==(const ServerSettings &, const ServerSettings &) = default;
};
