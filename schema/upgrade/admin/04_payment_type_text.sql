-- Structure upgrade of the administration kind: the description of payment types.
-- (The line priorities of the kardex follow as their own list; the audit texts are widened
-- on the log database, where LOGAUDI lives.)

ALTER TABLE TIPOPAGO ALTER DESCRIPCION TYPE VARCHAR(150);
