/*
 * Takes the program folder's database from a file on disk to an open main connection with its
 * parameters in use. Abre_Banco_Dados drives it: it finds the file, picks how deep to check, has
 * Repara_Banco check it while no main connection exists, then opens that connection and prepares
 * the parameter table, its row and the stored values, in that order. Each stage that fails shows
 * its message and ends the sequence with its own Outcome. What the last run left behind, its
 * marker and its journal, decides the depth, so it is read before anything opens the file.
 */
#include "app/DatabaseStartup.h"

#include "app/BusyCursor.h"
#include "app/ParameterSettings.h"
#include "app/RunMarker.h"
#include "app/StartupTexts.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "database/DatabaseCheck.h"
#include "database/DatabaseUpgrade.h"
#include "database/DebitTotals.h"
#include "database/ScopedConnection.h"
#include "database/ShowingFailure.h"
#include "database/SqlError.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

namespace {

// Differs from the main connection's name because both are open at once while the table is made,
// and Qt replaces a connection when another is added under its name.
const QString kParameterConnection = QStringLiteral("zel-parameters");

} // namespace

DatabaseStartup::DatabaseStartup(AppContext &context)
    : m_context(context)
{
}

QString DatabaseStartup::databaseFile() const
{
    const QString found = files::findInFolder(m_context.programFolder(), QStringLiteral("ZEL.Mdb"));
    // A folder that bears the database's name counts as no database, so the caller reports it as
    // missing.
    return QFileInfo(found).isFile() ? found : QString();
}

DatabaseStartup::Outcome DatabaseStartup::Abre_Banco_Dados(RunMarker &marker, bool full)
{
    // Relative paths resolve against the program folder from here on, wherever the program was
    // started from.
    QDir::setCurrent(m_context.programFolder());
    const QString file = databaseFile();
    if (file.isEmpty()) {
        m_context.messages().error(StartupTexts::kDatabaseMissing);
        return Outcome::Missing;
    }
    const QFileInfo info(file);
    // An unreadable file gets the unreadable message even when it cannot be written either.
    // Leaving here, the marker has not been touched.
    if (!info.isReadable() || !info.isWritable()) {
        m_context.messages().error(info.isReadable() ? StartupTexts::kDatabaseReadOnly
                                                     : StartupTexts::kDatabaseUnreadable);
        return Outcome::Failed;
    }
    // Both signs are read before hold() and before the check: opening the database rolls a
    // leftover journal back, and the trace of the broken transaction would be gone.
    const bool unclean = !marker.previousRunEnded() || endedMidTransaction(file);
    marker.hold();
    // After an unclean end with `full` false the depth is Full, yet Repara_Banco still gets false
    // for the totals: a deep check of the file does not bring the comparison with it.
    m_depth = full || unclean ? DatabaseCheck::Depth::Full : DatabaseCheck::Depth::Light;
    if (const Outcome checked = Repara_Banco(file, m_depth, full); checked != Outcome::Opened) {
        // Only damage keeps the marker for the next start; a locked file or an engine mismatch
        // comes back as Failed and leaves it alone.
        if (checked == Outcome::Damaged)
            marker.keep();
        return checked;
    }
    const bool opened = showingFailure(m_context.messages(), [&] {
        const QSqlDatabase db = Database::open(file, Database::kMain);
        // The table must exist before its rows are counted, and the row before the values are
        // read.
        ensureParameterTable(file);
        ensureParameterRow(db);
        readParameters();
    });
    return opened ? Outcome::Opened : Outcome::Failed;
}

DatabaseStartup::Outcome DatabaseStartup::Repara_Banco(const QString &databaseFile, DatabaseCheck::Depth depth,
                                                       bool compareTotals)
{
    QList<SqlError> problems;
    {
        // The inner block ends the busy cursor before the failure messages below are shown.
        const BusyCursor busy;
        problems = DatabaseCheck::problems(databaseFile, depth);
        try {
            if (problems.isEmpty() && compareTotals && totalsMended(databaseFile))
                m_context.messages().show({StartupTexts::kTotalsRebuilt, kTitleMensagem, MessageIcon::Information});
        } catch (const SqlError &error) {
            // A failure while comparing the totals becomes the one problem, so a database locked
            // at that moment is sorted out below just as if the check had met the lock.
            problems = {error};
        }
    }
    if (problems.isEmpty())
        return Outcome::Opened;
    // A lock or an engine mismatch is ruled out first, since neither shows that the data is
    // damaged; otherwise the user would be told to replace the database.
    if (DatabaseCheck::isBusy(problems)) {
        m_context.messages().error(StartupTexts::kDatabaseInUse);
        return Outcome::Failed;
    }
    if (DatabaseCheck::isEngineMismatch(problems)) {
        m_context.messages().error(problems.first().description());
        return Outcome::Failed;
    }
    for (const SqlError &problem : problems)
        m_context.messages().error(StartupTexts::kDatabaseDamaged + problem.number() + QStringLiteral(" ==> ")
                                   + problem.description());
    m_context.messages().error(StartupTexts::kReplaceDatabase);
    return Outcome::Damaged;
}

