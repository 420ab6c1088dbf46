#include "interchange/ReturnProcessor.h"

#include "app/AppContext.h"
#include "database/Database.h"
#include "database/SqlError.h"
#include "database/Transaction.h"
#include "interchange/HandledFiles.h"
#include "interchange/LineReader.h"
#include "interchange/RecordBuilder.h"
#include "interchange/RecordLine.h"
#include "interchange/ReturnWriter.h"
#include "interchange/TextFileScan.h"

#include <QDir>
#include <QFile>

namespace zel {

namespace {

const QString kCheckFile = QStringLiteral("Edite o arquivo e verifique.");

// A file that cannot be read to its end; thrown out of the transaction so
// that nothing of it is applied.
struct ReadFailure {
    QString text;
};

ReadFailure readFailure(const QString &path, const QString &reason)
{
    return {QStringLiteral("Não foi possível ler o arquivo ") + path + QStringLiteral(".\r") + reason};
}

} // namespace

ReturnProcessor::ReturnProcessor(AppContext &context)
    : m_context(context)
{
}

ActionOutcome ReturnProcessor::run(const QString &folder, const QString &name, const Progress &progress)
{
    const QString path = QDir(folder).filePath(name);
    try {
        if (!headerAccepted(path))
            return ActionOutcome::Refused;
        // A file refused here must not replace the copy of an earlier return of that name.
        const TextFileScan scan = TextFileScan::of(path);
        if (!scan.readError.isEmpty())
            throw readFailure(path, scan.readError);
        if (scan.firstNonTextLine != 0) {
            m_context.messages().error(
                QStringLiteral("O arquivo ") + name + QStringLiteral(" não é um arquivo texto: a linha ")
                + QString::number(scan.firstNonTextLine) + QStringLiteral(" tem caracteres inválidos.\r") + kCheckFile);
            return ActionOutcome::Refused;
        }
        HandledFiles(m_context).keepCopy(folder, name);
        apply(path, name, scan.lines, progress);
    } catch (const SqlError &error) {
        m_context.messages().show(Message::plain(error.text()));
        return ActionOutcome::Failed;
    } catch (const ReadFailure &failure) {
        m_context.messages().error(failure.text);
        return ActionOutcome::Failed;
    }
    m_context.messages().show(
        {QStringLiteral("Fim do processamento do arquivo: ") + name, kTitleMensagem, MessageIcon::Information});
    const QString stayed = HandledFiles(m_context).moveToProcessed(folder, name);
    if (!stayed.isEmpty())
        m_context.messages().error(stayed);
    return ActionOutcome::Done;
}

bool ReturnProcessor::headerAccepted(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw readFailure(path, file.errorString());
    LineReader reader(file);
    QByteArrayView header;
    if (!reader.next(header) && reader.failed())
        throw readFailure(path, reader.errorString());
    return headerMatches(header);
}

// The header must be a return of automatic debit of the company in use.
bool ReturnProcessor::headerMatches(QByteArrayView header)
{
    const RecordLine line(header);
    if (line.field(records::header::service) != records::header::kService) {
        m_context.messages().error(QStringLiteral("Este arquivo não é de Débito Automático...\r") + kCheckFile);
        return false;
    }
    if (line.field(records::header::fileCode) != QByteArrayView(&records::header::kReturnFileCode, 1)) {
        m_context.messages().error(QStringLiteral("Este arquivo não é um retorno...\r") + kCheckFile);
        return false;
    }
    // The remittance header carried the agreement's digits, separators dropped.
    const QString agreement = digitsOf(agreementInUse());
    if (agreement.size() < 4 || line.text(records::header::agreementPrefix) != agreement.left(4)) {
        m_context.messages().error(
            QStringLiteral("Este retorno não pertence a\rEmpresa cadastrada neste aplicativo..."));
        return false;
    }
    return true;
}

QString ReturnProcessor::agreementInUse()
{
    return Database::scalar(m_context.database(),
                            QStringLiteral("SELECT EM_Cod_Convenio FROM ZEL_Empresa WHERE EM_Codigo = ?"),
                            {int(m_context.state.Empresa_Atual)})
        .toString();
}

void ReturnProcessor::apply(const QString &path, const QString &name, qint64 lines, const Progress &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw readFailure(path, file.errorString());
    const QSqlDatabase db = m_context.database();
    Transaction transaction(db);
    {
        ReturnWriter writer(db, name);
        LineReader reader(file);
        QByteArrayView line;
        while (reader.next(line)) {
            writer.apply(RecordLine(line));
            if (progress)
                progress(reader.lineNumber(), std::max(lines, reader.lineNumber()));
        }
        if (reader.failed())
            throw readFailure(path, reader.errorString());
    }
    transaction.commit();
}

} // namespace zel
