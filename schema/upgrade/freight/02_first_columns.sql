-- Structure upgrade of a freight company database: first columns of manifests and
-- consignment lines. Like every list of the upgrade, each statement runs on its own and
-- one that finds its work already done is passed over.

ALTER TABLE MANIFIESTO ADD TIPOICA2ID INTEGER;
ALTER TABLE DEREMESA ADD PESOESTAJUS DECIMAL(15,2);
