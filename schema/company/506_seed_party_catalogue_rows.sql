-- Company database: the system rows "00" of occupations and communication companies,
-- which screens refuse to re-code or delete.

INSERT INTO OCUPACION (OCUPID, CODIGO, DESCRIPCION, SEXO) VALUES (1, '00', 'GENERAL', 'A');
INSERT INTO EMPCOMUNICA (EMPCOMUNICAID, CODIGO, NOMBRE) VALUES (1, '00', 'GENERAL');

-- The generators go on after the rows above.
ALTER SEQUENCE OCUPID_GEN RESTART WITH 1;
ALTER SEQUENCE EMPCOMUNICAID_GEN RESTART WITH 1;
