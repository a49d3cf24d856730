-- The product search: the search log, the data the stock states and the
-- product facts read that no earlier script holds, the products of the
-- complementary groups, the ERP's order lines, and the queue that keeps the
-- text index of the products in step (the index itself and the triggers that
-- fill the queue differ per store: 0007_search_index.sqlite.sql and
-- 0007_search_index.pg.sql).

-- One row per executed search.  KULLID is the customer code of a customer and
-- the salesman code of a salesman; KISIT1 the summary of the criteria; SONUC
-- the number of rows found; AKTIFSURE the user's active time in whole minutes.
CREATE TABLE TB_ARAMA (
    ARAMA_ID                  {{ID}},
    KULLID                    VARCHAR(35),
    TERMINALNO                INTEGER,
    KISIT1                    TEXT,
    SONUC                     INTEGER,
    AKTIFSURE                 DOUBLE PRECISION,
    ZAMANI                    {{DATETIME}} NOT NULL DEFAULT ({{NOW}})
);

CREATE INDEX ix_arama_kullid ON TB_ARAMA (KULLID, ZAMANI);
CREATE INDEX ix_arama_zamani ON TB_ARAMA (ZAMANI);

-- Stock in the goods-receipt check, per product and warehouse: arrived but not
-- yet counted into BAKIYE.
ALTER TABLE TBLSTOKDEPO ADD COLUMN MALKABUL NUMERIC(18,4) NOT NULL DEFAULT 0;

-- The highest pocket discount allowed on the product, in percent (0: none is
-- offered), and the warning shown before the product is ordered.
ALTER TABLE TB_STOKSABIT ADD COLUMN CEPISK_KISIT SMALLINT NOT NULL DEFAULT 0;
ALTER TABLE TB_STOKSABIT ADD COLUMN UYARI VARCHAR(250);

-- The products of a complementary group.
CREATE TABLE tb_tamamlayici_urundetay (
    tamamlayici_id            BIGINT NOT NULL REFERENCES TB_TAMAMLAYICI_URUN (TAMAMLAYICI_ID) ON DELETE CASCADE,
    stok_kodu                 VARCHAR(35) NOT NULL,
    PRIMARY KEY (tamamlayici_id, stok_kodu)
);

CREATE INDEX ix_tamamlayici_stok ON tb_tamamlayici_urundetay (stok_kodu);

-- The ERP's order lines: customer orders (STHAR_GCKOD 'C') and orders to
-- suppliers ('G').  STHAR_ACIKLAMA holds the customer of the line.  A line is
-- open while STHAR_HTUR is 'H'; FIRMA_DOVTUT is the quantity delivered so far,
-- so STHAR_GCMIK - FIRMA_DOVTUT is still to come (STHAR_GCMIK2 instead when
-- L_YEDEK9 is -1).  Lines with C_YEDEK6 'P' do not count.
CREATE TABLE TBLSIPATRA (
    INCKEYNO                  {{ID}},
    STOK_KODU                 VARCHAR(35) NOT NULL,
    FISNO                     VARCHAR(15) NOT NULL,
    STHAR_FTIRSIP             VARCHAR(1) NOT NULL,
    STHAR_ACIKLAMA            VARCHAR(35),
    STHAR_CARIKOD             VARCHAR(35),
    STHAR_TARIH               DATE NOT NULL,
    STHAR_TESTAR              DATE,
    STHAR_GCMIK               NUMERIC(18,4) NOT NULL DEFAULT 0,
    STHAR_GCMIK2              NUMERIC(18,4) NOT NULL DEFAULT 0,
    FIRMA_DOVTUT              NUMERIC(18,4) NOT NULL DEFAULT 0,
    STHAR_MALFISK             NUMERIC(18,4) NOT NULL DEFAULT 0,
    FIRMA_DOVMAL              NUMERIC(18,4) NOT NULL DEFAULT 0,
    KKMALF                    NUMERIC(18,4) NOT NULL DEFAULT 0,
    L_YEDEK9                  INTEGER NOT NULL DEFAULT 0,
    C_YEDEK6                  VARCHAR(1),
    STHAR_HTUR                VARCHAR(1) NOT NULL DEFAULT 'H',
    STHAR_GCKOD               VARCHAR(1) NOT NULL,
    SUBE_KODU                 INTEGER NOT NULL DEFAULT 0,
    STRA_SIPKONT              INTEGER NOT NULL DEFAULT 0,
    STHAR_BF                  {{MONEY}} NOT NULL DEFAULT 0,
    STHAR_NF                  {{MONEY}} NOT NULL DEFAULT 0,
    STHAR_SATISK              NUMERIC(9,6) NOT NULL DEFAULT 0,
    STHAR_SATISK2             NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK3              NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK4              NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK5              NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK6              NUMERIC(7,4) NOT NULL DEFAULT 0,
    DEPO_KODU                 INTEGER NOT NULL DEFAULT 1,
    KOSULKODU                 VARCHAR(20),
    EKALAN1                   VARCHAR(100),
    VADE_TARIHI               DATE,
    STHAR_ODEGUN              INTEGER NOT NULL DEFAULT 0,
    YEDEK17                   {{DATETIME}}
);

CREATE INDEX ix_sipatra_stok ON TBLSIPATRA (STOK_KODU, STHAR_GCKOD, STHAR_HTUR);
CREATE INDEX ix_sipatra_fis ON TBLSIPATRA (STHAR_FTIRSIP, FISNO);
CREATE INDEX ix_sipatra_cari ON TBLSIPATRA (STHAR_ACIKLAMA);

-- Indexes of the search criteria that no earlier script has: the supplier
-- brand together with the groups, the vehicle model (which names its brand)
-- with the supplier brand and the group, and the stock states that only a few
-- products are in (on the way, in the goods receipt).
CREATE INDEX ix_stsabit_marka_grup ON TBLSTSABIT (MARKA, GRUP_KODU, KOD_1);
CREATE INDEX ix_stsabit_model ON TBLSTSABIT (ARACMODEL_ID, MARKA, GRUP_KODU);
CREATE INDEX ix_stokdepo_yolda ON TBLSTOKDEPO (DEPO_KODU, YOLDA) WHERE YOLDA > 0;
CREATE INDEX ix_stokdepo_malkabul ON TBLSTOKDEPO (DEPO_KODU, MALKABUL) WHERE MALKABUL > 0;
