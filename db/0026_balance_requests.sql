-- An order balance line carries at most one open request per operation:
-- two terminals asking to cancel (or to ship) the same line at the same
-- moment leave one open row, whose note is the first one written.  Repeats
-- already in the log say nothing the first open row does not; the later ones
-- go before the index is built.
DELETE FROM TB_SIPARISBAKIYEISLEM
 WHERE durum = 'A'
   AND EXISTS (SELECT 1 FROM TB_SIPARISBAKIYEISLEM f
                WHERE f.durum = 'A'
                  AND f.cari_kod = TB_SIPARISBAKIYEISLEM.cari_kod
                  AND f.siparis_no = TB_SIPARISBAKIYEISLEM.siparis_no
                  AND f.stok_kodu = TB_SIPARISBAKIYEISLEM.stok_kodu
                  AND f.islem = TB_SIPARISBAKIYEISLEM.islem
                  AND f.inc_key_no < TB_SIPARISBAKIYEISLEM.inc_key_no);

CREATE UNIQUE INDEX ux_siparisbakiyeislem_acik
    ON TB_SIPARISBAKIYEISLEM (cari_kod, siparis_no, stok_kodu, islem) WHERE durum = 'A';

-- Requests and suggestions sent from "İstek Öneri": the customer they were
-- sent for, the writer (the customer code for a customer, else the salesman
-- code) and the text.
CREATE TABLE TB_ISTEKSIKAYET (
    ID                        {{ID}},
    CARI_KOD                  VARCHAR(35) NOT NULL,
    KAYITID                   VARCHAR(35) NOT NULL,
    MESSAGE                   VARCHAR(4000) NOT NULL,
    KAYIT_TARIHI              {{DATETIME}} NOT NULL DEFAULT ({{NOW}})
);
CREATE INDEX ix_isteksikayet_cari ON TB_ISTEKSIKAYET (CARI_KOD, ID);
