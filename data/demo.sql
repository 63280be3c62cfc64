/* Demonstration and test catalogue, run on every store database of a home folder
   (calc-make-home --sql data/demo.sql). Every store gets the same rows; a test that needs a
   store of its own changes it with the script's sql command.

   Dates of sales, arrivals and calculations are relative to CURRENT_DATE, so the day counts
   of the footer stay what the tests expect whatever day they run.

   Products (normal products refer to themselves; copies refer to their normal product):
     1000001  bicycle with a copy in every table (5000001 ... 9000001); its sales and arrival
              are the fixed ones the footer tests count
     1000002  electric bicycle          1000003  assembly kit ("KIT MONT")
     1000004  used bicycle (class 1016) 1000005  bicycle tyre       1000006  bicycle tube
     1000008  imported, dollar quotes   1000009  imported, no quotes
     1000010  motorcycle tyre, CST 60   1000011  motorcycle inner tube, CST 60
     1000013  motorcycle oil            1000014  wheelbarrow wheel of the motorcycle line
     1000017  grease                    1000018  manufacturer whose name holds "OLEO"
     1000024  never calculated, no arrival, no sale
     1000025  no price yet (30-day price 0)
     1000026  no reference code         1000027  reference to a product that does not exist
     1000030  two copies in table 50 (5000030, 5000031) */

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000001, 1000001, 'NR', 'BICICLETA ARO 29 MTB 21V ALUMINIO', 'MTB', 'PRETO', 'BICICLETAS', 1001,
    12, 30, 'B', 0, 'CALOI', 'CAIXA', CURRENT_DATE - 15,
    1399, 1499, 1549, 1599, 1449, 1593.9, 1, 2, 3, 4,
    1000, 1050, 1100, 3, 2, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'S');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000002, 1000002, 'NR', 'BICICLETA ELETRICA 350W ARO 26', 'URBANA', 'BRANCO', 'BICICLETAS ELETRICAS', 1002,
    3, 6, 'B', 0, 'SOUSA', 'CAIXA', CURRENT_DATE - 40,
    5890, 6190, 6390, 6590, 6090, 6699, 1, 1, 1, 1,
    4200, 4380, 4550, 3, 2, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'NAO', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000003, 1000003, 'NR', 'KIT MONTAGEM QUADRO ARO 26', 'QUADRO', 'AZUL', 'KIT MONTAGEM', 1003,
    8, 20, 'B', 0, 'ATHOR', 'CAIXA', CURRENT_DATE - 60,
    459, 489, 509, 529, 479, 526.9, 1, 2, 3, 4,
    300, 320, 335, 3, 2, 100, 5, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000004, 1000004, 'NR', 'BICICLETA USADA ARO 26 18V', 'MTB', 'VERMELHO', 'BICICLETAS USADAS', 1016,
    1, 1, 'B', 0, 'DIVERSOS', 'UNIDADE', CURRENT_DATE - 90,
    380, 399, 419, 439, 389, 427.9, 1, 1, 1, 1,
    250, 250, 260, 10, 1, 100, 0, 0, 0,
    '00', '07', 0, 0, 'NAO', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000005, 1000005, 'NR', 'PNEU 26X1.95 CRAVO', 'MTB', 'PRETO', 'PNEUS BICICLETA', 1004,
    48, 100, 'B', 0, 'PIRELLI', 'UNIDADE', CURRENT_DATE - 25,
    62.9, 66.9, 69.9, 72.9, 64.9, 71.39, 2, 4, 6, 10,
    38, 40, 42.5, 3, 3, 100, 0, 2, 9.6,
    '60', '04', 0, 0, 'SIM', 'S');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000006, 1000006, 'NR', 'CAMARA DE AR ARO 26 BICO FINO', 'MTB', 'PRETO', 'CAMARAS BICICLETA', 1005,
    120, 200, 'B', 0, 'PIRELLI', 'UNIDADE', CURRENT_DATE - 25,
    21.9, 23.9, 24.9, 25.9, 22.9, 25.19, 5, 10, 20, 50,
    12, 13, 14.2, 3, 3, 100, 0, 2, 9.6,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000007, 1000007, 'NR', 'SELIM CONFORT GEL PRETO', 'SELIM', 'PRETO', 'PECAS BICICLETA', 1006,
    35, 60, 'B', 0, 'VELO', 'UNIDADE', CURRENT_DATE - 70,
    89.9, 94.9, 98.9, 102.9, 92.9, 102.19, 1, 2, 3, 5,
    50, 52, 55, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'S');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000008, 1000008, 'NR', 'FREIO V-BRAKE ALUMINIO PAR', 'FREIO', 'PRATA', 'PECAS BICICLETA', 1006,
    22, 40, 'B', 1, 'SHIMANO', 'PAR', CURRENT_DATE - 50,
    149.9, 159.9, 164.9, 169.9, 154.9, 170.39, 1, 2, 3, 5,
    80, 85, 92.4, 3, 3, 100, 10, 2.1, 9.65,
    '00', '01', 5.1, 5.25, 'SIM', 'S');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000009, 1000009, 'NR', 'CAMBIO TRASEIRO 7V TOURNEY', 'CAMBIO', 'PRETO', 'PECAS BICICLETA', 1006,
    15, 30, 'B', 1, 'SHIMANO', 'CAIXA', CURRENT_DATE - 120,
    119.9, 126.9, 131.9, 136.9, 122.9, 135.19, 1, 2, 3, 5,
    62, 66, 71.3, 3, 3, 100, 10, 2.1, 9.65,
    '00', '01', 5.3, 5.3, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000010, 1000010, 'NR', 'PNEU 90/90-18 TRASEIRO MOTO', 'TRASEIRO', 'PRETO', 'PNEUS MOTO', 1010,
    16, 40, 'M', 0, 'PIRELLI', 'UNIDADE', CURRENT_DATE - 8,
    289.9, 304.9, 314.9, 324.9, 299.9, 329.89, 1, 2, 4, 8,
    180, 190, 201.5, 3, 3, 100, 0, 2, 9.6,
    '60', '04', 0, 0, 'SIM', 'S');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000011, 1000011, 'NR', 'CAMARA DE AR 2.75-18 MOTO', 'DIANTEIRA', 'PRETO', 'CAMARAS MOTO', 1011,
    60, 100, 'M', 0, 'PIRELLI', 'UNIDADE', CURRENT_DATE - 8,
    39.9, 42.9, 44.9, 46.9, 41.9, 46.09, 2, 5, 10, 20,
    22, 23.5, 25.1, 3, 3, 100, 0, 2, 9.6,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000012, 1000012, 'NR', 'RETROVISOR CG 150 PAR', 'RETROVISOR', 'PRETO', 'PECAS MOTO', 1012,
    25, 50, 'M', 0, 'GVS', 'PAR', CURRENT_DATE - 33,
    54.9, 58.9, 60.9, 62.9, 56.9, 62.59, 1, 2, 3, 5,
    30, 31.5, 33.8, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000013, 1000013, 'NR', 'OLEO MOTOR 4T 20W50 1L', 'MINERAL', NULL, 'LUBRIFICANTES', 1013,
    90, 150, 'M', 0, 'MOBIL', 'FRASCO', CURRENT_DATE - 12,
    32.9, 34.9, 35.9, 36.9, 33.9, 37.29, 6, 12, 24, 48,
    18, 19, 20.4, 3, 3, 100, 0, 0, 0,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000014, 1000014, 'NR', 'RODA CARRO MAO 3.25-8 COMPLETA', 'RODA', 'PRETO', 'FERRAGENS', 1014,
    14, 30, 'M', 0, 'METALMAX', 'UNIDADE', CURRENT_DATE - 45,
    69.9, 74.9, 77.9, 79.9, 72.9, 80.19, 1, 2, 3, 5,
    40, 42, 44.7, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000015, 1000015, 'NR', 'CAPACETE FECHADO PRETO 58', 'FECHADO', 'PRETO', 'ACESSORIOS MOTO', 1015,
    18, 30, 'M', 1, 'PROTORK', 'CAIXA', CURRENT_DATE - 55,
    249.9, 264.9, 274.9, 284.9, 259.9, 285.89, 1, 2, 3, 5,
    140, 148, 158.6, 3, 3, 100, 15, 2.1, 9.65,
    '00', '01', 5.2, 5.35, 'SIM', 'S');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000016, 1000016, 'NR', 'KIT RELACAO CG 150 COM RETENTOR', 'RELACAO', NULL, 'PECAS MOTO', 1012,
    11, 25, 'M', 0, 'VAZ', 'CAIXA', CURRENT_DATE - 20,
    149.9, 157.9, 162.9, 167.9, 154.9, 170.39, 1, 2, 3, 5,
    85, 90, 96.2, 3, 3, 100, 0, 1.65, 7.6,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000017, 1000017, 'NR', 'GRAXA DE LITIO 500G', 'POTE', NULL, 'LUBRIFICANTES', 1013,
    40, 80, 'O', 0, 'LUBRAX', 'POTE', CURRENT_DATE - 35,
    24.9, 26.9, 27.9, 28.9, 25.9, 28.49, 3, 6, 12, 24,
    13, 14, 15.1, 3, 3, 100, 0, 0, 0,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000018, 1000018, 'NR', 'SPRAY LUBRIFICANTE CORRENTE 300ML', 'SPRAY', NULL, 'LUBRIFICANTES', 1013,
    30, 60, 'B', 0, 'OLEOFLEX', 'FRASCO', CURRENT_DATE - 35,
    29.9, 31.9, 32.9, 33.9, 30.9, 33.99, 3, 6, 12, 24,
    16, 17, 18.2, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000019, 1000019, 'NR', 'PNEU 3.50-8 CARRINHO DE CARGA', 'CARGA', 'PRETO', 'PNEUS DIVERSOS', 1018,
    20, 40, 'O', 0, 'LEVORIN', 'UNIDADE', CURRENT_DATE - 65,
    49.9, 52.9, 54.9, 56.9, 51.9, 57.09, 1, 2, 4, 8,
    28, 29.5, 31.6, 3, 3, 100, 0, 2, 9.6,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000020, 1000020, 'NR', 'CAMARA DE AR 3.50-8 CARRINHO', 'CARGA', 'PRETO', 'CAMARAS DIVERSAS', 1019,
    34, 60, 'O', 0, 'LEVORIN', 'UNIDADE', CURRENT_DATE - 65,
    19.9, 21.9, 22.9, 23.9, 20.9, 22.99, 2, 5, 10, 20,
    10, 10.8, 11.7, 3, 3, 100, 0, 2, 9.6,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000021, 1000021, 'NR', 'BOMBA DE AR PORTATIL ALUMINIO', 'BOMBA', 'PRATA', 'ACESSORIOS', 1020,
    26, 50, 'O', 0, 'BETO', 'CAIXA', CURRENT_DATE - 80,
    44.9, 47.9, 49.9, 51.9, 46.9, 51.59, 1, 2, 3, 5,
    24, 25.5, 27.3, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'S');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000022, 1000022, 'NR', 'BICICLETA INFANTIL ARO 16 COM RODINHA', 'INFANTIL', 'ROSA', 'BICICLETAS', 1001,
    9, 20, 'B', 0, 'NATHOR', 'CAIXA', CURRENT_DATE - 30,
    549, 579, 599, 619, 569, 625.9, 1, 1, 2, 3,
    360, 378, 396, 3, 2, 100, 0, 1.65, 7.6,
    '60', '04', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000023, 1000023, 'NR', 'CAPA DE CHUVA MOTOQUEIRO PVC G', 'CAPA', 'AMARELO', 'ACESSORIOS MOTO', 1015,
    21, 40, 'M', 0, 'PANTANEIRO', 'PACOTE', CURRENT_DATE - 100,
    79.9, 84.9, 87.9, 89.9, 82.9, 91.19, 1, 2, 3, 5,
    45, 47, 50.3, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'N');

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000024, 1000024, 'NR', 'CADEADO ESPIRAL 10MM CHAVE', 'CADEADO', 'PRETO', 'ACESSORIOS', 1020,
    0, 20, 'B', 0, 'PAPAIZ', 'BLISTER', NULL,
    39.9, 42.9, 44.9, 46.9, 41.9, 46.09, 1, 2, 3, 5,
    20, 21, 22.4, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, NULL, NULL);

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000025, 1000025, 'NR', 'GANCHO PAREDE PARA BICICLETA', 'SUPORTE', 'PRETO', 'ACESSORIOS', 1020,
    10, 20, 'B', 0, 'ALTMAYER', 'UNIDADE', CURRENT_DATE - 5,
    0, 0, 0, 0, 0, 0, 1, 2, 3, 5,
    8, 8.5, 9.1, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'N');

