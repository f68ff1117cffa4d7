-- Structure upgrade of a hospital company database (the hospital set). Like every list of
-- the upgrade, each statement runs on its own and one that finds its work already done is
-- passed over.
-- The hospital debit note and the credit note of a service provision.

INSERT INTO TIPOCOMPR (CODCOMP, NOMBRE)
  SELECT 'NH', 'NOTA DEBITO HOSPITAL' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM TIPOCOMPR WHERE CODCOMP = 'NH');
INSERT INTO TIPOCOMPR (CODCOMP, NOMBRE)
  SELECT 'DP', 'NOTA CREDITO PRESTACION HOSPITAL' FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM TIPOCOMPR WHERE CODCOMP = 'DP');