// A journal beside the database with bytes in it was left by a transaction
// that never ended: the engine rolls it back at the next opening.
bool DatabaseStartup::endedMidTransaction(const QString &databaseFile)
{
    // SQLite names the journal after the whole file name: ZEL.mdb has ZEL.mdb-journal. An empty
    // one holds nothing to roll back.
    const QFileInfo journal(databaseFile + QStringLiteral("-journal"));
    return journal.isFile() && journal.size() > 0;
}

// The totals are made where they are missing, and compared with the debits
// where they are not; true when they had to be summed again.
bool DatabaseStartup::totalsMended(const QString &databaseFile)
{
    const ScopedConnection connection(databaseFile, QStringLiteral("zel-totals"));
    switch (DebitTotals::ensure(connection.db())) {
    case DebitTotals::State::Rebuilt:
        return true;
    // Totals made for the first time are not reported as mended, and being fresh they need no
    // comparison; only Intact ones go on to it.
    case DebitTotals::State::Created:
        return false;
    case DebitTotals::State::Intact:
        break;
    }
    if (DebitTotals::inStep(connection.db()))
        return false;
    DebitTotals::rebuild(connection.db());
    return true;
}

void DatabaseStartup::upgrade()
{
    if (Atualiza_Banco(databaseFile(), m_context.programFolder()))
        m_context.messages().show({StartupTexts::kTotalsRebuilt, kTitleMensagem, MessageIcon::Information});
}

void DatabaseStartup::createWorkFolders(const AppContext &context)
{
    // Reimpressao is not among these: ensureParameterRow makes it, along with the first parameter
    // row.
    for (const char *name : {"Remessas", "Retornos", "Ret_Proc"}) {
        const QString folder = context.path(QLatin1String(name));
        if (!files::folderExists(folder) && !files::makeFolder(folder))
            throw FileAccessError(QStringLiteral("não foi possível criar ") + folder);
    }
}

// Created through a short-lived connection of its own; a table that already
// exists is no error.
void DatabaseStartup::ensureParameterTable(const QString &databaseFile)
{
    const ScopedConnection connection(databaseFile, kParameterConnection);
    try {
        Database::exec(connection.db(),
                       QStringLiteral("CREATE TABLE ZEL_Parametro (PR_Remessa VARCHAR(255), "
                                      "PR_Retorno VARCHAR(255), PR_Arquivo VARCHAR(255), "
                                      "PR_Reimpressao VARCHAR(255))"));
    } catch (const SqlError &error) {
        // Told by the text, because SQLite reports an existing table under its general error code;
        // any other failure goes on to the caller.
        if (!error.description().contains(QLatin1String("already exists"), Qt::CaseInsensitive))
            throw;
    }
}

// An empty parameter table gets one row with the default paths, and their
// folders are created; an existing row is never changed.
void DatabaseStartup::ensureParameterRow(const QSqlDatabase &db)
{
    // With a row present the default folders are not made either, as the stored paths may point
    // elsewhere.
    if (Database::scalar(db, QStringLiteral("SELECT COUNT(*) FROM ZEL_Parametro")).toInt() > 0)
        return;
    const auto native = [this](const char *folder) {
        return QDir::toNativeSeparators(m_context.path(QLatin1String(folder)));
    };
    // The values follow the column order; PR_Arquivo starts as the root of the file system, so it
    // has no folder to create below.
    Database::exec(
        db,
        QStringLiteral("INSERT INTO ZEL_Parametro (PR_Remessa, PR_Retorno, PR_Arquivo, "
                       "PR_Reimpressao) VALUES (?, ?, ?, ?)"),
        {native("Remessas"), native("Retornos"), QDir::toNativeSeparators(QDir::rootPath()), native("Reimpressao")});
    for (const char *folder : {"Remessas", "Retornos", "Reimpressao"})
        files::makeFolder(m_context.path(QLatin1String(folder)));
}

void DatabaseStartup::readParameters()
{
    ParameterSettings parameters(m_context);
    const QStringList stored = parameters.load();
    parameters.useLoaded(stored);
}

} // namespace zel
