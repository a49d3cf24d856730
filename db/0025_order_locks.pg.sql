-- The digest form of a lock password is longer than a typed password.
ALTER TABLE TB_SIPARIS ALTER COLUMN kilit_sifre TYPE VARCHAR(120);
