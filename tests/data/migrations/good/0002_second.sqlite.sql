CREATE TRIGGER t_second_upper AFTER INSERT ON t_second
BEGIN
    UPDATE t_second SET code = upper(code) WHERE code = NEW.code;
END;
