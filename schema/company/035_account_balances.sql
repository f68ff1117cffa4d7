-- Company database: the account balances SALCUENTAS follow the posted vouchers.
--
-- Posting a voucher sets MOVI.FECASENT and reversing it clears it; the posting service never
-- writes the balances. These triggers keep them current inside the same transaction: a
-- voucher that becomes posted adds its lines, one that stops being posted (or is deleted
-- while posted) takes them out, and a line added, changed or deleted on a posted voucher
-- moves its amount. The rows are the ones the recalculation of the books builds from the
-- posted lines:
--   - auxiliary accounts only (a code with a point); lines on a major account count for
--     nothing;
--   - the area is the voucher's, or the line's own when GAREAADMMULNIVEL is "S";
--   - the balance centre is the line's centre, except centre 1 for classes 1, 2 and 3
--     unless GMANBALXCC is "S";
--   - the third party is the line's when the account's MANEJATERC is "S", else 1;
--   - every major account whose code begins the auxiliary's code keeps the sum of the
--     auxiliaries below it, in a row of third party 1 with the same branch, area and centre;
--   - a period pp adds to TOTDBpp or TOTCRpp and to the opening balance SALAN of every later
--     period.
-- Lines are applied in account order, so two postings lock shared rows in the same order.

SET TERM ^ ;

-- The procedures these triggers run are in 035_account_balance_routines.sql.

CREATE TRIGGER SALCUENTAS_MOVI_AU FOR MOVI ACTIVE AFTER UPDATE POSITION 10 AS
  DECLARE VARIABLE MUEVE SMALLINT;
BEGIN
  MUEVE = IIF(OLD.SUCID IS DISTINCT FROM NEW.SUCID OR OLD.AREADID IS DISTINCT FROM NEW.AREADID OR
              OLD.PERIODO IS DISTINCT FROM NEW.PERIODO OR OLD.MOVID IS DISTINCT FROM NEW.MOVID, 1, 0);
  IF (OLD.FECASENT IS NOT NULL AND (NEW.FECASENT IS NULL OR MUEVE = 1)) THEN
    EXECUTE PROCEDURE SALCUENTAS_COMPROBANTE (OLD.MOVID, OLD.SUCID, OLD.AREADID, OLD.PERIODO, -1);
  IF (NEW.FECASENT IS NOT NULL AND (OLD.FECASENT IS NULL OR MUEVE = 1)) THEN
    EXECUTE PROCEDURE SALCUENTAS_COMPROBANTE (NEW.MOVID, NEW.SUCID, NEW.AREADID, NEW.PERIODO, 1);
END^

-- Before the row goes: its lines still exist here, and the lines that go with it (on
-- delete cascade) no longer find a posted voucher.
CREATE TRIGGER SALCUENTAS_MOVI_BD FOR MOVI ACTIVE BEFORE DELETE POSITION 10 AS
BEGIN
  IF (OLD.FECASENT IS NOT NULL) THEN
    EXECUTE PROCEDURE SALCUENTAS_COMPROBANTE (OLD.MOVID, OLD.SUCID, OLD.AREADID, OLD.PERIODO, -1);
END^

CREATE TRIGGER SALCUENTAS_DEMOVI_AIUD FOR DEMOVI ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10 AS
  DECLARE VARIABLE SUCID INTEGER;
  DECLARE VARIABLE AREADID INTEGER;
  DECLARE VARIABLE PERIODO VARCHAR(2);
  DECLARE VARIABLE ASENTADO SMALLINT;
  DECLARE VARIABLE MULTINIVEL CHAR(1);
BEGIN
  IF (UPDATING) THEN
    IF (OLD.MOVID IS NOT DISTINCT FROM NEW.MOVID AND OLD.PUCID IS NOT DISTINCT FROM NEW.PUCID AND
        OLD.TIPOCD IS NOT DISTINCT FROM NEW.TIPOCD AND OLD.VALORTRA IS NOT DISTINCT FROM NEW.VALORTRA AND
        OLD.TERID IS NOT DISTINCT FROM NEW.TERID AND OLD.CENID IS NOT DISTINCT FROM NEW.CENID AND
        OLD.AREADID IS NOT DISTINCT FROM NEW.AREADID) THEN
      EXIT;
  -- lines of a voucher not yet posted (the usual case while it is written) move nothing
  IF (DELETING OR UPDATING) THEN
  BEGIN
    ASENTADO = 0;
    SELECT SUCID, AREADID, PERIODO, IIF(FECASENT IS NULL, 0, 1) FROM MOVI WHERE MOVID = OLD.MOVID
      INTO :SUCID, :AREADID, :PERIODO, :ASENTADO;
    IF (ASENTADO = 1) THEN
    BEGIN
      MULTINIVEL = IIF(COALESCE((SELECT CONTENIDO FROM VARIOS WHERE VARIAB = 'GAREAADMMULNIVEL'), '') = 'S', 'S', 'N');
      EXECUTE PROCEDURE SALCUENTAS_LINEA (:SUCID, IIF(:MULTINIVEL = 'S', COALESCE(OLD.AREADID, :AREADID), :AREADID),
        OLD.CENID, OLD.TERID, OLD.PUCID, :PERIODO, OLD.TIPOCD, -OLD.VALORTRA);
    END
  END
  IF (INSERTING OR UPDATING) THEN
  BEGIN
    ASENTADO = 0;
    SELECT SUCID, AREADID, PERIODO, IIF(FECASENT IS NULL, 0, 1) FROM MOVI WHERE MOVID = NEW.MOVID
      INTO :SUCID, :AREADID, :PERIODO, :ASENTADO;
    IF (ASENTADO = 1) THEN
    BEGIN
      MULTINIVEL = IIF(COALESCE((SELECT CONTENIDO FROM VARIOS WHERE VARIAB = 'GAREAADMMULNIVEL'), '') = 'S', 'S', 'N');
      EXECUTE PROCEDURE SALCUENTAS_LINEA (:SUCID, IIF(:MULTINIVEL = 'S', COALESCE(NEW.AREADID, :AREADID), :AREADID),
        NEW.CENID, NEW.TERID, NEW.PUCID, :PERIODO, NEW.TIPOCD, NEW.VALORTRA);
    END
  END
END^

SET TERM ; ^
