-- Freight set: the operation type of a consignment note.

ALTER TABLE REMESA ADD TIOPERACION CHAR(1);
