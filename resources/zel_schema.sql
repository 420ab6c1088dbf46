-- Delivered database ZEL.mdb: the base tables in their current form.
-- The parameter table is created by the program at its first start.

CREATE TABLE ZEL_Empresa (
    EM_Codigo       INTEGER PRIMARY KEY AUTOINCREMENT,
    EM_Cod_Convenio VARCHAR(6),
    EM_Nome         VARCHAR(20),
    EM_Cod_Banco    VARCHAR(3)  DEFAULT '997',
    EM_Nme_Banco    VARCHAR(15) DEFAULT 'VELANTIS',
    EM_Lay_Out      VARCHAR(2)  DEFAULT '04',
    EM_Servico      VARCHAR(20) DEFAULT 'DEBITO AUTOMATICO',
    EM_Moeda        VARCHAR(2)  DEFAULT '03',
    EM_Sigla        VARCHAR(2)
);
CREATE UNIQUE INDEX ID_SIGLA ON ZEL_Empresa (EM_Sigla);
-- The names' sort keys (the program's NameOrder adds the same columns to an
-- older file): plain SQL, so that a row any tool writes sorts in its place.
ALTER TABLE ZEL_Empresa ADD COLUMN EM_Nome_Maiusculas TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(trim(EM_Nome)), 'À', 'A'), 'Á', 'A'), 'Â', 'A'), 'Ã', 'A'), 'Ä', 'A'), 'Ç', 'C'), 'È', 'E'), 'É', 'E'), 'Ê', 'E'), 'Ë', 'E'), 'Ì', 'I'), 'Í', 'I'), 'Î', 'I'), 'Ï', 'I'), 'Ñ', 'N'), 'Ò', 'O'), 'Ó', 'O'), 'Ô', 'O'), 'Õ', 'O'), 'Ö', 'O'), 'Ù', 'U'), 'Ú', 'U'), 'Û', 'U'), 'Ü', 'U')) VIRTUAL;
ALTER TABLE ZEL_Empresa ADD COLUMN EM_Nome_Ordem TEXT GENERATED ALWAYS AS (CASE WHEN EM_Nome GLOB '*[^ -~]*' THEN replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(EM_Nome_Maiusculas, 'à', 'A'), 'á', 'A'), 'â', 'A'), 'ã', 'A'), 'ä', 'A'), 'ç', 'C'), 'è', 'E'), 'é', 'E'), 'ê', 'E'), 'ë', 'E'), 'ì', 'I'), 'í', 'I'), 'î', 'I'), 'ï', 'I'), 'ñ', 'N'), 'ò', 'O'), 'ó', 'O'), 'ô', 'O'), 'õ', 'O'), 'ö', 'O'), 'ù', 'U'), 'ú', 'U'), 'û', 'U'), 'ü', 'U') ELSE upper(trim(EM_Nome)) END || char(1) || trim(EM_Nome)) VIRTUAL;
CREATE INDEX IX_Empresa_Nome_Ordem ON ZEL_Empresa (EM_Nome_Ordem, EM_Codigo);

CREATE TABLE ZEL_Clientes (
    CL_Cta_Corrente VARCHAR(14) NOT NULL PRIMARY KEY,
    CL_Nome         VARCHAR(30),
    CL_Id_Emp       VARCHAR(25),
    CL_CNPJ_CPF     VARCHAR(25),
    CL_Selecionado  VARCHAR(3),
    CL_Dta_Opcao    DATETIME,
    CL_Tp_Opcao     SMALLINT
);
ALTER TABLE ZEL_Clientes ADD COLUMN CL_Nome_Maiusculas TEXT GENERATED ALWAYS AS (replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(upper(trim(CL_Nome)), 'À', 'A'), 'Á', 'A'), 'Â', 'A'), 'Ã', 'A'), 'Ä', 'A'), 'Ç', 'C'), 'È', 'E'), 'É', 'E'), 'Ê', 'E'), 'Ë', 'E'), 'Ì', 'I'), 'Í', 'I'), 'Î', 'I'), 'Ï', 'I'), 'Ñ', 'N'), 'Ò', 'O'), 'Ó', 'O'), 'Ô', 'O'), 'Õ', 'O'), 'Ö', 'O'), 'Ù', 'U'), 'Ú', 'U'), 'Û', 'U'), 'Ü', 'U')) VIRTUAL;
ALTER TABLE ZEL_Clientes ADD COLUMN CL_Nome_Ordem TEXT GENERATED ALWAYS AS (CASE WHEN CL_Nome GLOB '*[^ -~]*' THEN replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(replace(CL_Nome_Maiusculas, 'à', 'A'), 'á', 'A'), 'â', 'A'), 'ã', 'A'), 'ä', 'A'), 'ç', 'C'), 'è', 'E'), 'é', 'E'), 'ê', 'E'), 'ë', 'E'), 'ì', 'I'), 'í', 'I'), 'î', 'I'), 'ï', 'I'), 'ñ', 'N'), 'ò', 'O'), 'ó', 'O'), 'ô', 'O'), 'õ', 'O'), 'ö', 'O'), 'ù', 'U'), 'ú', 'U'), 'û', 'U'), 'ü', 'U') ELSE upper(trim(CL_Nome)) END || char(1) || trim(CL_Nome)) VIRTUAL;
CREATE INDEX IX_Clientes_Nome_Ordem ON ZEL_Clientes (CL_Nome_Ordem, CL_Cta_Corrente);
CREATE INDEX IX_Clientes_Id_Emp ON ZEL_Clientes (CL_Id_Emp, CL_Cta_Corrente);

CREATE TABLE ZEL_Remessas (
    RM_Id                INTEGER PRIMARY KEY AUTOINCREMENT,
    RM_Cod_Emp           SMALLINT,
    RM_NSA_Rem           INTEGER,
    RM_Cta_Corrente      VARCHAR(14),
    RM_Id_Emp            VARCHAR(25),
    RM_CNPJ_CPF          VARCHAR(25),
    RM_Cod_Movimento     SMALLINT,
    RM_Vlr_Debito        NUMERIC,
    RM_Dta_Vencimento    VARCHAR(10),
    RM_Dta_Criacao       DATE,
    RM_Hra_Criacao       TIME,
    RM_Cod_Retorno       VARCHAR(2),
    RM_Dta_Debito        VARCHAR(10),
    RM_Dta_Processamento VARCHAR(10),
    RM_NSA_Ret           INTEGER,
    RM_Nm_Arq_Ret        VARCHAR(30)
);
CREATE INDEX IX_Remessas_Lote ON ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem);
CREATE INDEX IX_Remessas_Lote_Conta ON ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente);
CREATE INDEX IX_Remessas_Conta_Emp ON ZEL_Remessas (RM_Cta_Corrente, RM_Cod_Emp);
CREATE INDEX IX_Remessas_NSA_Ret ON ZEL_Remessas (RM_NSA_Ret);

CREATE TABLE ZEL_Cod_Retorno (
    CR_Codigo    VARCHAR(2) NOT NULL PRIMARY KEY,
    CR_Descricao VARCHAR(65)
);

CREATE TABLE ZEL_Linha (
    Linha VARCHAR(255)
);
