-- The follow-up list: products a customer waits for, with the quantity
-- wanted.  onay is the tick of the arrival window that selects the entry for
-- the basket.  A customer follows a product once: the unique key lets two
-- terminals adding the same product at the same moment leave one row.
CREATE TABLE TB_STOKTAKIPLISTESI (
    INCKEYNO                  {{ID}},
    CARI_KODU                 VARCHAR(35) NOT NULL,
    STOK_KODU                 VARCHAR(35) NOT NULL,
    MIKTAR                    NUMERIC(18,4) NOT NULL DEFAULT 0 CHECK (MIKTAR > 0),
    onay                      INTEGER NOT NULL DEFAULT 0 CHECK (onay IN (0, 1)),
    KAYIT_ZAMANI              {{DATETIME}} NOT NULL DEFAULT ({{NOW}})
);

CREATE UNIQUE INDEX ux_stoktakiplistesi_cari_stok ON TB_STOKTAKIPLISTESI (CARI_KODU, STOK_KODU);
CREATE INDEX ix_stoktakiplistesi_stok ON TB_STOKTAKIPLISTESI (STOK_KODU);
