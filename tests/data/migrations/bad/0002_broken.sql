CREATE TABLE t_half (id INTEGER);
INSERT INTO t_missing_table VALUES (1);
