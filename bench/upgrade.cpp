// Times the opening of a program folder whose ZEL_Remessas holds N debits
// (default 1,000,000): the schema upgrades alone, the whole opening as
// zel-batch verificar does it (in this process and as the real executable),
// and, for comparison, the one-time rebuild of an old narrow column.
// Usage: bench_upgrade [N]

#include "support/Arguments.h"
#include "support/BatchRun.h"
#include "support/BenchMessages.h"
#include "support/Measure.h"
#include "support/NoScreens.h"
#include "support/TestProgramFolder.h"

#include "app/AppContext.h"
#include "app/DatabaseStartup.h"
#include "app/InstanceLock.h"
#include "app/RunMarker.h"
#include "database/Database.h"
#include "database/DatabaseCheck.h"
#include "database/DatabaseUpgrade.h"
#include "database/ScopedConnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>

#include <cstdio>

using namespace zel;
using namespace zel::test;

namespace {

// Spreads the debits evenly over two companies and gives every debit a return, so all the text
// columns hold data and the file has a realistic size.
void fill(const TestProgramFolder &folder, int debits)
{
    folder.fill([debits](const QSqlDatabase &db) {
        Database::exec(db,
                       "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                       "VALUES ('123', 'ALFA', 'AL'), ('45', 'ALEGRE', 'AE')");
        QSqlQuery insert = Database::prepare(
            db,
            "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, RM_CNPJ_CPF, "
            "RM_Cod_Movimento, RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao, "
            "RM_Cod_Retorno, RM_Dta_Debito, RM_Dta_Processamento, RM_NSA_Ret, RM_Nm_Arq_Ret) "
            "VALUES (?, ?, ?, ?, ?, 0, ?, '10/01/2027', '2026-12-20', '10:11:12', '00', "
            "'10/01/2027', '10/01/2027', ?, ?)");
        for (int i = 0; i < debits; ++i) {
            // Integer division puts 1,000 debits in a lot: 0 to 999 go to lot 1 and 1000 starts
            // lot 2. As the company alternates with i, each full lot holds debits of both.
            const int lot = i / 1000 + 1;
            // Debit 5 gets "15.000005": a prefix from 10 to 98, then i in six digits. These
            // accounts just fill the column and carry no check digit.
            const QString account = QString("%1.%2").arg(10 + i % 89).arg(i % 1000000, 6, 10, QChar('0'));
            const QString cpf = QString("%1").arg(i, 11, 10, QChar('0'));
            const QString returnFile = QString("DBT%1.Dbt").arg(lot, 6, 10, QChar('0'));
            // The lot number is bound a second time as the return number, and the file name is
            // made from it too.
            Database::run(
                insert, {1 + i % 2, lot, account, QString("ID%1").arg(i), cpf, (i % 100000) / 100.0, lot, returnFile});
        }
    });
}

// The opening zel-batch verificar does, without its console.
void openAsBatch(const QString &folder)
{
    BenchMessages messages(BenchMessages::Echo::Print);
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder);
    // Taken before the database is touched and held until the function ends. It is a local object,
    // as each round opens the folder anew.
    InstanceLock lock(folder);
    if (lock.acquire() != InstanceLock::Result::Acquired)
        qFatal("folder locked");
    RunMarker marker(folder);
    DatabaseStartup startup(context);
    if (startup.Abre_Banco_Dados(marker) != DatabaseStartup::Outcome::Opened)
        qFatal("database not opened");
    DatabaseStartup::createWorkFolders(context);
    // Runs on the file that the startup has opened, and before the main connection is closed.
    Atualiza_Banco(startup.databaseFile(), folder);
    Database::close(Database::kMain);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int debits = int(rowCount(argc, argv));
    const TestProgramFolder dir;
    const QString folder = dir.path();
    const QString file = dir.database();

    // The filling happens while the argument is worked out, so the line appears once it is done.
    std::printf("filling %d debits: %.0f ms\n", debits, millisecondsOf([&] { fill(dir, debits); }));
    std::printf("database file: %.1f MB\n", double(QFileInfo(file).size()) / (1 << 20));
    openAsBatch(folder); // first opening adds the parameter table and its row

    // Repeated to show the spread between runs. The first opening above has already changed the
    // folder, so these rounds time a database that is up to date.
    for (int round = 1; round <= 3; ++round) {
        const double upgrade = millisecondsOf([&] { Atualiza_Banco(file, folder); });
        const double opening = millisecondsOf([&] { openAsBatch(folder); });
        std::printf("round %d: upgrade sequence %.1f ms, whole opening (in process) %.1f ms\n", round, upgrade,
                    opening);
    }

    // The problems found are dropped; what counts here is the time each depth takes.
    std::printf("consistency check alone: light %.1f ms, full (every page, indexes against tables) %.1f ms\n",
                millisecondsOf([&] { DatabaseCheck::problems(file, DatabaseCheck::Depth::Light); }),
                millisecondsOf([&] { DatabaseCheck::problems(file, DatabaseCheck::Depth::Full); }));

    // The same opening with the start of a real process added. The exit code is printed beside the
    // time, so a failed run can be told from a fast one.
    for (int round = 1; round <= 3; ++round) {
        const BatchRun run = runBatch({"--pasta", folder, "verificar"}, -1);
        std::printf("round %d: zel-batch verificar %.1f ms (exit %d)\n", round, run.milliseconds, run.exitCode);
    }

    {
        // Renaming the column leaves the table without the name the program uses and with a spare
        // one in its place. The block closes this connection before the upgrade below opens the
        // file.
        const ScopedConnection narrow(file, "narrow");
        Database::exec(narrow.db(), "ALTER TABLE ZEL_Remessas RENAME COLUMN RM_Nm_Arq_Ret TO RM_Nm_Arq_Ret2");
    }
    // Comes last because it changes the table that the rounds above measure.
    std::printf("one-time rebuild from a spare column left behind: %.1f ms\n",
                millisecondsOf([&] { Atualiza_Banco(file, folder); }));
    return 0;
}
