/*
 * Generates the remittance file of one lot, asking the user at each decision. run() goes through
 * the folders, the leftovers of an earlier run, the question about an existing file, the lot's
 * data and a final confirmation, and only then writes and publishes. Recovery, queries, writing
 * and publishing go through retrying(), which turns a failure into a question to the user, whereas
 * a LayoutError ends the run with its text. lotReady() stores the agreement and the company name
 * that writeFiles() puts in the header, so it has to come first.
 */
#include "interchange/Gerar_Remessa.h"

#include "app/AppContext.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "base/MissingFolder.h"
#include "database/SqlError.h"
#include "interchange/GerarRemessaTexts.h"
#include "interchange/LayoutError.h"
#include "interchange/RemittanceLot.h"
#include "interchange/RemittanceOutput.h"
#include "interchange/RemittanceTotals.h"

namespace zel {

namespace {

const QString kCancelled = QStringLiteral("Processo de geração da remessa cancelado.");

Message retryQuestion(const StepFailure &failure)
{
    return {failure.text() + QStringLiteral("\r\r") + GerarRemessaTexts::kRetryQuestion, kTitleMensagem,
            MessageIcon::Error, MessageButtons::YesNo, Answer::Yes};
}

QString lotProblem(qint64 lot, const QString &problem)
{
    return QStringLiteral("Lote nº: ") + QString::number(lot) + u'\r' + problem
        + QStringLiteral("\rPor favor, corrija o problema e tente novamente.");
}

} // namespace

// The folder is fixed here from Convenio_Atual at construction; run() reads the other settings
// from the state when it is called.
Gerar_Remessa::Gerar_Remessa(AppContext &context, qint64 lot)
    : m_context(context)
    , m_lot(lot)
    , m_companyFolder(InterchangeFiles::companyFolder(context.programFolder(), context.state.Convenio_Atual))
{
}

Gerar_Remessa::Outcome Gerar_Remessa::run()
{
    const AppState &state = m_context.state;
    Messages &messages = m_context.messages();
    if (!foldersReady())
        return Outcome::Stopped;

    const QString fileName = InterchangeFiles::remittanceFileName(state.Sigla_Atual, m_lot);
    const QString localPath = files::resolve(m_companyFolder + u'/' + fileName);
    RemittanceOutput output(
        localPath,
        files::resolve(state.Caminho_Remessa + u'/' + InterchangeFiles::transferFileName(state.Sigla_Atual, m_lot)));
    // A run killed while it put the files in place left them for this one.
    if (!retrying([&] { return output.recover(); }))
        return Outcome::Stopped;
    // Looked up after recover(), so the question reflects the files as recovery left them.
    if (files::fileExists(localPath)
        && !messages.ask({GerarRemessaTexts::kReplaceQuestion, kTitleMensagem, MessageIcon::Information,
                          MessageButtons::YesNo, Answer::Yes}))
        return Outcome::Stopped;

    const RemittanceLot rows(m_context.database(), state.Empresa_Atual, m_lot);
    if (!lotReady(rows))
        return Outcome::Stopped;

    if (!messages.ask({GerarRemessaTexts::kConfirmQuestion, QStringLiteral("Remessa"), MessageIcon::None,
                       MessageButtons::YesNo, Answer::Yes})) {
        messages.show(Message::plain(QStringLiteral("Geração da remessa foi cancelada!")));
        return Outcome::Stopped;
    }
    if (!writeAndPublish(rows, output))
        return Outcome::Stopped;

    messages.show({QStringLiteral("O arquivo foi gerado com sucesso...\r\rNome do Arquivo: ") + fileName
                       + QStringLiteral("\r\rLocalização: ") + state.Caminho_Remessa + u'/',
                   kTitleMensagem, MessageIcon::Information});
    return Outcome::Generated;
}

// Writing and publishing are retried apart, so a failed publish is tried again without building
// the records anew. A LayoutError passes through retrying(), which catches only SqlError, and is
// shown once with no offer to retry.
bool Gerar_Remessa::writeAndPublish(const RemittanceLot &rows, RemittanceOutput &output)
{
    try {
        if (!retrying([&] { return writeFiles(output, rows); }))
            return false;
    } catch (const LayoutError &refusal) {
        return refuse(refusal.text());
    }
    return retrying([&] { return output.publish(); });
}

bool Gerar_Remessa::foldersReady()
{
    const QString remittances = InterchangeFiles::remittancesFolder(m_context.programFolder());
    // The chain stops at the first folder that is absent and not created, so the user gets no
    // further questions after a refusal.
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
        && folderReady(m_context.state.Caminho_Remessa,
                       QStringLiteral("Atenção. O diretório de recebimento de Remessa do EDI "
                                      "definido na tela de Parâmetros foi removido ou renomeado. "
                                      "Quer que crie um novo ditório vazio?"),
                       QStringLiteral("Processo de geração de remessa não poderá ser feito sem o "
                                      "diretório de Recebimento da Remessa pelo EDI. Retorne com o "
                                      "diretório. ")
                           + kCancelled);
}

bool Gerar_Remessa::folderReady(const QString &folder, const QString &question, const QString &refusal)
{
    return files::folderExists(folder) || MissingFolder::offerToCreate(m_context.messages(), folder, question, refusal);
}

bool Gerar_Remessa::lotReady(const RemittanceLot &rows)
{
    std::optional<RemittanceLot::Company> company;
    RemittanceLot::Summary summary;
    // Both queries form one step: after a failure in either, both run again and overwrite what the
    // first try left.
    if (!retrying([&] {
            company = rows.companyOf(m_context.state.Convenio_Atual);
            summary = rows.summary();
            return std::optional<StepFailure>();
        }))
        return false;
    if (summary.debits == 0)
        return refuse(QStringLiteral("Não há dados suficientes para gerar remessa..."));
    // A company that no longer exists has no agreement code either.
    if (!company || company->agreement.isEmpty())
        return refuse(QStringLiteral("Código de convênio inválido.\rPor favor, acerte o cadastro da "
                                     "empresa."));
    if (summary.dueDateMissing)
        return refuse(lotProblem(m_lot, QStringLiteral("Há um ou mais registros sem data de vencimento.")));
    if (summary.valueMissing)
        return refuse(lotProblem(m_lot, QStringLiteral("Há um ou mais registros sem valor.")));
    m_agreement = company->agreement;
    m_companyName = company->name;
    // The header and the trailer's count are known now: a value they cannot
    // hold is refused before the user is asked to go on.
    try {
        // Called only for the exceptions; the results are dropped. The two added records are the
        // header and the trailer, so 10 debits are passed as 12. The amount is a default Centavos,
        // so the lot's real total plays no part here.
        RemittanceRecords::header(m_agreement, m_companyName, m_context.clock().today(), m_lot);
        RemittanceRecords::trailer(summary.debits + 2, Centavos());
    } catch (const LayoutError &refusal) {
        return refuse(refusal.text());
    }
    return true;
}

// Repeats the step until it reports no failure (true) or the user declines another try (false). A
// step may therefore run several times and has to start over on each call. SqlError becomes a
// StepFailure and takes the same path; other exceptions leave the loop at once.
bool Gerar_Remessa::retrying(const Step &step)
{
    bool mended = false;
    for (;;) {
        std::optional<StepFailure> failure;
        try {
            failure = step();
        } catch (const SqlError &error) {
            failure = StepFailure{error.number(), error.description()};
        }
        if (!failure)
            return true;
        // The first missing path in a call is answered by creating the company folder and trying
        // again without a question. The result of makeFolder is not looked at: if the path is
        // still missing, mended is already true and the second failure goes to the user.
        if (failure->pathNotFound && !mended) {
            mended = true;
            files::makeFolder(m_companyFolder);
            continue;
        }
        if (!m_context.messages().ask(retryQuestion(*failure)))
            return false;
    }
}

// One complete attempt at the files. The totals are local, so a retry after half the debits counts
// from zero instead of adding them twice.
std::optional<StepFailure> Gerar_Remessa::writeFiles(RemittanceOutput &output, const RemittanceLot &rows)
{
    if (auto failure = output.open())
        return failure;
    output.write(RemittanceRecords::header(m_agreement, m_companyName, m_context.clock().today(), m_lot));
    RemittanceTotals totals;
    const RemittanceRecords::RecordSink write = [&](QByteArrayView record) { output.write(record); };
    rows.forEachDebit([&](const RemittanceRecords::StoredDebit &debit) {
        // The account is added to the text so that the user can find the debit among those of the
        // lot; the new exception passes on to writeAndPublish().
        try {
            RemittanceRecords::debit(debit, write);
        } catch (const LayoutError &refusal) {
            throw LayoutError(refusal.text() + QStringLiteral("\rConta corrente: ") + QString::fromUtf8(debit.account));
        }
        totals.addDebit(*debit.amount);
    });
    // Comes last because the trailer is made from totals that are complete only after the final
    // debit.
    output.write(totals.trailer());
    return output.finish();
}

bool Gerar_Remessa::refuse(const QString &text)
{
    m_context.messages().error(text);
    return false;
}

} // namespace zel
