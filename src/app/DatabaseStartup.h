#pragma once

#include "app/AppContext.h"
#include "database/DatabaseCheck.h"

#include <QString>

namespace zel {

class RunMarker;

// Opening the program folder's database at start-up, shared by the program
// and zel-batch: the check for the file, its consistency check, the main
// connection, the parameter table and its row, and the four stored paths.
class DatabaseStartup {
public:
    enum class Outcome { Opened, Missing, Damaged, Failed };

    explicit DatabaseStartup(AppContext &context);

    // Shows its messages itself; anything but Opened ends the program.
    // The file is checked whole (DatabaseCheck::Depth::Full) when `full` is
    // asked for, when `marker` shows that the last run did not end (killed,
    // crashed, the machine stopped) or when a journal shows a transaction of
    // some program that never ended; else the light check does. The totals
    // kept beside the debits are compared with the debits only when `full` is
    // asked for: their triggers change them in the transaction that changes
    // the debits, so an end cut short cannot part them. `marker` is held from
    // then on, and kept for the next start when the file is damaged.
    Outcome Abre_Banco_Dados(RunMarker &marker, bool full = false);
    // Checks the closed database file. On damage shows one message per
    // problem, then the message to restore the backup, and returns Damaged;
    // a file another program holds locked gives Failed after its own message.
    // With `compareTotals`, a sound file's kept totals are compared with the
    // debits, and summed again (saying so) when they differ.
    Outcome Repara_Banco(const QString &databaseFile, DatabaseCheck::Depth depth, bool compareTotals = false);
    // The check the last Abre_Banco_Dados made.
    DatabaseCheck::Depth depth() const { return m_depth; }

    // Atualiza_Banco on the program folder's database; says so when the
    // totals kept beside the debits had to be summed again. Throws SqlError.
    void upgrade();

    // The database file of the program folder, found without regard to case;
    // empty when there is none.
    QString databaseFile() const;
    // Remessas, Retornos and Ret_Proc under the program folder, each created
    // when missing. Throws FileAccessError when one cannot be created.
    static void createWorkFolders(const AppContext &context);

private:
    void ensureParameterTable(const QString &databaseFile);
    void ensureParameterRow(const QSqlDatabase &db);
    void readParameters();
    static bool endedMidTransaction(const QString &databaseFile);
    bool totalsMended(const QString &databaseFile);

    AppContext &m_context;
    DatabaseCheck::Depth m_depth = DatabaseCheck::Depth::Light;
};

} // namespace zel
