-- af_EngChange(text, ''): folds Turkish letters, the ERP's stand-ins for them
-- and A-Z to plain Latin lower case; the second argument plays no part.  The
-- two character lists are the program's fold table (TurkishFold), position by
-- position; a test compares them with it.
CREATE FUNCTION af_EngChange(metin TEXT, secenek TEXT) RETURNS TEXT
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
    SELECT translate(metin, 'ABCDEFGHIJKLMNOPQRSTUVWXYZÇçĞğİıÖöŞşÜüÞþÝýÐðÂâÎîÛû', 'abcdefghijklmnopqrstuvwxyzccggiioossuussiiggaaiiuu')
$$;
