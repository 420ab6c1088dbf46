#include "frame/PagedQueryModel.h"

#include "database/Database.h"
#include "database/SqlError.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace zel {

namespace {

// Pages kept in memory; beyond this the cache starts again from the page in view.
constexpr int kPagesKept = 64;
// Rows read to judge which side of a value holds most of a table.
constexpr int kProbes = 32;

QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query = Database::prepare(db, sql);
    for (int position = 0; position < values.size(); ++position)
        query.bindValue(position, values[position]);
    Database::run(query);
    return query;
}

} // namespace

PagedQueryModel::PagedQueryModel(QSqlDatabase db, ListDefinition definition, QObject *parent)
    : QAbstractTableModel(parent)
    , m_db(std::move(db))
    , m_definition(std::move(definition))
    , m_order(m_definition.defaultOrder)
{
}

void PagedQueryModel::setOrder(const QString &field)
{
    if (field == m_definition.keyField || m_definition.columnOf(field) >= 0)
        m_order = field;
}

void PagedQueryModel::reload()
{
    beginResetModel();
    m_pages.clear();
    m_count = 0;
    try {
        m_count = int(count({}, {}));
    } catch (const SqlError &) {
        endResetModel();
        throw;
    }
    endResetModel();
}

int PagedQueryModel::rowCount(const QModelIndex &parent) const
{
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
    const QVariant stored = value(index.row(), index.column());
    const auto format = m_definition.columns[index.column()].format;
    return format ? format(stored) : stored;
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
    const QList<QVariantList> rows = select(m_definition.keyField + QStringLiteral(" = ?"), {key}, {}, 1);
    return rows.isEmpty() ? -1 : place(anchorOf(rows.first()));
}

int PagedQueryModel::firstRowWhere(const QString &condition, const QVariantList &values) const
{
    const QList<QVariantList> rows = select(condition, values, orderBy(), 1);
    return rows.isEmpty() ? -1 : place(anchorOf(rows.first()));
}

// The position of the row at `anchor`, with its page read around it so that
// the grid can show it without reading the rows before it.
int PagedQueryModel::place(const Anchor &anchor) const
{
    const int row = positionOf(anchor);
    const int page = row / kPageSize;
    QList<QVariantList> rows = preceding(anchor, row - page * kPageSize);
    std::reverse(rows.begin(), rows.end());
    rows += following(anchor, true, (page + 1) * kPageSize - row);
    keep(page, rows);
    return row;
}

// The rows before `anchor`: nulls first, then smaller values, then equal
// values with a smaller key. Each part is one index range.
int PagedQueryModel::positionOf(const Anchor &anchor) const
{
    const QString order = sortExpression();
    const QString &keyField = m_definition.keyField;
    if (order == keyField)
        return int(countBelow(keyField, anchor.key, m_count));
    if (anchor.order.isNull())
        return int(count(order + QStringLiteral(" IS NULL AND ") + keyField + QStringLiteral(" < ?"), {anchor.key}));
    const qint64 nulls = count(order + QStringLiteral(" IS NULL"), {});
    const qint64 ties =
        count(order + QStringLiteral(" = ? AND ") + keyField + QStringLiteral(" < ?"), {anchor.order, anchor.key});
    return int(nulls + countBelow(order, anchor.order, m_count - nulls) + ties);
}

// Rows whose non-null `field` is below `value`, out of `rows` non-null rows.
// A count walks its whole range of the index, so the side that rows spread
// over the table show to be the smaller is counted. Without that judgement
// the rows from the value on are counted: a range open to the end of the
// index is walked without comparing each entry.
qint64 PagedQueryModel::countBelow(const QString &field, const QVariant &value, qint64 rows) const
{
    if (const std::optional<bool> most = mostLieFrom(field, value); most && *most)
        return count(field + QStringLiteral(" < ?"), {value});
    return rows - count(field + QStringLiteral(" >= ?"), {value});
}

