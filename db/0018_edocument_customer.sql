-- The account page reads a customer's e-documents by customer.
CREATE INDEX ix_ebelge_cari ON TB_EBELGE (CARI_KOD);
