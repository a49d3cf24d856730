-- Open program sessions, one row per running program that signed in.  The
-- program refreshes SON_GORULME (seconds since 1970, UTC) every minute and
-- removes its row when it ends; a row not refreshed for a few minutes belongs
-- to a program that died.  PostgreSQL also sees sessions through its own list
-- of connections (application_name carries the session tag).
CREATE TABLE TB_OTURUM (
    OTURUM_ID                 {{ID}},
    GIRIS_KODU                VARCHAR(35) NOT NULL,
    TERMINAL_NO               INTEGER NOT NULL,
    OTURUM_ETIKETI            VARCHAR(100) NOT NULL,
    BILGISAYAR                VARCHAR(100),
    SUREC_NO                  INTEGER,
    BASLANGIC                 BIGINT NOT NULL,
    SON_GORULME               BIGINT NOT NULL
);
CREATE INDEX ix_oturum_giris ON TB_OTURUM (GIRIS_KODU);
CREATE INDEX ix_oturum_son ON TB_OTURUM (SON_GORULME);