// Whether most rows of a list of a whole table have `field` at `value` or
// beyond, as rows at evenly spread row numbers have it; nothing for any
// other list, or a table without row numbers.
std::optional<bool> PagedQueryModel::mostLieFrom(const QString &field, const QVariant &value) const
{
    static const QRegularExpression table(QStringLiteral("^\\w+$"));
    if (!m_definition.where.isEmpty() || !table.match(m_definition.from).hasMatch())
        return std::nullopt;
    try {
        // Each bound read alone comes off the end of the table; both in one aggregate would scan it.
        QSqlQuery lowest = run(m_db, QStringLiteral("SELECT MIN(rowid) FROM ") + m_definition.from, {});
        QSqlQuery highest = run(m_db, QStringLiteral("SELECT MAX(rowid) FROM ") + m_definition.from, {});
        if (!lowest.next() || !highest.next() || lowest.value(0).isNull())
            return std::nullopt;
        const qint64 first = lowest.value(0).toLongLong();
        const qint64 span = highest.value(0).toLongLong() - first;
        QSqlQuery probe = Database::prepare(m_db,
                                            QStringLiteral("SELECT %1 < ? FROM %2 WHERE rowid >= ? ORDER BY "
                                                           "rowid LIMIT 1")
                                                .arg(field, m_definition.from));
        int below = 0;
        for (int i = 0; i < kProbes; ++i) {
            Database::run(probe, {value, first + span * i / (kProbes - 1)});
            below += probe.next() && probe.value(0).toBool() ? 1 : 0;
        }
        return below * 2 <= kProbes;
    } catch (const SqlError &) {
        return std::nullopt;
    }
}

qint64 PagedQueryModel::count(const QString &extra, const QVariantList &values) const
{
    QSqlQuery query =
        run(m_db, QStringLiteral("SELECT COUNT(*) FROM ") + m_definition.from + condition(extra), boundValues(values));
    return query.next() ? query.value(0).toLongLong() : 0;
}

QString PagedQueryModel::condition(const QString &extra) const
{
    QStringList parts;
    if (!m_definition.where.isEmpty())
        parts << u'(' + m_definition.where + u')';
    if (!extra.isEmpty())
        parts << u'(' + extra + u')';
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

QVariantList PagedQueryModel::boundValues(const QVariantList &extra) const
{
    return m_definition.whereValues + extra;
}

QString PagedQueryModel::sortExpression() const
{
    const int column = m_definition.columnOf(m_order);
    if (column >= 0 && !m_definition.columns[column].sortField.isEmpty())
        return m_definition.columns[column].sortField;
    return m_order;
}

QString PagedQueryModel::orderBy() const
{
    if (m_order == m_definition.keyField)
        return m_order;
    return sortExpression() + QStringLiteral(", ") + m_definition.keyField;
}

// The order read backwards: nulls, which come first, come last.
QString PagedQueryModel::reversedOrderBy() const
{
    const QString keyDown = m_definition.keyField + QStringLiteral(" DESC");
    if (m_order == m_definition.keyField)
        return keyDown;
    return sortExpression() + QStringLiteral(" DESC, ") + keyDown;
}

// A row read by select() holds the grid columns, the key, then the sort value.
PagedQueryModel::Anchor PagedQueryModel::anchorOf(const QVariantList &row) const
{
    const int key = int(m_definition.columns.size());
    return {row.value(key + 1), row.value(key)};
}

// Rows of the grid columns, the key and the sort value, in `order`.
QList<QVariantList> PagedQueryModel::select(const QString &extra, const QVariantList &values, const QString &order,
                                            qint64 limit, qint64 offset) const
{
    QStringList fields;
    for (const ListColumn &column : m_definition.columns)
        fields << column.field;
    fields << m_definition.keyField << sortExpression();
    QString sql = QStringLiteral("SELECT %1 FROM %2%3")
                      .arg(fields.join(QStringLiteral(", ")), m_definition.from, condition(extra));
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    sql += QStringLiteral(" LIMIT %1 OFFSET %2").arg(limit).arg(offset);
    QSqlQuery query = run(m_db, sql, boundValues(values));
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(fields.size());
        for (int column = 0; column < fields.size(); ++column)
            row << query.value(column);
        rows << row;
    }
    return rows;
}

