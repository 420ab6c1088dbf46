/*
 * Loads, tests, stores and applies the four path parameters, passed around as lists whose index is
 * the field number. Two sets are kept apart: the row in the database and the paths in use in the
 * AppContext. A picked folder changes only the paths in use, while a save writes the row first and
 * then applies it. The same test of the paths guards the exit, the save and the start-up, and the
 * context's invalid flag records its outcome.
 */
#include "app/ParameterSettings.h"

#include "app/FolderPicker.h"
#include "base/Files.h"
#include "database/Database.h"
#include "database/ShowingFailure.h"
#include "database/Transaction.h"

namespace zel {

const QString ParameterSettings::kBlankFields = QStringLiteral(
    "Todos os campos de parâmetro devem estar preenchidos com seus respectivos caminhos...\r\nFavor Corrigir.");

namespace {

QString folderMissing(const QString &path, const QString &parameter)
{
    return QStringLiteral("Diretório ") + path + QStringLiteral(" do parâmetro ") + parameter
        + QStringLiteral(" não existe ou informação inválida. Favor corrigir.");
}

} // namespace

ParameterSettings::ParameterSettings(AppContext &context)
    : m_context(context)
{
}

QStringList ParameterSettings::load()
{
    // Reads the row with the lowest rowid, the same one that store() updates. The columns are
    // selected in field order, so the column number is the field number.
    QSqlQuery row = Database::exec(m_context.database(),
                                   QStringLiteral("SELECT PR_Remessa, PR_Retorno, PR_Arquivo, PR_Reimpressao "
                                                  "FROM ZEL_Parametro ORDER BY rowid LIMIT 1"));
    QStringList paths;
    const bool found = row.next();
    for (int field = 0; field < kFieldCount; ++field)
        paths << (found ? row.value(field).toString() : QString());
    return paths;
}

ScreenRequest ParameterSettings::pickRequest(int field)
{
    // Indexed by field without a range check, so the caller must pass 0 to 3; the order must match
    // the field order.
    static constexpr FolderPicker::Mode kPicked[kFieldCount] = {
        FolderPicker::Mode::Remittances, FolderPicker::Mode::Returns, FolderPicker::Mode::TransferProgram,
        FolderPicker::Mode::Reprints};
    return FolderPicker::request(kPicked[field]);
}

QString ParameterSettings::usePicked(int field, const ScreenResult &picker)
{
    // The paths in use are replaced as a whole, so the other three are copied and put back
    // unchanged.
    QStringList paths = inUse();
    paths[field] = picker.chosen;
    putInUse(paths);
    return paths[field];
}

bool ParameterSettings::exit()
{
    // Looks at the paths in use, not at text typed but not saved.
    if (refuseInvalid(inUse()))
        return false;
    m_context.setParametersInvalid(false);
    return true;
}

ParameterSettings::SaveResult ParameterSettings::save(const QStringList &fields)
{
    SaveResult result;
    for (int field = 0; field < kFieldCount; ++field) {
        // value() gives an empty text for a missing entry, so a short list counts as blank there.
        // With "/a", two spaces, an empty text and "/b", the blank fields are 1 and 2.
        if (fields.value(field).trimmed().isEmpty())
            result.blankFields << field;
    }
    if (!result.blankFields.isEmpty()) {
        m_context.messages().error(kBlankFields);
        return result;
    }
    if (refuseInvalid(fields))
        return result;
    // Storing comes before putting in use, so a failed write leaves the session on its former
    // paths and saved stays false.
    if (!showingFailure(m_context.messages(), [&] { store(fields); }))
        return result;
    m_context.setParametersInvalid(false);
    putInUse(fields);
    result.saved = true;
    return result;
}

// Tests in field order and stops at the first failure, so one message appears at a time. Field 2
// must be a file; the others must be folders.
std::optional<QString> ParameterSettings::firstInvalid(const QStringList &paths)
{
    if (!files::folderExists(paths.value(0)))
        return folderMissing(paths.value(0), QStringLiteral("Remessa"));
    if (!files::folderExists(paths.value(1)))
        return folderMissing(paths.value(1), QStringLiteral("Retorno"));
    if (!files::fileExists(paths.value(2)))
        return QStringLiteral("Arquivo ou Caminho ") + paths.value(2)
            + QStringLiteral(" do parâmetro EDI não existe ou informação inválida. Favor corrigir.");
    if (!files::folderExists(paths.value(3)))
        return folderMissing(paths.value(3), QStringLiteral("Reimpressão"));
    return std::nullopt;
}

QStringList ParameterSettings::inUse() const
{
    const Parameters &parameters = m_context.parameters();
    return {parameters.remittances, parameters.returns, parameters.transferProgram, parameters.reprints};
}

void ParameterSettings::useLoaded(const QStringList &stored)
{
    // The stored paths are put in use even when one is invalid; the flag tells the rest of the
    // program.
    putInUse(stored);
    m_context.setParametersInvalid(firstInvalid(stored).has_value());
}

void ParameterSettings::putInUse(const QStringList &paths)
{
    m_context.useParameters({paths.value(0), paths.value(1), paths.value(2), paths.value(3)});
}

// Writes the fields into the first parameter row (adding it when the table is empty).
void ParameterSettings::store(const QStringList &fields)
{
    // Indexes all four fields directly, which save() makes sure of by refusing blank or missing
    // ones first.
    const QSqlDatabase db = m_context.database();
    Transaction transaction(db);
    QSqlQuery update = Database::exec(
        db,
        QStringLiteral("UPDATE ZEL_Parametro SET PR_Remessa = ?, PR_Retorno = ?, PR_Arquivo = ?, PR_Reimpressao = ? "
                       "WHERE rowid = (SELECT MIN(rowid) FROM ZEL_Parametro)"),
        {fields[0], fields[1], fields[2], fields[3]});
    // Zero means an empty table: MIN(rowid) is then NULL and matches nothing. SQLite counts
    // matched rows even when the values do not change, so saving the same paths again adds no
    // second row.
    if (update.numRowsAffected() == 0) {
        Database::exec(db,
                       QStringLiteral("INSERT INTO ZEL_Parametro (PR_Remessa, PR_Retorno, PR_Arquivo, PR_Reimpressao) "
                                      "VALUES (?, ?, ?, ?)"),
                       {fields[0], fields[1], fields[2], fields[3]});
    }
    transaction.commit();
}

// Returns true when the paths are refused, the opposite sense of exit().
bool ParameterSettings::refuseInvalid(const QStringList &paths)
{
    const std::optional<QString> refusal = firstInvalid(paths);
    if (refusal)
        m_context.messages().show(Message::plain(*refusal));
    return refusal.has_value();
}

} // namespace zel
