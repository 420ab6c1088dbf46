/*
 * Holds SQL scripts for report tests, built during static initialization, so globals of other
 * source files must not use them in their own initializers.
 */
#include "support/ReportData.h"

#include "database/SchemaUpgrade.h"

namespace zel::test {

// Company 1's lot 7 adds up to 1745.11; a query that forgets the company also takes in 999.99 and
// gives 2745.10. Account 9.999.999 has no client row, so an inner join on clients loses its 500.
// The appended SQL comes last because it works on the answers stored in these debits.
const QString kTwoCompaniesSharingNumbers =
    QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES"
                   " (1, '123456', 'EMPRESA UM', 'AB'), (2, '654321', 'EMPRESA DOIS', 'CD');"
                   "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES"
                   " ('1.000.001', 'BEATRIZ'), ('1.000.002', 'ANA'), ('1.000.003', 'CARLOS'), ('12.345.678', 'DORA');"
                   "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, RM_Vlr_Debito,"
                   " RM_Dta_Vencimento, RM_Cod_Retorno, RM_NSA_Ret, RM_Nm_Arq_Ret) VALUES"
                   " (1, 7, '1.000.001', 0, 10.5, '10/01/2027', '00', 3, 'RET0003.Dbt'),"
                   " (1, 7, '1.000.002', 0, 1234.56, '10/01/2027', '01', 3, 'RET0003.Dbt'),"
                   " (1, 7, '1.000.003', 0, 0.05, '11/01/2027', '00', 3, 'RET0003.Dbt'),"
                   " (1, 7, '9.999.999', 0, 500, '10/01/2027', '00', 3, 'RET0003.Dbt'),"
                   " (1, 8, '1.000.001', 0, 77, '10/01/2027', '00', 3, 'RET0003B.Dbt'),"
                   " (2, 7, '12.345.678', 0, 999.99, '10/01/2027', '00', 3, 'OUTRO.Dbt');")
    + QString::fromLatin1(SchemaUpgrade::kStoredAnswersAsReturns);

const QString kRecordAnswers = QString::fromLatin1(SchemaUpgrade::kStoredAnswersAsReturns);

} // namespace zel::test
