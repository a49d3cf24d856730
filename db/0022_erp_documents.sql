-- What the ERP component needs to write documents: the header fields of
-- customer orders, the counters of the document numbers, the ERP's users,
-- the branch parameters and the order lines' own prices.
--
-- A customer order (FTIRSIP '6') is written with its header in TBLSIPAMAS,
-- its lines in TBLSIPATRA and its extra texts in TBLFATUEK (FKOD '6'); a
-- delivery note (FTIRSIP '3') in TBLFATUIRS, TBLSTHAR and TBLFATUEK.
-- SIPARIS_REF is the order reference of a customer order (also in ACIKLAMA,
-- where the other lists read it); two orders never share one, so one order
-- request can only ever become one ERP order.
ALTER TABLE TBLSIPAMAS ADD COLUMN SUBE_KODU INTEGER NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN SIPARIS_REF VARCHAR(30);
ALTER TABLE TBLSIPAMAS ADD COLUMN PLA_KODU VARCHAR(20);
ALTER TABLE TBLSIPAMAS ADD COLUMN KDV_DAHILMI VARCHAR(1) NOT NULL DEFAULT 'H';
ALTER TABLE TBLSIPAMAS ADD COLUMN KOSULKODU VARCHAR(20);
ALTER TABLE TBLSIPAMAS ADD COLUMN TESLIM_TARIHI DATE;
ALTER TABLE TBLSIPAMAS ADD COLUMN ODEMETARIHI DATE;
ALTER TABLE TBLSIPAMAS ADD COLUMN FIYATTARIHI DATE;
ALTER TABLE TBLSIPAMAS ADD COLUMN VADETARIHI DATE;
ALTER TABLE TBLSIPAMAS ADD COLUMN NAKLIYE_TUTAR {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN PROJE_KODU VARCHAR(20);
ALTER TABLE TBLSIPAMAS ADD COLUMN BRUTTUTAR {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN SAT_ISKT {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN KDV {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN GENELTOPLAM {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPAMAS ADD COLUMN KAYITYAPANKUL VARCHAR(50);
ALTER TABLE TBLSIPAMAS ADD COLUMN KAYITTARIHI {{DATETIME}};
CREATE UNIQUE INDEX ux_sipamas_siparis_ref ON TBLSIPAMAS (SIPARIS_REF);

-- The order line's own fields: the price the ERP priced it at (LISTE_FIAT:
-- its list price times the customer's multiplier), VAT, the note, the
-- project.
ALTER TABLE TBLSIPATRA ADD COLUMN STHAR_FIAT {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN STHAR_KDV NUMERIC(7,4) NOT NULL DEFAULT 0;
ALTER TABLE TBLSIPATRA ADD COLUMN PROJE_KODU VARCHAR(20);
ALTER TABLE TBLSIPATRA ADD COLUMN PLASIYER_KODU VARCHAR(20);

-- Delivery notes: further header fields.
ALTER TABLE TBLFATUIRS ADD COLUMN PROJE_KODU VARCHAR(20);
ALTER TABLE TBLFATUIRS ADD COLUMN NAKLIYE_TUTAR {{MONEY}} NOT NULL DEFAULT 0;
ALTER TABLE TBLFATUIRS ADD COLUMN KAYITYAPANKUL VARCHAR(50);
ALTER TABLE TBLSTHAR ADD COLUMN PROJE_KODU VARCHAR(20);

-- Payment days of a trade condition; the ERP puts them on the lines of a
-- document priced with the condition (due date = date + days).
ALTER TABLE TBLKOSUL ADD COLUMN ODEGUN INTEGER NOT NULL DEFAULT 0;

-- The last document number given per branch, document kind and series.
-- GetFaturaNo raises SON_NO by one in a single conditional update, so two
-- programs asking at the same moment get two numbers.
CREATE TABLE TBLFATNO_SAYAC (
    SUBE_KODU                 INTEGER NOT NULL,
    FTIRSIP                   VARCHAR(1) NOT NULL,
    SERI                      VARCHAR(14) NOT NULL,
    SON_NO                    BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (SUBE_KODU, FTIRSIP, SERI)
);

-- The ERP's users, who sign in to a company.  The password is kept only as a
-- salted PBKDF2-SHA256 digest (hexadecimal) with its salt.
CREATE TABLE TBLNETKULLANICI (
    KULLANICI_ADI             VARCHAR(50) NOT NULL PRIMARY KEY,
    SIFRE_OZET                VARCHAR(64) NOT NULL,
    TUZ                       VARCHAR(32) NOT NULL,
    AKTIF                     SMALLINT NOT NULL DEFAULT 1
);

-- Branch parameters of the documents; C_YEDEK16 'E': the branch prices
-- with the customers' trade conditions.
CREATE TABLE TBLSFATUPRM (
    SUBE_KODU                 INTEGER NOT NULL PRIMARY KEY,
    C_YEDEK16                 VARCHAR(1)
);
