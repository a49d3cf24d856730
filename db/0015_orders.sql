-- Order requests, their lines, payment requests and shipping types.
--
-- An order request is written in one transaction from the ticked rows of a
-- basket view: the rows are taken out of TB_SEPET (DELETE ... RETURNING) and
-- become the lines, so a basket row can end up in one order only.
-- siparis_no and odeme_no are identities that never repeat.
--
-- Column names that the header query of the approval dialog reads without a
-- table prefix (cari_isim, tarih, plasiyermi, vade, SUBE_KODU, DEPO_KODU,
-- CARICARPAN, ...) exist on only one of TB_SIPARIS and TB_CARISABIT; the
-- grade query joins the lines with TB_STOKSABIT, so the lines carry no
-- alis_fiat1 and TB_STOKSABIT no netfiyat, miktar or siparis_no.

-- Order request header.  onaylanmis: 'H' waiting, 'E' transferred to the ERP,
-- 'S' rejected (kept), 'X' the transfer failed (explanation in HATAACK).
-- muhasebe_onay 'H'/'E'; kilitli 'H' free, anything else locked.
-- SEVKTIPI is the balance-tracking choice ('BVAR', 'BYOK' or ''), SEVKFIRMA
-- the shipping type text.  ISNAKLIYE 1: the order was below the cargo limit
-- and carries freight.  The amounts are those of the basket's pricing:
-- brut_toplam = list price x quantity, iskonto = every discount,
-- kdv = VAT, genel_toplam = brut_toplam - iskonto + kdv, each the exact sum of
-- the lines.  GONDEREN_ID is the sender (customer code for a customer, else
-- the salesman code); TERMINAL_NO and TUMU tell which basket view was sent.
CREATE TABLE TB_SIPARIS (
    siparis_no                {{ID}},
    cari_kodu                 VARCHAR(35) NOT NULL,
    kayit_carikodu            VARCHAR(35) NOT NULL,
    tarih                     {{DATETIME}} NOT NULL DEFAULT ({{NOW}}),
    plasiyermi                VARCHAR(1) NOT NULL DEFAULT 'H' CHECK (plasiyermi IN ('E', 'H')),
    plasiyer_kodu             VARCHAR(20),
    kosul_kodu                VARCHAR(20),
    onaylanmis                VARCHAR(1) NOT NULL DEFAULT 'H' CHECK (onaylanmis IN ('H', 'E', 'S', 'X')),
    HATAACK                   VARCHAR(500),
    muhasebe_onay             VARCHAR(1) NOT NULL DEFAULT 'H' CHECK (muhasebe_onay IN ('E', 'H')),
    onaylayan                 VARCHAR(20),
    onay_tarih                {{DATETIME}},
    aktaran                   VARCHAR(20),
    entegre                   VARCHAR(1) NOT NULL DEFAULT 'H',
    entegre_no                VARCHAR(15),
    siparis_yanit             VARCHAR(280),
    siparis_not               VARCHAR(280),
    SEVKTIPI                  VARCHAR(10),
    SEVKFIRMA                 VARCHAR(100),
    ISNAKLIYE                 SMALLINT NOT NULL DEFAULT 0 CHECK (ISNAKLIYE IN (0, 1)),
    NAKLIYE_TUTAR             {{MONEY}} NOT NULL DEFAULT 0,
    SUBE_KODU                 INTEGER NOT NULL DEFAULT 0,
    DEPO_KODU                 INTEGER NOT NULL DEFAULT 0,
    brut_toplam               {{MONEY}} NOT NULL DEFAULT 0,
    iskonto                   {{MONEY}} NOT NULL DEFAULT 0,
    kdv                       {{MONEY}} NOT NULL DEFAULT 0,
    genel_toplam              {{MONEY}} NOT NULL DEFAULT 0,
    genel_isk1o               NUMERIC(7,4) NOT NULL DEFAULT 0,
    genel_isk2o               NUMERIC(7,4) NOT NULL DEFAULT 0,
    genel_isk3o               NUMERIC(7,4) NOT NULL DEFAULT 0,
    genel_isk1t               {{MONEY}} NOT NULL DEFAULT 0,
    genel_isk2t               {{MONEY}} NOT NULL DEFAULT 0,
    genel_isk3t               {{MONEY}} NOT NULL DEFAULT 0,
    vade                      INTEGER NOT NULL DEFAULT 0,
    kilitli                   VARCHAR(1) NOT NULL DEFAULT 'H',
    kilit_sifre               VARCHAR(50),
    kilit_aciklama            VARCHAR(150),
    kilit_kullanici           VARCHAR(20),
    GONDEREN_ID               VARCHAR(35),
    TERMINAL_NO               INTEGER NOT NULL DEFAULT 1,
    TUMU                      SMALLINT NOT NULL DEFAULT 1
);

CREATE INDEX ix_siparis_cari ON TB_SIPARIS (cari_kodu, onaylanmis, siparis_no);
CREATE INDEX ix_siparis_onay ON TB_SIPARIS (onaylanmis, siparis_no);

