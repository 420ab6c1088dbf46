/*
 * Applies the client's rules on top of RegisterEditor: values() turns the stored opt-in date into
 * the form shown, and save() checks the account, brings it to its stored form and passes the typed
 * fields on to be written.
 */
#include "registers/ClientEditor.h"

#include "app/Suporte.h"

#include <QDate>

namespace zel {

const QStringList ClientEditor::kFields = {
    QStringLiteral("CL_Nome"),     QStringLiteral("CL_Cta_Corrente"), QStringLiteral("CL_Id_Emp"),
    QStringLiteral("CL_CNPJ_CPF"), QStringLiteral("CL_Tp_Opcao"),     QStringLiteral("CL_Dta_Opcao"),
};
// Cut from kFields, so it must stay defined below it, and the typed fields must stay first there.
const QStringList ClientEditor::kTyped = kFields.mid(0, 4);
const QString ClientEditor::kBadAccount = QStringLiteral("Conta corrente inválida...");
const QString ClientEditor::kNotWritten = QStringLiteral("Conta corrente já cadastrada...");

ClientEditor::ClientEditor(AppContext &context)
    : RegisterEditor(context, QStringLiteral("ZEL_Clientes"), QStringLiteral("CL_Cta_Corrente"), kFields)
{
}

QVariantMap ClientEditor::values() const
{
    QVariantMap shown = RegisterEditor::values();
    const QString stored = shown.value(QStringLiteral("CL_Dta_Opcao")).toString();
    // "2024-03-05 00:00:00" is cut to its first ten characters and shown as 05/03/2024. Text that
    // is no valid date stays as stored.
    const QDate date = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        shown.insert(QStringLiteral("CL_Dta_Opcao"), date.toString(QStringLiteral("dd/MM/yyyy")));
    return shown;
}

QString ClientEditor::formatAccount(const QString &account)
{
    const QString formatted = Suporte::Formata_Conta(account);
    return Suporte::Valida_Conta(formatted) ? Suporte::storedAccount(formatted) : formatted;
}

SaveResult ClientEditor::save(const QVariantMap &typed)
{
    const QString account = typed.value(QStringLiteral("CL_Cta_Corrente")).toString();
    if (account.isEmpty() || !Suporte::Valida_Conta(account))
        return correctOrClose(kBadAccount, QStringLiteral("CL_Cta_Corrente"));

    QVariantMap row = typed;
    row.insert(QStringLiteral("CL_Cta_Corrente"), Suporte::storedAccount(account));
    // Read before the write, because afterWrite() needs the mode in which the save began.
    const bool wasNew = isNew();
    if (!writeTyped(row, kTyped, kNotWritten))
        return {SaveResult::Next::KeepTyped, {}};
    return afterWrite(wasNew);
}

} // namespace zel
