/*
 * Lists the files of one folder, lets one be chosen and turns the choice into a request for
 * another screen. The mode fixes the folder, the patterns and the action. Calls go in the order
 * checkFolder(), listing(), choose(), act(), closed(): listing() fills the names that choose()
 * matches against, choose() sets the file act() works on, and act() leaves in m_printing what
 * closed() needs to decide on a move. The paths are built anew from folder() at each use, so the
 * mode must stay the same throughout.
 */
#include "reports/FilePicker.h"

#include "reports/ChosenFile.h"

#include "reports/HeaderNumber.h"
#include "reports/LotDebitsCheck.h"

#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "base/InterchangeFiles.h"
#include "base/MissingFolder.h"
#include "database/ShowingFailure.h"
#include "interchange/ProcessedReturns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zel {

using InterchangeFiles::FileKind;

const QString FilePicker::kInvalidLine =
    QStringLiteral("Selecione um arquivo válido para editar, imprimir ou reimprimir!");
const QString FilePicker::kDateTimeFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

namespace {

const QString kNewFolder = QStringLiteral(" Quer que crie um novo ditório vazio?");
const QString kRetProc = QStringLiteral("Ret_Proc");
constexpr int kSortKeyLength = 8; // yyyymmdd

// "number - description" of a file step that failed on `path`: its folder
// gone, the file itself gone (when it had to be there), or another reason.
QString failureText(const QString &path, bool mustExist, const QString &description)
{
    const QFileInfo info(path);
    // The folder is tested before the file, because a missing folder makes the file missing too
    // and the message would then name the wrong cause.
    if (!QFileInfo(info.path()).isDir())
        return QStringLiteral("76 - Caminho não encontrado: ") + info.path();
    if (mustExist && !info.exists())
        return QStringLiteral("53 - Arquivo não encontrado: ") + path;
    return QStringLiteral("75 - ") + description;
}

// A moved file keeps its date, by which the reprint list puts it in order.
} // namespace

FilePicker::FilePicker(AppContext &context, Mode mode)
    : m_context(context)
    , m_mode(mode)
{
}

QString FilePicker::folder() const
{
    switch (m_mode) {
    case Mode::ConsultarRemessa:
    case Mode::Bordero:
        return files::resolve(
            InterchangeFiles::companyFolder(m_context.programFolder(), m_context.company().agreement));
    case Mode::ConsultarRetorno:
    case Mode::Critica:
        return files::resolve(m_context.path(kRetProc));
    case Mode::Reimpressao:
        return files::resolve(m_context.parameters().reprints);
    }
    // Reached only by a value outside the five modes; listing() answers an empty folder with an
    // empty list.
    return {};
}

QString FilePicker::actionCaption() const
{
    switch (m_mode) {
    case Mode::ConsultarRemessa:
    case Mode::ConsultarRetorno:
        return QStringLiteral("&Editar");
    case Mode::Bordero:
    case Mode::Critica:
        return QStringLiteral("&Imprimir");
    case Mode::Reimpressao:
        return QStringLiteral("&Reimprimir");
    }
    return {};
}

// The choice and both name lists are emptied before the question is asked, so whatever the answer,
// no line or file of an earlier listing can still be acted on.
FilePicker::Opening FilePicker::checkFolder()
{
    m_selected.clear();
    m_names.clear();
    m_lineNames.clear();
    const QString listed = folder();
    switch (m_mode) {
    case Mode::ConsultarRemessa:
    case Mode::Bordero:
        return folderReady(listed,
                           QStringLiteral("Atenção, diretório remessa ") + listed
                               + QStringLiteral(" foi removido ou renomeado.") + kNewFolder,
                           QStringLiteral("Processo de leitura de remessa não poderá ser feito sem o diretório ")
                               + listed
                               + QStringLiteral(". Retorne com o diretório. Processo de geração da remessa cancelado."))
            ? Opening::Ready
            : Opening::Close;
    case Mode::ConsultarRetorno:
    case Mode::Critica:
        return folderReady(listed,
                           QStringLiteral("Atenção, diretório retorno ") + listed
                               + QStringLiteral(" foi removido ou renomeado.") + kNewFolder,
                           QStringLiteral("Processo de leitura do retorno processado não poderá ser feito sem o "
                                          "diretório ")
                               + listed
                               + QStringLiteral(". Retorne com o diretório. Processo de leitura do retorno "
                                                "processado foi cancelado."))
            ? Opening::Ready
            : Opening::Close;
    case Mode::Reimpressao:
        return folderReady(listed,
                           QStringLiteral("Atenção. O diretório de reimpressão dos arquivos definido na tela de "
                                          "Parâmetros foi removido ou renomeado.")
                               + kNewFolder,
                           QStringLiteral("Processo reimpressão não poderá ser feito sem o diretório de "
                                          "Reimpressão. Retorne com o diretório. Processo de Reimpressão "
                                          "cancelado."))
            ? Opening::Ready
            : Opening::EmptyList;
    }
    return Opening::Ready;
}

