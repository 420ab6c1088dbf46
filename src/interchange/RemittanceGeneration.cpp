/*
 * Takes one lot from the folder checks to the published remittance, asking the user along the way.
 * run() goes through its steps in a fixed order, and a refusal or a final No at one of them ends
 * it as Stopped. The draft carries the findings between steps: drafted() fills it, lotReady()
 * judges it before the user confirms, and writeAndPublish() may write it again afterwards.
 * Database and file work runs inside retrying(), which turns a failure into a question.
 */
#include "interchange/RemittanceGeneration.h"

#include "app/AppContext.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "base/MissingFolder.h"
#include "database/SqlError.h"
#include "interchange/LayoutError.h"
#include "interchange/RemittanceDraft.h"
#include "interchange/RemittanceGenerationTexts.h"
#include "interchange/RemittanceLot.h"
#include "interchange/RemittanceOutput.h"
#include "interchange/RemittanceRecords.h"

namespace zel {

namespace {

const QString kCancelled = QStringLiteral("Processo de geração da remessa cancelado.");

// `failure` is "number ==> description".
Message retryQuestion(const QString &failure)
{
    return {failure + QStringLiteral("\r\r") + RemittanceGenerationTexts::kRetryQuestion,
            kTitleMensagem,
            MessageIcon::Error,
            MessageButtons::YesNo,
            Answer::Yes,
            false,
            Question::RetryFailedStep};
}

QString lotProblem(qint64 lot, const QString &problem)
{
    return QStringLiteral("Lote nº: ") + QString::number(lot) + u'\r' + problem
        + QStringLiteral("\rPor favor, corrija o problema e tente novamente.");
}

} // namespace

// The company folder is worked out once, from the agreement code in use at this moment.
RemittanceGeneration::RemittanceGeneration(AppContext &context, qint64 lot)
    : m_context(context)
    , m_lot(lot)
    , m_companyFolder(InterchangeFiles::companyFolder(context.programFolder(), context.company().agreement))
{
}

RemittanceGeneration::Outcome RemittanceGeneration::run()
{
    const QString &pickup = m_context.parameters().remittances;
    Messages &messages = m_context.messages();
    if (!foldersReady())
        return Outcome::Stopped;

    const QString fileName = InterchangeFiles::remittanceFileName(m_context.company().abbreviation, m_lot);
    const QString localPath = files::resolve(m_companyFolder + u'/' + fileName);
    RemittanceOutput output(
        localPath,
        files::resolve(pickup + u'/' + InterchangeFiles::transferFileName(m_context.company().abbreviation, m_lot)));
    // A run killed while it put the files in place left them for this one.
    if (!retrying([&] { return output.recover(); }))
        return Outcome::Stopped;
    // Tested after recover(), so that it sees the folder as that step leaves it.
    if (files::fileExists(localPath)
        && !messages.ask({RemittanceGenerationTexts::kReplaceQuestion, kTitleMensagem, MessageIcon::Information,
                          MessageButtons::YesNo, Answer::Yes, false, Question::ReplaceRemittance}))
        return Outcome::Stopped;

    // The local file is written under its staging name while the lot is
    // checked, so that it is read once: a refusal or a No discards it. The
    // pickup folder gets nothing before the user says Yes.
    const RemittanceLot rows(m_context.database(), m_context.company().code, m_lot);
    // Declared outside the step because the step can hand back only a file failure. If reading the
    // lot throws, nothing is assigned, and the next try starts a new pass.
    RemittanceDraft draft;
    // The step reports no file failure even when the draft holds one, so only a database error
    // leads to the retry question here. A write failure waits in the draft until the user has
    // confirmed, and writeAndPublish() deals with it.
    if (!retrying([&] {
            draft = drafted(rows, output);
            return std::optional<FileAccessError>();
        }))
        return Outcome::Stopped;
    if (!lotReady(draft))
        return Outcome::Stopped;

    if (!messages.ask({RemittanceGenerationTexts::kConfirmQuestion, QStringLiteral("Remessa"), MessageIcon::None,
                       MessageButtons::YesNo, Answer::Yes})) {
        messages.show(Message::plain(QStringLiteral("Geração da remessa foi cancelada!")));
        return Outcome::Stopped;
    }
    if (!writeAndPublish(rows, output, draft))
        return Outcome::Stopped;

    messages.show({QStringLiteral("O arquivo foi gerado com sucesso...\r\rNome do Arquivo: ") + fileName
                       + QStringLiteral("\r\rLocalização: ") + pickup + u'/',
                   kTitleMensagem, MessageIcon::Information});
    return Outcome::Generated;
}

// A file error, or a folder emptied while the user was asked, leaves the
// draft short: the lot is then written again, offered until the user gives up.
bool RemittanceGeneration::writeAndPublish(const RemittanceLot &rows, RemittanceOutput &output, RemittanceDraft &draft)
{
    // Writing again can mend a file failure or a missing staged file, but not a value that does
    // not fit, so a draft with a record refusal skips this.
    if (!draft.recordRefusal && (draft.writeFailure || !output.staged()) && !retrying([&] {
            draft = written(rows, output);
            // The new pass reads the lot again and may meet a refusal the first did not. It then
            // counts as done, so that the loop ends and the refusal is shown below instead of a
            // retry question.
            return draft.recordRefusal ? std::nullopt : draft.writeFailure;
        }))
        return false;
    if (draft.recordRefusal)
        return refuse(*draft.recordRefusal);
    // Only the publishing is repeated after a failure; the staged file is not written again for
    // it.
    return retrying([&] { return output.publish(); });
}

bool RemittanceGeneration::foldersReady()
{
    const QString remittances = InterchangeFiles::remittancesFolder(m_context.programFolder());
    // The folders are checked one at a time, and the first that remains missing ends the chain, so
    // the user is not asked about the next ones.
    return folderReady(remittances,
                       QStringLiteral("Atenção, diretório remessa foi removido ou renomeado. Quer que "
                                      "crie um novo ditório vazio?"),
                       QStringLiteral("Processo de geração de remessa não poderá ser feito sem o "
                                      "diretório Remessa. Retorne com o diretório. ")
                           + kCancelled)
        && folderReady(m_companyFolder,
                       QStringLiteral("Atenção, diretório remessa ") + m_companyFolder
                           + QStringLiteral(" foi removido ou renomeado. Quer que crie um novo "
                                            "ditório vazio?"),
                       QStringLiteral("Processo de geração de remessa não poderá ser feito sem o "
                                      "diretório de remessa ")
                           + m_companyFolder + QStringLiteral(" . Retorne com o diretório. ") + kCancelled)
        && folderReady(m_context.parameters().remittances,
                       QStringLiteral("Atenção. O diretório de recebimento de Remessa do EDI "
                                      "definido na tela de Parâmetros foi removido ou renomeado. "
                                      "Quer que crie um novo ditório vazio?"),
                       QStringLiteral("Processo de geração de remessa não poderá ser feito sem o "
                                      "diretório de Recebimento da Remessa pelo EDI. Retorne com o "
                                      "diretório. ")
                           + kCancelled);
}

bool RemittanceGeneration::folderReady(const QString &folder, const QString &question, const QString &refusal)
{
    return files::folderExists(folder) || MissingFolder::offerToCreate(m_context.messages(), folder, question, refusal);
}

bool RemittanceGeneration::companyReady() const
{
    const CompanyInUse &company = m_context.company();
    // Both parts matter: the agreement code goes into the header and into the name of the company
    // folder.
    return company.exists() && !company.agreement.isEmpty();
}

// A company that no longer exists has no agreement code either: its lot is
// only counted.
RemittanceDraft RemittanceGeneration::drafted(const RemittanceLot &rows, RemittanceOutput &output)
{
    // The debits are still counted without an agreement code, because lotReady() reports an empty
    // lot ahead of a missing code.
    if (!companyReady())
        return RemittanceDraft::counted(rows.debits());
    return written(rows, output);
}

RemittanceDraft RemittanceGeneration::written(const RemittanceLot &rows, RemittanceOutput &output)
{
    // The date is read at each pass, so a lot written again after midnight carries the new day.
    return RemittanceDraft::written(rows, m_context.company(), m_context.clock().today(), m_lot, output);
}

bool RemittanceGeneration::lotReady(const RemittanceDraft &draft)
{
    // The order of these tests decides which single problem the user sees. The company must be
    // tested before the dates and values, since a draft that was only counted leaves both flags
    // false whatever the lot holds.
    if (draft.debits == 0)
        return refuse(QStringLiteral("Não há dados suficientes para gerar remessa..."));
    if (!companyReady())
        return refuse(QStringLiteral("Código de convênio inválido.\rPor favor, acerte o cadastro da "
                                     "empresa."));
    if (draft.dueDateMissing)
        return refuse(lotProblem(m_lot, QStringLiteral("Há um ou mais registros sem data de vencimento.")));
    if (draft.valueMissing)
        return refuse(lotProblem(m_lot, QStringLiteral("Há um ou mais registros sem valor.")));
    // The header and the trailer's count are known now: a value they cannot
    // hold is refused before the user is asked to go on.
    if (draft.headerRefusal)
        return refuse(*draft.headerRefusal);
    try {
        // The result is dropped; only the refusal matters. The 2 stands for the header and the
        // trailer themselves: 10 debits make 12 records, and 999,998 debits make 1,000,000, one
        // digit too many for the count's six positions. The total is passed as zero here, so a
        // total that does not fit shows up as the draft's recordRefusal instead.
        RemittanceRecords::trailer(draft.debits + 2, Centavos());
    } catch (const LayoutError &refusal) {
        return refuse(refusal.text());
    }
    return true;
}

// Runs `step` until it reports no failure or the user gives up. The whole step runs again each
// time, so it must be able to start over from whatever a failed try left behind.
bool RemittanceGeneration::retrying(const Step &step)
{
    // Limits the silent repair to one per call. Without it, a path that stays missing after the
    // company folder is made would keep the loop going forever without a question.
    bool mended = false;
    for (;;) {
        QString failure;
        try {
            const std::optional<FileAccessError> fileFailure = step();
            if (!fileFailure)
                return true;
            // The first time a path is not found, the company folder is made and the step repeated
            // without asking. A second such failure goes to the user like the others.
            if (fileFailure->pathNotFound() && !mended) {
                mended = true;
                files::makeFolder(m_companyFolder);
                continue;
            }
            failure = fileFailure->text();
        } catch (const SqlError &error) {
            // Only SqlError is turned into a question; other exceptions leave the loop and reach
            // the caller.
            failure = error.number() + QStringLiteral(" ==> ") + error.description();
        }
        if (!m_context.messages().ask(retryQuestion(failure)))
            return false;
    }
}

bool RemittanceGeneration::refuse(const QString &text)
{
    // The fixed false below lets a check show its message and fail in one statement.
    m_context.messages().error(text);
    return false;
}

} // namespace zel
