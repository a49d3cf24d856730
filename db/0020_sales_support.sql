-- The sales-support lists: the approval queue of order requests, the order
-- balance operation log and the open ERP order lines ready or not ready to
-- ship.
--
-- YETKILI is the customer's contact person, shown in the approval queue.
-- KOD1 is the region of the ERP's customer ("Bölge" of the shipping lists).
ALTER TABLE TB_CARISABIT ADD COLUMN YETKILI VARCHAR(100);
ALTER TABLE TBLCASABIT ADD COLUMN KOD1 VARCHAR(20);

-- The operation log lists the open operations.
CREATE INDEX ix_siparisbakiyeislem_durum ON TB_SIPARISBAKIYEISLEM (durum, inc_key_no);
-- The shipping lists read the open customer order lines.
CREATE INDEX ix_sipatra_acik ON TBLSIPATRA (STHAR_GCKOD, STHAR_HTUR, FISNO);
