CREATE TABLE t_second (code VARCHAR(10) PRIMARY KEY, amount {{MONEY}});