-- Order request lines, in the order the basket rows were put in (SIRA from 1).
-- brutfiyat is the list price; isk1 ... isk5 the customer's discount rates 1
-- to 5 and isk6 the rest of the line's discount (rates 6 and 7, the campaign,
-- the pocket discount or the special price) as one rate, so that brutfiyat
-- less isk1 ... isk6 gives netfiyat.  netfiyat is the unit price the line
-- sells at, nettoplam = netfiyat x miktar and kdvtoplam that with VAT, both
-- rounded to two decimals, as the basket totals them.  cep_isk and OZELFIYAT
-- are the basket row's own pocket discount and special price; KAYIT_ID is who
-- put the row into the basket, GONDEREN_ID who sent the order.  SEPET_INCKEYNO
-- is the basket row the line came from: unique, so one basket row can never
-- be in two orders.
CREATE TABLE tb_siparisdetay (
    inckeyno                  {{ID}},
    siparis_no                BIGINT NOT NULL REFERENCES TB_SIPARIS (siparis_no),
    SIRA                      INTEGER NOT NULL,
    cari_kodu                 VARCHAR(35) NOT NULL,
    stok_kodu                 VARCHAR(35) NOT NULL,
    stok_adi                  VARCHAR(100),
    marka                     VARCHAR(50),
    miktar                    NUMERIC(18,4) NOT NULL,
    brutfiyat                 {{MONEY}} NOT NULL DEFAULT 0,
    isk1                      NUMERIC(9,4) NOT NULL DEFAULT 0,
    isk2                      NUMERIC(9,4) NOT NULL DEFAULT 0,
    isk3                      NUMERIC(9,4) NOT NULL DEFAULT 0,
    isk4                      NUMERIC(9,4) NOT NULL DEFAULT 0,
    isk5                      NUMERIC(9,4) NOT NULL DEFAULT 0,
    isk6                      NUMERIC(9,4) NOT NULL DEFAULT 0,
    genel_isk1                NUMERIC(7,4) NOT NULL DEFAULT 0,
    genel_isk2                NUMERIC(7,4) NOT NULL DEFAULT 0,
    genel_isk3                NUMERIC(7,4) NOT NULL DEFAULT 0,
    cep_isk                   NUMERIC(7,4) NOT NULL DEFAULT 0,
    OZELFIYAT                 {{MONEY}} NOT NULL DEFAULT 0,
    kdv_orani                 NUMERIC(5,2) NOT NULL DEFAULT 0,
    netfiyat                  {{MONEY}} NOT NULL DEFAULT 0,
    nettoplam                 {{MONEY}} NOT NULL DEFAULT 0,
    kdvtoplam                 {{MONEY}} NOT NULL DEFAULT 0,
    sp_not                    VARCHAR(100),
    DEPO_KODU                 INTEGER NOT NULL DEFAULT 0,
    KAYIT_ID                  VARCHAR(35),
    GONDEREN_ID               VARCHAR(35),
    SEPET_INCKEYNO            BIGINT
);

CREATE INDEX ix_siparisdetay_siparis ON tb_siparisdetay (siparis_no, SIRA);
CREATE UNIQUE INDEX ux_siparisdetay_sepet ON tb_siparisdetay (SEPET_INCKEYNO);

-- Payment requests: an order that must be paid by card first is stored here
-- instead of as an order request, and the payment site takes it from there.
-- durum 'B' waits for the payment.  One customer, sender and terminal have at
-- most one waiting order payment (tutar above 0), which a new one of theirs
-- replaces, so a second press of the button never makes a second request;
-- direct payments of the payment page (tutar 0) each get their own.
CREATE TABLE TB_ODEMEISTEK (
    odeme_no                  {{ID}},
    cari_kodu                 VARCHAR(35) NOT NULL,
    plasiyermi                VARCHAR(1) NOT NULL DEFAULT 'H',
    plasiyer_kodu             VARCHAR(20) NOT NULL DEFAULT '',
    terminal_no               INTEGER NOT NULL DEFAULT 1,
    tumu                      SMALLINT NOT NULL DEFAULT 1,
    siparis_not               VARCHAR(280),
    sevktipi                  VARCHAR(10),
    sevkfirma                 VARCHAR(100),
    gonderen_id               VARCHAR(35) NOT NULL,
    nakliye                   SMALLINT NOT NULL DEFAULT 0,
    sube_kodu                 VARCHAR(5),
    depo_kodu                 VARCHAR(10),
    tutar                     {{MONEY}} NOT NULL DEFAULT 0,
    durum                     VARCHAR(1) NOT NULL DEFAULT 'B',
    tarih                     {{DATETIME}} NOT NULL DEFAULT ({{NOW}})
);

CREATE UNIQUE INDEX ux_odemeistek_bekleyen ON TB_ODEMEISTEK (cari_kodu, gonderen_id, terminal_no)
    WHERE durum = 'B' AND tutar > 0;

-- Shipping types offered in the order's shipping dialog, in SIRA order: for
-- every customer (CARI_KOD null) or for one; PLASIYER 1 offers a type to
-- salesmen and staff only.
CREATE TABLE TB_SEVKTIPI (
    SEVK_TIPI                 VARCHAR(50) NOT NULL,
    SEVK_ACIKLAMA             VARCHAR(250),
    SEVK_DETAY                VARCHAR(100),
    CARI_KOD                  VARCHAR(35),
    PLASIYER                  SMALLINT NOT NULL DEFAULT 0,
    SIRA                      INTEGER NOT NULL DEFAULT 0
);

CREATE INDEX ix_sevktipi_cari ON TB_SEVKTIPI (CARI_KOD);

-- Customers who pay by card before their order is taken.
ALTER TABLE TB_CARISABIT ADD COLUMN ONODEME SMALLINT NOT NULL DEFAULT 0;
