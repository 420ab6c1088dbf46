#include "interchange/ClientImport.h"

#include "app/AppContext.h"
#include "app/Suporte.h"
#include "base/Cp1252.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "database/Database.h"
#include "database/ImportDatabase.h"
#include "database/SqliteStatement.h"
#include "interchange/FileSnapshot.h"
#include "interchange/HandledFiles.h"
#include "interchange/ImportLine.h"
#include "interchange/LineReader.h"
#include "interchange/RecordLine.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace zel {

namespace {

const QString kLogFile = QStringLiteral("Cliente.log");
const QString kNothingImported = QStringLiteral("Nenhum cliente foi importado.");

const QString kClearStaging = QStringLiteral("DELETE FROM staging.ZEL_Clientes");
constexpr const char *kStageClient = "INSERT INTO staging.ZEL_Clientes (CL_Nome, CL_Selecionado, CL_Id_Emp, "
                                     "CL_Cta_Corrente) VALUES (?, 'NAO', ?, ?)";
// Staged rows in file order; an account already registered keeps its client.
const QString kAddClients =
    QStringLiteral("INSERT OR IGNORE INTO main.ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp, CL_Selecionado)"
                   " SELECT CL_Cta_Corrente, CL_Nome, CL_Id_Emp, 'NAO' FROM staging.ZEL_Clientes ORDER BY rowid");

// The log line of a refused account, in the code page of the import file.
QByteArray logLine(QByteArrayView accountField)
{
    static const QByteArray before = *Cp1252::encode(u"A conta: ");
    static const QByteArray after = *Cp1252::encode(u" é inválida.\r\n");
    return before + accountField.toByteArray() + after;
}

QString logFailure(const QSaveFile &log)
{
    return QStringLiteral("Não foi possível gravar o arquivo ") + log.fileName() + QStringLiteral(".\r")
        + log.errorString();
}

// After the commit the clients are in: a log that cannot be put in place is
// made again by importing the same file, which adds no client twice.
FileAccessError logFailureAfterCommit(const QString &what, const QString &path, const QString &reason)
{
    return FileAccessError(QStringLiteral("Os clientes foram importados, mas não foi possível ") + what
                           + QStringLiteral(" o arquivo ") + path + QStringLiteral(".\r") + reason
                           + QStringLiteral("\rImporte o arquivo novamente para refazer a lista das contas "
                                            "não importadas."));
}

bool isAutomaticDebitHeader(QByteArrayView line)
{
    const RecordLine record(line);
    return record.code() == 'A' && record.field(records::header::service) == records::header::kService;
}

} // namespace

// Attaches the staging database to the main connection for one import. The
// detach of an import that failed may fail too; the next import then says so
// when it attaches again.
class ClientImport::AttachedStaging {
public:
    AttachedStaging(const QSqlDatabase &db, const QString &file)
        : m_db(db)
    {
        Database::exec(m_db, QStringLiteral("ATTACH DATABASE ? AS staging"), {file});
    }
    ~AttachedStaging()
    {
        QSqlQuery detach(m_db);
        detach.exec(QStringLiteral("DETACH DATABASE staging"));
    }
    AttachedStaging(const AttachedStaging &) = delete;
    AttachedStaging &operator=(const AttachedStaging &) = delete;

private:
    QSqlDatabase m_db;
};

ClientImport::ClientImport(AppContext &context)
    : FileJob(context, {QStringLiteral("importe-o"), kNothingImported, kNothingImported})
    , m_log(context.path(kLogFile))
{
}

ClientImport::~ClientImport() = default;

// The staging database must be installed, and the file must not be a file of
// the bank: a return chosen here would be read as clients, all refused.
bool ClientImport::accepts(const QString &name, QByteArrayView firstLine)
{
    if (!files::fileExists(context().path(ImportDatabase::kFileName))) {
        context().messages().error(ImportDatabase::kMissing);
        return false;
    }
    if (isAutomaticDebitHeader(firstLine)) {
        context().messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" é um arquivo de Débito Automático, não de clientes.\r"
                                                    "Os retornos são processados em < Processar Retorno >.\r")
                                   + kNothingImported);
        return false;
    }
    return true;
}

void ClientImport::prepare(FileSnapshot &, const QString &, const QString &)
{
    m_staging.reset();
    m_staging = std::make_unique<AttachedStaging>(context().database(),
                                                  files::resolve(context().path(ImportDatabase::kFileName)));
    m_refused = false;
}

void ClientImport::apply(FileSnapshot &file, const QString &, qint64 lines, const Progress &progress)
{
    const QSqlDatabase db = context().database();
    Database::exec(db, kClearStaging);
    SqliteStatement insert(db, kStageClient);
    LineReader reader(file);
    QByteArrayView bytes;
    QByteArray name;
    QByteArray clientId;
    while (reader.next(bytes)) {
        const ImportLine line(bytes);
        const QString account = line.account();
        if (Suporte::Valida_Conta(account))
            insert.bind(line.storedName(name), line.storedClientId(clientId), account.toUtf8()).execute();
        else
            refuse(line.accountField());
        if (progress)
            progress(reader.lineNumber(), std::max(lines, reader.lineNumber()));
    }
    if (reader.failed())
        throw file.readFailure();
    Database::exec(db, kAddClients);
}

// The log is written beside the previous one while the import runs, so that
// a disk too full for it leaves the clients as they were.
void ClientImport::refuse(QByteArrayView accountField)
{
    if ((!m_refused && !files::openForSaving(m_log)) || !files::writeAll(m_log, logLine(accountField)))
        throw FileAccessError(logFailure(m_log));
    m_refused = true;
}

// The log of this import replaces the previous one only now that its clients
// are in; an import without refusals removes it.
void ClientImport::committed()
{
    if (m_refused) {
        if (std::error_code syncFailure; !files::commitSynced(m_log, &syncFailure))
            throw logFailureAfterCommit(QStringLiteral("gravar"), m_log.fileName(),
                                        syncFailure ? files::describe(syncFailure) : m_log.errorString());
        return;
    }
    const QString previous = files::resolve(context().path(kLogFile));
    const QFileInfo info(previous);
    QString error;
    if ((info.exists() || info.isSymLink()) && !files::removeSynced(previous, &error))
        throw logFailureAfterCommit(QStringLiteral("apagar"), previous, error);
}

void ClientImport::report(const QString &, const QString &kept)
{
    Messages &messages = context().messages();
    if (m_refused) {
        messages.show({QStringLiteral("Abra o Arquivo < Cliente.log > que se\rencontrar na mesma pasta do programa.\r"
                                      "Verifique as Contas Correntes não importadas\rpor inconsistência..."),
                       kTitleMensagem, MessageIcon::Information});
    }
    QString text = QStringLiteral("Os clientes com Contas Correntes válidas foram importadas...");
    if (!kept.isEmpty())
        text += u'\r' + HandledFiles::keptAs(kept);
    messages.show({text, kTitleMensagem, MessageIcon::Information});
}

} // namespace zel
