-- Structure upgrade of a hospital company database, second half. Like every list of the
-- upgrade, each statement runs on its own and one that finds its work already done is passed
-- over.
-- The service groups.

CREATE TABLE GRUPOSERSIST (
  CODIGO      VARCHAR(2) NOT NULL,
  DESCRIPCION VARCHAR(70),
  CONSTRAINT PK_GRUPOSERSIST PRIMARY KEY (CODIGO)
);
CREATE UNIQUE INDEX IDX_GRUPOSERSIST ON GRUPOSERSIST (CODIGO);
CREATE INDEX IDX_DESCRIP_GRUPSERSIST ON GRUPOSERSIST (DESCRIPCION);
