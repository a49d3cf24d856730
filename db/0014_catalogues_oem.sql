-- The supplier catalogues of the catalogue page: a name shown in the list and
-- the web address opened when it is chosen.  The list is shown by SIRA, then
-- by name; rows with AKTIF = 0 are kept but not listed.  An address may be a
-- data: page, so it is text of any length.
CREATE TABLE TB_KATALOG (
    KATALOG_ID                {{ID}},
    KATALOGISIM               VARCHAR(100) NOT NULL,
    KATALOGADRES              TEXT NOT NULL,
    SIRA                      INTEGER NOT NULL DEFAULT 0,
    AKTIF                     SMALLINT NOT NULL DEFAULT 1 CHECK (AKTIF IN (0, 1))
);

-- The OEM numbers of a product (the vehicle makers' part numbers it stands
-- for), kept on the company side beside TBLSTSABIT: one row per number, with
-- the maker it belongs to when known.  A product's numbers are listed in the
-- order they were recorded.
CREATE TABLE TBLSTOKOEM (
    OEM_ID                    {{ID}},
    STOK_KODU                 VARCHAR(35) NOT NULL,
    URETICI                   VARCHAR(50),
    OEM_NO                    VARCHAR(50) NOT NULL
);
CREATE INDEX ix_stokoem_stok ON TBLSTOKOEM (STOK_KODU, OEM_ID);
