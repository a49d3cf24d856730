-- Work rows of an order request per product while its ERP order is open;
-- a delivery note that delivers the product removes them.  siparis_no is the
-- order request's number (the ERP order's ACIKLAMA).
CREATE TABLE tb_siparis_temp (
    siparis_no                INTEGER NOT NULL,
    stok_kodu                 VARCHAR(35) NOT NULL
);

CREATE INDEX ix_siparis_temp ON tb_siparis_temp (siparis_no, stok_kodu);
