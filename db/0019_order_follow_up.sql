-- The salesman's list of delivery notes reads the sales delivery notes of one
-- salesman, newest first.
CREATE INDEX ix_fatuirs_plasiyer ON TBLFATUIRS (PLA_KODU, FTIRSIP, TARIH);

-- The customer's order balances and the salesman's list read the open
-- customer-order lines by customer; the cancellation records of a balance
-- are looked up by customer, product and order.
CREATE INDEX ix_sipatra_cari_tarih ON TBLSIPATRA (STHAR_ACIKLAMA, STHAR_GCKOD, STHAR_TARIH);
