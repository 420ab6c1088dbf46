#pragma once

#include <QByteArray>
#include <QSqlDatabase>

namespace zel {

// The ordered schema upgrades that bring an older database file to the
// current form. Every step is tried; a step that fails (usually because it
// was done before) is ignored.
class SchemaUpgrade {
public:
    static inline const QString kReturnFileName = QStringLiteral("RM_Nm_Arq_Ret");
    static inline const QString kSpareReturnFileName = QStringLiteral("RM_Nm_Arq_Ret2");
    // Records the answers stored in ZEL_Remessas, each debit's latest, as the
    // returns that gave them: one return per company, sequence number and
    // file name that no return recorded has, with the answers of each return
    // that has none recorded.
    static inline const QByteArray kStoredAnswersAsReturns =
        "INSERT INTO ZEL_Retornos (RT_Cod_Emp, RT_Nm_Arquivo, RT_Nm_Arq_Proc, RT_NSA)"
        " SELECT RM_Cod_Emp, RM_Nm_Arq_Ret, RM_Nm_Arq_Ret, RM_NSA_Ret FROM ZEL_Remessas"
        " WHERE RM_NSA_Ret IS NOT NULL AND RM_Cod_Retorno IS NOT NULL AND RM_Cod_Retorno <> ''"
        " AND NOT EXISTS (SELECT 1 FROM ZEL_Retornos WHERE RT_Cod_Emp IS RM_Cod_Emp AND RT_NSA = RM_NSA_Ret"
        " AND RT_Nm_Arq_Proc IS RM_Nm_Arq_Ret)"
        " GROUP BY RM_Cod_Emp, RM_NSA_Ret, RM_Nm_Arq_Ret ORDER BY MIN(RM_Id);"
        "INSERT INTO ZEL_Respostas (RS_Retorno, RS_Id_Remessa, RS_NSA_Ret, RS_Cod_Retorno, RS_Dta_Debito,"
        " RS_Dta_Processamento)"
        " SELECT T.RT_Id, R.RM_Id, R.RM_NSA_Ret, R.RM_Cod_Retorno, R.RM_Dta_Debito, R.RM_Dta_Processamento"
        " FROM ZEL_Remessas R JOIN ZEL_Retornos T ON T.RT_Cod_Emp IS R.RM_Cod_Emp AND T.RT_NSA = R.RM_NSA_Ret"
        " AND T.RT_Nm_Arq_Proc IS R.RM_Nm_Arq_Ret"
        " WHERE R.RM_NSA_Ret IS NOT NULL AND R.RM_Cod_Retorno IS NOT NULL AND R.RM_Cod_Retorno <> ''"
        " AND NOT EXISTS (SELECT 1 FROM ZEL_Respostas WHERE RS_Retorno = T.RT_Id)"
        " ORDER BY R.RM_Id";

    // True when the totals kept beside the debits existed but had to be
    // summed again (their triggers were missing or changed).
    static bool run(const QSqlDatabase &db);
    // True when RM_Nm_Arq_Ret is a text column of 30 characters and no spare
    // column is left.
    static bool returnFileNameIsFinal(const QSqlDatabase &db);

private:
    static bool tryStatement(const QSqlDatabase &db, const QString &sql);
    static void rebuildReturnFileName(const QSqlDatabase &db);
    static void addReturnHistory(const QSqlDatabase &db);
    static void addNameOrder(const QSqlDatabase &db, const QString &table, const QString &nameColumn,
                             const QString &key);
};

} // namespace zel
