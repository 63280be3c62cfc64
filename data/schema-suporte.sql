/* Support database: the host application's named settings (permissions among them).
   make-template.cmake prepends CREATE DATABASE (WIN1252, dialect 3). */

CREATE TABLE Propriedade (
    ID    INTEGER NOT NULL,
    Nome  VARCHAR(60),
    Valor VARCHAR(4000),
    CONSTRAINT PK_Propriedade PRIMARY KEY (ID)
);
CREATE INDEX Propriedade_Nome ON Propriedade (Nome);

/* The module only reads the settings (the permissions among them): every user the host logs in
   with may read them; the embedded engine checks this privilege for any user but SYSDBA. */
GRANT SELECT ON Propriedade TO PUBLIC;
