/*
 * Supplies RegisterList with what is particular to clients: the query, the search and the check
 * before a delete. A search answer passes through searchValue() and accountOf() to become an
 * account in stored form, and a refused one ends there with a message.
 */
#include "registers/ClientList.h"

#include "app/ScreenNames.h"
#include "app/Suporte.h"
#include "database/Database.h"

namespace zel {

const QString ClientList::kDependency =
    QStringLiteral("Não é possivel a exclusão do cliente.\r\nHá registro de movimentação para esta Conta Corrente.");
const QString ClientList::kNothingToConsult = QStringLiteral("Não há registro a ser consultado...");
const QString ClientList::kInvalidAccount = QStringLiteral("A conta informada é inválida...");

ClientList::ClientList(AppContext &context)
    : RegisterList(context, definition(), ScreenNames::Cadastra_Clientes)
{
}

ListDefinition ClientList::definition()
{
    ListDefinition definition;
    definition.from = QStringLiteral("ZEL_Clientes");
    definition.columns = {
        {QStringLiteral("C. Corrente"), QStringLiteral("CL_Cta_Corrente"), 2000},
        {QStringLiteral("Nome"), QStringLiteral("CL_Nome"), 5000, Qt::AlignLeft | Qt::AlignVCenter, nullptr,
         QStringLiteral("CL_Nome_Ordem")},
        {QStringLiteral("Id. Na Empresa"), QStringLiteral("CL_Id_Emp"), 3500},
    };
    definition.defaultOrder = QStringLiteral("CL_Cta_Corrente");
    definition.keyField = QStringLiteral("CL_Cta_Corrente");
    return definition;
}

std::optional<ScreenRequest> ClientList::consult(int row)
{
    // The empty list is caught here, so the base class is asked only when there are rows.
    if (!isEmpty())
        return RegisterList::consult(row);
    m_context.messages().error(kNothingToConsult);
    return std::nullopt;
}

RegisterList::Search ClientList::clientSearch(const QString &accountField)
{
    // The account column is a parameter because the callers search tables that name it
    // differently; the name is looked for in CL_Nome_Ordem in each case.
    return {QStringLiteral("Informe o número da Conta Corrente"), QStringLiteral("PESQUISA DE CLIENTE"), accountField,
            QStringLiteral("Cliente não cadastrado..."), QStringLiteral("CL_Nome_Ordem")};
}

std::optional<QString> ClientList::accountOf(const QString &answer)
{
    // Formatting comes first because the check is made on the formatted account, and the stored
    // form is derived from it last. This is the same order as in ClientEditor::formatAccount(),
    // except that a bad account gives nothing here instead of the formatted text.
    const QString account = Suporte::Formata_Conta(answer);
    if (!Suporte::Valida_Conta(account))
        return std::nullopt;
    return Suporte::storedAccount(account);
}

RegisterList::Search ClientList::searchSpec() const
{
    return clientSearch(QStringLiteral("CL_Cta_Corrente"));
}

std::optional<QString> ClientList::searchValue(const QString &answer)
{
    const std::optional<QString> account = accountOf(answer);
    if (!account)
        m_context.messages().error(kInvalidAccount);
    return account;
}

std::optional<QString> ClientList::dependency(const QVariant &key)
{
    // EXISTS yields one row holding 0 or 1, however many movements the account has, so toBool() is
    // enough. An empty result from this method means no objection to the delete.
    if (Database::scalar(m_context.database(),
                         QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Remessas WHERE RM_Cta_Corrente = ?)"), {key})
            .toBool())
        return kDependency;
    return std::nullopt;
}

} // namespace zel
