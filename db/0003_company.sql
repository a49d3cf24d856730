-- Company-side customer data, branches, currencies and the trade conditions.
--
-- TBL tables stand in for the ERP's company database and keep its names;
-- TB_ tables belong to the application.

-- The ERP's customer master.
CREATE TABLE TBLCASABIT (
    CARI_KOD                  VARCHAR(35) NOT NULL PRIMARY KEY,
    CARI_ISIM                 VARCHAR(150) NOT NULL,
    CARI_TIP                  VARCHAR(1) NOT NULL DEFAULT 'A',
    CARI_ADRES                VARCHAR(200),
    CARI_IL                   VARCHAR(50),
    CARI_ILCE                 VARCHAR(50),
    CARI_TEL                  VARCHAR(30),
    EMAIL                     VARCHAR(100),
    VERGI_DAIRESI             VARCHAR(50),
    VERGI_NUMARASI            VARCHAR(15),
    PLASIYER_KODU             VARCHAR(20),
    GRUP_KODU                 VARCHAR(20),
    KOSULKODU                 VARCHAR(20)
);

CREATE INDEX ix_casabit_plasiyer ON TBLCASABIT (PLASIYER_KODU);

-- Branches and their warehouses (several warehouses may share a branch).
CREATE TABLE TB_SUBELER (
    SUBE_KODU                 INTEGER NOT NULL,
    DEPO_KODU                 INTEGER NOT NULL,
    SUBE_ADI                  VARCHAR(50) NOT NULL,
    PRIMARY KEY (SUBE_KODU, DEPO_KODU)
);

-- Currencies: 0 Turkish lira, 1 dollar, 2 euro.
CREATE TABLE TB_DOVIZTIPI (
    DOVIZ_ID                  SMALLINT NOT NULL PRIMARY KEY,
    DOVIZ_KODU                VARCHAR(3) NOT NULL UNIQUE,
    DOVIZ_ADI                 VARCHAR(30) NOT NULL
);

-- Exchange rates in lira per unit, one row per currency and day; the latest
-- day counts.
CREATE TABLE TB_DOVIZ (
    DOVIZ_ID                  SMALLINT NOT NULL REFERENCES TB_DOVIZTIPI (DOVIZ_ID),
    TARIH                     DATE NOT NULL,
    DOVIZ_DEGER               NUMERIC(18,4) NOT NULL,
    PRIMARY KEY (DOVIZ_ID, TARIH)
);

-- Trade conditions; a customer card names one in KOSUL_KODU.
CREATE TABLE TBLKOSUL (
    KOSUL_KODU                VARCHAR(20) NOT NULL PRIMARY KEY,
    ACIKLAMA                  VARCHAR(100) NOT NULL
);

-- Discount rates in percent, for a condition or for one customer, limited to a
-- supplier brand and/or a main product group (null: every brand or group).
-- The most specific row applies: the customer's own before the condition's,
-- brand and group before brand before group before neither.
CREATE TABLE TBLISKONTO (
    ISKONTO_ID                {{ID}},
    KOSUL_KODU                VARCHAR(20),
    CARI_KOD                  VARCHAR(35),
    MARKA                     VARCHAR(50),
    GRUP_KODU                 VARCHAR(10),
    ISK1                      NUMERIC(7,4) NOT NULL DEFAULT 0,
    ISK2                      NUMERIC(7,4) NOT NULL DEFAULT 0,
    ISK3                      NUMERIC(7,4) NOT NULL DEFAULT 0,
    ISK4                      NUMERIC(7,4) NOT NULL DEFAULT 0,
    ISK5                      NUMERIC(7,4) NOT NULL DEFAULT 0,
    ISK6                      NUMERIC(7,4) NOT NULL DEFAULT 0,
    ISK7                      NUMERIC(7,4) NOT NULL DEFAULT 0,
    CONSTRAINT ck_iskonto_owner CHECK (KOSUL_KODU IS NOT NULL OR CARI_KOD IS NOT NULL)
);

CREATE INDEX ix_iskonto_kosul ON TBLISKONTO (KOSUL_KODU, MARKA, GRUP_KODU);
CREATE INDEX ix_iskonto_cari ON TBLISKONTO (CARI_KOD, MARKA, GRUP_KODU);
