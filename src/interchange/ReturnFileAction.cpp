/*
 * Handles one file chosen from a folder, picking the job by the kind that its name gives. Reports
 * are transferred as they are in either mode, while the other two accepted kinds go to the client
 * import or to the return processor, depending on the mode set at construction. Results come back
 * as an ActionOutcome, and only the return processor leaves a summary behind. run() does not check
 * the return folder; ensureReturnFolder() is a separate call.
 */
#include "interchange/ReturnFileAction.h"

#include "app/AppContext.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "base/MissingFolder.h"
#include "interchange/ClientImport.h"
#include "interchange/HandledFiles.h"
#include "interchange/ReturnProcessor.h"

#include <QDir>
#include <QFileInfo>

namespace zel {

ReturnFileAction::ReturnFileAction(AppContext &context, Mode mode)
    : m_context(context)
    , m_mode(mode)
{
}

// True at once when the folder exists; otherwise the answer is that of the offer to create it,
// made with the question and the refusal text given here.
bool ReturnFileAction::ensureReturnFolder()
{
    const QString folder = m_context.parameters().returns;
    if (files::folderExists(folder))
        return true;
    return MissingFolder::offerToCreate(
        m_context.messages(), folder,
        QStringLiteral("Atenção. O diretório de Retorno do EDI definido na tela de Parâmetros foi removido ou "
                       "renomeado. Quer que crie um novo ditório vazio?"),
        QStringLiteral("O Processo de retorno dos arquivos não poderá ser feito sem o diretório de Retorno do "
                       "EDI. Retorne com o diretório. Processo de retorno cancelado."));
}

ActionOutcome ReturnFileAction::transferReport(const QString &folder, const QString &name)
{
    QString kept;
    // Only a file access failure becomes a message and the Failed outcome; any other exception
    // passes on to the caller.
    try {
        kept = HandledFiles(m_context).transferReport(folder, name);
    } catch (const FileAccessError &error) {
        m_context.messages().error(QStringLiteral("O arquivo ") + name
                                   + QStringLiteral(" não pôde ser transferido para a pasta Ret_Proc:\r")
                                   + error.description());
        return ActionOutcome::Failed;
    }
    QString text = QStringLiteral("Retorno Processado, Arquivo Transferido.");
    // The name the report was kept under can differ from its original one, and the user is told
    // only then.
    if (kept != name)
        text += u'\r' + HandledFiles::keptAs(kept);
    m_context.messages().show(Message::plain(text));
    return ActionOutcome::Transferred;
}

ActionOutcome ReturnFileAction::run(const QString &folder, const QString &name, const Progress &progress)
{
    // Cleared before any early return, so that a refused, ignored or imported file does not show
    // the summary of an earlier run.
    m_summary.reset();
    if (name.isEmpty()) {
        m_context.messages().show(
            {QStringLiteral("Não há arquivo selecionado."), kTitleMensagem, MessageIcon::Information});
        return ActionOutcome::NothingChosen;
    }
    using InterchangeFiles::FileKind;
    const FileKind kind = InterchangeFiles::fileKind(name);
    // A link would have the job read, copy or move what it points to.
    const QString path = QDir(folder).filePath(name);
    // A link of no known kind is not refused here but falls through to Ignored, without a message.
    if (kind != FileKind::None && QFileInfo(path).isSymLink()) {
        m_context.messages().error(files::notPlainFile(path));
        return ActionOutcome::Refused;
    }
    if (kind == FileKind::Rap || kind == FileKind::Rel)
        return transferReport(folder, name);
    if (kind != FileKind::Cad && kind != FileKind::Dbt)
        return ActionOutcome::Ignored;
    // In this mode both remaining kinds, Cad and Dbt, go to the import, and the summary stays
    // empty.
    if (m_mode == Mode::ImportClients)
        return ClientImport(m_context).run(folder, name, progress);
    ReturnProcessor processor(m_context);
    const ActionOutcome outcome = processor.run(folder, name, progress);
    // Taken whatever the outcome, so a run that did not succeed also replaces the summary.
    m_summary = processor.summary();
    return outcome;
}

} // namespace zel