// Up to `limit` rows from `anchor` on (the anchor's own row too when `inclusive`), in order.
QList<QVariantList> PagedQueryModel::following(const Anchor &anchor, bool inclusive, int limit) const
{
    const QString order = sortExpression();
    const QString &keyField = m_definition.keyField;
    const QString after = keyField + (inclusive ? QStringLiteral(" >= ?") : QStringLiteral(" > ?"));
    if (limit <= 0)
        return {};
    if (order == keyField)
        return select(after, {anchor.key}, keyField, limit);
    QList<QVariantList> rows;
    if (anchor.order.isNull()) {
        rows = select(order + QStringLiteral(" IS NULL AND ") + after, {anchor.key}, keyField, limit);
        if (rows.size() < limit)
            rows += select(order + QStringLiteral(" IS NOT NULL"), {}, orderBy(), limit - rows.size());
        return rows;
    }
    rows = select(order + QStringLiteral(" = ? AND ") + after, {anchor.order, anchor.key}, keyField, limit);
    if (rows.size() < limit)
        rows += select(order + QStringLiteral(" > ?"), {anchor.order}, orderBy(), limit - rows.size());
    return rows;
}

// Up to `limit` rows before `anchor`, the nearest first.
QList<QVariantList> PagedQueryModel::preceding(const Anchor &anchor, int limit) const
{
    const QString order = sortExpression();
    const QString &keyField = m_definition.keyField;
    const QString before = keyField + QStringLiteral(" < ?");
    const QString keyDown = keyField + QStringLiteral(" DESC");
    if (limit <= 0)
        return {};
    if (order == keyField)
        return select(before, {anchor.key}, keyDown, limit);
    if (anchor.order.isNull())
        return select(order + QStringLiteral(" IS NULL AND ") + before, {anchor.key}, keyDown, limit);
    QList<QVariantList> rows =
        select(order + QStringLiteral(" = ? AND ") + before, {anchor.order, anchor.key}, keyDown, limit);
    if (rows.size() < limit)
        rows += select(order + QStringLiteral(" < ?"), {anchor.order}, order + QStringLiteral(" DESC, ") + keyDown,
                       limit - rows.size());
    if (rows.size() < limit)
        rows += select(order + QStringLiteral(" IS NULL"), {}, keyDown, limit - rows.size());
    return rows;
}

const QVariantList *PagedQueryModel::rowAt(int row) const
{
    if (row < 0 || row >= m_count)
        return nullptr;
    const int page = row / kPageSize;
    if (!m_pages.contains(page)) {
        try {
            readPage(page);
        } catch (const SqlError &) {
            return nullptr;
        }
    }
    const QList<QVariantList> &rows = m_pages[page];
    const int offset = row % kPageSize;
    return offset < rows.size() ? &rows[offset] : nullptr;
}

// A page next to one already read continues from its edge row; any other
// page is counted off from the nearer end of the list.
void PagedQueryModel::readPage(int page) const
{
    const auto previous = m_pages.constFind(page - 1);
    if (previous != m_pages.constEnd() && previous->size() == kPageSize) {
        keep(page, following(anchorOf(previous->last()), false, kPageSize));
        return;
    }
    const auto next = m_pages.constFind(page + 1);
    if (next != m_pages.constEnd() && !next->isEmpty()) {
        QList<QVariantList> rows = preceding(anchorOf(next->first()), kPageSize);
        std::reverse(rows.begin(), rows.end());
        keep(page, rows);
        return;
    }
    const qint64 first = qint64(page) * kPageSize;
    const qint64 size = qMin<qint64>(kPageSize, m_count - first);
    const qint64 after = m_count - first - size;
    if (after >= first) {
        keep(page, select({}, {}, orderBy(), kPageSize, first));
        return;
    }
    QList<QVariantList> rows = select({}, {}, reversedOrderBy(), size, after);
    std::reverse(rows.begin(), rows.end());
    keep(page, rows);
}

// Keeps a page, forgetting the one farthest from it when too many are kept.
void PagedQueryModel::keep(int page, QList<QVariantList> rows) const
{
    if (m_pages.size() >= kPagesKept && !m_pages.contains(page)) {
        int farthest = page;
        for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
            if (qAbs(it.key() - page) > qAbs(farthest - page))
                farthest = it.key();
        }
        m_pages.remove(farthest);
    }
    m_pages.insert(page, std::move(rows));
}

} // namespace zel
