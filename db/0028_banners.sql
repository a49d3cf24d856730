-- The advertising of the main window.  TB_BANNER holds the two side banners
-- (KONUM 'L' left, 'R' right), TB_FOOTER the pictures of the footer.  An
-- entry is shown from BASLAMA_ZAMANI on until the end of the day
-- BITIS_ZAMANI; among several the lowest SIRA, then the oldest, comes first.
-- RESIM is a JPEG picture.  ISLINK says what a double-click does: 'A' runs a
-- product search for ARAMATEXT and MARKA, 'W' opens LINK in the browser;
-- anything else does nothing (the column takes what the distributor writes).
CREATE TABLE TB_BANNER (
    INCKEYNO                  {{ID}},
    KONUM                     CHAR(1) NOT NULL CHECK (KONUM IN ('L', 'R')),
    RESIM                     {{BLOB}},
    ARAMATEXT                 VARCHAR(100),
    MARKA                     VARCHAR(50),
    LINK                      TEXT,
    ISLINK                    VARCHAR(10),
    BASLAMA_ZAMANI            {{DATETIME}} NOT NULL DEFAULT ({{NOW}}),
    BITIS_ZAMANI              {{DATETIME}} NOT NULL,
    SIRA                      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_banner_konum ON TB_BANNER (KONUM, BITIS_ZAMANI);

CREATE TABLE TB_FOOTER (
    INCKEYNO                  {{ID}},
    RESIM                     {{BLOB}},
    ARAMATEXT                 VARCHAR(100),
    MARKA                     VARCHAR(50),
    LINK                      TEXT,
    ISLINK                    VARCHAR(10),
    BASLAMA_ZAMANI            {{DATETIME}} NOT NULL DEFAULT ({{NOW}}),
    BITIS_ZAMANI              {{DATETIME}} NOT NULL,
    SIRA                      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_footer_bitis ON TB_FOOTER (BITIS_ZAMANI);

-- The texts of the scrolling line.  HEDEF picks the users as for messages:
-- 'T' everybody, 'M' customers, 'P' salesmen and staff; with HEDEF_KODU set
-- only the customer or salesman of that code.  A text is current from
-- BASLANGIC to BITIS (either may be open) while AKTIF is 1 and stays on the
-- line for SURE seconds.
CREATE TABLE TB_YURUYENYAZI (
    INCKEYNO                  {{ID}},
    YAZI                      TEXT NOT NULL,
    SURE                      INTEGER NOT NULL DEFAULT 15,
    HEDEF                     CHAR(1) NOT NULL DEFAULT 'T' CHECK (HEDEF IN ('T', 'M', 'P')),
    HEDEF_KODU                VARCHAR(35),
    BASLANGIC                 {{DATETIME}},
    BITIS                     {{DATETIME}},
    SIRA                      INTEGER NOT NULL DEFAULT 0,
    AKTIF                     SMALLINT NOT NULL DEFAULT 1 CHECK (AKTIF IN (0, 1))
);
