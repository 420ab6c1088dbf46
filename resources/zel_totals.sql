-- Totals of the debits kept beside them, so that the lot register and the
-- totals per client read a few rows instead of every debit ever kept. The
-- triggers keep them in step with ZEL_Remessas in the same transaction as
-- every change of a debit, whatever program or shell makes it; the program
-- rebuilds them from the debits when they are missing or out of step.
-- (A debit replaced by INSERT OR REPLACE is seen as removed only where
-- recursive triggers are on; the full check then finds the totals out of
-- step and sums them again.)
-- A debit's centavos are CAST(ROUND(RM_Vlr_Debito * 100) AS INTEGER); a
-- debit "with a value" is one whose RM_Vlr_Debito is not null.

-- One row per group of the lot register: the debits that share the company,
-- the lot number, the creation day and the movement code, each key value as
-- the debits hold it (storage class included). LT_Debitos counts the debits,
-- LT_Valores those with a value, LT_Total sums their centavos and
-- LT_Respondidos counts those with a return code (neither null nor empty).
CREATE TABLE ZEL_Lotes (
    LT_Cod_Emp       SMALLINT,
    LT_NSA_Rem       INTEGER,
    LT_Dta_Criacao   DATE,
    LT_Cod_Movimento SMALLINT,
    LT_Debitos       INTEGER NOT NULL DEFAULT 0,
    LT_Valores       INTEGER NOT NULL DEFAULT 0,
    LT_Total         INTEGER NOT NULL DEFAULT 0,
    LT_Respondidos   INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_Lotes ON ZEL_Lotes (LT_Cod_Emp, LT_NSA_Rem, LT_Dta_Criacao, LT_Cod_Movimento);

-- One row per account with debits that the bank answered with a code other
-- than "1" (the debits of the totals per client): TC_Debitos counts them,
-- TC_Valores those with a value and TC_Total sums their centavos.
CREATE TABLE ZEL_Totais_Conta (
    TC_Cta_Corrente VARCHAR(14),
    TC_Debitos      INTEGER NOT NULL DEFAULT 0,
    TC_Valores      INTEGER NOT NULL DEFAULT 0,
    TC_Total        INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_Totais_Conta ON ZEL_Totais_Conta (TC_Cta_Corrente);

CREATE TRIGGER TR_Lotes_Inclusao AFTER INSERT ON ZEL_Remessas
BEGIN
    INSERT INTO ZEL_Lotes (LT_Cod_Emp, LT_NSA_Rem, LT_Dta_Criacao, LT_Cod_Movimento)
        SELECT NEW.RM_Cod_Emp, NEW.RM_NSA_Rem, NEW.RM_Dta_Criacao, NEW.RM_Cod_Movimento
        WHERE NOT EXISTS (SELECT 1 FROM ZEL_Lotes WHERE LT_Cod_Emp IS NEW.RM_Cod_Emp AND LT_NSA_Rem IS NEW.RM_NSA_Rem
            AND LT_Dta_Criacao IS NEW.RM_Dta_Criacao AND LT_Cod_Movimento IS NEW.RM_Cod_Movimento);
    UPDATE ZEL_Lotes SET LT_Debitos = LT_Debitos + 1,
        LT_Valores = LT_Valores + (NEW.RM_Vlr_Debito IS NOT NULL),
        LT_Total = LT_Total + COALESCE(CAST(ROUND(NEW.RM_Vlr_Debito * 100) AS INTEGER), 0),
        LT_Respondidos = LT_Respondidos + (NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '')
        WHERE LT_Cod_Emp IS NEW.RM_Cod_Emp AND LT_NSA_Rem IS NEW.RM_NSA_Rem
            AND LT_Dta_Criacao IS NEW.RM_Dta_Criacao AND LT_Cod_Movimento IS NEW.RM_Cod_Movimento;
END;

CREATE TRIGGER TR_Lotes_Exclusao AFTER DELETE ON ZEL_Remessas
BEGIN
    UPDATE ZEL_Lotes SET LT_Debitos = LT_Debitos - 1,
        LT_Valores = LT_Valores - (OLD.RM_Vlr_Debito IS NOT NULL),
        LT_Total = LT_Total - COALESCE(CAST(ROUND(OLD.RM_Vlr_Debito * 100) AS INTEGER), 0),
        LT_Respondidos = LT_Respondidos - (OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '')
        WHERE LT_Cod_Emp IS OLD.RM_Cod_Emp AND LT_NSA_Rem IS OLD.RM_NSA_Rem
            AND LT_Dta_Criacao IS OLD.RM_Dta_Criacao AND LT_Cod_Movimento IS OLD.RM_Cod_Movimento;
    DELETE FROM ZEL_Lotes WHERE LT_Cod_Emp IS OLD.RM_Cod_Emp AND LT_NSA_Rem IS OLD.RM_NSA_Rem
        AND LT_Dta_Criacao IS OLD.RM_Dta_Criacao AND LT_Cod_Movimento IS OLD.RM_Cod_Movimento AND LT_Debitos = 0;
END;

CREATE TRIGGER TR_Lotes_Alteracao AFTER UPDATE OF RM_Cod_Emp, RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento,
    RM_Vlr_Debito, RM_Cod_Retorno ON ZEL_Remessas
    WHEN OLD.RM_Cod_Emp IS NOT NEW.RM_Cod_Emp OR OLD.RM_NSA_Rem IS NOT NEW.RM_NSA_Rem
        OR OLD.RM_Dta_Criacao IS NOT NEW.RM_Dta_Criacao OR OLD.RM_Cod_Movimento IS NOT NEW.RM_Cod_Movimento
        OR OLD.RM_Vlr_Debito IS NOT NEW.RM_Vlr_Debito
BEGIN
    UPDATE ZEL_Lotes SET LT_Debitos = LT_Debitos - 1,
        LT_Valores = LT_Valores - (OLD.RM_Vlr_Debito IS NOT NULL),
        LT_Total = LT_Total - COALESCE(CAST(ROUND(OLD.RM_Vlr_Debito * 100) AS INTEGER), 0),
        LT_Respondidos = LT_Respondidos - (OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '')
        WHERE LT_Cod_Emp IS OLD.RM_Cod_Emp AND LT_NSA_Rem IS OLD.RM_NSA_Rem
            AND LT_Dta_Criacao IS OLD.RM_Dta_Criacao AND LT_Cod_Movimento IS OLD.RM_Cod_Movimento;
    DELETE FROM ZEL_Lotes WHERE LT_Cod_Emp IS OLD.RM_Cod_Emp AND LT_NSA_Rem IS OLD.RM_NSA_Rem
        AND LT_Dta_Criacao IS OLD.RM_Dta_Criacao AND LT_Cod_Movimento IS OLD.RM_Cod_Movimento AND LT_Debitos = 0;
    INSERT INTO ZEL_Lotes (LT_Cod_Emp, LT_NSA_Rem, LT_Dta_Criacao, LT_Cod_Movimento)
        SELECT NEW.RM_Cod_Emp, NEW.RM_NSA_Rem, NEW.RM_Dta_Criacao, NEW.RM_Cod_Movimento
        WHERE NOT EXISTS (SELECT 1 FROM ZEL_Lotes WHERE LT_Cod_Emp IS NEW.RM_Cod_Emp AND LT_NSA_Rem IS NEW.RM_NSA_Rem
            AND LT_Dta_Criacao IS NEW.RM_Dta_Criacao AND LT_Cod_Movimento IS NEW.RM_Cod_Movimento);
    UPDATE ZEL_Lotes SET LT_Debitos = LT_Debitos + 1,
        LT_Valores = LT_Valores + (NEW.RM_Vlr_Debito IS NOT NULL),
        LT_Total = LT_Total + COALESCE(CAST(ROUND(NEW.RM_Vlr_Debito * 100) AS INTEGER), 0),
        LT_Respondidos = LT_Respondidos + (NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '')
        WHERE LT_Cod_Emp IS NEW.RM_Cod_Emp AND LT_NSA_Rem IS NEW.RM_NSA_Rem
            AND LT_Dta_Criacao IS NEW.RM_Dta_Criacao AND LT_Cod_Movimento IS NEW.RM_Cod_Movimento;
END;

-- A return's answer alone (the debit's group and value as they were) only
-- moves the debit between unanswered and answered.
CREATE TRIGGER TR_Lotes_Resposta AFTER UPDATE OF RM_Cod_Retorno ON ZEL_Remessas
    WHEN OLD.RM_Cod_Emp IS NEW.RM_Cod_Emp AND OLD.RM_NSA_Rem IS NEW.RM_NSA_Rem
        AND OLD.RM_Dta_Criacao IS NEW.RM_Dta_Criacao AND OLD.RM_Cod_Movimento IS NEW.RM_Cod_Movimento
        AND OLD.RM_Vlr_Debito IS NEW.RM_Vlr_Debito
        AND (OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '')
            IS NOT (NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '')
BEGIN
    UPDATE ZEL_Lotes SET LT_Respondidos = LT_Respondidos
            + (NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '')
            - (OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '')
        WHERE LT_Cod_Emp IS NEW.RM_Cod_Emp AND LT_NSA_Rem IS NEW.RM_NSA_Rem
            AND LT_Dta_Criacao IS NEW.RM_Dta_Criacao AND LT_Cod_Movimento IS NEW.RM_Cod_Movimento;
END;

CREATE TRIGGER TR_Totais_Conta_Inclusao AFTER INSERT ON ZEL_Remessas
    WHEN NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '' AND NEW.RM_Cod_Retorno <> '1'
BEGIN
    INSERT INTO ZEL_Totais_Conta (TC_Cta_Corrente) SELECT NEW.RM_Cta_Corrente
        WHERE NOT EXISTS (SELECT 1 FROM ZEL_Totais_Conta WHERE TC_Cta_Corrente IS NEW.RM_Cta_Corrente);
    UPDATE ZEL_Totais_Conta SET TC_Debitos = TC_Debitos + 1,
        TC_Valores = TC_Valores + (NEW.RM_Vlr_Debito IS NOT NULL),
        TC_Total = TC_Total + COALESCE(CAST(ROUND(NEW.RM_Vlr_Debito * 100) AS INTEGER), 0)
        WHERE TC_Cta_Corrente IS NEW.RM_Cta_Corrente;
END;

CREATE TRIGGER TR_Totais_Conta_Exclusao AFTER DELETE ON ZEL_Remessas
    WHEN OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '' AND OLD.RM_Cod_Retorno <> '1'
BEGIN
    UPDATE ZEL_Totais_Conta SET TC_Debitos = TC_Debitos - 1,
        TC_Valores = TC_Valores - (OLD.RM_Vlr_Debito IS NOT NULL),
        TC_Total = TC_Total - COALESCE(CAST(ROUND(OLD.RM_Vlr_Debito * 100) AS INTEGER), 0)
        WHERE TC_Cta_Corrente IS OLD.RM_Cta_Corrente;
    DELETE FROM ZEL_Totais_Conta WHERE TC_Cta_Corrente IS OLD.RM_Cta_Corrente AND TC_Debitos = 0;
END;

CREATE TRIGGER TR_Totais_Conta_Alteracao AFTER UPDATE OF RM_Cta_Corrente, RM_Vlr_Debito, RM_Cod_Retorno
    ON ZEL_Remessas
    WHEN (OLD.RM_Cta_Corrente IS NOT NEW.RM_Cta_Corrente OR OLD.RM_Vlr_Debito IS NOT NEW.RM_Vlr_Debito)
            AND (OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '' AND OLD.RM_Cod_Retorno <> '1'
                OR NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '' AND NEW.RM_Cod_Retorno <> '1')
        OR (OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '' AND OLD.RM_Cod_Retorno <> '1')
            IS NOT (NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '' AND NEW.RM_Cod_Retorno <> '1')
BEGIN
    UPDATE ZEL_Totais_Conta SET TC_Debitos = TC_Debitos - 1,
        TC_Valores = TC_Valores - (OLD.RM_Vlr_Debito IS NOT NULL),
        TC_Total = TC_Total - COALESCE(CAST(ROUND(OLD.RM_Vlr_Debito * 100) AS INTEGER), 0)
        WHERE TC_Cta_Corrente IS OLD.RM_Cta_Corrente
            AND OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '' AND OLD.RM_Cod_Retorno <> '1';
    DELETE FROM ZEL_Totais_Conta WHERE TC_Cta_Corrente IS OLD.RM_Cta_Corrente AND TC_Debitos = 0
        AND OLD.RM_Cod_Retorno IS NOT NULL AND OLD.RM_Cod_Retorno <> '' AND OLD.RM_Cod_Retorno <> '1';
    INSERT INTO ZEL_Totais_Conta (TC_Cta_Corrente) SELECT NEW.RM_Cta_Corrente
        WHERE NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '' AND NEW.RM_Cod_Retorno <> '1'
            AND NOT EXISTS (SELECT 1 FROM ZEL_Totais_Conta WHERE TC_Cta_Corrente IS NEW.RM_Cta_Corrente);
    UPDATE ZEL_Totais_Conta SET TC_Debitos = TC_Debitos + 1,
        TC_Valores = TC_Valores + (NEW.RM_Vlr_Debito IS NOT NULL),
        TC_Total = TC_Total + COALESCE(CAST(ROUND(NEW.RM_Vlr_Debito * 100) AS INTEGER), 0)
        WHERE TC_Cta_Corrente IS NEW.RM_Cta_Corrente
            AND NEW.RM_Cod_Retorno IS NOT NULL AND NEW.RM_Cod_Retorno <> '' AND NEW.RM_Cod_Retorno <> '1';
END;
