/*
 * Supplies the steps from which a concrete editor builds its save(): asking about a problem,
 * writing the typed fields and choosing what the screen does next. The steps report through
 * SaveResult or a bool and show database errors as messages.
 */
#include "frame/RegisterEditor.h"

#include "database/ShowingFailure.h"
#include "database/SqlError.h"

namespace zel {

const QString RegisterEditor::kCorrect = QStringLiteral("\r\nDeseja Corrigir ? ");

RegisterEditor::RegisterEditor(AppContext &context, const QString &table, const QString &keyField,
                               const QStringList &fields)
    : m_context(context)
    , m_record(context.database(), table, keyField, fields)
{
}

bool RegisterEditor::open(const QVariant &key)
{
    return showingFailure(m_context.messages(), [&] { m_record.load(key); });
}

SaveResult RegisterEditor::correctOrClose(const QString &problem, const QString &field)
{
    const Message question{problem + kCorrect, kTitleMensagem, MessageIcon::Error, MessageButtons::YesNo, Answer::No};
    if (m_context.messages().ask(question))
        return {SaveResult::Next::Focus, field};
    return {SaveResult::Next::Close, {}};
}

bool RegisterEditor::writeTyped(const QVariantMap &typed, const QStringList &fields, const QString &refused)
{
    QVariantMap row;
    // Picks out the listed fields only; anything else in `typed` stays out of the statement.
    for (const QString &field : fields)
        row.insert(field, typed.value(field).toString());
    try {
        m_record.write(row);
        return true;
    } catch (const SqlError &) {
        m_context.messages().error(refused);
        return false;
    }
}

// The caller has to read isNew() before writing, because a successful insert loads the stored row
// and so ends new mode.
SaveResult RegisterEditor::afterWrite(bool wasNew)
{
    if (!wasNew)
        return closeOnSaved();
    if (!showingFailure(m_context.messages(), [this] { m_record.startNew(); }))
        return {SaveResult::Next::ShowSaved, {}};
    return {SaveResult::Next::NextBlank, {}};
}

SaveResult RegisterEditor::closeOnSaved()
{
    // Read from the record after the write, so a changed key is already the new one.
    m_savedKey = m_record.key().toString();
    return {SaveResult::Next::Close, {}};
}

} // namespace zel
