-- Structure upgrade of a hospital company database, second half. Like every list of the
-- upgrade, each statement runs on its own and one that finds its work already done is passed
-- over.
-- The services of the national information system.

CREATE TABLE SERVICIOSIST (
  CODIGO      VARCHAR(4) NOT NULL,
  DESCRIPCION VARCHAR(70),
  CONSTRAINT PK_SERVICIOSIST PRIMARY KEY (CODIGO)
);
CREATE UNIQUE INDEX IDX_SERVICIOSIST ON SERVICIOSIST (CODIGO);
CREATE INDEX IDX_DESCRIP_SERVICIOSIST ON SERVICIOSIST (DESCRIPCION);
