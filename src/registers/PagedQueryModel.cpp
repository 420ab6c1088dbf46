/*
 * Shows a query as a table model without holding all its rows. reload() counts the rows and
 * empties the cache; after that, value() fetches the page a row falls in when it is first asked
 * for. Finding a row by key or by field value works the other way round: the database counts the
 * rows that come before it. Both ways rely on one strict order, the chosen field and then the key,
 * so page queries and position counts must agree on it.
 */
#include "registers/PagedQueryModel.h"

#include "database/Database.h"
#include "database/SqlError.h"

#include <QSqlQuery>

namespace zel {

namespace {

// Pages kept in memory; beyond this the cache starts again from the page in view.
constexpr int kPagesKept = 64;

// Values are bound by position, so they must be listed in the order of the question marks in the
// SQL text.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = Database::prepare(db, sql);
    for (int position = 0; position < values.size(); ++position)
        query.bindValue(position, values[position]);
    Database::run(query);
    return query;
}

qint64 count(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = run(db, sql, values);
    return query.next() ? query.value(0).toLongLong() : 0;
}

} // namespace

PagedQueryModel::PagedQueryModel(QSqlDatabase db, ListDefinition definition, QObject *parent)
    : QAbstractTableModel(parent), m_db(std::move(db)), m_definition(std::move(definition)),
      m_order(m_definition.defaultOrder)
{
}

void PagedQueryModel::setOrder(const QString &field)
{
    // The name becomes part of the SQL text, where it cannot be bound, so it must be the key or a
    // column of the definition; another name leaves the order as it was. Pages already read keep
    // the old order until reload().
    if (field == m_definition.keyField || m_definition.columnOf(field) >= 0)
        m_order = field;
}

void PagedQueryModel::reload()
{
    beginResetModel();
    m_pages.clear();
    m_count = 0;
    try {
        m_count = int(count(m_db, QStringLiteral("SELECT COUNT(*) FROM ") + m_definition.from + condition({}),
                            boundValues({})));
    } catch (const SqlError &) {
        // A reset that was begun must be ended even on failure, or attached views would wait for
        // it. The model is then left empty and the caller gets the error.
        endResetModel();
        throw;
    }
    endResetModel();
}

int PagedQueryModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent has none.
    return parent.isValid() ? 0 : m_count;
}

int PagedQueryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_definition.columns.size());
}

QVariant PagedQueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_definition.columns[index.column()].alignment);
    if (role != Qt::DisplayRole)
        return {};
    return value(index.row(), index.column());
}

QVariant PagedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < m_definition.columns.size())
        return m_definition.columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant PagedQueryModel::value(int row, int column) const
{
    const QVariantList *values = rowAt(row);
    if (!values)
        return {};
    // The key is read after the grid columns.
    return values->value(column < 0 ? int(m_definition.columns.size()) : column);
}

int PagedQueryModel::rowOfKey(const QVariant &key) const
{
    // The order value of the row is fetched first, since positionOf() needs it beside the key. A
    // key that is absent or excluded by the definition's condition gives -1.
    const QString sql = QStringLiteral("SELECT %1 FROM %2%3")
                            .arg(m_order, m_definition.from, condition(m_definition.keyField + QStringLiteral(" = ?")));
    QSqlQuery query = run(m_db, sql, boundValues({key}));
    if (!query.next())
        return -1;
    return positionOf(query.value(0), key);
}

int PagedQueryModel::firstRowWhere(const QString &field, const QVariant &value) const
{
    // Sorting as the pages do makes the one row returned the topmost match on the grid.
    const QString sql = QStringLiteral("SELECT %1, %2 FROM %3%4 ORDER BY %5 LIMIT 1")
                            .arg(m_order, m_definition.keyField, m_definition.from,
                                 condition(field + QStringLiteral(" = ?")), orderBy());
    QSqlQuery query = run(m_db, sql, boundValues({value}));
    if (!query.next())
        return -1;
    return positionOf(query.value(0), query.value(1));
}

