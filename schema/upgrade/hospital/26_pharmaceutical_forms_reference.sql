-- Structure upgrade of a hospital company database, second half. Like every list of the
-- upgrade, each statement runs on its own and one that finds its work already done is passed
-- over.
-- Pharmaceutical forms; unit and days of treatment of services.

ALTER TABLE SERVICIO ADD UNIDADMEDSIST VARCHAR(4);
ALTER TABLE SERVICIO ADD DIASTRATAMIENTO VARCHAR(3);
CREATE TABLE FORMAMEDSIST (
  CODIGO      VARCHAR(8) NOT NULL,
  DESCRIPCION VARCHAR(70),
  CONSTRAINT PK_FORMAMEDSIST PRIMARY KEY (CODIGO)
);
CREATE UNIQUE INDEX IDX_FORMAMEDSIST ON FORMAMEDSIST (CODIGO);
CREATE INDEX IDX_DESC_FORMAMEDSIST ON FORMAMEDSIST (DESCRIPCION);