bool FilePicker::folderReady(const QString &folder, const QString &question, const QString &refusal)
{
    // The question is asked only when the first test fails. A plain file bearing the folder's name
    // also counts as a missing folder, since nothing could be listed from it.
    return (files::folderExists(folder) && QFileInfo(folder).isDir())
        || MissingFolder::offerToCreate(m_context.messages(), folder, question, refusal);
}

QString FilePicker::listingLine(const QString &name, int width, const QDateTime &modified)
{
    // With a width of 12, "A.DBT" gets 8 blanks and the date starts at position 13, counted from
    // 0, as it does for a name of 12 characters. A name longer than the width is not cut.
    return name.leftJustified(width + 1) + modified.toString(kDateTimeFormat);
}

QStringList FilePicker::listing()
{
    // The choice is set aside while the lists are rebuilt and comes back only if its name is found
    // again; every early return therefore leaves no file chosen.
    const QString chosen = std::exchange(m_selected, QString());
    m_names.clear();
    m_lineNames.clear();
    // The three modes that read returns list just the three report extensions, which QDir matches
    // in any letter case. An empty pattern list, used for remessas, lets every file through.
    const bool returns = m_mode != Mode::ConsultarRemessa && m_mode != Mode::Bordero;
    const QStringList patterns = returns
        ? QStringList{QStringLiteral("*.Dbt"), QStringLiteral("*.Rel"), QStringLiteral("*.Rap")}
        : QStringList{};
    const QString listed = folder();
    // QDir takes an empty path as the current directory, so without this test the files of the
    // working directory would be listed.
    if (listed.isEmpty())
        return {};
    QFileInfoList entries = QDir(listed).entryInfoList(patterns, QDir::Files, QDir::NoSort);
    // ConsultarRetorno skips this step: a return that was not applied can still be viewed.
    if (m_mode == Mode::Critica || m_mode == Mode::Reimpressao)
        dropUnappliedReturns(entries);
    // Measured after the drop above, so that a long name no longer listed does not widen the
    // lines.
    qsizetype width = 0;
    for (const QFileInfo &entry : entries)
        width = std::max(width, entry.fileName().size());
    // The sort key and the file of each line.
    std::vector<std::pair<QString, QString>> keyed;
    for (const QFileInfo &entry : entries) {
        const QDateTime modified = entry.lastModified();
        // The day goes in front as yyyyMMdd because the dd/MM/yyyy shown in the line does not sort
        // by date as text. The time takes no part in the order of different names: on one day,
        // B.DBT of 08:00 comes before A.DBT of 17:00.
        keyed.emplace_back(modified.toString(QStringLiteral("yyyyMMdd"))
                               + listingLine(entry.fileName(), int(width), modified),
                           entry.fileName());
        m_names << entry.fileName();
    }
    std::sort(keyed.begin(), keyed.end(), std::greater<>());
    QStringList lines;
    // Removing the 8 characters of the key leaves the line as shown. The names are added in the
    // same pass, which keeps m_lineNames in step with the lines, as selectedLine() needs.
    for (const auto &[line, name] : keyed) {
        lines << line.mid(kSortKeyLength);
        m_lineNames << name;
    }
    if (m_names.contains(chosen))
        m_selected = chosen;
    return lines;
}

