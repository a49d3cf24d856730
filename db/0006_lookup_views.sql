-- The sources of the look-up dialogs and of the quick customer list, and the
-- tables they read that no earlier script created: the basket, the
-- complementary groups and the ERP's order headers.
--
-- The function af_EngChange(text, '') that the look-ups filter with comes from
-- the program on SQLite (registered on every connection) and from
-- 0006_lookup_views.pg.sql on PostgreSQL; both use the same character table.

-- Basket rows: one basket per customer account, one row per customer and
-- product (the program looks the product up before inserting).  plasiyermi is
-- 'E' when a salesman or staff user wrote the row; plasiyer_kodu and kayit_id
-- name the writer.  sp_onay 1 ticks the row for ordering: new rows start
-- ticked, as the basket's select-all box does.
CREATE TABLE TB_SEPET (
    inckeyno                  {{ID}},
    cari_kodu                 VARCHAR(35) NOT NULL,
    stok_kodu                 VARCHAR(35) NOT NULL,
    miktar                    NUMERIC(18,4) NOT NULL DEFAULT 0,
    plasiyermi                VARCHAR(1) NOT NULL DEFAULT 'H' CHECK (plasiyermi IN ('E', 'H')),
    plasiyer_kodu             VARCHAR(20),
    terminal_no               INTEGER NOT NULL DEFAULT 1,
    cep_isk                   NUMERIC(7,4) NOT NULL DEFAULT 0,
    kayit_id                  VARCHAR(35),
    sp_not                    VARCHAR(100),
    OZELFIYAT                 {{MONEY}} NOT NULL DEFAULT 0,
    sp_onay                   SMALLINT NOT NULL DEFAULT 1 CHECK (sp_onay IN (0, 1)),
    kayit_zamani              {{DATETIME}} NOT NULL DEFAULT ({{NOW}})
);

CREATE INDEX ix_sepet_cari ON TB_SEPET (cari_kodu, stok_kodu);
CREATE INDEX ix_sepet_stok ON TB_SEPET (stok_kodu);

-- Complementary product groups; the products of a group are kept elsewhere.
CREATE TABLE TB_TAMAMLAYICI_URUN (
    TAMAMLAYICI_ID            {{ID}},
    ACIKLAMA                  VARCHAR(100) NOT NULL CHECK (ACIKLAMA <> '')
);

-- The ERP's order headers.  FTIRSIP '6' is a customer order; headers with
-- UPDATE_KODU 'Y' and those of TIPI 1 or 3 are left out of open-line lists.
-- ACIKLAMA holds the number of the order request the order came from.
CREATE TABLE TBLSIPAMAS (
    FATIRS_NO                 VARCHAR(15) NOT NULL,
    FTIRSIP                   VARCHAR(1) NOT NULL,
    CARI_KODU                 VARCHAR(35) NOT NULL,
    TARIH                     DATE NOT NULL,
    TIPI                      SMALLINT NOT NULL DEFAULT 0,
    KOD2                      VARCHAR(20),
    ACIKLAMA                  VARCHAR(100),
    UPDATE_KODU               VARCHAR(1),
    PRIMARY KEY (FTIRSIP, FATIRS_NO)
);

CREATE INDEX ix_sipamas_cari ON TBLSIPAMAS (CARI_KODU, TARIH);

-- Customer master as the session and the look-ups read it.
CREATE VIEW VW_CARI AS
SELECT c.cari_kod          AS cari_kod,
       c.cari_isim         AS cari_isim,
       c.ADRES1            AS adres1,
       c.IL                AS il,
       c.ILCE              AS ilce,
       c.tel1              AS tel1,
       c.EMAIL             AS EMAIL,
       c.cari_durumu       AS cari_durumu,
       c.AYNICARI          AS AYNICARI,
       c.IS_KARGOLIMIT     AS IS_KARGOLIMIT,
       c.KOSUL_KODU        AS kosul_kodu,
       c.PLASIYER_KODU     AS PLASIYER_KODU,
       c.GRUBU             AS GRUBU
FROM TB_CARISABIT c;

