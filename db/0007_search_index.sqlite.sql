-- The text index of the products (SQLite).
--
-- TB_STOKARAMA holds one row per product with its normalised search keys:
-- ANAHTAR the stock code, name, manufacturer code and OEM codes, each folded
-- (Turkish letters, case) and cut down to letters and digits, joined by '|';
-- KOD_ANAHTAR and URETICI_ANAHTAR the stock code and the manufacturer code
-- alone, for the prefix look-up of one- and two-character texts.  The program
-- computes the keys (src/search/SearchKey), so the fold has one definition.
--
-- TB_STOKARAMA_FTS indexes ANAHTAR by trigrams, so a text is found anywhere
-- in it (a phrase query of the text's trigrams) without reading the table.  The program writes it together with
-- TB_STOKARAMA (external content: the text itself stays in TB_STOKARAMA).
--
-- Writes to the product master only queue the product code here; the program
-- brings the keys up to date before the next search (SearchIndex::update).  A
-- NULL code asks for a complete rebuild, which the first update does for the
-- products that are already there.

CREATE TABLE TB_STOKARAMA (
    ARAMA_ID                  INTEGER PRIMARY KEY,
    STOK_KODU                 VARCHAR(35) NOT NULL UNIQUE,
    ANAHTAR                   TEXT NOT NULL,
    KOD_ANAHTAR               VARCHAR(35) NOT NULL,
    URETICI_ANAHTAR           VARCHAR(35) NOT NULL
);

CREATE INDEX ix_stokarama_kod ON TB_STOKARAMA (KOD_ANAHTAR);
CREATE INDEX ix_stokarama_uretici ON TB_STOKARAMA (URETICI_ANAHTAR);

CREATE VIRTUAL TABLE TB_STOKARAMA_FTS USING fts5(
    ANAHTAR,
    content = 'TB_STOKARAMA',
    content_rowid = 'ARAMA_ID',
    tokenize = 'trigram'
);

CREATE TABLE TB_STOKARAMA_KUYRUK (
    KUYRUK_ID                 INTEGER PRIMARY KEY,
    STOK_KODU                 VARCHAR(35)
);

INSERT INTO TB_STOKARAMA_KUYRUK (STOK_KODU) VALUES (NULL);

CREATE TRIGGER tr_stsabit_arama_ekle AFTER INSERT ON TBLSTSABIT
BEGIN
    INSERT INTO TB_STOKARAMA_KUYRUK (STOK_KODU) VALUES (NEW.STOK_KODU);
END;

CREATE TRIGGER tr_stsabit_arama_degis AFTER UPDATE OF STOK_KODU, STOK_ADI, URETICI_KODU, OEM_KODU ON TBLSTSABIT
WHEN OLD.STOK_KODU IS NOT NEW.STOK_KODU OR OLD.STOK_ADI IS NOT NEW.STOK_ADI
  OR OLD.URETICI_KODU IS NOT NEW.URETICI_KODU OR OLD.OEM_KODU IS NOT NEW.OEM_KODU
BEGIN
    INSERT INTO TB_STOKARAMA_KUYRUK (STOK_KODU) SELECT OLD.STOK_KODU WHERE OLD.STOK_KODU <> NEW.STOK_KODU;
    INSERT INTO TB_STOKARAMA_KUYRUK (STOK_KODU) VALUES (NEW.STOK_KODU);
END;

CREATE TRIGGER tr_stsabit_arama_sil AFTER DELETE ON TBLSTSABIT
BEGIN
    INSERT INTO TB_STOKARAMA_KUYRUK (STOK_KODU) VALUES (OLD.STOK_KODU);
END;
