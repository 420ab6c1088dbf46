// A whole return's bytes applied, record by record, to a small database of
// debits and clients as the return processing applies them: no input crashes
// and none makes a statement fail; its summary is written and the totals
// written after it are those the debits give. Every input is rolled back.
#include "FuzzSupport.h"

#include "database/Database.h"
#include "database/DebitTotals.h"
#include "database/Transaction.h"
#include "interchange/RecordLine.h"
#include "interchange/ReturnSummary.h"
#include "interchange/ReturnWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

using namespace zel;

namespace {

const QString kConnection = QStringLiteral("fuzz");

// Two companies, their clients and a few open and answered debits.
const char *const kRows[] = {
    "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123456', 'EMPRESA', 'AB')",
    "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (2, '123', 'OUTRA', 'CD')",
    "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.234.566', 'CLIENTE UM')",
    "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('01.234.566', 'CLIENTE UM COM ZERO')",
    "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('12.345.678', 'CLIENTE DOIS')",
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito, RM_Dta_Vencimento)"
    " VALUES (1, 7, '1.234.566', 10.5, '05/03/2024')",
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito, RM_Dta_Vencimento)"
    " VALUES (1, 7, '12.345.678', 99.99, '05/03/2024')",
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito, RM_Cod_Retorno)"
    " VALUES (1, 6, '12.345.678', 1, '00')",
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Vlr_Debito)"
    " VALUES (2, 1, '1.234.566', 20)",
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ZEL.mdb"));
    if (!folder.isValid() || !QFile::copy(QStringLiteral(ZEL_DELIVERED_DIR "/ZEL.mdb"), file)
        || !QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        qFatal("cannot copy the delivered database");
    const QSqlDatabase db = Database::open(file, kConnection);
    for (const char *row : kRows)
        Database::exec(db, QString::fromLatin1(row));
    // Nothing is ever committed: the disk need not be waited for.
    Database::exec(db, QStringLiteral("PRAGMA synchronous = OFF"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QSqlDatabase db = QSqlDatabase::database(kConnection, false);
    const Transaction transaction(db);
    ReturnSummary summary;
    summary.follows(7, 6);
    ReturnWriter writer(db, {QStringLiteral("RET.Dbt"), 1, 1}, summary);
    qint64 number = 0;
    fuzz::forEachLine(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)),
                      [&](QByteArrayView line) { writer.apply(RecordLine(line), ++number); });
    writer.finish();
    if (!DebitTotals::inStep(db))
        qFatal("totals out of step after a return");
    (void)summary.text();
    return 0;
}
