-- Order locks keep a salted digest of the lock password in kilit_sifre
-- ("pbkdf2-sha256$salt$digest"), never the password itself.  Every lock, unlock
-- and cleared lock is recorded with who did it: ISLEM 'KILIT' locked, 'AC'
-- unlocked with the password, 'TEMIZLE' cleared without it from the admin
-- tool (a lost password).
CREATE TABLE TB_SIPARIS_KILIT_LOG (
    INC_KEY_NO                {{ID}},
    siparis_no                BIGINT NOT NULL,
    ISLEM                     VARCHAR(10) NOT NULL,
    KULLANICI                 VARCHAR(35) NOT NULL,
    TARIH                     {{DATETIME}} NOT NULL DEFAULT ({{NOW}}),
    ACIKLAMA                  VARCHAR(150)
);
CREATE INDEX ix_siparis_kilit_log ON TB_SIPARIS_KILIT_LOG (siparis_no, INC_KEY_NO);
