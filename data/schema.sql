/* Store database: the tables the price-calculation module reads and writes, as the host
   application keeps them. Money, rates, percentages and quantities are doubles; codes are
   integers. make-template.cmake prepends CREATE DATABASE (WIN1252, dialect 3). */

CREATE TABLE Produtos (
    Codigo                  INTEGER NOT NULL,
    Codigo_Referencia       INTEGER,
    Tabela                  VARCHAR(2),
    Nome                    VARCHAR(100),
    Tipo                    VARCHAR(60),
    Cor                     VARCHAR(40),
    Classe                  VARCHAR(60),
    Classe_id               INTEGER,
    Estoque_Atual           DOUBLE PRECISION,
    Estoque_Maximo          DOUBLE PRECISION,
    Filo                    VARCHAR(10),
    Origem_Produto          INTEGER,
    Fabricante              VARCHAR(60),
    Embalagem               VARCHAR(40),
    Obs                     VARCHAR(500),
    Ultima_Chegada          DATE,
    Novidades               VARCHAR(200),
    Lambre1                 DOUBLE PRECISION,
    Lambre2                 DOUBLE PRECISION,
    Lambre3                 DOUBLE PRECISION,
    Lambre4                 DOUBLE PRECISION,
    Lambre5                 DOUBLE PRECISION,
    Lambre6                 DOUBLE PRECISION,
    LambreAnt1              DOUBLE PRECISION,
    LambreAnt2              DOUBLE PRECISION,
    LambreAnt3              DOUBLE PRECISION,
    LambreAnt4              DOUBLE PRECISION,
    Vintraleo1              DOUBLE PRECISION,
    Vintraleo2              DOUBLE PRECISION,
    Vintraleo3              DOUBLE PRECISION,
    Vintraleo4              DOUBLE PRECISION,
    Quant1                  INTEGER,
    Quant2                  INTEGER,
    Quant3                  INTEGER,
    Quant4                  INTEGER,
    Preco_Fabrica           DOUBLE PRECISION,
    Custo_Filial            DOUBLE PRECISION,
    Custo_Saida             DOUBLE PRECISION,
    Despesa                 DOUBLE PRECISION,
    Desconto                DOUBLE PRECISION,
    Comissao                DOUBLE PRECISION,
    Cat                     INTEGER,
    IPI                     DOUBLE PRECISION,
    PIS                     DOUBLE PRECISION,
    Cofins                  DOUBLE PRECISION,
    CST_ICMS                VARCHAR(4),
    CST_PIS                 VARCHAR(4),
    Dolar_Entrada           DOUBLE PRECISION,
    Dolar_Entrada_Calculado DOUBLE PRECISION,
    Calc_Auto               VARCHAR(3),
    Site                    VARCHAR(1),
    CONSTRAINT PK_Produtos PRIMARY KEY (Codigo)
);
/* The product query and the copies' lists join on the normal product's code. */
CREATE INDEX Produtos_Referencia ON Produtos (Codigo_Referencia);

CREATE TABLE Calculo (
    Codigo              INTEGER NOT NULL,
    Loja                VARCHAR(20),
    Data                DATE,
    Hora                TIME,
    Usuario             VARCHAR(60),
    Dt_Entrada          DATE,
    Nota_Fiscal         DOUBLE PRECISION,
    Pedido              DOUBLE PRECISION,
    Valor_Fabrica       DOUBLE PRECISION,
    IPI                 DOUBLE PRECISION,
    Vlr_IPI             DOUBLE PRECISION,
    Substituicao        DOUBLE PRECISION,
    Vlr_Financeiro      DOUBLE PRECISION,
    Frete               DOUBLE PRECISION,
    Vlr_Frete           DOUBLE PRECISION,
    ICM_Entrada         DOUBLE PRECISION,
    Vlr_ICME            DOUBLE PRECISION,
    ICM_Saida           DOUBLE PRECISION,
    Vlr_ICMS            DOUBLE PRECISION,
    Pis                 DOUBLE PRECISION,
    Cofins              DOUBLE PRECISION,
    Vlr_PIS             DOUBLE PRECISION,
    Vlr_Cofins          DOUBLE PRECISION,
    Pis_Saida           DOUBLE PRECISION,
    Cofins_Saida        DOUBLE PRECISION,
    IPI_Saida           DOUBLE PRECISION,
    Vlr_IPI_Saida       DOUBLE PRECISION,
    Vlr_Filial          DOUBLE PRECISION,
    CAT                 INTEGER,
    Despesa             DOUBLE PRECISION,
    Custo_Saida         DOUBLE PRECISION,
    Lucro               DOUBLE PRECISION,
    Vlr_AVista          DOUBLE PRECISION,
    Vlr_30dd            DOUBLE PRECISION,
    Vlr_3060dd          DOUBLE PRECISION,
    Vlr_306090dd        DOUBLE PRECISION,
    Vlr_BALCAO1         DOUBLE PRECISION,
    Vlr_BALCAO2         DOUBLE PRECISION,
    Lancado             VARCHAR(3),
    dola_negociado      DOUBLE PRECISION,
    dola_calculado      DOUBLE PRECISION,
    dola_pago           DOUBLE PRECISION,
    dola_recalculado    DOUBLE PRECISION,
    dola_dt_negociado   DATE,
    dola_dt_calculado   DATE,
    dola_dt_pago        DATE,
    dola_dt_recalculado DATE,
    CONSTRAINT PK_Calculo PRIMARY KEY (Codigo)
);

