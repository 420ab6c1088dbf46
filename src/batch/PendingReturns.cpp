/*
 * Runs the files waiting in the return folder one by one through the shared file action and folds
 * their exit codes into one. run() settles the given company and the folder, takes the names once
 * from waiting() and passes them to handle(). Without a given company, handle() lets
 * useCompanyOf() pick one from a return's header line, so the company in use in the session can
 * change from file to file.
 */
#include "batch/PendingReturns.h"

#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "batch/ArgumentText.h"
#include "batch/BatchCompany.h"
#include "batch/BatchFileAction.h"
#include "batch/BatchSession.h"
#include "database/ShowingFailure.h"
#include "interchange/ReturnFileAction.h"
#include "interchange/ReturnProcessor.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>

namespace zel {

namespace {

namespace fs = std::filesystem;

// The exit codes from the one that most needs a person to the least.
constexpr int kWorstFirst[] = {BatchSession::kUnusable, BatchSession::kRefused, BatchSession::kLeftToUser};

// Ranks by place in kWorstFirst, not by number: of 3 and 1 the result is 1, though 3 is larger.
int worse(int a, int b)
{
    for (const int code : kWorstFirst) {
        if (a == code || b == code)
            return code;
    }
    // Reached when neither code is in the list: success gives way to the other code, and of two
    // unlisted failures the first is kept.
    return a == BatchSession::kSuccess ? b : a;
}

// The first line of the file `path`, without its line end; a link is not followed.
std::optional<QByteArray> firstLineOf(const QString &path)
{
    const int fd = ::open(ArgumentText::encode(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    QFile file;
    // AutoCloseHandle gives the descriptor to the QFile, which closes it when it goes out of
    // scope.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    // At most 4096 bytes are read, however long the line is. An empty file gives an empty line,
    // not nullopt.
    QByteArray line = file.readLine(4096);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

PendingReturns::PendingReturns(BatchSession &session, std::optional<int16_t> company)
    : m_session(session)
    , m_company(company)
{
}

int PendingReturns::run()
{
    AppContext &context = m_session.context();
    // A given company is selected once here; handle() then skips the header lookup for the whole
    // run.
    if (m_company && !BatchCompany::use(m_session, *m_company))
        return BatchSession::kRefused;
    // The screen's question before it lists the folder: a missing folder is made again.
    if (!ReturnFileAction(context, ReturnFileAction::Mode::ProcessReturns).ensureReturnFolder())
        return BatchSession::kRefused;
    const QString folder = files::resolve(context.parameters().returns);
    // The names are collected before the first file is handled, so files that leave the folder
    // meanwhile do not disturb the loop.
    const QStringList names = waiting(folder);
    if (names.isEmpty()) {
        m_session.messages().show(Message::plain(QStringLiteral("Nenhum arquivo aguarda na pasta de retorno ")
                                                 + QDir::toNativeSeparators(folder)));
        return BatchSession::kSuccess;
    }
    int exitCode = BatchSession::kSuccess;
    // A refused file does not stop the run; its code is only merged, so 0, 3, 1, 0 ends as 1.
    for (const QString &name : names)
        exitCode = worse(exitCode, handle(folder, name));
    return exitCode;
}

QStringList PendingReturns::waiting(const QString &folder)
{
    QStringList names;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(ArgumentText::encode(folder).toStdString(), error)) {
        const QString name = ArgumentText::decode(entry.path().filename().native());
        if (entry.is_regular_file(error) && InterchangeFiles::fileKind(name) != InterchangeFiles::FileKind::None)
            names.append(name);
    }
    // Case is ignored, so "b" comes before "C"; a plain comparison would put capitals first.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

int PendingReturns::handle(const QString &folder, const QString &name)
{
    ConsoleMessages::print(QStringLiteral("Arquivo: ") + ArgumentText::readable(name));
    const QString path = folder + u'/' + name;
    const InterchangeFiles::FileKind kind = InterchangeFiles::fileKind(name);
    const bool isReturn = kind == InterchangeFiles::FileKind::Dbt || kind == InterchangeFiles::FileKind::Cad;
    // Only these two kinds are matched to a company by their header; other kinds go straight to
    // the file action.
    if (isReturn && !m_company) {
        if (const int used = useCompanyOf(path, name); used != BatchSession::kSuccess)
            return used;
    }
    return runFileAction(m_session, ReturnFileAction::Mode::ProcessReturns, path);
}

// No company matched: the return screen's own checks of the header say why
// the file is refused ("não é de Débito Automático", "não pertence a Empresa
// cadastrada"), as no company is in use. More than one: the run cannot choose.
int PendingReturns::useCompanyOf(const QString &path, const QString &name)
{
    // Stays empty when the first line cannot be read, which is then treated like a header that
    // matches no company.
    QList<int16_t> companies;
    if (const std::optional<QByteArray> header = firstLineOf(path)) {
        // A failed lookup must end here: falling through with an empty list would pass it off as a
        // file of no known company.
        if (!showingFailure(m_session.messages(), [&] {
                companies = ReturnProcessor::companiesNamedBy(m_session.context().database(), *header);
            }))
            return BatchSession::kRefused;
    }
    if (companies.size() == 1)
        return BatchCompany::use(m_session, companies.first()) ? BatchSession::kSuccess : BatchSession::kRefused;
    if (companies.isEmpty()) {
        // An earlier file of the same run may have left its company in use; without this reset the
        // header would be checked against that one.
        m_session.context().useCompany({});
        return BatchSession::kSuccess;
    }
    QStringList codes;
    for (const int16_t code : companies)
        codes << QString::number(code);
    m_session.messages().error(QStringLiteral("O arquivo ") + ArgumentText::readable(name)
                               + QStringLiteral(" pode ser das empresas ") + codes.join(QStringLiteral(", "))
                               + QStringLiteral(", de convênios que começam igual: use --empresa.\r"
                                                "O arquivo ficou na pasta de retorno."));
    return BatchSession::kRefused;
}

} // namespace zel
