-- The ERP keeps the first discount rate divided by 100000: a rate of four
-- decimals (33.3333) needs nine decimals there.
ALTER TABLE TBLSIPATRA ALTER COLUMN STHAR_SATISK TYPE NUMERIC(15,9);
ALTER TABLE TBLSTHAR ALTER COLUMN STHAR_SATISK TYPE NUMERIC(15,9);
