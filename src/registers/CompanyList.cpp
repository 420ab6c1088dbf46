/*
 * Supplies RegisterList with the query, search and delete check for companies, and keeps the
 * company in use in step with the list. choose() reads a company from the database and puts it in
 * the context, while deleted() marks that same company when its row goes.
 */
#include "registers/CompanyList.h"

#include "app/ScreenNames.h"
#include "database/Database.h"
#include "database/ShowingFailure.h"

namespace zel {

namespace {

// The position of EM_Codigo among the columns of definition(), by which choose() reads the code;
// the two must change together.
enum Column { Codigo };

} // namespace

const QString CompanyList::kDependency =
    QStringLiteral("Não é possivel a exclusão de Empresa.\r\nHá registro de movimentação para esta Empresa.");

CompanyList::CompanyList(AppContext &context)
    : RegisterList(context, definition(), ScreenNames::Cadastrar_Empresa)
{
}

ListDefinition CompanyList::definition()
{
    ListDefinition definition;
    definition.from = QStringLiteral("ZEL_Empresa");
    definition.columns = {
        {QStringLiteral("Código"), QStringLiteral("EM_Codigo"), 2000},
        {QStringLiteral("Convênio"), QStringLiteral("EM_Cod_Convenio"), 4000},
        {QStringLiteral("Nome"), QStringLiteral("EM_Nome"), 3500, Qt::AlignLeft | Qt::AlignVCenter, nullptr,
         QStringLiteral("EM_Nome_Ordem")},
        {QStringLiteral("Sigla"), QStringLiteral("EM_Sigla"), 1000},
    };
    definition.defaultOrder = QStringLiteral("EM_Codigo");
    definition.keyField = QStringLiteral("EM_Codigo");
    // Codes compare as numbers, so 9 comes before 10; as text it would come after.
    definition.numericKey = true;
    return definition;
}

bool CompanyList::noCompanies()
{
    // The second argument is the answer after a failed query, so a database failure does not pass
    // for an empty table.
    return showingFailure(m_context.messages(), false, [this] {
        return !Database::scalar(m_context.database(), QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Empresa)"))
                    .toBool();
    });
}

bool CompanyList::choose(int row)
{
    if (isEmpty() || row < 0)
        return false;
    return showingFailure(m_context.messages(), false, [&] {
        // The grid supplies just the code and the rest is read anew, because cached rows may be
        // out of date. A company no longer in the table gives false and leaves the one in use as
        // it was.
        const std::optional<CompanyInUse> company =
            CompanyInUse::read(m_context.database(), int16_t(model().value(row, Codigo).toInt()));
        if (!company)
            return false;
        m_context.useCompany(*company);
        return true;
    });
}

std::optional<ScreenRequest> CompanyList::consult(int row)
{
    // With no row to consult, the request becomes that of a new company.
    if (isEmpty())
        return include();
    return RegisterList::consult(row);
}

RegisterList::Search CompanyList::searchSpec() const
{
    return {QStringLiteral("Informe o Convênio da Empresa"), QStringLiteral("PESQUISA DE EMPRESA"),
            QStringLiteral("EM_Cod_Convenio"), QStringLiteral("Empresa não cadastrado...")};
}

std::optional<QString> CompanyList::dependency(const QVariant &key)
{
    if (Database::scalar(m_context.database(),
                         QStringLiteral("SELECT EXISTS (SELECT 1 FROM ZEL_Remessas WHERE RM_Cod_Emp = ?)"), {key})
            .toBool())
        return kDependency;
    return std::nullopt;
}

// The company in use stays chosen when it is deleted, but nothing more is made for it.
void CompanyList::deleted(const QVariant &key)
{
    // A copy is changed and handed back through useCompany(), so the change reaches the context by
    // the same way as a choice does. Deleting a company other than the one in use returns before
    // that.
    CompanyInUse company = m_context.company();
    if (!company.chosen() || key.toInt() != company.code)
        return;
    company.deleted = true;
    m_context.useCompany(std::move(company));
}

} // namespace zel
