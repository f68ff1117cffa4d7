-- Structure upgrade of a hospital company database (the hospital set). Like every list of
-- the upgrade, each statement runs on its own and one that finds its work already done is
-- passed over.
-- Ninth list: prefixes, the consumption tax on ultra-processed products, the user type of a
-- history and the SISPRO code of countries.

ALTER TABLE PREFIJO ADD FORMENVFACVTA INTEGER;
ALTER TABLE PREFIJO ADD NOMSCRIPTENV VARCHAR(20);
ALTER TABLE PREFIJO ADD PUNTOVTA VARCHAR(70);
ALTER TABLE MATERIAL ADD IPUU CHAR(1);
ALTER TABLE KARDEX ADD VRIPUU DECIMAL(15,2);
ALTER TABLE DEKARDEX ADD PRECIOIPUU DECIMAL(15,2);
ALTER TABLE HISTOCLINICA ALTER TIPOUSUARIO TYPE VARCHAR(100);
ALTER TABLE FACTSER ADD IMPORTADORIPS VARCHAR(1);
ALTER TABLE PAIS ADD CODSISPRO VARCHAR(3);