// A .Dbt kept in Ret_Proc without being applied (the same bytes as an
// earlier return) has no critique of its own: it is not offered for one.
// A record of the returns that cannot be read drops nothing.
void FilePicker::dropUnappliedReturns(QFileInfoList &entries) const
{
    const ProcessedReturns returns(m_context.database());
    showingFailure(m_context.messages(), [&] {
        // The kept entries gather in a second list that replaces the first only after the loop
        // ends, so a failure halfway leaves the whole listing in place.
        QFileInfoList offered;
        for (const QFileInfo &entry : std::as_const(entries)) {
            // The kind is tested first, so the record of returns is asked about .Dbt files only;
            // the other kinds stay.
            if (InterchangeFiles::fileKind(entry.fileName()) != FileKind::Dbt || returns.keeps(entry.fileName()))
                offered << entry;
        }
        entries = offered;
    });
}

// A name may hold blanks and may begin another name: the longest one wins.
QString FilePicker::nameOfLine(const QString &line) const
{
    QString found;
    for (const QString &name : m_names) {
        // The length is compared before the character after the name is read, since a line that is
        // just the name has none. Given the names "RET 1" and "RET 1 B.DBT", a line starting with
        // "RET 1 B.DBT" passes for both, and the length test below picks the second.
        const bool named = line.startsWith(name) && (line.size() == name.size() || line.at(name.size()) == u' ');
        if (named && name.size() > found.size())
            found = name;
    }
    return found;
}

bool FilePicker::choose(const QString &line)
{
    const QString name = nameOfLine(line);
    if (!name.isEmpty()) {
        m_selected = name;
        return true;
    }
    // A file chosen before must not be the one acted on now.
    m_selected.clear();
    m_context.messages().show({kInvalidLine, kAppTitle, MessageIcon::Exclamation});
    return false;
}

QString FilePicker::selectedPath() const
{
    // Needs a chosen file: with an empty name this would no longer be the path of a file. act()
    // checks that before any action starts.
    return QDir(folder()).filePath(m_selected);
}

std::optional<ScreenRequest> FilePicker::act()
{
    // Forgets a print asked for earlier, so that an action that fails or opens another screen
    // cannot make closed() move a file.
    m_printing.reset();
    if (m_selected.isEmpty()) {
        const QString verb = m_mode == Mode::Reimpressao         ? QStringLiteral("reimprimir")
            : m_mode == Mode::Bordero || m_mode == Mode::Critica ? QStringLiteral("imprimir")
                                                                 : QStringLiteral("editar");
        m_context.messages().error(QStringLiteral("Selecione um arquivo para ") + verb + QStringLiteral("..."));
        return std::nullopt;
    }
    const auto action = [this]() -> std::optional<ScreenRequest> {
        switch (m_mode) {
        case Mode::ConsultarRemessa:
        case Mode::ConsultarRetorno:
            return view();
        case Mode::Bordero:
            return printBordero();
        case Mode::Critica:
        case Mode::Reimpressao:
            return printReturn();
        }
        return std::nullopt;
    };
    // A file that cannot be read is said by the chosen file's own state.
    return showingFailure(m_context.messages(), std::optional<ScreenRequest>(), action,
                          [this](const FileAccessError &error) {
                              return Message::plain(failureText(selectedPath(), true, error.description()));
                          });
}

// A critique found empty keeps its file where it is; a file whose window
// did not open stays too, and a reprint moves nothing.
void FilePicker::closed(const ScreenResult &shown)
{
    // The kind is taken out as it is read, so one act() leads to one move at most, even if
    // closed() is called again. The empty critique holds back a .Dbt only; a .Rel or .Rap moves
    // whenever its window opened.
    const std::optional<FileKind> printed = std::exchange(m_printing, std::nullopt);
    if (!printed || !shown || (*printed == FileKind::Dbt && shown.emptyCritique) || m_mode == Mode::Reimpressao)
        return;
    moveToReprint();
}

// The viewer takes the folder from the mode it is given.
ScreenRequest FilePicker::view() const
{
    return ScreenRequest::carrying(ScreenNames::Form3, ChosenFile{m_selected}, m_mode);
}

