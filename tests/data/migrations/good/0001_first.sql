-- a table on both stores; the semicolon in the default must not split it
CREATE TABLE t_first (id {{ID}}, name VARCHAR(40) NOT NULL DEFAULT 'a;b', at {{DATETIME}});
INSERT INTO t_first (name, at) VALUES ('one', {{NOW}});
