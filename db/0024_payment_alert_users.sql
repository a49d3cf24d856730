-- Card payment alerts are recorded per staff user, as message displays are:
-- every staff user with the payment-message right is told of each payment
-- once, on whichever of his terminals asks first, and another user's alert
-- takes nothing away from him.  BILDIRILDI of TB_SANALPOS_ISLEM now marks a
-- payment that came in already announced (a loaded history): it is alerted
-- to nobody.
CREATE TABLE TB_SANALPOS_BILDIRIM (
    ISLEM_ID                  BIGINT NOT NULL REFERENCES TB_SANALPOS_ISLEM (ISLEM_ID) ON DELETE CASCADE,
    KULLANICI                 VARCHAR(35) NOT NULL,
    BILDIRIM_ZAMANI           {{DATETIME}} NOT NULL DEFAULT ({{NOW}}),
    PRIMARY KEY (KULLANICI, ISLEM_ID)
);
CREATE INDEX ix_sanalpos_islem_bildirim_tarih ON TB_SANALPOS_ISLEM (BILDIRILDI, ISLEMTARIHI);
