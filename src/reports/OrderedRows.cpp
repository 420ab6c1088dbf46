#include "reports/OrderedRows.h"

#include "database/Database.h"
#include "database/SqlError.h"

#include <QSqlRecord>

namespace zel {

OrderedRows::OrderedRows(const QSqlDatabase &db, const QString &keysSql, const QVariantList &keysValues,
                         const QString &rowSql)
    : m_row(Database::prepare(db, rowSql))
{
    QSqlQuery keys = Database::prepare(db, keysSql);
    keys.setForwardOnly(true);
    for (const QVariant &value : keysValues)
        keys.addBindValue(value);
    Database::run(keys);
    while (keys.next()) {
        const QVariant group = keys.value(1);
        if (m_runs.empty() || m_runs.back().group != group)
            m_runs.push_back({group, size(), 0, Centavos()});
        Run &run = m_runs.back();
        ++run.count;
        (void)run.total.tryAdd(Centavos::fromReais(keys.value(2)).value_or(Centavos()));
        m_keys.push_back(keys.value(0).toLongLong());
    }
    if (keys.lastError().isValid())
        throw SqlError(keys.lastError());
}

QVariantList OrderedRows::row(qint64 index)
{
    Database::run(m_row, {m_keys.at(static_cast<std::size_t>(index))});
    QVariantList columns;
    if (m_row.next()) {
        for (int column = 0; column < m_row.record().count(); ++column)
            columns.append(m_row.value(column));
    }
    m_row.finish();
    return columns;
}

} // namespace zel
