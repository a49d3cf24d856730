-- The basket keeps one row per customer and product, also when two terminals
-- add the same product at the same moment: writers insert with
-- ON CONFLICT (cari_kodu, stok_kodu), which needs this unique key.  Rows that
-- an older program wrote twice are folded into the first one, the row every
-- reader has always taken.
DELETE FROM TB_SEPET
WHERE inckeyno NOT IN (SELECT MIN(d.inckeyno) FROM TB_SEPET d GROUP BY d.cari_kodu, d.stok_kodu);

DROP INDEX ix_sepet_cari;
CREATE UNIQUE INDEX ux_sepet_cari_stok ON TB_SEPET (cari_kodu, stok_kodu);

-- What was done with the open balance of an ERP order line: cancelled
-- ('IPTAL', e.g. because it went back into the basket) or to be shipped
-- ('SEVK').  durum 'A' is open, 'K' closed by kapatan_kullanici at
-- kapatma_tarihi.  siparis_no is the ERP's order number (TBLSIPATRA.FISNO);
-- KAYITID the writer: the customer code for a customer, else the salesman code.
CREATE TABLE TB_SIPARISBAKIYEISLEM (
    inc_key_no                {{ID}},
    cari_kod                  VARCHAR(35) NOT NULL,
    islem_tarih               DATE NOT NULL,
    stok_kodu                 VARCHAR(35) NOT NULL,
    siparis_no                VARCHAR(15) NOT NULL,
    kalan_miktar              NUMERIC(18,4) NOT NULL DEFAULT 0,
    islem                     VARCHAR(5) NOT NULL CHECK (islem IN ('IPTAL', 'SEVK')),
    durum                     VARCHAR(1) NOT NULL DEFAULT 'A' CHECK (durum IN ('A', 'K')),
    ACIKLAMA                  VARCHAR(200),
    KAYITID                   VARCHAR(35),
    TERMINALNO                INTEGER NOT NULL DEFAULT 1,
    kapatan_kullanici         VARCHAR(20),
    kapatma_tarihi            {{DATETIME}}
);

CREATE INDEX ix_siparisbakiyeislem_cari ON TB_SIPARISBAKIYEISLEM (cari_kod, stok_kodu, siparis_no, durum);
