-- Who signs in: customers (one card per account, one password per terminal),
-- salesmen and sales-support staff, the customers a salesman may serve, and the
-- rights of each customer terminal.
--
-- Passwords are the 32-digit upper-case MD5 of the password's windows-1254
-- bytes.  The kl_ columns are the user's own column switches of the product and
-- basket grids: 0 hidden, 1 shown, 2 hidden and locked; kl_baslik, kl_carpan and
-- kl_iskcarpan describe the user's own price column.  The column-layout dialog
-- may store an empty kl_isk_fiat (read as 0), so that one column takes nulls.

CREATE TABLE TB_CARISABIT (
    cari_kod                  VARCHAR(35) NOT NULL PRIMARY KEY,
    cari_isim                 VARCHAR(150) NOT NULL,
    ADRES1                    VARCHAR(200),
    IL                        VARCHAR(50),
    ILCE                      VARCHAR(50),
    tel1                      VARCHAR(30),
    EMAIL                     VARCHAR(100),
    KOSUL_KODU                VARCHAR(20),
    PLASIYER_KODU             VARCHAR(20),
    -- Customer group shown in the customer look-up; salesman restrictions of
    -- kind 'GRUP' match it.
    GRUBU                     VARCHAR(20),
    -- Accounts of one firm share a non-empty key; '' for a single account.
    AYNICARI                  VARCHAR(20) NOT NULL DEFAULT '',
    -- 'A' free, 'B' locked for invoice operations, 'C' locked for everything.
    cari_durumu               VARCHAR(1) NOT NULL DEFAULT 'A',
    CARICARPAN                NUMERIC(9,4) NOT NULL DEFAULT 1,
    IS_KARGOLIMIT             SMALLINT NOT NULL DEFAULT 0,
    IADEYETKI                 VARCHAR(20),
    BYEDEK                    SMALLINT NOT NULL DEFAULT 0,
    FYEDEK                    DOUBLE PRECISION NOT NULL DEFAULT 0,
    SYEDEK                    VARCHAR(100),
    sifre1                    CHAR(32),
    sifre2                    CHAR(32),
    sifre3                    CHAR(32),
    sifre4                    CHAR(32),
    sifre5                    CHAR(32),
    sifre6                    CHAR(32),
    sifre7                    CHAR(32),
    sifre8                    CHAR(32),
    sifre9                    CHAR(32),
    sifre10                   CHAR(32),
    sifre11                   CHAR(32),
    sifre12                   CHAR(32),
    kl_baslik                 VARCHAR(50),
    kl_carpan                 NUMERIC(9,4) NOT NULL DEFAULT 1,
    kl_iskcarpan              NUMERIC(9,4) NOT NULL DEFAULT 1,
    kl_resim                  SMALLINT NOT NULL DEFAULT 1,
    kl_stok_kodu              SMALLINT NOT NULL DEFAULT 1,
    kl_stok_adi               SMALLINT NOT NULL DEFAULT 1,
    kl_marka                  SMALLINT NOT NULL DEFAULT 1,
    kl_arac                   SMALLINT NOT NULL DEFAULT 1,
    kl_TedarikciDurum         SMALLINT NOT NULL DEFAULT 1,
    kl_birim                  SMALLINT NOT NULL DEFAULT 1,
    kl_min_siparisadet        SMALLINT NOT NULL DEFAULT 1,
    kl_stok_durumu            SMALLINT NOT NULL DEFAULT 1,
    kl_bakiye                 SMALLINT NOT NULL DEFAULT 1,
    kl_liste_fiyati           SMALLINT NOT NULL DEFAULT 1,
    kl_ureticikodu            SMALLINT NOT NULL DEFAULT 1,
    kl_stoknot                SMALLINT NOT NULL DEFAULT 1,
    kl_isk1                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk2                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk3                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk4                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk5                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk6                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk7                   SMALLINT NOT NULL DEFAULT 1,
    kl_net_maliyet            SMALLINT NOT NULL DEFAULT 1,
    kl_kdv_dahil_net_maliyet  SMALLINT NOT NULL DEFAULT 1,
    kl_sizin_fiyatiniz        SMALLINT NOT NULL DEFAULT 1,
    kl_isk_fiat               SMALLINT DEFAULT 1,
    kl_muadil                 SMALLINT NOT NULL DEFAULT 1,
    kl_tamamlayici            SMALLINT NOT NULL DEFAULT 1,
    kl_kampanya_fiyati        SMALLINT NOT NULL DEFAULT 1,
    kl_rafkodu                SMALLINT NOT NULL DEFAULT 1,
    kl_kampanya               SMALLINT NOT NULL DEFAULT 1,
    kl_dovizfiat              SMALLINT NOT NULL DEFAULT 1,
    kl_doviztipi              SMALLINT NOT NULL DEFAULT 1,
    KL_KOLIADEDI              SMALLINT NOT NULL DEFAULT 1,
    CONSTRAINT ck_carisabit_kl_isk_fiat CHECK (kl_isk_fiat IS NULL OR kl_isk_fiat BETWEEN 0 AND 2)
);

