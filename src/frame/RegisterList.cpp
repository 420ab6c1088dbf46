/*
 * Runs a list's queries through m_model and keeps what must outlive a reload: m_order, the field
 * last sorted by, and m_returnKey, the row to come back to. consult() and returned() fill
 * m_returnKey, and the next activate() turns it into a row number and clears it. The queries run
 * inside showingFailure(), so an error becomes a message and the caller goes on with a fallback
 * value.
 */
#include "frame/RegisterList.h"

#include "database/Database.h"
#include "database/NameOrder.h"
#include "database/ShowingFailure.h"
#include "frame/RegisterKey.h"

namespace zel {

const QString RegisterList::kNothingToDelete = QStringLiteral("Não há registro a ser excluído...");
const QString RegisterList::kConfirmDelete = QStringLiteral("Confirma a exclusão do registro marcado?");

RegisterList::RegisterList(AppContext &context, ListDefinition definition, QString editScreen)
    : m_context(context)
    , m_model(context.database(), std::move(definition))
    , m_editScreen(std::move(editScreen))
{
}

int RegisterList::activate()
{
    if (m_model.definition().sortable) {
        if (m_order.isEmpty())
            m_order = m_model.definition().defaultOrder;
        m_model.setOrder(m_order);
    }
    // A list read whose return row cannot be found is on its first row.
    int row = -1;
    showingFailure(m_context.messages(), [&] {
        m_model.reload();
        if (isEmpty())
            return;
        row = 0;
        if (!m_returnKey.isEmpty())
            row = qMax(0, m_model.rowOfKey(storedKey(m_returnKey)));
    });
    // Cleared even when the reload failed, so a return key serves a single activation.
    m_returnKey.clear();
    return row;
}

QString RegisterList::total() const
{
    return QString::number(m_model.rowCount()) + u' ';
}

bool RegisterList::sortBy(int column)
{
    const ListDefinition &definition = m_model.definition();
    if (!definition.sortable || isEmpty() || column < 0 || column >= definition.columns.size())
        return false;
    const QString &field = definition.columns[column].field;
    m_model.setOrder(field);
    m_order = field;
    showingFailure(m_context.messages(), [this] { m_model.reload(); });
    return true;
}

void RegisterList::close()
{
    m_returnKey.clear();
    m_order.clear();
}

std::optional<int> RegisterList::search()
{
    const Search search = searchSpec();
    const std::optional<QString> answer = m_context.messages().input(search.prompt, search.title, QString());
    if (!answer || answer->isEmpty())
        return std::nullopt;
    // Starts as a prefix search on the name key. Without a name key, or when the answer is no
    // name, the condition and its values are replaced together, since the placeholders and the
    // values must agree.
    QString condition = NameOrder::startsWith(search.nameKey);
    QVariantList values = NameOrder::startsWithValues(*answer);
    if (search.nameKey.isEmpty() || !NameOrder::isName(*answer)) {
        const std::optional<QString> value = searchValue(*answer);
        if (!value)
            return std::nullopt;
        condition = search.field + QStringLiteral(" = ?");
        values = {*value};
    }
    const int found = showingFailure(m_context.messages(), -1, [&] {
        const int row = m_model.firstRowWhere(condition, values);
        if (row < 0)
            m_context.messages().error(search.notFound);
        return row;
    });
    // A cancelled or empty answer left the cursor alone above. A search that ran without a match,
    // or failed, sends it to row 0 instead, or nowhere in an empty list.
    if (found >= 0)
        return found;
    return isEmpty() ? std::nullopt : std::optional<int>(0);
}

bool RegisterList::remove(int row)
{
    Messages &messages = m_context.messages();
    if (isEmpty()) {
        messages.error(kNothingToDelete);
        return false;
    }
    // From here on the key identifies the row, not its number, so the dependency check, the delete
    // and the deleted() hook act on the same one.
    const QVariant key = m_model.key(row);
    return showingFailure(messages, false, [&] {
        if (const std::optional<QString> refusal = dependency(key)) {
            messages.error(*refusal);
            return false;
        }
        if (!messages.ask(Message{kConfirmDelete, kTitleMensagem, MessageIcon::Question, MessageButtons::YesNo,
                                  Answer::No, false, Question::ConfirmDelete}))
            return false;
        deleteRow(key);
        deleted(key);
        m_model.reload();
        return true;
    });
}

void RegisterList::deleteRow(const QVariant &key)
{
    // definition.from goes into DELETE FROM as it stands, so it has to name a single table.
    const ListDefinition &definition = m_model.definition();
    Database::exec(m_context.database(),
                   QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(definition.from, definition.keyField), {key});
}

ScreenRequest RegisterList::include() const
{
    return editRequest(QVariant());
}

std::optional<ScreenRequest> RegisterList::consult(int row)
{
    const QVariant key = m_model.key(row);
    m_returnKey = key.toString();
    return editRequest(key);
}

ScreenRequest RegisterList::editRequest(const QVariant &key) const
{
    return ScreenRequest::carrying(m_editScreen, RegisterKey{key});
}

void RegisterList::returned(const ScreenResult &result)
{
    // An empty choice leaves the key set by consult() in place, so closing without a save returns
    // to the consulted row.
    if (!result.chosen.isEmpty())
        m_returnKey = result.chosen;
}

QVariant RegisterList::storedKey(const QString &text) const
{
    // Return keys are kept as text, so a numeric one is converted before the lookup: "42" becomes
    // 42. Text that is no number becomes 0.
    if (m_model.definition().numericKey)
        return text.toLongLong();
    return text;
}

} // namespace zel