std::optional<ScreenRequest> FilePicker::printBordero()
{
    // The second argument tells a remessa header (false) from a return header (true), which
    // readReturnHeader() passes. The lot must be known and must pass the debits check before the
    // borderô is asked for.
    const std::optional<qint64> lot = HeaderNumber::read(selectedPath(), false);
    if (!lot) {
        m_context.messages().show(Message::plain(HeaderNumber::kInvalid));
        return std::nullopt;
    }
    if (!LotDebitsCheck::verifica_remessa(m_context, *lot))
        return std::nullopt;
    return ScreenRequest::carrying(ScreenNames::DataReport4, ChosenFile{m_selected, qint32(*lot)});
}

std::optional<ScreenRequest> FilePicker::printReturn()
{
    ChosenFile chosen{m_selected, 0, m_mode == Mode::Reimpressao};
    const FileKind kind = InterchangeFiles::fileKind(m_selected);
    // A file of another kind ends here without a message and without touching m_printing.
    if (kind != FileKind::Dbt && kind != FileKind::Rel && kind != FileKind::Rap)
        return std::nullopt;
    // Only a .Dbt has its number read from the header; a .Rel or .Rap goes to frmRetorno with the
    // number 0.
    if (kind == FileKind::Dbt) {
        const std::optional<qint32> number = readReturnHeader(selectedPath());
        if (!number)
            return std::nullopt;
        chosen.number = *number;
    }
    // Set last, once nothing more can stop the request, so a header that could not be read leaves
    // closed() with nothing to move.
    m_printing = kind;
    return ScreenRequest::carrying(ScreenNames::frmRetorno, chosen);
}

std::optional<qint32> FilePicker::readReturnHeader(const QString &path)
{
    const std::optional<qint64> number = HeaderNumber::read(path, true);
    if (!number) {
        m_context.messages().show(Message::plain(HeaderNumber::kInvalid));
        return std::nullopt;
    }
    return qint32(*number);
}

// The file leaves Ret_Proc by a rename where the two folders allow it, else
// only once its copy is whole in the reprint folder; a reprint folder that is
// Ret_Proc itself moves nothing.
void FilePicker::moveToReprint()
{
    const QString reprint = files::resolve(m_context.parameters().reprints);
    if (!files::folderExists(reprint) || !QFileInfo(reprint).isDir()) {
        m_context.messages().show(
            Message::plain(QStringLiteral("76 - Caminho não encontrado: ") + m_context.parameters().reprints));
        return;
    }
    // Must come before the rename and the copy: source and target would be the same file, and the
    // removal at the end would delete the only one.
    if (files::sameFolder(folder(), reprint))
        return;
    const QString from = selectedPath();
    const QString to = files::resolve(QDir(reprint).filePath(m_selected));
    std::error_code renameError;
    switch (files::renameInOneStep(from, to, true, &renameError)) {
    case files::RenameResult::Moved:
        return;
    // The outcome is reported and the work stops here; falling through to the copy is left to the
    // two results below, where the file still stands at its source.
    case files::RenameResult::NotSynced:
        m_context.messages().show(Message::plain(QStringLiteral("75 - O arquivo ") + to
                                                 + QStringLiteral(" não pôde ser gravado no disco: ")
                                                 + files::describe(renameError)));
        return;
    case files::RenameResult::TargetExists:
    case files::RenameResult::NotPossible:
        break;
    }
    QString error;
    if (!files::copyReplacing(from, to, &error)) {
        // Decides which path the message is about. If the source has vanished, failureText()
        // reports it as not found; otherwise the target is examined, giving 76 when its folder is
        // gone and 75 with the copy error in other cases.
        const bool sourceGone = !QFileInfo::exists(from);
        m_context.messages().show(
            Message::plain(failureText(sourceGone ? from : to, sourceGone,
                                       QStringLiteral("Não foi possível copiar o arquivo ") + from
                                           + QStringLiteral(" para ") + to + QStringLiteral(": ") + error)));
        return;
    }
    // The date has to be carried over while the source still exists. The reprint list is sorted by
    // it, and a copy dated today would jump to the top.
    files::keepModificationTime(from, to);
    // A failed removal leaves the file in both folders, with the copy already complete, so only a
    // message is due.
    if (!files::removeSynced(from, &error))
        m_context.messages().show(Message::plain(QStringLiteral("75 - Não foi possível remover o arquivo ") + from
                                                 + QStringLiteral(": ") + error));
}

} // namespace zel
