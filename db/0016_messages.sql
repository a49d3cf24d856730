-- The messages the distributor sends its users.  TIP 'M' is a text message
-- (ACIKLAMA), 'R' a picture message (RESIM, a PNG).  YERI tells where it
-- shows: 'A' when a run starts (every start while it is current, nothing
-- recorded), 'P' during the run (once per user and terminal, then again
-- every TEKRAR_DAKIKA minutes when that is above 0).  HEDEF picks the users:
-- 'T' everybody, 'M' customers, 'P' salesmen and staff; with HEDEF_KODU set
-- only the customer or salesman of that code.  A message is current from
-- BASLANGIC to BITIS (either may be open) while AKTIF is 1; among several the
-- lowest SIRA, then the oldest, comes first.
CREATE TABLE TB_REKLAM (
    INCKEYNO                  {{ID}},
    TIP                       CHAR(1) NOT NULL CHECK (TIP IN ('M', 'R')),
    ACIKLAMA                  TEXT,
    RESIM                     {{BLOB}},
    YERI                      CHAR(1) NOT NULL DEFAULT 'P' CHECK (YERI IN ('A', 'P')),
    HEDEF                     CHAR(1) NOT NULL DEFAULT 'T' CHECK (HEDEF IN ('T', 'M', 'P')),
    HEDEF_KODU                VARCHAR(35),
    TEKRAR_DAKIKA             INTEGER NOT NULL DEFAULT 0 CHECK (TEKRAR_DAKIKA >= 0),
    BASLANGIC                 {{DATETIME}},
    BITIS                     {{DATETIME}},
    SIRA                      INTEGER NOT NULL DEFAULT 0,
    AKTIF                     SMALLINT NOT NULL DEFAULT 1 CHECK (AKTIF IN (0, 1))
);
CREATE INDEX ix_reklam_yeri ON TB_REKLAM (YERI, AKTIF);

-- Which message a user has seen on which terminal: written when the window
-- of a message shown during the run closes.  musteri_id is the customer code
-- for customers and the salesman code for salesmen and staff.  The first
-- display sets GOSTERIM_ZAMANI, every repeated display moves it on.
CREATE TABLE TB_REKLAMDETAY (
    reklam_id                 BIGINT NOT NULL REFERENCES TB_REKLAM (INCKEYNO) ON DELETE CASCADE,
    terminal_no               INTEGER NOT NULL,
    musteri_id                VARCHAR(35) NOT NULL,
    GOSTERIM_ZAMANI           {{DATETIME}} NOT NULL DEFAULT ({{NOW}}),
    PRIMARY KEY (reklam_id, terminal_no, musteri_id)
);
CREATE INDEX ix_reklamdetay_kullanici ON TB_REKLAMDETAY (musteri_id, terminal_no);

-- The notices of the salesman notification page, current from BASLANGIC to
-- BITIS (either may be open), newest first.
CREATE TABLE TB_PLASIYERBILDIRIM (
    INCKEYNO                  {{ID}},
    BASLIK                    VARCHAR(100) NOT NULL,
    ACIKLAMA                  TEXT,
    BASLANGIC                 {{DATETIME}},
    BITIS                     {{DATETIME}},
    KAYIT_ZAMANI              {{DATETIME}} NOT NULL DEFAULT ({{NOW}})
);