CREATE INDEX ix_carisabit_plasiyer ON TB_CARISABIT (PLASIYER_KODU);
CREATE INDEX ix_carisabit_grubu ON TB_CARISABIT (GRUBU);
CREATE INDEX ix_carisabit_aynicari ON TB_CARISABIT (AYNICARI);

-- Rights of one customer terminal.  A terminal without a row keeps every right.
-- MIKTAR_GOSTERME set hides the quantity columns; every other right shows or
-- allows what it names.
CREATE TABLE TB_CARIYETKI (
    cari_kod                  VARCHAR(35) NOT NULL REFERENCES TB_CARISABIT (cari_kod) ON DELETE CASCADE,
    terminal_no               INTEGER NOT NULL CHECK (terminal_no BETWEEN 1 AND 12),
    SIPARIS_GECME             SMALLINT NOT NULL DEFAULT 1,
    ARAMA_YAPSIN              SMALLINT NOT NULL DEFAULT 1,
    HAREKET_GORME             SMALLINT NOT NULL DEFAULT 1,
    YASLANDIRMA_GORME         SMALLINT NOT NULL DEFAULT 1,
    POS_KULLANIM              SMALLINT NOT NULL DEFAULT 1,
    BEKLEMEVRAK_GORME         SMALLINT NOT NULL DEFAULT 1,
    ENCOKSATAN_GORME          SMALLINT NOT NULL DEFAULT 1,
    REPXPERT_GORME            SMALLINT NOT NULL DEFAULT 1,
    RESIM_GOSTER              SMALLINT NOT NULL DEFAULT 1,
    MUADIL_GOSTER             SMALLINT NOT NULL DEFAULT 1,
    MIKTAR_GOSTERME           SMALLINT NOT NULL DEFAULT 0,
    PRIMARY KEY (cari_kod, terminal_no)
);

