-- The ERP's history of the customers and products: account movements,
-- invoices and delivery notes with their lines and extra texts, cheques and
-- notes, and what the distributor keeps beside them (fiscal years, bank
-- accounts, loyalty points, electronic documents).  The account pages, the
-- aging, the stock movements and the purchase markers of the search read them.

-- Customer free-use fields shown on the aging page.  (The tax office and
-- number of the BA/BS forms are in the ERP's card, TBLCASABIT.)
ALTER TABLE TB_CARISABIT ADD COLUMN KULL2S VARCHAR(50);
ALTER TABLE TB_CARISABIT ADD COLUMN KULL3S VARCHAR(50);
ALTER TABLE TB_CARISABIT ADD COLUMN KULL4S VARCHAR(50);
ALTER TABLE TB_CARISABIT ADD COLUMN KULL6S VARCHAR(50);
ALTER TABLE TB_CARISABIT ADD COLUMN KULL8S VARCHAR(50);
ALTER TABLE TB_CARISABIT ADD COLUMN KULL8N {{MONEY}} NOT NULL DEFAULT 0;

-- Account movements of the customers.  One row is one debit (BORC) or credit
-- (ALACAK) of a document; HAREKET_TURU says what kind of document:
--   'A' opening balance carried over, 'B' sales invoice, 'C' returns invoice,
--   'D' cash, 'E' cheque, 'F' note, 'G' bank transfer, 'H' card payment.
-- 'B' and 'C' rows name their invoice in TBLFATUIRS by BELGE_NO, CARI_KOD,
-- TARIH and FTIRSIP.  VADE_TARIHI is the due date of a debit (the document
-- date when the document has none).
CREATE TABLE TBLCAHAR (
    INCKEYNO                  {{ID}},
    CARI_KOD                  VARCHAR(35) NOT NULL,
    TARIH                     DATE NOT NULL,
    BELGE_NO                  VARCHAR(15) NOT NULL DEFAULT '',
    ACIKLAMA                  VARCHAR(80),
    PLASIYER_KODU             VARCHAR(20),
    VADE_TARIHI               DATE,
    BORC                      {{MONEY}} NOT NULL DEFAULT 0 CHECK (BORC >= 0),
    ALACAK                    {{MONEY}} NOT NULL DEFAULT 0 CHECK (ALACAK >= 0),
    HAREKET_TURU              VARCHAR(1) NOT NULL CHECK (HAREKET_TURU IN ('A', 'B', 'C', 'D', 'E', 'F', 'G', 'H')),
    FTIRSIP                   VARCHAR(1),
    SUBE_KODU                 INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX ix_cahar_cari ON TBLCAHAR (CARI_KOD, TARIH, INCKEYNO);

-- Invoice and delivery-note headers.  FTIRSIP: '1' sales invoice, '2'
-- purchase invoice, '3' sales delivery note, '4' purchase delivery note.
-- TIPI: 1 closed, 2 open, 3 sundry, 4 return, 5 loss return.  Amounts are
-- the document's own; ARATOPLAM is GENELTOPLAM - KDV.
CREATE TABLE TBLFATUIRS (
    SUBE_KODU                 INTEGER NOT NULL DEFAULT 0,
    FTIRSIP                   VARCHAR(1) NOT NULL,
    FATIRS_NO                 VARCHAR(15) NOT NULL,
    CARI_KODU                 VARCHAR(35) NOT NULL,
    TARIH                     DATE NOT NULL,
    TIPI                      SMALLINT NOT NULL DEFAULT 2,
    BRUTTUTAR                 {{MONEY}} NOT NULL DEFAULT 0,
    SAT_ISKT                  {{MONEY}} NOT NULL DEFAULT 0,
    GEN_ISK1T                 {{MONEY}} NOT NULL DEFAULT 0,
    GEN_ISK2T                 {{MONEY}} NOT NULL DEFAULT 0,
    GEN_ISK3T                 {{MONEY}} NOT NULL DEFAULT 0,
    GEN_ISK1O                 NUMERIC(7,4) NOT NULL DEFAULT 0,
    GEN_ISK2O                 NUMERIC(7,4) NOT NULL DEFAULT 0,
    GEN_ISK3O                 NUMERIC(7,4) NOT NULL DEFAULT 0,
    FAT_ALTM1                 {{MONEY}} NOT NULL DEFAULT 0,
    FAT_ALTM2                 {{MONEY}} NOT NULL DEFAULT 0,
    KDV                       {{MONEY}} NOT NULL DEFAULT 0,
    GENELTOPLAM               {{MONEY}} NOT NULL DEFAULT 0,
    FATKALEM_ADEDI            NUMERIC(18,4) NOT NULL DEFAULT 0,
    KDV_DAHILMI               VARCHAR(1) NOT NULL DEFAULT 'H',
    KOD1                      VARCHAR(20),
    KOD2                      VARCHAR(20),
    ACIKLAMA                  VARCHAR(100),
    KAYITTARIHI               {{DATETIME}},
    KOSULKODU                 VARCHAR(20),
    ODEMEGUNU                 INTEGER NOT NULL DEFAULT 0,
    ODEMETARIHI               DATE,
    PLA_KODU                  VARCHAR(20),
    PRIMARY KEY (SUBE_KODU, FTIRSIP, FATIRS_NO)
);

CREATE INDEX ix_fatuirs_cari ON TBLFATUIRS (CARI_KODU, TARIH);

-- Stock movement lines: the lines of invoices and delivery notes (FISNO and
-- STHAR_FTIRSIP name the header) and stock documents without a header.
-- STHAR_GCKOD 'G' is incoming, 'C' outgoing; STHAR_BGTIP 'F' invoice,
-- 'I' delivery note.  STHAR_ACIKLAMA holds the customer of the line.
-- STHAR_SATISK is the first discount as the ERP keeps it (rate / 100000).
CREATE TABLE TBLSTHAR (
    INCKEYNO                  {{ID}},
    STOK_KODU                 VARCHAR(35) NOT NULL,
    FISNO                     VARCHAR(15) NOT NULL,
    STHAR_FTIRSIP             VARCHAR(1) NOT NULL,
    STHAR_GCKOD               VARCHAR(1) NOT NULL CHECK (STHAR_GCKOD IN ('G', 'C')),
    STHAR_BGTIP               VARCHAR(1) NOT NULL DEFAULT 'F',
    STHAR_HTUR                VARCHAR(1) NOT NULL DEFAULT 'J',
    STHAR_TARIH               DATE NOT NULL,
    STHAR_GCMIK               NUMERIC(18,4) NOT NULL DEFAULT 0,
    STHAR_BF                  {{MONEY}} NOT NULL DEFAULT 0,
    STHAR_NF                  {{MONEY}} NOT NULL DEFAULT 0,
    STHAR_KDV                 NUMERIC(7,4) NOT NULL DEFAULT 0,
    STHAR_DOVTIP              INTEGER NOT NULL DEFAULT 0,
    STHAR_DOVFIAT             {{MONEY}} NOT NULL DEFAULT 0,
    STHAR_SATISK              NUMERIC(9,6) NOT NULL DEFAULT 0,
    STHAR_SATISK2             NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK3              NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK4              NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK5              NUMERIC(7,4) NOT NULL DEFAULT 0,
    STRA_SATISK6              NUMERIC(7,4) NOT NULL DEFAULT 0,
    STHAR_MALFISK             NUMERIC(18,4) NOT NULL DEFAULT 0,
    STHAR_ODEGUN              INTEGER NOT NULL DEFAULT 0,
    STHAR_ACIKLAMA            VARCHAR(35),
    STHAR_CARIKOD             VARCHAR(35),
    PLASIYER_KODU             VARCHAR(20),
    SUBE_KODU                 INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU                 INTEGER NOT NULL DEFAULT 1,
    SIRA                      INTEGER NOT NULL DEFAULT 0,
    IRSALIYE_NO               VARCHAR(15),
    IRSALIYE_TARIH            DATE,
    STHAR_SIPNUM              VARCHAR(15),
    STRA_SIPKONT              INTEGER NOT NULL DEFAULT 0,
    STHAR_SIP_TURU            VARCHAR(1),
    EKALAN                    VARCHAR(100),
    S_YEDEK2                  VARCHAR(20)
);

CREATE INDEX ix_sthar_stok ON TBLSTHAR (STOK_KODU, STHAR_TARIH);
CREATE INDEX ix_sthar_fis ON TBLSTHAR (STHAR_FTIRSIP, FISNO, SUBE_KODU);
CREATE INDEX ix_sthar_cari_stok ON TBLSTHAR (STHAR_ACIKLAMA, STOK_KODU, STHAR_TARIH);

-- Extra texts 1 to 14 of a document header (FKOD = FTIRSIP of the header).
CREATE TABLE TBLFATUEK (
    SUBE_KODU                 INTEGER NOT NULL DEFAULT 0,
    FKOD                      VARCHAR(1) NOT NULL,
    FATIRSNO                  VARCHAR(15) NOT NULL,
    CKOD                      VARCHAR(35) NOT NULL,
    ACIK1                     VARCHAR(100),
    ACIK2                     VARCHAR(100),
    ACIK3                     VARCHAR(100),
    ACIK4                     VARCHAR(100),
    ACIK5                     VARCHAR(100),
    ACIK6                     VARCHAR(100),
    ACIK7                     VARCHAR(100),
    ACIK8                     VARCHAR(100),
    ACIK9                     VARCHAR(100),
    ACIK10                    VARCHAR(100),
    ACIK11                    VARCHAR(100),
    ACIK12                    VARCHAR(100),
    ACIK13                    VARCHAR(100),
    ACIK14                    VARCHAR(100),
    PRIMARY KEY (SUBE_KODU, FKOD, FATIRSNO, CKOD)
);

-- Cheques ('C') and notes ('S') a customer gave.  DURUM 'B' waiting,
-- 'T' collected, 'K' returned unpaid; only waiting ones are listed as
-- pending.  CIRO_* name whom the document was endorsed to, if anyone.
CREATE TABLE TBLCEKSENET (
    INCKEYNO                  {{ID}},
    CARI_KOD                  VARCHAR(35) NOT NULL,
    TUR                       VARCHAR(1) NOT NULL CHECK (TUR IN ('C', 'S')),
    EVRAKNO                   VARCHAR(20) NOT NULL,
    SERINO                    VARCHAR(20),
    VADETARIH                 DATE NOT NULL,
    TUTAR                     {{MONEY}} NOT NULL CHECK (TUTAR > 0),
    ASIL_BORCLU               VARCHAR(100),
    EVRAK_BILGI               VARCHAR(100),
    CIRO_TARIH                DATE,
    CIRO_ISIM                 VARCHAR(100),
    DURUM                     VARCHAR(1) NOT NULL DEFAULT 'B' CHECK (DURUM IN ('B', 'T', 'K'))
);

CREATE INDEX ix_ceksenet_cari ON TBLCEKSENET (CARI_KOD, DURUM, VADETARIH);

-- Fiscal years: YIL is shown, SIRKET is the key the movement lists take.
CREATE TABLE TB_STOKTABLO (
    SIRKET                    VARCHAR(30) NOT NULL PRIMARY KEY,
    YIL                       VARCHAR(10) NOT NULL UNIQUE,
    BASLANGIC                 DATE NOT NULL,
    BITIS                     DATE NOT NULL CHECK (BITIS >= BASLANGIC)
);

-- The distributor's bank accounts shown to every user.
CREATE TABLE TB_BANKAHESAP (
    SIRA                      {{ID}},
    banka_adi                 VARCHAR(60) NOT NULL,
    subesi                    VARCHAR(60),
    hesap_no                  VARCHAR(30),
    iban_no                   VARCHAR(34),
    aciklama                  VARCHAR(100)
);

-- Loyalty points a customer earned (or spent, negative) by document.
CREATE TABLE TB_PUAN (
    INCKEYNO                  {{ID}},
    CARI_KOD                  VARCHAR(35) NOT NULL,
    TARIH                     DATE NOT NULL,
    BELGE_NO                  VARCHAR(15),
    ACIKLAMA                  VARCHAR(100),
    PUAN                      NUMERIC(18,2) NOT NULL DEFAULT 0
);

CREATE INDEX ix_puan_cari ON TB_PUAN (CARI_KOD, TARIH);

-- Points a product earns per unit, and what a point is worth.
ALTER TABLE TB_STOKSABIT ADD COLUMN STOKPUAN NUMERIC(18,2) NOT NULL DEFAULT 0;
ALTER TABLE TB_STOKSABIT ADD COLUMN STOKPUANDEGER {{MONEY}} NOT NULL DEFAULT 0;

-- Electronic documents of sales invoices at the e-document portal.
CREATE TABLE TB_EBELGE (
    FATIRS_NO                 VARCHAR(15) NOT NULL,
    CARI_KOD                  VARCHAR(35) NOT NULL,
    UUID                      VARCHAR(36) NOT NULL,
    TIP                       VARCHAR(20) NOT NULL,
    PRIMARY KEY (FATIRS_NO, CARI_KOD)
);

-- The customers' balance now comes from their movements.
DROP VIEW VW_CARIBAKIYE;
CREATE VIEW VW_CARIBAKIYE AS
SELECT c.cari_kod                                        AS cari_kod,
       c.cari_isim                                       AS cari_isim,
       c.tel1                                            AS tel1,
       c.IL                                              AS il,
       c.ILCE                                            AS ilce,
       CAST(COALESCE(h.BAKIYE, 0) AS NUMERIC(18,4))      AS BAKIYE,
       CAST(ROUND(COALESCE(h.BAKIYE, 0), 2) AS NUMERIC(18,2)) AS BAKIYE_R,
       c.PLASIYER_KODU                                   AS PLASIYER_KODU,
       c.KOSUL_KODU                                      AS Kosul_Kodu,
       c.GRUBU                                           AS GRUBU
FROM TB_CARISABIT c
LEFT JOIN (SELECT CARI_KOD, SUM(BORC - ALACAK) AS BAKIYE FROM TBLCAHAR GROUP BY CARI_KOD) h
       ON h.CARI_KOD = c.cari_kod;
