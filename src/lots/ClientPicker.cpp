#include "lots/ClientPicker.h"

namespace zel {

ClientPicker::ClientPicker(AppContext &context, qint32 lot)
    : RegisterList(context, definition(context.state.Empresa_Atual, lot), {})
{
}

ListDefinition ClientPicker::definition(int16_t company, qint32 lot)
{
    ListDefinition definition;
    // The clients the lot's index does not find: an outer join kept where
    // it found nothing runs as one probe per client, twice as fast as a
    // NOT EXISTS subquery.
    definition.from = QStringLiteral("ZEL_Clientes LEFT JOIN ZEL_Remessas ON RM_Cod_Emp = ? AND RM_NSA_Rem = ? AND "
                                     "RM_Cta_Corrente = CL_Cta_Corrente");
    definition.where = QStringLiteral("RM_Id IS NULL");
    definition.whereValues = {company, lot};
    definition.columns = {
        {QStringLiteral("Nome"), QStringLiteral("CL_Nome"), 2000, Qt::AlignCenter},
        {QStringLiteral("Conta Corrente"), QStringLiteral("CL_Cta_Corrente"), 2300, Qt::AlignCenter},
    };
    definition.defaultOrder = QStringLiteral("CL_Cta_Corrente");
    definition.keyField = QStringLiteral("CL_Cta_Corrente");
    return definition;
}

bool ClientPicker::choose(int row)
{
    if (isEmpty() || row < 0)
        return false;
    m_context.state.Cliente_Escolhido = model().key(row).toString();
    return true;
}

RegisterList::Search ClientPicker::searchSpec() const
{
    return {};
}

std::optional<QString> ClientPicker::dependency(const QVariant &)
{
    return std::nullopt;
}

} // namespace zel