-- Customers with their balance.  There are no account movements in the store
-- yet, so the balance is 0 here; the script that brings the movements
-- replaces this view and computes BAKIYE from them (BAKIYE_R is the same
-- amount rounded to kuruş).
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.cari_kod                   AS cari_kod,
       c.cari_isim                  AS cari_isim,
       c.tel1                       AS tel1,
       c.IL                         AS il,
       c.ILCE                       AS ilce,
       CAST(0 AS NUMERIC(18,4))     AS BAKIYE,
       CAST(0 AS NUMERIC(18,2))     AS BAKIYE_R,
       c.PLASIYER_KODU              AS PLASIYER_KODU,
       c.KOSUL_KODU                 AS Kosul_Kodu,
       c.GRUBU                      AS GRUBU
FROM TB_CARISABIT c;

-- Products for the product look-up and the follow-up list.
CREATE VIEW vw_liste AS
SELECT s.STOK_KODU          AS stok_kodu,
       s.STOK_ADI           AS stok_adi,
       s.GRUP_KODU          AS grup_kodu,
       s.KOD_1              AS kod_1,
       s.KOD_2              AS kod_2,
       s.MARKA              AS MARKA,
       s.URETICI_KODU       AS URETICI_KODU
FROM TBLSTSABIT s;

-- Supplier brands.
CREATE VIEW VW_MARKA AS
SELECT m.MARKA AS MARKA
FROM TBLSTMARKA m;

-- Open baskets that salesmen and staff filled, per customer and writer: number
-- of lines and their amount at list price (or at the line's own price OZELFIYAT).
CREATE VIEW vw_pls_aciksepet AS
SELECT sp.cari_kodu                 AS cari_kodu,
       c.cari_isim                  AS cari_isim,
       c.ILCE                       AS ilce,
       c.IL                         AS il,
       sp.plasiyer_kodu             AS PLASIYER_KODU,
       COUNT(*)                     AS KALEMADET,
       ROUND(SUM(sp.miktar * (CASE WHEN sp.OZELFIYAT > 0 THEN sp.OZELFIYAT
                                   ELSE COALESCE(s.LISTE_FIAT, 0) END)), 2) AS TUTAR
FROM TB_SEPET sp
LEFT JOIN TB_CARISABIT c ON c.cari_kod = sp.cari_kodu
LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = sp.stok_kodu
WHERE sp.plasiyermi = 'E'
GROUP BY sp.cari_kodu, c.cari_isim, c.ILCE, c.IL, sp.plasiyer_kodu;

-- Every open basket, per customer, with the customer's salesman and group and
-- the time of the latest line.
CREATE VIEW vw_musteri_aciksepet AS
SELECT sp.cari_kodu                 AS cari_kodu,
       c.cari_isim                  AS cari_isim,
       c.ILCE                       AS ilce,
       c.IL                         AS il,
       c.PLASIYER_KODU              AS PLASIYER_KODU,
       c.GRUBU                      AS GRUBU,
       MAX(sp.kayit_zamani)         AS KAYITTARIH,
       COUNT(*)                     AS KALEMADET,
       ROUND(SUM(sp.miktar * (CASE WHEN sp.OZELFIYAT > 0 THEN sp.OZELFIYAT
                                   ELSE COALESCE(s.LISTE_FIAT, 0) END)), 2) AS TUTAR
FROM TB_SEPET sp
LEFT JOIN TB_CARISABIT c ON c.cari_kod = sp.cari_kodu
LEFT JOIN TBLSTSABIT s ON s.STOK_KODU = sp.stok_kodu
GROUP BY sp.cari_kodu, c.cari_isim, c.ILCE, c.IL, c.PLASIYER_KODU, c.GRUBU;

-- The ERP's customer orders with the customer's name.
CREATE VIEW VW_MUSTERI_SIPARIS AS
SELECT m.FATIRS_NO          AS FATIRS_NO,
       m.CARI_KODU          AS CARI_KOD,
       n.CARI_ISIM          AS CARI_ISIM,
       m.TARIH              AS TARIH
FROM TBLSIPAMAS m
LEFT JOIN TBLCASABIT n ON n.CARI_KOD = m.CARI_KODU
WHERE m.FTIRSIP = '6';