CREATE TABLE Tabela (
    Codigo   INTEGER NOT NULL,
    CodRef   INTEGER,
    Promocao VARCHAR(10),
    Loja     VARCHAR(20),
    Valor1   DOUBLE PRECISION,
    Valor2   DOUBLE PRECISION,
    Valor3   DOUBLE PRECISION,
    Valor4   DOUBLE PRECISION,
    Quant1   INTEGER,
    Quant2   INTEGER,
    Quant3   INTEGER,
    Quant4   INTEGER,
    Classe   VARCHAR(60),
    Nome     VARCHAR(100),
    Filo     VARCHAR(10),
    Titulo   VARCHAR(40),
    CONSTRAINT PK_Tabela PRIMARY KEY (Codigo)
);
/* Every saving deletes by promotion code; the batch removal deletes by normal product. */
CREATE INDEX Tabela_Promocao ON Tabela (Promocao);
CREATE INDEX Tabela_CodRef ON Tabela (CodRef);

CREATE TABLE N_Promocao (
    Produto  INTEGER NOT NULL,
    Flag1    SMALLINT,
    Flag2    SMALLINT,
    Flag3    SMALLINT,
    Flag4    SMALLINT,
    Flag5    SMALLINT,
    Flag_Abc VARCHAR(1),
    CONSTRAINT PK_N_Promocao PRIMARY KEY (Produto)
);

CREATE TABLE Preco_Anterior (
    Codigo_Promocional INTEGER NOT NULL,
    Produto            INTEGER,
    Data               DATE,
    Tabela             VARCHAR(2),
    Promocao_N         INTEGER,
    Preco1             DOUBLE PRECISION,
    Preco2             DOUBLE PRECISION,
    Preco3             DOUBLE PRECISION,
    Preco4             DOUBLE PRECISION,
    Preco5             DOUBLE PRECISION,
    Preco6             DOUBLE PRECISION,
    Custo_Saida        DOUBLE PRECISION,
    Custo_Filial       DOUBLE PRECISION,
    Preco_Fabrica      DOUBLE PRECISION,
    Estoque            DOUBLE PRECISION,
    CONSTRAINT PK_Preco_Anterior PRIMARY KEY (Codigo_Promocional)
);

CREATE TABLE Log_Calculo (
    Codigo    INTEGER NOT NULL,
    Usuario   VARCHAR(60),
    Data_Hora TIMESTAMP
);
/* The newest calculation of a product comes first. */
CREATE DESCENDING INDEX Log_Calculo_Codigo_Data ON Log_Calculo (Codigo, Data_Hora);

CREATE TABLE Pedidos_Mestre (
    Pedido      INTEGER NOT NULL,
    Data        DATE,
    Tipo_Pedido VARCHAR(20),
    CONSTRAINT PK_Pedidos_Mestre PRIMARY KEY (Pedido)
);
CREATE INDEX Pedidos_Mestre_Data ON Pedidos_Mestre (Data);

CREATE TABLE Pedidos_Produtos (
    Cod_Pedido        INTEGER NOT NULL,
    Codigo            INTEGER,
    Codigo_Referencia INTEGER,
    Tipo_Pagamento    VARCHAR(20),
    Quantidade        DOUBLE PRECISION,
    Valor_Unitario    DOUBLE PRECISION,
    Custo             DOUBLE PRECISION
);
CREATE INDEX Pedidos_Produtos_Referencia ON Pedidos_Produtos (Codigo_Referencia);
CREATE INDEX Pedidos_Produtos_Pedido ON Pedidos_Produtos (Cod_Pedido);

CREATE TABLE EntradaResumo (
    Id               INTEGER NOT NULL,
    Data             DATE,
    Quantidade       DOUBLE PRECISION,
    Estoque_Anterior DOUBLE PRECISION
);
CREATE INDEX EntradaResumo_Id ON EntradaResumo (Id);

CREATE TABLE Entradas (
    CodPro     INTEGER NOT NULL,
    Data       DATE,
    Quant      DOUBLE PRECISION,
    Obs        VARCHAR(200),
    Fornecedor VARCHAR(100)
);
CREATE INDEX Entradas_CodPro ON Entradas (CodPro);

SET TERM ^ ;
/* Sets the four quantities of a product's price levels. */
CREATE PROCEDURE Produtos_Atualiza_Quant (
    Codigo INTEGER, Quant1 INTEGER, Quant2 INTEGER, Quant3 INTEGER, Quant4 INTEGER)
AS
BEGIN
    UPDATE Produtos
       SET Quant1 = :Quant1, Quant2 = :Quant2, Quant3 = :Quant3, Quant4 = :Quant4
     WHERE Codigo = :Codigo;
END^
SET TERM ; ^

/* What the module does with the store's tables, and nothing more, for every user the host logs
   in with: the clerks' names are the chain's, not the schema's, and a role would count only
   if the connection named it, which the host's (user and password) does not. The embedded
   engine checks these privileges for any user but SYSDBA, a server for all its users. */
GRANT SELECT, UPDATE ON Produtos TO PUBLIC;
GRANT SELECT, INSERT, UPDATE ON Calculo TO PUBLIC;
GRANT SELECT, INSERT, UPDATE, DELETE ON Tabela TO PUBLIC;
GRANT SELECT, INSERT, UPDATE ON N_Promocao TO PUBLIC;
GRANT SELECT, INSERT, UPDATE ON Preco_Anterior TO PUBLIC;
GRANT SELECT ON Log_Calculo TO PUBLIC;
GRANT SELECT ON Pedidos_Mestre TO PUBLIC;
GRANT SELECT ON Pedidos_Produtos TO PUBLIC;
GRANT SELECT ON EntradaResumo TO PUBLIC;
GRANT SELECT ON Entradas TO PUBLIC;
GRANT UPDATE ON Produtos TO PROCEDURE Produtos_Atualiza_Quant;
GRANT EXECUTE ON PROCEDURE Produtos_Atualiza_Quant TO PUBLIC;
