-- Company database: the columns and keys of the small masters of the inventory data module
-- (066_promotions_and_small_masters.sql) on tables that later scripts create.

-- The correction concept of a return reason, the class of a vehicle, the city of a
-- neighbourhood in the web service's codes.
ALTER TABLE MOTIVODEV ADD CONCEPTOCORRECCIONID INTEGER;
ALTER TABLE VEHICULO ADD CLASVEHID INTEGER;
ALTER TABLE BARRIOIN ADD CODCIUDADAPI VARCHAR(10);

-- A customer has a seller once; a neighbourhood code is used once.
CREATE UNIQUE INDEX IDX_CLIVEND_LLAVE ON CLIVEND (CLIENTEID, VENDEDORID);
CREATE UNIQUE INDEX IDX_BARRIOIN_CODIGO ON BARRIOIN (CODIGO);

-- A vehicle brand stays while lines use it; a commercial activity while third parties
-- hold it; family members go with their third party; points stay with their customer.
ALTER TABLE LINEA ADD CONSTRAINT REL_MARCA_LINEA FOREIGN KEY (MARCAID) REFERENCES MARCA (MARCAID);
ALTER TABLE TERCEROS ADD CONSTRAINT REL_ACTCOMER_TER FOREIGN KEY (ACTCOMERID) REFERENCES ACTCOMER (ACTCOMERID);
ALTER TABLE FAMILIAR ADD CONSTRAINT REL_TER_FAMILIAR FOREIGN KEY (TERID) REFERENCES TERCEROS (TERID)
  ON DELETE CASCADE;
ALTER TABLE PUNTOS ADD CONSTRAINT REL_TER_PUNTOS FOREIGN KEY (TERID) REFERENCES TERCEROS (TERID);