-- Salesmen (KULLANICITIPI 1) and sales-support staff (2); 3 and 4 are kept for
-- customer-like accounts.  NETSISFIFRE is in the 6-bit text encoding.  PLSKODU
-- is the salesman code of the ERP (the customers' PLASIYER_KODU).
CREATE TABLE tb_plasiyer (
    plasiyer_giris_kodu       VARCHAR(20) NOT NULL PRIMARY KEY,
    PLASIYER_ADI              VARCHAR(100),
    sifre                     CHAR(32),
    KULLANICITIPI             SMALLINT NOT NULL DEFAULT 1 CHECK (KULLANICITIPI BETWEEN 1 AND 4),
    NETSISADI                 VARCHAR(50),
    NETSISFIFRE               VARCHAR(100),
    PLSKODU                   VARCHAR(20),
    PASIF                     SMALLINT NOT NULL DEFAULT 0,
    ISK_ISACTIVE              SMALLINT NOT NULL DEFAULT 0,
    ISKKISIT_ISACTIVE         SMALLINT NOT NULL DEFAULT 0,
    SIPARIS_MESSAGE           SMALLINT NOT NULL DEFAULT 0,
    POS_MESSAGE               SMALLINT NOT NULL DEFAULT 0,
    ISOZELFIYAT               SMALLINT NOT NULL DEFAULT 0,
    IADEYETKI                 VARCHAR(20),
    BYEDEK                    SMALLINT NOT NULL DEFAULT 0,
    FYEDEK                    DOUBLE PRECISION NOT NULL DEFAULT 0,
    SYEDEK                    VARCHAR(100),
    kl_baslik                 VARCHAR(50),
    kl_carpan                 NUMERIC(9,4) NOT NULL DEFAULT 1,
    kl_iskcarpan              NUMERIC(9,4) NOT NULL DEFAULT 1,
    kl_resim                  SMALLINT NOT NULL DEFAULT 1,
    kl_stok_kodu              SMALLINT NOT NULL DEFAULT 1,
    kl_stok_adi               SMALLINT NOT NULL DEFAULT 1,
    kl_marka                  SMALLINT NOT NULL DEFAULT 1,
    kl_arac                   SMALLINT NOT NULL DEFAULT 1,
    kl_TedarikciDurum         SMALLINT NOT NULL DEFAULT 1,
    kl_birim                  SMALLINT NOT NULL DEFAULT 1,
    kl_min_siparisadet        SMALLINT NOT NULL DEFAULT 1,
    kl_stok_durumu            SMALLINT NOT NULL DEFAULT 1,
    kl_bakiye                 SMALLINT NOT NULL DEFAULT 1,
    kl_liste_fiyati           SMALLINT NOT NULL DEFAULT 1,
    kl_ureticikodu            SMALLINT NOT NULL DEFAULT 1,
    kl_stoknot                SMALLINT NOT NULL DEFAULT 1,
    kl_isk1                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk2                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk3                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk4                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk5                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk6                   SMALLINT NOT NULL DEFAULT 1,
    kl_isk7                   SMALLINT NOT NULL DEFAULT 1,
    kl_net_maliyet            SMALLINT NOT NULL DEFAULT 1,
    kl_kdv_dahil_net_maliyet  SMALLINT NOT NULL DEFAULT 1,
    kl_sizin_fiyatiniz        SMALLINT NOT NULL DEFAULT 1,
    kl_isk_fiat               SMALLINT DEFAULT 1,
    kl_muadil                 SMALLINT NOT NULL DEFAULT 1,
    kl_tamamlayici            SMALLINT NOT NULL DEFAULT 1,
    kl_kampanya_fiyati        SMALLINT NOT NULL DEFAULT 1,
    kl_rafkodu                SMALLINT NOT NULL DEFAULT 1,
    kl_kampanya               SMALLINT NOT NULL DEFAULT 1,
    kl_dovizfiat              SMALLINT NOT NULL DEFAULT 1,
    kl_doviztipi              SMALLINT NOT NULL DEFAULT 1,
    KL_KOLIADEDI              SMALLINT NOT NULL DEFAULT 1,
    CONSTRAINT ck_plasiyer_kl_isk_fiat CHECK (kl_isk_fiat IS NULL OR kl_isk_fiat BETWEEN 0 AND 2)
);

-- The customers a salesman may choose, as data: kind 'PLASIYER' admits the
-- customers whose PLASIYER_KODU equals the value, kind 'GRUP' those whose GRUBU
-- equals it; several rows add up.  A user without rows is not restricted.
CREATE TABLE tb_plasiyer_kisit (
    plasiyer_giris_kodu       VARCHAR(20) NOT NULL REFERENCES tb_plasiyer (plasiyer_giris_kodu) ON DELETE CASCADE,
    KISIT_TURU                VARCHAR(10) NOT NULL CHECK (KISIT_TURU IN ('PLASIYER', 'GRUP')),
    DEGER                     VARCHAR(35) NOT NULL,
    PRIMARY KEY (plasiyer_giris_kodu, KISIT_TURU, DEGER)
);

-- The salesman's card shown to his customers (name, mobile, mail), by PLSKODU.
CREATE TABLE TB_PLSKAYIT (
    KOD                       VARCHAR(20) NOT NULL PRIMARY KEY,
    ACIKLAMA                  VARCHAR(100),
    CEPTEL                    VARCHAR(30),
    EMAIL                     VARCHAR(100)
);
