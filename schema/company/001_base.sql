-- Company database. The tables of each area are added by the scripts that follow.

CREATE TABLE VARIOS (
  VARIAB     VARCHAR(80) NOT NULL,
  CONTENIDO  VARCHAR(400),
  CONSTRAINT PK_VARIOS PRIMARY KEY (VARIAB)
);
