/* Support database: the host application's named settings (permissions among them).
   make-template.cmake prepends CREATE DATABASE (WIN1252, dialect 3). */

CREATE TABLE Propriedade (
    ID    INTEGER NOT NULL,
    Nome  VARCHAR(60),
    Valor VARCHAR(4000),
    CONSTRAINT PK_Propriedade PRIMARY KEY (ID)
);
CREATE INDEX Propriedade_Nome ON Propriedade (Nome);
