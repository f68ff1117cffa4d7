-- Structure upgrade of a hospital company database, second half. Like every list of the
-- upgrade, each statement runs on its own and one that finds its work already done is passed
-- over.
-- Dispensing units.

CREATE TABLE UNIDADISPENSASIST (
  CODIGO      VARCHAR(8) NOT NULL,
  DESCRIPCION VARCHAR(70),
  CONSTRAINT PK_UNIDADISPENSASIST PRIMARY KEY (CODIGO)
);
CREATE UNIQUE INDEX IDX_UNIDADISPENSASIST ON UNIDADISPENSASIST (CODIGO);
CREATE INDEX IDX_DES_UNIDADISPENSASIS ON UNIDADISPENSASIST (DESCRIPCION);
