-- The returns applied and every answer they gave: part of the delivered
-- ZEL.mdb, and added by the upgrade to an older file.

-- Every return applied: who, which file (as it came and as kept in Ret_Proc),
-- the bank's sequence number of its header, the SHA-256 of its bytes in
-- hexadecimal, when (yyyy-MM-dd HH:mm:ss) and what its summary counted.
-- Returns recorded by the upgrade from earlier answers have no digest, time
-- or counts.
CREATE TABLE ZEL_Retornos (
    RT_Id                INTEGER PRIMARY KEY AUTOINCREMENT,
    RT_Cod_Emp           SMALLINT,
    RT_Nm_Arquivo        VARCHAR(255),
    RT_Nm_Arq_Proc       VARCHAR(255),
    RT_NSA               INTEGER,
    RT_SHA256            VARCHAR(64),
    RT_Dta_Processamento VARCHAR(19),
    RT_Qtd_A             INTEGER,
    RT_Qtd_B             INTEGER,
    RT_Qtd_C             INTEGER,
    RT_Qtd_E             INTEGER,
    RT_Qtd_F             INTEGER,
    RT_Qtd_Z             INTEGER,
    RT_Qtd_Outros        INTEGER,
    RT_Qtd_B_Aplicados   INTEGER,
    RT_Qtd_C_Aplicados   INTEGER,
    RT_Qtd_Sem_Debito    INTEGER,
    RT_Qtd_Outra_Empresa INTEGER,
    RT_Vlr_Arrecadado    NUMERIC,
    RT_NSA_Faltantes     VARCHAR(255)
);
CREATE INDEX IX_Retornos_SHA256 ON ZEL_Retornos (RT_SHA256);
CREATE INDEX IX_Retornos_Emp_NSA ON ZEL_Retornos (RT_Cod_Emp, RT_NSA);

-- Every answer of every return to a debit (ZEL_Remessas keeps the latest):
-- the return (RT_Id), the debit (RM_Id), the sequence number in force at its
-- record, the return code and the dates written with it.
CREATE TABLE ZEL_Respostas (
    RS_Id                INTEGER PRIMARY KEY,
    RS_Retorno           INTEGER NOT NULL,
    RS_Id_Remessa        INTEGER NOT NULL,
    RS_NSA_Ret           INTEGER,
    RS_Cod_Retorno       VARCHAR(2),
    RS_Dta_Debito        VARCHAR(10),
    RS_Dta_Processamento VARCHAR(10)
);
CREATE INDEX IX_Respostas_Retorno ON ZEL_Respostas (RS_Retorno, RS_NSA_Ret);
