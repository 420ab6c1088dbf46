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

namespace zel {

namespace {

const QString kCheckFile = QStringLiteral("Edite o arquivo e verifique.");
const QString kNothingApplied = QStringLiteral("Nenhum registro foi aplicado.");

} // namespace

ReturnProcessor::ReturnProcessor(AppContext &context)
    : FileJob(context, {QStringLiteral("processe-o"), kNothingApplied, kCheckFile})
{
}

// The header must be a return of automatic debit of the company in use.
bool ReturnProcessor::accepts(const QString &, QByteArrayView firstLine)
{
    Messages &messages = context().messages();
    const RecordLine line(firstLine);
    if (line.field(records::header::service) != records::header::kService) {
        messages.error(QStringLiteral("Este arquivo não é de Débito Automático...\r") + kCheckFile);
        return false;
    }
    if (line.field(records::header::fileCode) != QByteArrayView(&records::header::kReturnFileCode, 1)) {
        messages.error(QStringLiteral("Este arquivo não é um retorno...\r") + kCheckFile);
        return false;
    }
    // The remittance header carried the agreement's digits, separators dropped,
    // filled with blanks: "123" went as "123 ".
    const QString agreement = digitsOf(agreementInUse());
    const QString written = agreement.leftJustified(records::header::agreement.width, u' ');
    if (agreement.isEmpty()
        || line.text(records::header::agreementPrefix) != written.left(records::header::agreementPrefix.width)) {
        messages.error(QStringLiteral("Este retorno não pertence a\rEmpresa cadastrada neste aplicativo..."));
        return false;
    }
    return true;
}

QString ReturnProcessor::agreementInUse()
{
    return Database::scalar(context().database(),
                            QStringLiteral("SELECT EM_Cod_Convenio FROM ZEL_Empresa WHERE EM_Codigo = ?"),
                            {int(context().company().code)})
        .toString();
}

// A refused file must not replace the copy of an earlier return of that name,
// so the copy is kept only now.
void ReturnProcessor::prepare(FileSnapshot &file, const QString &folder, const QString &name)
{
    try {
        HandledFiles(context()).keepCopy(file, folder, name);
    } catch (const FileAccessError &error) {
        throw FileAccessError(QStringLiteral("Não foi possível guardar a cópia do arquivo ") + name
                              + QStringLiteral(" na pasta Retornos:\r") + error.description() + u'\r'
                              + kNothingApplied);
    }
}

void ReturnProcessor::apply(FileSnapshot &file, const QString &name, qint64 lines, const Progress &progress)
{
    ReturnWriter writer(context().database(), name, context().company().code);
    LineReader reader(file);
    QByteArrayView line;
    while (reader.next(line)) {
        writer.apply(RecordLine(line));
        if (progress)
            progress(reader.lineNumber(), std::max(lines, reader.lineNumber()));
    }
    if (reader.failed())
        throw file.readFailure();
}

void ReturnProcessor::report(const QString &name)
{
    context().messages().show(
        {QStringLiteral("Fim do processamento do arquivo: ") + name, kTitleMensagem, MessageIcon::Information});
}

} // namespace zel
