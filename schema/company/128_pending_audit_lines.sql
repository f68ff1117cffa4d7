-- Company database: the audit lines written inside a unit of work (the posting of a voucher and
-- its commit's success line) wait here, committed or rolled back with the unit, until they are
-- carried to LOGAUDI of the log database in order (AuditLog::TrasladarPendientes). The columns
-- are those of LOGAUDI.

CREATE TABLE LOGPENDIENTE (
  LOGPENDIENTEID INTEGER NOT NULL,
  USUARIO        VARCHAR(60),
  DOCUMENTO      VARCHAR(500),
  TERMINAL       VARCHAR(200),
  FECHACREAC     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT PK_LOGPENDIENTE PRIMARY KEY (LOGPENDIENTEID)
);

CREATE GENERATOR LOGPENDIENTEID_GEN;

SET TERM ^ ;

CREATE TRIGGER SET_LOGPENDIENTELLAVE FOR LOGPENDIENTE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.LOGPENDIENTEID IS NULL) THEN NEW.LOGPENDIENTEID = GEN_ID(LOGPENDIENTEID_GEN, 1);
END^

SET TERM ; ^