/* A row whose reference code is missing and one whose normal product does not exist: the
   load does not find them. */
INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Fabricante, Filo, Origem_Produto,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Custo_Saida)
VALUES (1000026, NULL, 'NR', 'CORRENTE 1/2X1/8 116 ELOS', 'KMC', 'B', 0,
    49.9, 52.9, 54.9, 56.9, 51.9, 57.09, 31.2);
INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Fabricante, Filo, Origem_Produto,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Custo_Saida)
VALUES (1000027, 1999999, 'NR', 'PEDAL PLATAFORMA ALUMINIO', 'WELLGO', 'B', 0,
    69.9, 74.9, 77.9, 79.9, 72.9, 80.19, 41.5);

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
VALUES (1000030, 1000030, 'NR', 'LUVA CICLISTA GEL DEDO CURTO M', 'LUVA', 'PRETO', 'VESTUARIO', 1021,
    44, 80, 'B', 0, 'HIGH ONE', 'PACOTE', CURRENT_DATE - 18,
    59.9, 62.9, 64.9, 66.9, 61.9, 68.09, 1, 2, 3, 5,
    30, 31.5, 33.6, 3, 3, 100, 0, 1.65, 7.6,
    '00', '01', 0, 0, 'SIM', 'N');

/* Promotional copies: their own prices, quantities and costs; name and taxes come from the
   normal product when they are loaded, so the copies' own taxes are left at 0. */
INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Classe, Classe_id, Estoque_Atual,
    Filo, Origem_Produto, Fabricante, Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6,
    Quant1, Quant2, Quant3, Quant4, Custo_Filial, Custo_Saida, Despesa, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Calc_Auto)
SELECT c.Codigo, p.Codigo, c.Tabela, p.Nome || ' PROMOCAO ' || c.Tabela, p.Classe, p.Classe_id, 0,
    p.Filo, p.Origem_Produto, p.Fabricante, c.L1, c.L2, c.L3, c.L4, c.L5, c.L6,
    c.Q1, c.Q2, c.Q3, c.Q4, c.Filial, c.Custo, 5, 0, 0, 0, p.CST_ICMS, p.CST_PIS, 'SIM'
FROM (
    SELECT 5000001 AS Codigo, 1000001 AS Ref, '50' AS Tabela, 1349.0 AS L1, 1449.0 AS L2, 1499.0 AS L3,
           1549.0 AS L4, 1399.0 AS L5, 1538.9 AS L6, 2 AS Q1, 4 AS Q2, 6 AS Q3, 0 AS Q4,
           1040.0 AS Filial, 1090.0 AS Custo FROM RDB$DATABASE
    UNION ALL SELECT 6000001, 1000001, '60', 1329, 1429, 1479, 1529, 1379, 1516.9, 3, 0, 0, 0, 1040, 1090 FROM RDB$DATABASE
    UNION ALL SELECT 7000001, 1000001, '70', 1299, 1349, 1389, 1429, 1319, 1450.9, 1, 3, 5, 10, 1040, 1090 FROM RDB$DATABASE
    UNION ALL SELECT 8000001, 1000001, '80', 1279, 1329, 1369, 1409, 1299, 1428.9, 2, 0, 0, 0, 1040, 1090 FROM RDB$DATABASE
    UNION ALL SELECT 9000001, 1000001, '90', 1249, 1299, 1339, 1379, 1269, 1395.9, 0, 0, 0, 0, 1040, 1090 FROM RDB$DATABASE
    UNION ALL SELECT 6000002, 1000002, '60', 5690, 5990, 6190, 6390, 5890, 6479, 1, 0, 0, 0, 4300, 4500 FROM RDB$DATABASE
    UNION ALL SELECT 5000010, 1000010, '50', 279.9, 294.9, 304.9, 314.9, 289.9, 318.89, 2, 4, 8, 0, 188, 199.5 FROM RDB$DATABASE
    UNION ALL SELECT 7000010, 1000010, '70', 269.9, 284.9, 294.9, 304.9, 279.9, 307.89, 1, 2, 4, 8, 188, 199.5 FROM RDB$DATABASE
    UNION ALL SELECT 5000030, 1000030, '50', 57.9, 59.9, 61.9, 63.9, 58.9, 64.79, 3, 6, 12, 0, 31, 33.1 FROM RDB$DATABASE
    UNION ALL SELECT 5000031, 1000030, '50', 55.9, 57.9, 59.9, 61.9, 56.9, 62.59, 5, 10, 20, 0, 31, 33.1 FROM RDB$DATABASE
    UNION ALL SELECT 10000013, 1000013, '90', 29.9, 31.9, 32.9, 33.9, 30.9, 33.99, 0, 0, 0, 0, 18.5, 19.9 FROM RDB$DATABASE
) c
JOIN Produtos p ON p.Codigo = c.Ref;

