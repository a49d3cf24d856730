-- A search reads the stock codes of the products it finds first and their
-- rows by code afterwards, a part at a time.  With the code in the indexes of
-- the main group and of the supplier brand, the codes of a large group or
-- brand are read from the index alone, without visiting the product rows.
DROP INDEX ix_stsabit_grup;
CREATE INDEX ix_stsabit_grup ON TBLSTSABIT (GRUP_KODU, KOD_1, STOK_KODU);
DROP INDEX ix_stsabit_marka;
CREATE INDEX ix_stsabit_marka ON TBLSTSABIT (MARKA, STOK_KODU);
