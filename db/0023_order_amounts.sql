-- The freight an order below the cargo limit is charged (TB_SIPARIS's
-- NAKLIYE_TUTAR when ISNAKLIYE is 1, carried into the ERP order).
ALTER TABLE TB_AYARLAR ADD COLUMN KARGO_TUTAR {{MONEY}} NOT NULL DEFAULT 0;
