CREATE FUNCTION t_second_upper() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.code := upper(NEW.code);
    RETURN NEW;
END;
$$;
CREATE TRIGGER t_second_upper BEFORE INSERT ON t_second FOR EACH ROW EXECUTE FUNCTION t_second_upper();
