#include "interchange/ClientImport.h"

#include "app/AppContext.h"
#include "app/Suporte.h"
#include "base/Cp1252.h"
#include "base/Files.h"
#include "database/Database.h"
#include "database/SqlError.h"
#include "database/Transaction.h"
#include "interchange/HandledFiles.h"
#include "interchange/ImportLine.h"
#include "interchange/LineReader.h"
#include "interchange/TextFileScan.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zel {

namespace {

const QString kStagingFile = QStringLiteral("Import.Mdb");
const QString kLogFile = QStringLiteral("Cliente.log");
const QString kStaging = QStringLiteral("staging");

const QString kClearStaging = QStringLiteral("DELETE FROM staging.ZEL_Clientes");
const QString kStageClient =
    QStringLiteral("INSERT INTO staging.ZEL_Clientes (CL_Nome, CL_Selecionado, CL_Id_Emp, CL_Cta_Corrente)"
                   " VALUES (?, 'NAO', ?, ?)");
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

struct FileFailure {
    QString text;
};

FileFailure readFailure(const QString &path, const QString &reason)
{
    return {QStringLiteral("Não foi possível ler o arquivo ") + path + QStringLiteral(".\r") + reason};
}

FileFailure logFailure(const QSaveFile &log)
{
    return {QStringLiteral("Não foi possível gravar o arquivo ") + log.fileName() + QStringLiteral(".\r")
            + log.errorString()};
}

// Attaches the staging database to the main connection for one import.
class AttachedStaging {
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

} // namespace

ClientImport::ClientImport(AppContext &context)
    : m_context(context)
{
}

ActionOutcome ClientImport::run(const QString &folder, const QString &name, const Progress &progress)
{
    const QString path = QDir(folder).filePath(name);
    qint64 lines = 0;
    if (!fileAccepted(path, name, lines))
        return ActionOutcome::Refused;
    QSaveFile log(m_context.path(kLogFile));
    bool refused = false;
    try {
        refused = import(path, lines, log, progress);
    } catch (const SqlError &error) {
        log.cancelWriting();
        m_context.messages().show(Message::plain(error.text()));
        return ActionOutcome::Failed;
    } catch (const FileFailure &failure) {
        log.cancelWriting();
        m_context.messages().error(failure.text);
        return ActionOutcome::Failed;
    }
    if (refused) {
        m_context.messages().show({QStringLiteral("Abra o Arquivo < Cliente.log > que se\rencontrar na mesma "
                                                  "pasta do programa.\rVerifique as Contas Correntes não "
                                                  "importadas\rpor inconsistência..."),
                                   kTitleMensagem, MessageIcon::Information});
    }
    m_context.messages().show({QStringLiteral("Os clientes com Contas Correntes válidas foram importadas..."),
                               kTitleMensagem, MessageIcon::Information});
    const QString stayed = HandledFiles(m_context).moveToProcessed(folder, name);
    if (!stayed.isEmpty())
        m_context.messages().error(stayed);
    return ActionOutcome::Done;
}

// The staging database must be installed and the file must be text that
// can be read to its end; otherwise nothing is touched.
bool ClientImport::fileAccepted(const QString &path, const QString &name, qint64 &lines)
{
    if (!files::fileExists(m_context.path(kStagingFile))) {
        m_context.messages().error(QStringLiteral("O Banco de Dados ( Import.Mdb ) não foi encontrado.\r"
                                                  "Não será possível a importação..."));
        return false;
    }
    const TextFileScan scan = TextFileScan::of(path);
    if (!scan.readError.isEmpty()) {
        m_context.messages().error(readFailure(path, scan.readError).text);
        return false;
    }
    if (scan.firstNonTextLine != 0) {
        m_context.messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" não é um arquivo texto: a linha ")
                                   + QString::number(scan.firstNonTextLine)
                                   + QStringLiteral(" tem caracteres inválidos.\rNenhum cliente foi importado."));
        return false;
    }
    if (scan.utf8Line != 0) {
        m_context.messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" está gravado em UTF-8, não em Windows-1252: a linha ")
                                   + QString::number(scan.utf8Line)
                                   + QStringLiteral(" teria seus acentos trocados e seus campos deslocados.\r"
                                                    "Grave o arquivo em Windows-1252 e importe-o novamente.\r"
                                                    "Nenhum cliente foi importado."));
        return false;
    }
    lines = scan.lines;
    return true;
}

// Returns whether an account was refused. The log replaces the previous one
// only when the import commits; an import without refusals removes it.
bool ClientImport::import(const QString &path, qint64 lines, QSaveFile &log, const Progress &progress)
{
    const QSqlDatabase db = m_context.database();
    bool refused = false;
    {
        AttachedStaging staging(db, files::resolve(m_context.path(kStagingFile)));
        Transaction transaction(db);
        stage(path, lines, log, refused, progress);
        Database::exec(db, kAddClients);
        // The log is in place before the clients are: a disk too full for it
        // leaves the clients as they were.
        if (refused && !log.commit())
            throw logFailure(log);
        transaction.commit();
    }
    if (!refused) {
        QFile::remove(files::resolve(m_context.path(kLogFile)));
    }
    return refused;
}

void ClientImport::stage(const QString &path, qint64 lines, QSaveFile &log, bool &refused, const Progress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw readFailure(path, file.errorString());
    const QSqlDatabase db = m_context.database();
    Database::exec(db, kClearStaging);
    QSqlQuery insert = Database::prepare(db, kStageClient);
    LineReader reader(file);
    QByteArrayView bytes;
    while (reader.next(bytes)) {
        const ImportLine line(bytes);
        const QString account = line.account();
        if (Suporte::Valida_Conta(account)) {
            Database::run(insert, {line.name(), line.clientId(), account});
        } else {
            if ((!refused && !files::openForSaving(log)) || !files::writeAll(log, logLine(line.accountField())))
                throw logFailure(log);
            refused = true;
        }
        if (progress)
            progress(reader.lineNumber(), std::max(lines, reader.lineNumber()));
    }
    if (reader.failed())
        throw readFailure(path, reader.errorString());
}

} // namespace zel
