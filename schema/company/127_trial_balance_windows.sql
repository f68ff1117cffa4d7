-- Company database: the sums of the trial balance's two windows (1 the opening balance, 2 the
-- movement), one row per posting account, detail (third party or cost centre, when the report
-- details them) and debit/credit code. Each window is summed on an attachment of its own, at
-- the same time as the other, under the run's number (RUNID, from BALANCEVENTANA_GEN); the
-- report reads the run's rows and deletes them.

CREATE TABLE BALANCEVENTANA (
  RUNID   BIGINT NOT NULL,
  VENTANA SMALLINT NOT NULL,
  PUCID   INTEGER,
  DET     INTEGER,
  TIPOCD  VARCHAR(1),
  S       DOUBLE PRECISION,
  A       DOUBLE PRECISION
);
CREATE INDEX IX_BALANCEVENTANA_RUNID ON BALANCEVENTANA (RUNID);
CREATE GENERATOR BALANCEVENTANA_GEN;
