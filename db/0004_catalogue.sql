-- The product catalogue: look-up lists, the ERP's product master, the
-- application's own product data, stock per warehouse and product notes.

-- Supplier brands.
CREATE TABLE TBLSTMARKA (
    MARKA                     VARCHAR(50) NOT NULL PRIMARY KEY,
    ACIKLAMA                  VARCHAR(100)
);

CREATE TABLE TBLARACMARKA (
    ARACMARKA_ID              INTEGER NOT NULL PRIMARY KEY,
    ARAC_MARKA                VARCHAR(50) NOT NULL UNIQUE
);

CREATE TABLE TBLARACMODEL (
    ARACMODEL_ID              INTEGER NOT NULL PRIMARY KEY,
    ARACMARKA_ID              INTEGER NOT NULL REFERENCES TBLARACMARKA (ARACMARKA_ID),
    ARAC_MODEL                VARCHAR(80) NOT NULL,
    UNIQUE (ARACMARKA_ID, ARAC_MODEL)
);

-- Main product groups, and their sub-groups, whose codes begin with the code of
-- their main group (so "main code%" finds them).
CREATE TABLE TBLSTGRUP (
    GRUP_KODU                 VARCHAR(10) NOT NULL PRIMARY KEY,
    ACIKLAMA                  VARCHAR(100) NOT NULL
);

CREATE TABLE TBLSTKOD1 (
    KOD_1                     VARCHAR(10) NOT NULL PRIMARY KEY,
    GRUP_KODU                 VARCHAR(10) NOT NULL REFERENCES TBLSTGRUP (GRUP_KODU),
    ACIKLAMA                  VARCHAR(100) NOT NULL
);

CREATE INDEX ix_stkod1_grup ON TBLSTKOD1 (GRUP_KODU);

-- The ERP's product master.  GRUP_KODU is the main group, KOD_1 the sub-group,
-- KOD_2 a third level; MARKA the supplier brand.  BR1_PAYDA is the minimum
-- order quantity in OLCU_BR1, BR2_PAYDA the pieces per carton.  LISTE_FIAT is
-- the list price in lira; for a product priced in a foreign currency DOVIZ_ID
-- names it and DOV_FIAT holds the price in it.  KULL1S is the shelf code.
-- OEM_KODU holds the vehicle makers' part numbers, separated by ", ".
-- FABRIKA_STOK is 1 when the supplier has the product in stock.
CREATE TABLE TBLSTSABIT (
    STOK_KODU                 VARCHAR(35) NOT NULL PRIMARY KEY,
    STOK_ADI                  VARCHAR(100) NOT NULL,
    URETICI_KODU              VARCHAR(35),
    OEM_KODU                  VARCHAR(200),
    MARKA                     VARCHAR(50),
    GRUP_KODU                 VARCHAR(10),
    KOD_1                     VARCHAR(10),
    KOD_2                     VARCHAR(10),
    KOD_3                     VARCHAR(10),
    KOD_4                     VARCHAR(10),
    KOD_5                     VARCHAR(10),
    ARACMARKA_ID              INTEGER,
    ARACMODEL_ID              INTEGER,
    OLCU_BR1                  VARCHAR(10) NOT NULL DEFAULT 'ADET',
    BR1_PAYDA                 INTEGER NOT NULL DEFAULT 1,
    BR2_PAYDA                 INTEGER NOT NULL DEFAULT 1,
    LISTE_FIAT                {{MONEY}} NOT NULL DEFAULT 0,
    DOVIZ_ID                  SMALLINT NOT NULL DEFAULT 0,
    DOV_FIAT                  {{MONEY}} NOT NULL DEFAULT 0,
    KDV_ORANI                 NUMERIC(5,2) NOT NULL DEFAULT 20,
    KRITIK_MIKTAR             NUMERIC(18,4) NOT NULL DEFAULT 0,
    FABRIKA_STOK              SMALLINT NOT NULL DEFAULT 0,
    ACIKLAMA                  VARCHAR(100),
    ACIKLAMA1                 VARCHAR(100),
    ACIKLAMA2                 VARCHAR(100),
    KULL1S                    VARCHAR(20),
    KULL2S                    VARCHAR(20),
    KULL3S                    VARCHAR(20),
    KULL4S                    VARCHAR(20),
    KULL5S                    VARCHAR(20),
    KULL6S                    VARCHAR(20),
    KULL7S                    VARCHAR(20),
    KULL8S                    VARCHAR(20)
);

CREATE INDEX ix_stsabit_marka ON TBLSTSABIT (MARKA);
CREATE INDEX ix_stsabit_grup ON TBLSTSABIT (GRUP_KODU, KOD_1);
CREATE INDEX ix_stsabit_arac ON TBLSTSABIT (ARACMARKA_ID, ARACMODEL_ID);

-- The application's product data, one row per product of TBLSTSABIT.
-- MUADILID is the equivalence group (0: none).  KAMPANYA is 0 none, 1 a
-- net-price campaign at KAMPANYA_FIAT, 2 a percentage campaign of KAMPANYA_ORAN.
-- RENK1 is the colour class 0-3 of the product's grid rows.
CREATE TABLE TB_STOKSABIT (
    STOK_KODU                 VARCHAR(35) NOT NULL PRIMARY KEY,
    STOK_ADI                  VARCHAR(100) NOT NULL,
    URETICI_KODU              VARCHAR(35),
    MUADILID                  INTEGER NOT NULL DEFAULT 0,
    ONCEKI_KOD                VARCHAR(35),
    alis_fiat1                {{MONEY}} NOT NULL DEFAULT 0,
    KAMPANYA                  SMALLINT NOT NULL DEFAULT 0,
    KAMPANYA_FIAT             {{MONEY}} NOT NULL DEFAULT 0,
    KAMPANYA_ORAN             NUMERIC(7,4) NOT NULL DEFAULT 0,
    KMP_ACIKLAMA              VARCHAR(250),
    YENI_URUN                 SMALLINT NOT NULL DEFAULT 0,
    RENK1                     SMALLINT NOT NULL DEFAULT 0
);

CREATE INDEX ix_stoksabit_muadil ON TB_STOKSABIT (MUADILID) WHERE MUADILID <> 0;
CREATE INDEX ix_stoksabit_kampanya ON TB_STOKSABIT (KAMPANYA) WHERE KAMPANYA <> 0;
CREATE INDEX ix_stoksabit_yeni ON TB_STOKSABIT (YENI_URUN) WHERE YENI_URUN <> 0;

-- Stock per product and warehouse: what is there and what is on the way.
CREATE TABLE TBLSTOKDEPO (
    STOK_KODU                 VARCHAR(35) NOT NULL,
    DEPO_KODU                 INTEGER NOT NULL,
    BAKIYE                    NUMERIC(18,4) NOT NULL DEFAULT 0,
    YOLDA                     NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (STOK_KODU, DEPO_KODU)
);

-- Information text of a product.
CREATE TABLE TBLSTOKBIL (
    STOK_KODU                 VARCHAR(35) NOT NULL PRIMARY KEY,
    BILGI                     TEXT NOT NULL
);