UPDATE Produtos SET Vintraleo1 = 276.85, Vintraleo2 = 290.0, Vintraleo3 = 297.25, Vintraleo4 = 304.5
 WHERE Codigo = 1000010;

/* Promotional tables: the listed copies, and rows of other promotion codes that list nothing
   (a normal product marked by a batch run, a row every save removes). */
INSERT INTO Tabela (Codigo, CodRef, Promocao, Loja, Valor1, Valor2, Valor3, Valor4, Quant1, Quant2, Quant3, Quant4)
SELECT p.Codigo, p.Codigo_Referencia, t.Promocao, 'QUENDAL', p.Lambre1, p.Lambre2, p.Lambre3, p.Lambre4,
       p.Quant1, p.Quant2, p.Quant3, p.Quant4
FROM (
    SELECT 5000001 AS Codigo, '50000' AS Promocao FROM RDB$DATABASE
    UNION ALL SELECT 7000001, '70000' FROM RDB$DATABASE
    UNION ALL SELECT 8000001, '80000' FROM RDB$DATABASE
    UNION ALL SELECT 9000001, '90000' FROM RDB$DATABASE
    UNION ALL SELECT 6000002, '60000' FROM RDB$DATABASE
    UNION ALL SELECT 5000030, '50000' FROM RDB$DATABASE
    UNION ALL SELECT 5000031, '50000' FROM RDB$DATABASE
    UNION ALL SELECT 5000010, 'NULO' FROM RDB$DATABASE
) t
JOIN Produtos p ON p.Codigo = t.Codigo;
INSERT INTO Tabela (Codigo, CodRef, Promocao, Loja, Titulo)
VALUES (1000012, 1000012, 'INDICAR', 'QUENDAL', 'CALCULO EM LOTE');

