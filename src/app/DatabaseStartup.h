#pragma once

#include "app/AppContext.h"

#include <QString>

namespace zel {

// Opening the program folder's database at start-up, shared by the program
// and zel-batch: the check for the file, its consistency check, the main
// connection, the parameter table and its row, and the four stored paths.
class DatabaseStartup {
public:
    enum class Outcome { Opened, Missing, Damaged, Failed };

    explicit DatabaseStartup(AppContext &context);

    // Shows its messages itself; anything but Opened ends the program.
    Outcome Abre_Banco_Dados();
    // Checks the closed database file. On damage shows one message per
    // problem, then the message to restore the backup, and returns Damaged;
    // a file another program holds locked gives Failed after its own message.
    Outcome Repara_Banco(const QString &databaseFile);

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

    AppContext &m_context;
};

} // namespace zel
