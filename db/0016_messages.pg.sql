-- The announcement, campaign and catalogue addresses may be whole data:
-- pages; SQLite keeps text of any length in these columns already.
ALTER TABLE tb_ayarlar
    ALTER COLUMN teccat_adres TYPE TEXT,
    ALTER COLUMN KAMPANYA_ADRES TYPE TEXT,
    ALTER COLUMN DUYURU_ADRES TYPE TEXT;
