-- Company database: the schedule of an expense projection fund goes with its fund.

ALTER TABLE DEFONDOS ADD CONSTRAINT REL_FONDOS_DEFONDOS FOREIGN KEY (FONDOID) REFERENCES FONDOS (FONDOID)
  ON DELETE CASCADE;
