-- The complementary groups a product belongs to, with their names.
CREATE VIEW vw_tamamlayici_grupstok AS
SELECT d.stok_kodu       AS stok_kodu,
       d.tamamlayici_id  AS tamamlayici_id,
       u.ACIKLAMA        AS aciklama
FROM tb_tamamlayici_urundetay d
JOIN TB_TAMAMLAYICI_URUN u ON u.TAMAMLAYICI_ID = d.tamamlayici_id;