/* Last calculations. Dollar quotes only where the purchase had them; otherwise 0 and the
   "no date" of 1 January 1900. */
INSERT INTO Calculo (Codigo, Loja, Data, Hora, Usuario, Dt_Entrada, Nota_Fiscal, Pedido,
    Valor_Fabrica, IPI, Vlr_IPI, Substituicao, Vlr_Financeiro, Frete, Vlr_Frete, ICM_Entrada,
    Vlr_ICME, ICM_Saida, Vlr_ICMS, Pis, Cofins, Vlr_PIS, Vlr_Cofins, Pis_Saida, Cofins_Saida,
    IPI_Saida, Vlr_IPI_Saida, Vlr_Filial, CAT, Despesa, Custo_Saida, Lucro, Vlr_AVista,
    Vlr_30dd, Vlr_3060dd, Vlr_306090dd, Vlr_BALCAO1, Vlr_BALCAO2, Lancado,
    dola_negociado, dola_calculado, dola_pago, dola_recalculado,
    dola_dt_negociado, dola_dt_calculado, dola_dt_pago, dola_dt_recalculado)
SELECT c.Codigo, 'QUENDAL', CURRENT_DATE - c.Dias, TIME '10:15:00', 'CARLOS', CURRENT_DATE - c.Dias - 2,
    c.NF, c.NF, c.NF * 1.04, c.IPI, c.NF * c.IPI / 100, c.ST, c.NF * c.ST / 100, 2, c.NF * 0.02,
    c.ICMS, c.NF * c.ICMS / 100, 12, p.Lambre2 * 0.12, 1.65, 7.6, c.NF * 0.0165, c.NF * 0.076,
    p.Lambre2 * 0.0165, p.Lambre2 * 0.076, 0, 0, p.Custo_Filial, 100, 3, p.Custo_Saida,
    100 - p.Custo_Saida * 100 / p.Lambre2, p.Lambre1, p.Lambre2, p.Lambre3, p.Lambre4,
    p.Lambre5, p.Lambre6, 'SIM',
    c.Dolar, c.Dolar * 1.01, c.Dolar * 1.02, c.Dolar * 1.03,
    IIF(c.Dolar > 0, CURRENT_DATE - c.Dias - 30, DATE '1900-01-01'),
    IIF(c.Dolar > 0, CURRENT_DATE - c.Dias - 20, DATE '1900-01-01'),
    IIF(c.Dolar > 0, CURRENT_DATE - c.Dias - 10, DATE '1900-01-01'),
    IIF(c.Dolar > 0, CURRENT_DATE - c.Dias, DATE '1900-01-01')
