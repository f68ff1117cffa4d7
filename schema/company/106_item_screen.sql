-- Company database: the indexes the item list's searches go through.

-- The code search finds an item by its code, its main bar code or any of its additional
-- bar codes, each through its own index.
CREATE INDEX IDX_MATERIAL_CODBARRA ON MATERIAL (CODBARRA);
CREATE INDEX IDX_DEMATBARRA_CODBARRA ON DEMATBARRA (CODBARRA);
-- The searches by name and by reference.
CREATE INDEX IDX_MATERIAL_DESCRIP ON MATERIAL (DESCRIP);
CREATE INDEX IDX_MATERIAL_REFERENCIA ON MATERIAL (REFERENCIA);
-- An item's stock in the warehouses of a branch.
CREATE INDEX IDX_SALMATERIAL_MATSUC ON SALMATERIAL (MATID, SUCID, BODID);
