/*
 * Edits one row of a lot, of which only the due date and the value are written back. values()
 * turns the stored record into what the screen shows and adds the client's name, document and the
 * return code's description from other tables. save() checks the due date, then the value against
 * the rest of the lot, and writes both together. Database errors caught here are shown in the
 * record's own form and leave the typed text in place.
 */
#include "lots/LotRecord.h"

#include "app/Suporte.h"
#include "database/Database.h"
#include "database/SqlError.h"
#include "lots/DueDateRule.h"
#include "lots/LotRows.h"
#include "lots/TypedAmount.h"
#include "lots/ValueRule.h"

namespace zel {

const QString LotRecord::kDueDate = QStringLiteral("RM_Dta_Vencimento");
const QString LotRecord::kValue = QStringLiteral("RM_Vlr_Debito");
// The columns read for the record. The client's name and document and the return code's
// description belong to other tables, so values() adds them.
const QStringList LotRecord::kFields = {
    QStringLiteral("RM_Cod_Emp"),
    QStringLiteral("RM_NSA_Rem"),
    QStringLiteral("RM_Cta_Corrente"),
    QStringLiteral("RM_Id_Emp"),
    QStringLiteral("RM_Cod_Movimento"),
    kDueDate,
    kValue,
    QStringLiteral("RM_Cod_Retorno"),
    QStringLiteral("RM_Dta_Processamento"),
    QStringLiteral("RM_Nm_Arq_Ret"),
    QStringLiteral("RM_NSA_Ret"),
};

namespace {

// Empty text gives false, so leftDueDate() hands an empty field back unchanged.
bool digitsOnly(const QString &text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

// Null reads as 0 and would come out as "000000", which is why values() tests RM_NSA_Ret for null
// or empty first.
QString sixDigits(const QVariant &stored)
{
    return QStringLiteral("%1").arg(stored.toLongLong(), 6, 10, QLatin1Char('0'));
}

// The record's own form of a database failure: number " ==> " description.
Message failure(const SqlError &error)
{
    return Message::plain(error.number() + QStringLiteral(" ==> ") + error.description());
}

} // namespace

LotRecord::LotRecord(AppContext &context)
    : RegisterEditor(context, QStringLiteral("ZEL_Remessas"), QStringLiteral("RM_Id"), kFields)
{
}

// Works on a copy, so the stored record keeps its raw values; save() relies on them for the
// company and lot.
QVariantMap LotRecord::values() const
{
    QVariantMap shown = RegisterEditor::values();
    shown.insert(QStringLiteral("Lote"), sixDigits(shown.value(QStringLiteral("RM_NSA_Rem"))));
    // A null movement code also reads as 0 and is shown as a normal debit.
    shown.insert(QStringLiteral("Movimento"),
                 shown.value(QStringLiteral("RM_Cod_Movimento")).toInt() == 0
                     ? QStringLiteral("DÉBITO NORMAL")
                     : QStringLiteral("CANCELAMENTO DE DÉBITO"));
    const QVariant returnFile = shown.value(QStringLiteral("RM_NSA_Ret"));
    shown.insert(QStringLiteral("RM_NSA_Ret"),
                 returnFile.isNull() || returnFile.toString().isEmpty() ? QString() : sixDigits(returnFile));
    shown.insert(kValue, TypedAmount::shown(shown.value(kValue)));
    // The three looked-up fields are set empty first, so they exist for the screen even when no
    // row matches or a query fails. After an error, those already found stay filled.
    shown.insert(QStringLiteral("CL_Nome"), QString());
    shown.insert(QStringLiteral("CL_CNPJ_CPF"), QString());
    shown.insert(QStringLiteral("CR_Descricao"), QString());
    try {
        const QSqlDatabase db = m_context.database();
        QSqlQuery client = Database::exec(
            db, QStringLiteral("SELECT CL_Nome, CL_CNPJ_CPF FROM ZEL_Clientes WHERE CL_Cta_Corrente = ?"),
            {shown.value(QStringLiteral("RM_Cta_Corrente"))});
        if (client.next()) {
            shown.insert(QStringLiteral("CL_Nome"), client.value(0).toString());
            shown.insert(QStringLiteral("CL_CNPJ_CPF"), client.value(1).toString());
        }
        const QString code = shown.value(QStringLiteral("RM_Cod_Retorno")).toString();
        if (!code.isEmpty())
            shown.insert(QStringLiteral("CR_Descricao"),
                         Database::scalar(
                             db, QStringLiteral("SELECT CR_Descricao FROM ZEL_Cod_Retorno WHERE CR_Codigo = ?"), {code})
                             .toString());
    } catch (const SqlError &error) {
        m_context.messages().show(failure(error));
    }
    return shown;
}

// Formats a date typed as bare digits; text with any other character, such as a slash, is returned
// as typed and left for the rule in save().
QString LotRecord::leftDueDate(const QString &text)
{
    return digitsOnly(text) ? Suporte::Formata_Data(text, m_context.messages(), m_context.clock()) : text;
}

// Text that is no amount is returned unchanged, so the user sees what was typed and the rule in
// save() judges it.
QString LotRecord::leftValue(const QString &text)
{
    const std::optional<Centavos> amount = TypedAmount::parse(text);
    return amount ? TypedAmount::grouped(*amount) : text;
}

// Nothing is written until both rules have accepted. Retype sends the user back to the field
// concerned, while Abandon and a database error keep the typed text and the screen.
SaveResult LotRecord::save(const QVariantMap &typed)
{
    Messages &messages = m_context.messages();
    // The date is formatted here again, so bare digits are handled even if leftDueDate() was not
    // called on this text before saving.
    const DueDateRule::Result due =
        DueDateRule::check(leftDueDate(typed.value(kDueDate).toString()), messages, m_context.clock());
    if (due.verdict == RuleVerdict::Retype)
        return {SaveResult::Next::Focus, kDueDate};
    if (due.verdict == RuleVerdict::Abandon)
        return {SaveResult::Next::KeepTyped, {}};
    std::optional<Centavos> others;
    try {
        // Sums the lot without this row, since its stored value is about to be replaced. With rows
        // of 100,00, 50,00 and 25,00 and the last one being edited, the rule gets 150,00 and one
        // new value.
        others = LotRows(m_context.database(), int16_t(m_record.values().value(QStringLiteral("RM_Cod_Emp")).toInt()),
                         m_record.values().value(QStringLiteral("RM_NSA_Rem")).toInt())
                     .sumWithout(m_record.key().toLongLong());
    } catch (const SqlError &error) {
        messages.show(failure(error));
        return {SaveResult::Next::KeepTyped, {}};
    }
    const ValueRule::Result value = ValueRule::check(typed.value(kValue).toString(), messages, {1, others});
    if (value.verdict == RuleVerdict::Retype)
        return {SaveResult::Next::Focus, kValue};
    if (value.verdict == RuleVerdict::Abandon)
        return {SaveResult::Next::KeepTyped, {}};
    try {
        // Both fields go in one write, in their stored forms and not as shown on the screen.
        m_record.write({{kDueDate, DueDateRule::stored(due.date)}, {kValue, TypedAmount::stored(value.amount)}});
    } catch (const SqlError &error) {
        messages.show(failure(error));
        return {SaveResult::Next::KeepTyped, {}};
    }
    return closeOnSaved();
}

} // namespace zel