FROM (
    SELECT 1000001 AS Codigo, 1000.0 AS NF, 0.0 AS IPI, 0.0 AS ST, 12.0 AS ICMS, 0.0 AS Dolar, 20 AS Dias FROM RDB$DATABASE
    UNION ALL SELECT 1000002, 4100, 0, 0, 12, 0, 45 FROM RDB$DATABASE
    UNION ALL SELECT 1000003, 290, 5, 0, 12, 0, 60 FROM RDB$DATABASE
    UNION ALL SELECT 1000004, 250, 0, 0, 0, 0, 90 FROM RDB$DATABASE
    UNION ALL SELECT 1000005, 36, 0, 4, 0, 0, 25 FROM RDB$DATABASE
    UNION ALL SELECT 1000008, 78, 10, 0, 4, 5.05, 50 FROM RDB$DATABASE
    UNION ALL SELECT 1000009, 60, 10, 0, 4, 0, 120 FROM RDB$DATABASE
    UNION ALL SELECT 1000010, 176, 0, 5, 0, 0, 8 FROM RDB$DATABASE
    UNION ALL SELECT 1000011, 21.5, 0, 5, 0, 0, 8 FROM RDB$DATABASE
    UNION ALL SELECT 1000012, 29, 0, 0, 12, 0, 33 FROM RDB$DATABASE
    UNION ALL SELECT 1000013, 17.5, 0, 6, 0, 0, 12 FROM RDB$DATABASE
    UNION ALL SELECT 1000015, 136, 15, 0, 4, 5.2, 55 FROM RDB$DATABASE
    UNION ALL SELECT 1000017, 12.6, 0, 6, 0, 0, 35 FROM RDB$DATABASE
    UNION ALL SELECT 1000022, 350, 0, 4, 0, 0, 30 FROM RDB$DATABASE
    UNION ALL SELECT 7000001, 1000, 0, 0, 12, 0, 20 FROM RDB$DATABASE
) c
JOIN Produtos p ON p.Codigo = c.Codigo;

/* Promotion flags: commission promotion (Flag1), numeric promotion (Flag2), ABC class. */
INSERT INTO N_Promocao (Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc) VALUES (1000001, 0, 0, 1, 0, 0, 'A');
INSERT INTO N_Promocao (Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc) VALUES (1000002, 1, 12, 0, 0, 0, 'B');
INSERT INTO N_Promocao (Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc) VALUES (1000010, 0, 132, 0, 1, 0, 'A');
INSERT INTO N_Promocao (Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc) VALUES (1000013, 2, 0, 0, 0, 1, 'C');

/* Calculation history kept by the host application. */
INSERT INTO Log_Calculo (Codigo, Usuario, Data_Hora) VALUES (1000001, 'ANA', CURRENT_DATE - 20 + TIME '09:40:00');
INSERT INTO Log_Calculo (Codigo, Usuario, Data_Hora) VALUES (1000001, 'CARLOS', CURRENT_DATE + TIME '08:05:00');
INSERT INTO Log_Calculo (Codigo, Usuario, Data_Hora) VALUES (1000001, 'BEATRIZ', CURRENT_DATE - 90 + TIME '16:20:00');
INSERT INTO Log_Calculo (Codigo, Usuario, Data_Hora) VALUES (1000010, 'CARLOS', CURRENT_DATE - 8 + TIME '11:00:00');
INSERT INTO Log_Calculo (Codigo, Usuario, Data_Hora) VALUES (7000001, 'ANA', CURRENT_DATE + TIME '07:30:00');

/* Sales of product 1000001 and its copies, each order with one line, so the footer counts
   are known: a sale 10 days old, one 100 days old, a transfer of the table-70 copy, a cash
   sale of the table-90 copy, a sale of the table-50 copy, and one older than a year. */
INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido) VALUES (900001, CURRENT_DATE - 10, 'VENDA');
INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido) VALUES (900002, CURRENT_DATE - 100, 'VENDA');
INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido) VALUES (900003, CURRENT_DATE - 40, 'TRANSFERENCIA');
INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido) VALUES (900004, CURRENT_DATE - 20, 'VENDA');
INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido) VALUES (900005, CURRENT_DATE - 200, 'VENDA');
INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido) VALUES (900006, CURRENT_DATE - 400, 'VENDA');
INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
VALUES (900001, 1000001, 1000001, '2', 2, 1500, 1100);
INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
VALUES (900002, 1000001, 1000001, '3', 3, 1450, 1080);
INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
VALUES (900003, 7000001, 1000001, '0', 4, 1200, 1100);
INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
VALUES (900004, 9000001, 1000001, '1', 1, 1350, 1100);
INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
VALUES (900005, 5000001, 1000001, '2', 1, 1400, 1100);
INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
VALUES (900006, 1000001, 1000001, '2', 7, 1390, 1050);

