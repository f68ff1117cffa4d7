-- Company database: the rebuild of the account balances SALCUENTAS from the posted vouchers.
--
-- The recalculation of the books empties SALCUENTAS and then hands every auxiliary account
-- here, one at a time. Its posted lines are summed by branch, area, centre, third party,
-- period and side, and each sum goes through SALCUENTAS_LINEA, the very procedure the
-- posting triggers use (035_account_balances.sql): the same centre, third-party and area
-- rules, and the same major accounts above it. So a rebuild gives exactly the rows that the
-- triggers keep, and a consistent database comes out of it unchanged.

SET TERM ^ ;

CREATE PROCEDURE SALCUENTAS_RECALCULAR_CUENTA (PUCID INTEGER)
AS
  DECLARE VARIABLE MULTINIVEL CHAR(1);
  DECLARE VARIABLE MANEJATERC VARCHAR(1);
  DECLARE VARIABLE LSUCID INTEGER;
  DECLARE VARIABLE LAREA INTEGER;
  DECLARE VARIABLE LCENID INTEGER;
  DECLARE VARIABLE LTERID INTEGER;
  DECLARE VARIABLE LPERIODO VARCHAR(2);
  DECLARE VARIABLE LTIPOCD VARCHAR(1);
  DECLARE VARIABLE LVALOR DOUBLE PRECISION;
BEGIN
  MULTINIVEL = IIF(COALESCE((SELECT CONTENIDO FROM VARIOS WHERE VARIAB = 'GAREAADMMULNIVEL'), '') = 'S', 'S', 'N');
  -- without detail by third party every line lands on third party 1: fewer groups
  SELECT MANEJATERC FROM PLANCUENTAS WHERE PUCID = :PUCID INTO :MANEJATERC;
  FOR SELECT M.SUCID, IIF(:MULTINIVEL = 'S', COALESCE(D.AREADID, M.AREADID), M.AREADID), D.CENID,
             IIF(:MANEJATERC = 'S', D.TERID, 1), M.PERIODO, D.TIPOCD, SUM(D.VALORTRA * 100) / 100
      FROM DEMOVI D JOIN MOVI M ON M.MOVID = D.MOVID
      WHERE D.PUCID = :PUCID AND M.FECASENT IS NOT NULL
      GROUP BY 1, 2, 3, 4, 5, 6
      ORDER BY 1, 2, 3, 4, 5, 6
      INTO :LSUCID, :LAREA, :LCENID, :LTERID, :LPERIODO, :LTIPOCD, :LVALOR
  DO
    EXECUTE PROCEDURE SALCUENTAS_LINEA (:LSUCID, :LAREA, :LCENID, :LTERID, :PUCID, :LPERIODO, :LTIPOCD, :LVALOR);
END^

SET TERM ; ^
