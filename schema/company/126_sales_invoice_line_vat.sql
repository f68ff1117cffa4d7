-- Company database: the VAT type a sales line was saved under. Several types may share one
-- percentage (the seeded "00", "EXE" and "EXC" are all 0 %), so the line keeps the type
-- itself beside its percentage (PORCIVA).

ALTER TABLE DEKARDEX ADD TIPOIVAID INTEGER;
ALTER TABLE DEKARDEX ADD CONSTRAINT REL_TIPOIVA_DEKARDEX FOREIGN KEY (TIPOIVAID) REFERENCES TIPOIVA (TIPOIVAID);