/* A year of everyday trade for products 1000002 to 1000023: one order a day, every 17th a
   transfer, every 4th paid in cash, a second line every other day and a line of a copy
   every ninth day. */
INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido)
WITH RECURSIVE dia (n) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM dia WHERE n < 365)
SELECT 100000 + n, CURRENT_DATE - n, IIF(MOD(n, 17) = 0, 'TRANSFERENCIA', 'VENDA') FROM dia;

INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
WITH RECURSIVE dia (n) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM dia WHERE n < 365)
SELECT 100000 + d.n, p.Codigo, p.Codigo_Referencia, IIF(MOD(d.n, 4) = 0, '1', '2'),
       1 + MOD(d.n, 3), p.Lambre2, p.Custo_Saida
FROM dia d JOIN Produtos p ON p.Codigo = 1000002 + MOD(d.n * 7, 22);

INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
WITH RECURSIVE dia (n) AS (SELECT 2 FROM RDB$DATABASE UNION ALL SELECT n + 2 FROM dia WHERE n < 364)
SELECT 100000 + d.n, p.Codigo, p.Codigo_Referencia, '3', 1 + MOD(d.n, 5), p.Lambre4, p.Custo_Saida
FROM dia d JOIN Produtos p ON p.Codigo = 1000002 + MOD(d.n * 11 + 3, 22);

INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade, Valor_Unitario, Custo)
WITH RECURSIVE dia (n) AS (SELECT 9 FROM RDB$DATABASE UNION ALL SELECT n + 9 FROM dia WHERE n < 360)
SELECT 100000 + d.n, p.Codigo, p.Codigo_Referencia, IIF(MOD(d.n, 2) = 0, '1', '2'), 1, p.Lambre2, p.Custo_Saida
FROM dia d JOIN Produtos p ON p.Codigo = DECODE(MOD(d.n, 3), 0, 5000010, 1, 7000010, 6000002);

/* Goods receipts: the summary row and its entry match on product, date and quantity. Product
   1000010's entry names no supplier, so its remark is shown; 1000024 never arrived. */
INSERT INTO EntradaResumo (Id, Data, Quantidade, Estoque_Anterior) VALUES (1000001, CURRENT_DATE - 15, 10, 2);
INSERT INTO Entradas (CodPro, Data, Quant, Obs, Fornecedor) VALUES (1000001, CURRENT_DATE - 15, 10, 'NF 45210', 'CALOI NORTE S/A');
INSERT INTO EntradaResumo (Id, Data, Quantidade, Estoque_Anterior) VALUES (1000010, CURRENT_DATE - 8, 12, 4);
INSERT INTO Entradas (CodPro, Data, Quant, Obs, Fornecedor) VALUES (1000010, CURRENT_DATE - 8, 12, 'NF 88120 TRANSFERIDO DO CD', NULL);

INSERT INTO EntradaResumo (Id, Data, Quantidade, Estoque_Anterior)
SELECT Codigo, Ultima_Chegada, 2 * Quant4, Estoque_Atual - 2 * Quant4 + 3 FROM Produtos
 WHERE Codigo BETWEEN 1000002 AND 1000030 AND Codigo NOT IN (1000010, 1000024)
   AND Ultima_Chegada IS NOT NULL AND Codigo_Referencia = Codigo;
INSERT INTO Entradas (CodPro, Data, Quant, Obs, Fornecedor)
SELECT p.Codigo, p.Ultima_Chegada, 2 * p.Quant4, 'NF ' || (70000 + p.Codigo - 1000000),
       p.Fabricante || ' DISTRIBUIDORA LTDA' FROM Produtos p
 WHERE p.Codigo BETWEEN 1000002 AND 1000030 AND p.Codigo NOT IN (1000010, 1000024)
   AND p.Ultima_Chegada IS NOT NULL AND p.Codigo_Referencia = p.Codigo
