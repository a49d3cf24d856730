-- The word list of the search: each entry pairs a correct word (d_kelime)
-- with the wrong spellings users type instead of it (y_kelime, several words
-- separated by blanks, commas or semicolons).  Both are stored in upper case
-- with the Turkish letters folded to plain Latin ones (RobotWords::fold); a
-- correct word is stored once.
CREATE TABLE tb_robot (
    inckeyno                  {{ID}},
    d_kelime                  VARCHAR(100) NOT NULL CHECK (d_kelime <> ''),
    y_kelime                  VARCHAR(500) NOT NULL
);

CREATE UNIQUE INDEX ux_robot_dkelime ON tb_robot (d_kelime);

-- The last key handed out to an equivalence group (TB_STOKSABIT.MUADILID).
-- One row; a new group takes it with one conditional update, so two staff
-- joining groups at the same moment never receive the same key.
CREATE TABLE TB_MUADILSAYAC (
    SON_ID                    INTEGER NOT NULL
);

INSERT INTO TB_MUADILSAYAC (SON_ID) SELECT COALESCE(MAX(MUADILID), 0) FROM TB_STOKSABIT;