// The rows before (orderValue, key) in the order: nulls first, then smaller
// values, then equal values with a smaller key. Each part is one index range.
int PagedQueryModel::positionOf(const QVariant &orderValue, const QVariant &key) const
{
    const QString &order = m_order;
    const QString &keyField = m_definition.keyField;
    const QString countFrom = QStringLiteral("SELECT COUNT(*) FROM ") + m_definition.from;
    // When the key is itself the order there are no ties or nulls to count, and one comparison
    // does.
    if (order == keyField)
        return int(count(m_db, countFrom + condition(keyField + QStringLiteral(" < ?")), boundValues({key})));
    if (orderValue.isNull())
        return int(count(m_db, countFrom + condition(order + QStringLiteral(" IS NULL AND ") + keyField
                                                     + QStringLiteral(" < ?")),
                         boundValues({key})));
    // Take the rows (null, 4), (A, 2), (A, 7) and (B, 1). For (A, 7) the parts count 1 null, 0
    // smaller values and 1 equal value with a smaller key, so its position is 2, counting from 0.
    // Nulls need their own part because a comparison with NULL is not true.
    const QString sql = QStringLiteral("SELECT (%1) + (%2) + (%3)")
                            .arg(countFrom + condition(order + QStringLiteral(" IS NULL")),
                                 countFrom + condition(order + QStringLiteral(" < ?")),
                                 countFrom + condition(order + QStringLiteral(" = ? AND ") + keyField
                                                       + QStringLiteral(" < ?")));
    // The definition's condition stands in each of the three subqueries, so its values are
    // repeated before the values of each part.
    return int(count(m_db, sql, boundValues({}) + boundValues({orderValue}) + boundValues({orderValue, key})));
}

QString PagedQueryModel::condition(const QString &extra) const
{
    QStringList parts;
    // The parentheses keep an OR inside one condition from taking in the other. The definition's
    // part comes first, and boundValues() follows the same order.
    if (!m_definition.where.isEmpty())
        parts << QLatin1Char('(') + m_definition.where + QLatin1Char(')');
    if (!extra.isEmpty())
        parts << QLatin1Char('(') + extra + QLatin1Char(')');
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

QVariantList PagedQueryModel::boundValues(const QVariantList &extra) const
{
    return m_definition.whereValues + extra;
}

QString PagedQueryModel::orderBy() const
{
    if (m_order == m_definition.keyField)
        return m_order;
    // The key breaks ties between equal values. Without it the database could order them
    // differently from one page query to the next, and rows would show twice or not at all.
    return m_order + QStringLiteral(", ") + m_definition.keyField;
}

const QVariantList *PagedQueryModel::rowAt(int row) const
{
    if (row < 0 || row >= m_count)
        return nullptr;
    // With pages of 100 rows, row 250 would be on page 2 at offset 50.
    const int page = row / kPageSize;
    if (!m_pages.contains(page)) {
        try {
            readPage(page);
        } catch (const SqlError &) {
            // The cells stay blank instead of an exception passing through the view that asked for
            // them. The page is not cached, so the next request tries again.
            return nullptr;
        }
    }
    const QList<QVariantList> &rows = m_pages[page];
    const int offset = row % kPageSize;
    // The page can be shorter than the count promised when rows were deleted since reload(). The
    // pointer leads into the cache, so it must be used before another page is read.
    return offset < rows.size() ? &rows[offset] : nullptr;
}

void PagedQueryModel::readPage(int page) const
{
    // Clearing before the insert keeps the cache at 64 pages at most.
    if (m_pages.size() >= kPagesKept)
        m_pages.clear();
    QStringList fields;
    for (const ListColumn &column : m_definition.columns)
        fields << column.field;
    fields << m_definition.keyField;
    // The offset is computed in 64 bits, so a high page number does not overflow an int.
    const QString sql = QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4 LIMIT %5 OFFSET %6")
                            .arg(fields.join(QStringLiteral(", ")), m_definition.from, condition({}), orderBy())
                            .arg(kPageSize)
                            .arg(qint64(page) * kPageSize);
    QSqlQuery query = run(m_db, sql, boundValues({}));
    QList<QVariantList> rows;
    rows.reserve(kPageSize);
    while (query.next()) {
        QVariantList values;
        values.reserve(fields.size());
        for (int column = 0; column < fields.size(); ++column)
            values << query.value(column);
        rows << values;
    }
    m_pages.insert(page, rows);
}

} // namespace zel
