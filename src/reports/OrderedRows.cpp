/*
 * Serves report rows by position from a vector of keys, which one constructor fills at once and
 * the other lets grow as row() is called. row() goes through reach(), which steps the head query
 * for an index below kHeadRows and otherwise has readAll() run the ordered query; runs() needs
 * readAll() too. Once m_complete is set, neither key query is run again.
 */
#include "reports/OrderedRows.h"

#include "database/Database.h"
#include "database/SqlError.h"

#include <QSqlRecord>

namespace zel {

namespace {

QSqlQuery started(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = Database::prepare(db, sql);
    // The key queries are only stepped with next(), so the driver need not keep the rows already
    // passed.
    query.setForwardOnly(true);
    for (const QVariant &value : values)
        query.addBindValue(value);
    Database::run(query);
    return query;
}

} // namespace

OrderedRows::OrderedRows(const QSqlDatabase &db, const QString &keysSql, const QVariantList &keysValues,
                         const QString &rowSql)
    : m_db(db)
    , m_keysSql(keysSql)
    , m_keysValues(keysValues)
    , m_row(Database::prepare(db, rowSql))
{
    readAll();
}

OrderedRows::OrderedRows(const QSqlDatabase &db, const QString &headSql, const QString &keysSql,
                         const QVariantList &keysValues, const QString &rowSql, qint64 size)
    : m_db(db)
    , m_keysSql(keysSql)
    , m_keysValues(keysValues)
    , m_size(size)
    , m_head(started(db, headSql, keysValues))
    , m_row(Database::prepare(db, rowSql))
{
}

const std::vector<OrderedRows::Run> &OrderedRows::runs()
{
    if (!m_complete)
        readAll();
    return m_runs;
}

void OrderedRows::readAll()
{
    // The ordered query starts again from the first row, so keys already taken from the head query
    // must go or the first rows would appear twice.
    m_head = QSqlQuery();
    m_keys.clear();
    m_runs.clear();
    QSqlQuery keys = started(m_db, m_keysSql, m_keysValues);
    const bool someOnlyCounted = keys.record().count() > 3;
    while (keys.next()) {
        const QVariant group = keys.value(1);
        const auto count = static_cast<qint64>(m_keys.size());
        // A run ends where the group value changes, not where the group is exhausted: groups A, A,
        // B, A give three runs. `first` is the index in m_keys that the run's first report row
        // takes.
        if (m_runs.empty() || m_runs.back().group != group)
            m_runs.push_back({group, count, 0, Centavos(), 0, Centavos()});
        Run &run = m_runs.back();
        // An amount that cannot be read as reais adds nothing, but its row is still counted.
        const Centavos amount = Centavos::fromReais(keys.value(2)).value_or(Centavos());
        ++run.countAll;
        (void)run.totalAll.tryAdd(amount);
        if (someOnlyCounted && !keys.value(3).toBool())
            continue;
        ++run.count;
        (void)run.total.tryAdd(amount);
        m_keys.push_back(keys.value(0).toLongLong());
    }
    if (keys.lastError().isValid())
        throw SqlError(keys.lastError(), keys.lastQuery());
    // Replaces the size given by the caller with the number of keys really found.
    m_size = static_cast<qint64>(m_keys.size());
    m_complete = true;
}

// Whether the key of row `index` is read, reading on as far as needed.
bool OrderedRows::reach(qint64 index)
{
    const auto read = [this] { return static_cast<qint64>(m_keys.size()); };
    if (index < read())
        return true;
    if (m_complete || index >= m_size)
        return false;
    if (index >= kHeadRows) {
        readAll();
        return index < read();
    }
    // Steps only as far as needed: with 10 keys read, index 12 takes three more. The head query
    // may end sooner, hence the second test of the index below.
    while (index >= read() && m_head.next())
        m_keys.push_back(m_head.value(0).toLongLong());
    if (m_head.lastError().isValid())
        throw SqlError(m_head.lastError(), m_head.lastQuery());
    return index < read();
}

QVariantList OrderedRows::row(qint64 index)
{
    QVariantList columns;
    if (index < 0 || !reach(index))
        return columns;
    Database::run(m_row, {m_keys.at(static_cast<std::size_t>(index))});
    if (m_row.next()) {
        for (int column = 0; column < m_row.record().count(); ++column)
            columns.append(m_row.value(column));
    }
    // Ends the result set but keeps the statement prepared for the next row.
    m_row.finish();
    return columns;
}

} // namespace zel
