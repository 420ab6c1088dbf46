/*
 * Builds one report of the kind named by the first argument and writes it to a PDF. checkRelatorio
 * tests the arguments against the kKinds table, and runRelatorio then goes from options to
 * session, company, input file, report and output, stopping at the first step that fails. The same
 * table decides which file, if any, a report is made of. The builders return null when a report
 * cannot be made, which ends the run as refused.
 */
#include "batch/RelatorioCommand.h"

#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "batch/BatchArguments.h"
#include "batch/BatchCompany.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"
#include "reports/BorderoReport.h"
#include "reports/ClientTotalsReport.h"
#include "reports/ClientsReport.h"
#include "reports/CritiqueReport.h"
#include "reports/HeaderNumber.h"
#include "reports/LotDebitsCheck.h"
#include "reports/RapFilePrint.h"
#include "reports/RelFilePrint.h"
#include "reports/ReportOutput.h"

#include <QFileInfo>
#include <memory>
#include <optional>
#include <utility>

namespace zel {

namespace {

// Filled from the arguments before the session is open. Later findReportFile replaces `file` with
// the place where the file was found.
struct Options {
    QString kind;
    int16_t company = 0;
    qint64 lot = 0;
    QString file;
    QString pdf;
};

// What each kind of report needs besides --pdf.
struct Kind {
    const char *name;
    bool company = false;
    bool lot = false;
    bool returnFile = false; // --retorno ARQUIVO
    bool file = false;       // the argument ARQUIVO
};
// The flags go by position and those left out are false: "critica" needs --empresa and --retorno
// but not --lote, while "clientes" needs none of them. A new kind also needs its branch in
// reportOf, or it ends up as a bank report.
constexpr Kind kKinds[] = {
    {"bordero", true, true},
    {"critica", true, false, true},
    {"clientes"},
    {"totais"},
    {"arquivo", false, false, false, true},
};

// Points into the constant table, so the result stays valid; null means an unknown kind.
const Kind *kindNamed(const QString &name)
{
    for (const Kind &kind : kKinds) {
        if (name == QLatin1String(kind.name))
            return &kind;
    }
    return nullptr;
}

// A file named by the caller: the caller's own when it is there, else the
// name as typed, which is also looked for among the processed files.
QString namedFile(const BatchArguments &arguments, const QString &name)
{
    const QString callers = arguments.callerFile(name);
    return QFileInfo(callers).isFile() ? callers : name;
}

Options optionsOf(const BatchArguments &arguments)
{
    Options options;
    options.kind = arguments.argument(0);
    // Used below without a null test, so the name must be one that checkRelatorio accepts.
    const Kind *kind = kindNamed(options.kind);
    options.company = int16_t(arguments.number("empresa"));
    options.lot = arguments.number("lote");
    if (kind->file)
        options.file = namedFile(arguments, arguments.argument(1));
    if (kind->returnFile)
        options.file = namedFile(arguments, arguments.value("retorno"));
    options.pdf = arguments.callerFile(arguments.value("pdf"));
    return options;
}

// A return or bank report named as a path, or by its name in Ret_Proc or the reprint folder.
QString findReturnFile(const AppContext &context, const QString &file)
{
    if (QFileInfo(file).isFile())
        return file;
    // Ret_Proc is searched first, so a name present in both folders is taken from there.
    for (const QString &folder : {context.path(QStringLiteral("Ret_Proc")), context.parameters().reprints}) {
        const QString found = files::findInFolder(files::resolve(folder), file);
        if (!found.isEmpty())
            return found;
    }
    // Nothing found: the name goes back unchanged, and findReportFile's own test for a file turns
    // that into the "not found" exit code.
    return file;
}

std::unique_ptr<Report> critique(AppContext &context, const Options &options)
{
    const QString &path = options.file;
    // The report's number is not an option but is read from the return's header, so the file must
    // already have been located.
    const auto number = HeaderNumber::read(path, true);
    if (!number) {
        context.messages().show(Message::plain(HeaderNumber::kInvalid));
        return nullptr;
    }
    return std::make_unique<CritiqueReport>(context, options.company, *number, QFileInfo(path).fileName());
}

std::unique_ptr<Report> bordero(AppContext &context, const Options &options)
{
    // Null makes runRelatorio refuse without adding a message of its own.
    if (!LotDebitsCheck::verifica_remessa(context, options.lot))
        return nullptr;
    return std::make_unique<BorderoReport>(
        context, context.company(), options.lot,
        InterchangeFiles::remittanceFileName(context.company().abbreviation, options.lot));
}

// One test is enough to choose the class, because findReportFile lets only .Rel and .Rap files get
// this far.
std::unique_ptr<Report> bankReport(AppContext &context, const Options &options)
{
    if (InterchangeFiles::fileKind(options.file) == InterchangeFiles::FileKind::Rel)
        return std::make_unique<RelFilePrint>(context, options.file);
    return std::make_unique<RapFilePrint>(context, options.file);
}

std::unique_ptr<Report> reportOf(AppContext &context, const Options &options)
{
    if (options.kind == QLatin1String("bordero"))
        return bordero(context, options);
    if (options.kind == QLatin1String("critica"))
        return critique(context, options);
    if (options.kind == QLatin1String("clientes"))
        return std::make_unique<ClientsReport>(context);
    if (options.kind == QLatin1String("totais"))
        return std::make_unique<ClientTotalsReport>(context);
    // Only "arquivo" is left here, as checkRelatorio turns unknown names away.
    return bankReport(context, options);
}

// The file a critique or a bank report is made of, found as findReturnFile
// finds it; a file that is not there, or for a bank report one of another
// kind, cannot be used (as for the return's commands): its exit code.
std::optional<int> findReportFile(BatchSession &session, Options &options)
{
    // nullopt means go on, either because this kind reads no file or because options.file now
    // holds a usable one.
    const Kind *kind = kindNamed(options.kind);
    if (!kind->file && !kind->returnFile)
        return std::nullopt;
    // Kept so that the messages show the name from before the search, not the folder it was found
    // in.
    const QString named = options.file;
    options.file = findReturnFile(session.context(), named);
    if (!QFileInfo(options.file).isFile())
        return fileNotFound(session, named);
    const InterchangeFiles::FileKind fileKind = InterchangeFiles::fileKind(options.file);
    // Only bank reports are tested for their kind here; for a critique, HeaderNumber::read decides
    // whether the file will do.
    if (kind->file && fileKind != InterchangeFiles::FileKind::Rel && fileKind != InterchangeFiles::FileKind::Rap) {
        session.messages().error(QStringLiteral("O arquivo ") + named
                                 + QStringLiteral(" não é um relatório do banco (.Rel ou .Rap)."));
        return BatchSession::kUnusable;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> checkRelatorio(const BatchArguments &arguments)
{
    const Kind *kind = kindNamed(arguments.argument(0));
    if (!kind)
        return QStringLiteral("relatório desconhecido: ") + arguments.argument(0);
    // Reports the first missing option in this order: "critica" with --empresa alone gets the
    // message about --retorno.
    for (const auto &[needed, option] :
         {std::pair{kind->company, "empresa"}, std::pair{kind->lot, "lote"}, std::pair{kind->returnFile, "retorno"}}) {
        if (needed && !arguments.isSet(option))
            return QStringLiteral("falta a opção --") + QLatin1String(option);
    }
    // The count includes the kind itself, so "arquivo" needs two arguments and the other kinds
    // allow one.
    if (kind->file && arguments.count() < 2)
        return QStringLiteral("falta o argumento ARQUIVO");
    if (!kind->file && arguments.count() > 1)
        return QStringLiteral("argumento a mais: ") + arguments.argument(1);
    return std::nullopt;
}

int runRelatorio(BatchSession &session, const BatchArguments &arguments)
{
    Options options = optionsOf(arguments);
    if (const int opened = session.open(); opened != BatchSession::kSuccess)
        return opened;
    // 0 stands for no company chosen, which "clientes" and "totais" allow. When there is one, it
    // must be in use before the report is built, since bordero reads it from the context.
    if (options.company != 0 && !BatchCompany::use(session, options.company))
        return BatchSession::kRefused;
    if (const std::optional<int> unusable = findReportFile(session, options))
        return *unusable;
    AppContext &context = session.context();
    const std::unique_ptr<Report> report = reportOf(context, options);
    if (!report)
        return BatchSession::kRefused;
    // Asked before writing, so an empty report leaves no PDF behind and its explanation is shown
    // as the error.
    if (const QString nothing = report->nothingToShow(); !nothing.isEmpty()) {
        context.messages().error(nothing);
        return BatchSession::kRefused;
    }
    QString error;
    if (ReportOutput::writePdf(*report, options.pdf, &error) != ReportOutput::Outcome::Done) {
        context.messages().error(QStringLiteral("Não foi possível gravar o arquivo ") + options.pdf
                                 + QStringLiteral(": ") + error);
        return BatchSession::kRefused;
    }
    return BatchSession::kSuccess;
}

} // namespace zel
