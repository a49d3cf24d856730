-- The virtual POS: the other payment systems a distributor may offer beside
-- its own payment site, and the card payments the payment sites report back.

-- Other payment systems.  The program reads the active row (ISAKTIF 1) of the
-- one system name it supports; URL is that system's base address.
CREATE TABLE IF NOT EXISTS tb_snlps_DigerOdemeSistemleri (
    SISTEM_ADI                VARCHAR(50) NOT NULL,
    ISAKTIF                   SMALLINT NOT NULL DEFAULT 0,
    URL                       VARCHAR(250)
);

-- Completed card payments, written by the payment sites.  KARTNO holds the
-- masked card number only (first six and last four digits at most, the rest
-- as '*'); the full number never reaches this store.  ODEME_NO is the payment
-- request (TB_ODEMEISTEK) the payment answered, when there was one.
-- BILDIRILDI is set when the payment alert of the staff has taken the row,
-- so that every payment is announced once.
CREATE TABLE TB_SANALPOS_ISLEM (
    ISLEM_ID                  {{ID}},
    ODEME_NO                  BIGINT,
    CARI_KOD                  VARCHAR(35) NOT NULL,
    ISLEMTARIHI               {{DATETIME}} NOT NULL DEFAULT ({{NOW}}),
    BANKAADI                  VARCHAR(60),
    TAKSITSAYISI              INTEGER NOT NULL DEFAULT 1 CHECK (TAKSITSAYISI >= 1),
    KARTUZERINDEKIISIM        VARCHAR(100),
    KARTNO                    VARCHAR(19) NOT NULL CHECK (KARTNO LIKE '%******%'),
    ONAYKODU                  VARCHAR(20),
    IPADRES                   VARCHAR(45),
    TUTAR                     {{MONEY}} NOT NULL DEFAULT 0,
    KOMISYONLUTUTAR           {{MONEY}} NOT NULL DEFAULT 0,
    ISLEMNO                   VARCHAR(40),
    IS3D                      SMALLINT NOT NULL DEFAULT 1,
    CEP_TELEFONU              VARCHAR(30),
    BILDIRILDI                SMALLINT NOT NULL DEFAULT 0
);
CREATE INDEX ix_sanalpos_islem_cari ON TB_SANALPOS_ISLEM (CARI_KOD, ISLEMTARIHI);
CREATE INDEX ix_sanalpos_islem_tarih ON TB_SANALPOS_ISLEM (ISLEMTARIHI);
CREATE INDEX ix_sanalpos_islem_bildirim ON TB_SANALPOS_ISLEM (BILDIRILDI, ISLEM_ID);
