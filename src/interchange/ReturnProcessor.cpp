/*
 * Takes one bank return from header check to final message through the steps it overrides from
 * FileJob. The steps share state, so their order matters: accepts() reads the sequence number,
 * ends() compares it with the company's last return, prepare() fixes the kept name and copies the
 * file, and apply() writes both into the database. ReturnWriter changes the debits and clients
 * line by line while a ReturnSummary counts the results. That summary stays in m_applying until
 * committed() publishes it as m_summary, which report() and done() read.
 */
#include "interchange/ReturnProcessor.h"

#include "app/AppContext.h"
#include "base/Digits.h"
#include "base/FileAccessError.h"
#include "database/Database.h"
#include "interchange/FileSnapshot.h"
#include "interchange/HandledFiles.h"
#include "interchange/LineReader.h"
#include "interchange/RecordLine.h"
#include "interchange/ReturnWriter.h"

#include <QSqlQuery>

namespace zel {

namespace {

const QString kCheckFile = QStringLiteral("Edite o arquivo e verifique.");
const QString kNothingApplied = QStringLiteral("Nenhum registro foi aplicado.");

} // namespace

ReturnProcessor::ReturnProcessor(AppContext &context)
    : FileJob(context, {QStringLiteral("processe-o"), kNothingApplied, kCheckFile}, Digest::Sha256)
{
}

// The header must be a return of automatic debit of the company in use.
bool ReturnProcessor::accepts(const QString &, QByteArrayView firstLine)
{
    // The checks run from general to specific, so the message names the first thing that is wrong:
    // another service, then a file that is no return, then another company. Each refusal leaves
    // m_sequenceNumber untouched.
    Messages &messages = context().messages();
    const RecordLine line(firstLine);
    if (line.field(records::header::service) != records::header::kService) {
        messages.error(QStringLiteral("Este arquivo não é de Débito Automático...\r") + kCheckFile);
        return false;
    }
    // The file code is a single char without a terminator, so the view is given its length of 1
    // explicitly.
    if (line.field(records::header::fileCode) != QByteArrayView(&records::header::kReturnFileCode, 1)) {
        messages.error(QStringLiteral("Este arquivo não é um retorno...\r") + kCheckFile);
        return false;
    }
    const CompanyInUse &company = context().company();
    if (!company.exists() || !namesAgreement(firstLine, company.agreement)) {
        messages.error(QStringLiteral("Este retorno não pertence a\rEmpresa cadastrada neste aplicativo..."));
        return false;
    }
    // A header without a readable number counts as 0. For a company whose last return has a number
    // of 0 or more, ends() then asks the user before applying it.
    m_sequenceNumber = line.number(records::header::sequenceNumber).value_or(0);
    return true;
}

// Bytes applied before are not applied again, and a sequence number that
// does not follow the company's last return is applied only when the user
// says so. A company's first return is not checked.
std::optional<ActionOutcome> ReturnProcessor::ends(FileSnapshot &file, const QString &folder, const QString &name)
{
    const ProcessedReturns returns(context().database());
    // The digest goes before the sequence number: an identical file is moved away without a
    // question, even when its number is also an old one.
    if (const auto earlier = returns.withDigest(digest()))
        return alreadyProcessed(file, folder, name, *earlier);
    // Kept in a member because repeatAccepted() quotes it in its question and apply() measures the
    // gap from it.
    m_last = returns.lastOf(context().company().code);
    // Only a number equal to or below the last one needs an answer. With 7 as the last, 7 and 5
    // ask, while 8 and 10 go on; the missing 8 and 9 before 10 are merely reported in the summary.
    if (m_last && m_sequenceNumber <= m_last->sequenceNumber && !repeatAccepted(name))
        return ActionOutcome::Refused;
    return std::nullopt;
}

// Moved out of the return folder, so that no later run finds it again.
ActionOutcome ReturnProcessor::alreadyProcessed(FileSnapshot &file, const QString &folder, const QString &name,
                                                const ProcessedReturns::Earlier &earlier)
{
    // The name is chosen once, so the file moved and the name shown in the message are the same.
    const QString kept = freeName(folder, name);
    // When the move does not end in Done, its outcome is returned as it is and the message below,
    // which tells where the file was kept, is not shown.
    const ActionOutcome moved = moveToProcessed(file, folder, name, kept);
    if (moved != ActionOutcome::Done)
        return moved;
    context().messages().error(QStringLiteral("O arquivo ") + name
                               + QStringLiteral(" já foi processado: tem os mesmos dados do retorno ")
                               + earlier.keptName + QStringLiteral(", processado em ")
                               + ProcessedReturns::shown(earlier.when) + QStringLiteral(".\r") + kNothingApplied
                               + u'\r' + HandledFiles::keptAs(kept));
    return ActionOutcome::AlreadyProcessed;
}

// Asks whether to apply a return whose number is not after the last one. It reads m_last without a
// check, so it may be called only once ends() has found an earlier return. A refusal leaves the
// file in its folder and says so.
bool ReturnProcessor::repeatAccepted(const QString &name)
{
    Messages &messages = context().messages();
    // An earlier return without a valid time is quoted by its name alone.
    const QString when =
        m_last->when.isValid() ? QStringLiteral(", em ") + ProcessedReturns::shown(m_last->when) : QString();
    Message question = Message::question(
        QStringLiteral("O retorno ") + name + QStringLiteral(" tem o NSA ") + QString::number(m_sequenceNumber)
            + QStringLiteral(", e o último retorno processado desta empresa tem o NSA ")
            + QString::number(m_last->sequenceNumber) + QStringLiteral(" (") + m_last->keptName + when
            + QStringLiteral(").\rProvavelmente é um retorno repetido. ") + kRepeatQuestion,
        kTitleMensagem, Answer::No);
    question.id = Question::ApplyRepeatedReturn;
    if (messages.ask(question))
        return true;
    messages.show({kNothingApplied + QStringLiteral("\rO arquivo ") + name + QStringLiteral(" ficou onde estava."),
                   kTitleMensagem, MessageIcon::Information});
    return false;
}

// A name no file of Ret_Proc has and no earlier return was kept by, so that
// both files stay and each critique finds its own return.
QString ReturnProcessor::freeName(const QString &folder, const QString &name) const
{
    // The lambda borrows this local object, which outlives the call that uses it.
    const ProcessedReturns returns(context().database());
    return HandledFiles(context()).freeName(folder, name,
                                            [&](const QString &candidate) { return returns.keeps(candidate); });
}

QString ReturnProcessor::keptName(const QString &, const QString &) const
{
    // Returns the name prepare() chose instead of looking for a free one again: by now the copy
    // and the database record use it, and a new search could give another.
    return m_keptName;
}

ActionOutcome ReturnProcessor::done() const
{
    // A gap does not stop the return from being applied; it only changes the outcome reported.
    // Without a published summary the result is plain Done.
    return m_summary && m_summary->hasGap() ? ActionOutcome::DoneWithGap : ActionOutcome::Done;
}

bool ReturnProcessor::namesAgreement(QByteArrayView firstLine, const QString &agreement)
{
    // The remittance header carried the agreement's digits, separators dropped,
    // filled with blanks: "123" went as "123 ".
    const QString digits = digitsOf(agreement);
    // Padding lengthens a short agreement but cuts nothing, so left() takes the prefix afterwards:
    // "12.345-6" gives "123456" and is compared as "1234". An agreement without digits would
    // become all blanks and match a blank header, hence the test for empty digits.
    const QString written = digits.leftJustified(records::header::agreement.width, u' ');
    return !digits.isEmpty()
        && RecordLine(firstLine).text(records::header::agreementPrefix)
        == written.left(records::header::agreementPrefix.width);
}

QList<int16_t> ReturnProcessor::companiesNamedBy(const QSqlDatabase &db, QByteArrayView firstLine)
{
    // The header is compared by prefix only, so agreements such as 12345 and 12349 are both named
    // by "1234". That is why the result is a list and can hold several companies.
    QSqlQuery companies =
        Database::exec(db, QStringLiteral("SELECT EM_Codigo, EM_Cod_Convenio FROM ZEL_Empresa ORDER BY EM_Codigo"));
    QList<int16_t> named;
    while (companies.next()) {
        if (namesAgreement(firstLine, companies.value(1).toString()))
            named.append(int16_t(companies.value(0).toInt()));
    }
    return named;
}

// A refused file must not replace the copy of an earlier return of that name,
// so the copy is kept only now.
void ReturnProcessor::prepare(FileSnapshot &file, const QString &folder, const QString &name)
{
    // Stored before the copy is made, since apply() writes this name into the return's record and
    // into the debits.
    m_keptName = freeName(folder, name);
    try {
        HandledFiles(context()).keepCopy(file, folder, m_keptName);
    } catch (const FileAccessError &error) {
        // Rethrown with the file's name and the assurance that no record was applied, because the
        // copy is made before any record is.
        throw FileAccessError(QStringLiteral("Não foi possível guardar a cópia do arquivo ") + name
                              + QStringLiteral(" na pasta Retornos:\r") + error.description() + u'\r'
                              + kNothingApplied);
    }
}

void ReturnProcessor::apply(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress)
{
    const int company = context().company().code;
    const ProcessedReturns returns(context().database());
    // The return is recorded first because its id goes into every answer the writer stores.
    const qint64 id = returns.add({company, name, m_keptName, m_sequenceNumber, digest(), context().clock().now()});
    ReturnSummary summary;
    summary.follows(m_sequenceNumber, m_last ? std::optional(m_last->sequenceNumber) : std::nullopt);
    ReturnWriter writer(context().database(), {m_keptName, company, id}, summary);
    LineReader reader(file);
    QByteArrayView line;
    while (reader.next(line)) {
        writer.apply(RecordLine(line), reader.lineNumber());
        // The total never falls below the current line, even if the count passed in was too low.
        if (progress)
            progress(reader.lineNumber(), std::max(lines, reader.lineNumber()));
    }
    // next() also returns false when reading fails. Throwing here keeps a partly read file from
    // passing for a complete one, before totals and counts are written.
    if (reader.failed())
        throw file.readFailure();
    // The totals need every answer, so they are written after the last record.
    writer.finish();
    returns.count(id, summary);
    // Not yet m_summary: if the commit fails, summary() must not show results that were undone.
    m_applying = std::move(summary);
}

void ReturnProcessor::committed()
{
    m_summary = std::move(m_applying);
}

void ReturnProcessor::report(const QString &name, const QString &kept)
{
    // Reads m_summary directly, so committed() must have run before.
    QString text =
        QStringLiteral("Fim do processamento do arquivo: ") + name + QStringLiteral("\r\r") + m_summary->text().join(u'\r');
    if (!kept.isEmpty())
        text += u'\r' + HandledFiles::keptAs(kept);
    context().messages().show({text, kTitleMensagem, MessageIcon::Information});
}

} // namespace zel
