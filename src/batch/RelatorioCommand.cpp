#include "batch/RelatorioCommand.h"

#include "base/FileAccessError.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "batch/BatchCompany.h"
#include "batch/BatchSession.h"
#include "database/SqlError.h"
#include "reports/DataReport10.h"
#include "reports/DataReport11.h"
#include "reports/DataReport3.h"
#include "reports/DataReport4.h"
#include "reports/HeaderNumber.h"
#include "reports/Imprimir_Retorno_rap.h"
#include "reports/Imprimir_Retorno_rel.h"
#include "reports/ReportOutput.h"
#include "reports/VerificaRemessa.h"

#include <QFileInfo>
#include <memory>

namespace zel {

namespace {

const QString kUsage =
    QStringLiteral("relatorio (bordero --empresa CODIGO --lote N | critica --empresa CODIGO --retorno "
                   "ARQUIVO | clientes | totais | arquivo ARQUIVO) --pdf SAIDA");

struct Options {
    QString kind;
    int16_t company = 0;
    qint64 lot = 0;
    QString file;
    QString pdf;
};

std::optional<Options> parse(QStringList arguments)
{
    if (arguments.isEmpty())
        return std::nullopt;
    Options options;
    options.kind = arguments.takeFirst();
    if (options.kind == QLatin1String("arquivo")) {
        if (arguments.isEmpty())
            return std::nullopt;
        options.file = arguments.takeFirst();
    }
    for (qsizetype i = 0; i + 1 < arguments.size(); i += 2) {
        const QString &flag = arguments[i];
        const QString &value = arguments[i + 1];
        if (flag == QLatin1String("--empresa")) {
            const auto code = BatchCompany::parseCode(value);
            if (!code)
                return std::nullopt;
            options.company = *code;
        } else if (flag == QLatin1String("--lote")) {
            bool ok = false;
            options.lot = value.toLongLong(&ok);
            if (!ok || options.lot <= 0)
                return std::nullopt;
        } else if (flag == QLatin1String("--retorno")) {
            options.file = value;
        } else if (flag == QLatin1String("--pdf")) {
            options.pdf = value;
        } else {
            return std::nullopt;
        }
    }
    const bool paired = arguments.size() % 2 == 0;
    const bool needsCompany = options.kind == QLatin1String("bordero") || options.kind == QLatin1String("critica");
    const bool known = needsCompany || options.kind == QLatin1String("clientes")
        || options.kind == QLatin1String("totais") || options.kind == QLatin1String("arquivo");
    if (!paired || !known || options.pdf.isEmpty() || (needsCompany && options.company == 0)
        || (options.kind == QLatin1String("bordero") && options.lot == 0)
        || (options.kind == QLatin1String("critica") && options.file.isEmpty()))
        return std::nullopt;
    return options;
}

// A return or bank report named as a path, or by its name in Ret_Proc or the reprint folder.
QString findReturnFile(const AppContext &context, const QString &file)
{
    if (QFileInfo(file).isFile())
        return file;
    for (const QString &folder : {context.path(QStringLiteral("Ret_Proc")), context.state.Caminho_Reimpressao}) {
        const QString found = files::findInFolder(files::resolve(folder), file);
        if (!found.isEmpty())
            return found;
    }
    return file;
}

std::unique_ptr<Report> critique(AppContext &context, const Options &options)
{
    const QString path = findReturnFile(context, options.file);
    const auto number = HeaderNumber::read(path, true);
    if (!number) {
        context.messages().show(Message::plain(HeaderNumber::kInvalid));
        return nullptr;
    }
    return std::make_unique<DataReport3>(context, options.company, *number, QFileInfo(path).fileName());
}

std::unique_ptr<Report> bordero(AppContext &context, const Options &options)
{
    if (!VerificaRemessa::verifica_remessa(context, options.lot))
        return nullptr;
    return std::make_unique<DataReport4>(context, options.company, options.lot,
                                         InterchangeFiles::remittanceFileName(context.state.Sigla_Atual, options.lot));
}

std::unique_ptr<Report> bankReport(AppContext &context, const Options &options)
{
    const QString path = findReturnFile(context, options.file);
    switch (InterchangeFiles::fileKind(path)) {
    case InterchangeFiles::FileKind::Rel:
        return std::make_unique<Imprimir_Retorno_rel>(context, path);
    case InterchangeFiles::FileKind::Rap:
        return std::make_unique<Imprimir_Retorno_rap>(context, path);
    default:
        context.messages().error(QStringLiteral("O arquivo ") + options.file
                                 + QStringLiteral(" não é um relatório do banco (.Rel ou .Rap)."));
        return nullptr;
    }
}

std::unique_ptr<Report> reportOf(AppContext &context, const Options &options)
{
    if (options.kind == QLatin1String("bordero"))
        return bordero(context, options);
    if (options.kind == QLatin1String("critica"))
        return critique(context, options);
    if (options.kind == QLatin1String("clientes"))
        return std::make_unique<DataReport10>(context);
    if (options.kind == QLatin1String("totais"))
        return std::make_unique<DataReport11>(context);
    return bankReport(context, options);
}

} // namespace

int runRelatorio(BatchSession &session, const QStringList &arguments)
{
    const auto options = parse(arguments);
    if (!options)
        return BatchSession::usageError(kUsage);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    if (options->company != 0 && !BatchCompany::use(session, options->company))
        return BatchSession::kRefused;
    AppContext &context = session.context();
    try {
        const std::unique_ptr<Report> report = reportOf(context, *options);
        if (!report)
            return BatchSession::kRefused;
        QString error;
        if (ReportOutput::writePdf(*report, options->pdf, &error) != ReportOutput::Outcome::Done) {
            context.messages().error(QStringLiteral("Não foi possível gravar o arquivo ") + options->pdf
                                     + QStringLiteral(": ") + error);
            return BatchSession::kRefused;
        }
    } catch (const SqlError &error) {
        context.messages().show(Message::plain(error.text()));
        return BatchSession::kRefused;
    } catch (const FileAccessError &error) {
        context.messages().show(Message::plain(error.description()));
        return BatchSession::kRefused;
    }
    return BatchSession::kSuccess;
}

} // namespace zel
