-- Documents kept by the ERP against a code.  Product pictures are the rows
-- whose KOD is the stock code; the last three letters of DOSYAADI give the
-- picture type (BMP, JPG, PNG, GIF) and BILGI holds the bytes.  A product's
-- pictures are shown in the order of EVRAK_ID.
CREATE TABLE TBLEVRAK (
    EVRAK_ID                  {{ID}},
    KOD                       VARCHAR(35) NOT NULL,
    DOSYAADI                  VARCHAR(255) NOT NULL,
    BILGI                     {{BLOB}},
    KAYITTARIHI               {{DATETIME}} NOT NULL DEFAULT ({{NOW}})
);
CREATE INDEX ix_evrak_kod ON TBLEVRAK (KOD, EVRAK_ID);
