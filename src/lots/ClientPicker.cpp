#include "lots/ClientPicker.h"

#include "database/Database.h"
#include "database/SqlError.h"
#include "registers/ClientList.h"

namespace zel {

namespace {

// The clients the lot's index does not find: an outer join kept where it
// found nothing runs as one probe per client, twice as fast as a NOT EXISTS
// subquery.
const QString kMissing = QStringLiteral("ZEL_Clientes LEFT JOIN ZEL_Remessas ON RM_Cod_Emp = ? AND RM_NSA_Rem = ? AND "
                                        "RM_Cta_Corrente = CL_Cta_Corrente");
const QString kMissingWhere = QStringLiteral("RM_Id IS NULL");
const QString kGathered = QStringLiteral("temp.ZEL_Form2");
// A lot usually holds nearly every client: the few missing are gathered in
// one pass, and the grid's count and pages read only them. When more are
// missing, the list reads them from the join itself.
constexpr int kMostGathered = 65536;

// True when every missing client is in kGathered. A failure leaves the list
// to the join, whose own reading reports it.
bool gather(const AppContext &context, int16_t company, qint32 lot)
{
    const QSqlDatabase db = context.database();
    try {
        Database::exec(db,
                       QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ZEL_Form2 "
                                      "(CL_Nome, CL_Cta_Corrente PRIMARY KEY, CL_Nome_Ordem)"));
        Database::exec(db,
                       QStringLiteral("CREATE INDEX IF NOT EXISTS temp.IX_Form2_Nome_Ordem ON ZEL_Form2 "
                                      "(CL_Nome_Ordem, CL_Cta_Corrente)"));
        Database::exec(db, QStringLiteral("DELETE FROM ") + kGathered);
        const QSqlQuery added =
            Database::exec(db,
                           QStringLiteral("INSERT INTO %1 SELECT CL_Nome, CL_Cta_Corrente, CL_Nome_Ordem FROM %2 "
                                          "WHERE %3 ORDER BY CL_Cta_Corrente LIMIT ?")
                               .arg(kGathered, kMissing, kMissingWhere),
                           {company, lot, kMostGathered + 1});
        return added.numRowsAffected() <= kMostGathered;
    } catch (const SqlError &) {
        return false;
    }
}

QString shownName(const QVariant &stored)
{
    QString name = stored.toString();
    qsizetype end = name.size();
    while (end > 0 && name[end - 1] == u' ')
        --end;
    name.truncate(end);
    return name;
}

} // namespace

ClientPicker::ClientPicker(AppContext &context, qint32 lot)
    : RegisterList(context, definition(context.company().code, lot, gather(context, context.company().code, lot)), {})
{
}

ListDefinition ClientPicker::definition(int16_t company, qint32 lot, bool gathered)
{
    ListDefinition definition;
    if (gathered) {
        definition.from = kGathered;
    } else {
        definition.from = kMissing;
        definition.where = kMissingWhere;
        definition.whereValues = {company, lot};
    }
    // Names whole, without the blanks an import leaves after them.
    definition.columns = {
        {QStringLiteral("Nome"), QStringLiteral("CL_Nome"), 4200, Qt::AlignCenter, shownName,
         QStringLiteral("CL_Nome_Ordem")},
        {QStringLiteral("Conta Corrente"), QStringLiteral("CL_Cta_Corrente"), 2300, Qt::AlignCenter},
    };
    definition.defaultOrder = QStringLiteral("CL_Nome");
    definition.keyField = QStringLiteral("CL_Cta_Corrente");
    definition.sortable = false;
    return definition;
}

bool ClientPicker::choose(int row)
{
    if (isEmpty() || row < 0)
        return false;
    m_chosen = model().key(row).toString();
    return true;
}

RegisterList::Search ClientPicker::searchSpec() const
{
    return ClientList::clientSearch(QStringLiteral("CL_Cta_Corrente"));
}

std::optional<QString> ClientPicker::searchValue(const QString &answer)
{
    return ClientList::accountOf(answer);
}

std::optional<QString> ClientPicker::dependency(const QVariant &)
{
    return std::nullopt;
}

} // namespace zel
