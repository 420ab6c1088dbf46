#pragma once

#include "frame/ListDefinition.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QVariantList>

#include <optional>

namespace zel {

// The read-only grid model of a list screen. Rows are read a page at a time
// when the grid shows them, so a list of a million rows opens at once and is
// never held whole in memory. The order is the sort column with the key
// breaking ties, which gives every row one position that a count can find.
class PagedQueryModel final : public QAbstractTableModel {
public:
    PagedQueryModel(QSqlDatabase db, ListDefinition definition, QObject *parent = nullptr);

    const ListDefinition &definition() const { return m_definition; }
    const QString &order() const { return m_order; }
    // The sort column for the next reload; one of the definition's fields.
    void setOrder(const QString &field);
    // Counts the rows again and forgets every page read. Throws SqlError.
    void reload();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The value of grid column `column` (or of the key for column -1) in `row`.
    QVariant value(int row, int column) const;
    QVariant key(int row) const { return value(row, -1); }
    // Position of the row with this key under the current order; -1 when absent. Throws SqlError.
    int rowOfKey(const QVariant &key) const;
    // Position of the first row, in the current order, that meets `condition` with its bound
    // `values`; -1 when none. Throws SqlError.
    int firstRowWhere(const QString &condition, const QVariantList &values) const;

    static constexpr int kPageSize = 256;

private:
    // Where a row stands in the order: its sort value and its key.
    struct Anchor {
        QVariant order;
        QVariant key;
    };

    QString condition(const QString &extra) const;
    QVariantList boundValues(const QVariantList &extra) const;
    QString orderBy() const;
    QString reversedOrderBy() const;
    // What the rows are sorted by: the sort field of the column of m_order, else m_order itself.
    QString sortExpression() const;
    Anchor anchorOf(const QVariantList &row) const;
    qint64 count(const QString &extra, const QVariantList &values) const;
    qint64 countBelow(const QString &field, const QVariant &value, qint64 rows) const;
    std::optional<bool> mostLieFrom(const QString &field, const QVariant &value) const;
    int positionOf(const Anchor &anchor) const;
    int place(const Anchor &anchor) const;
    QList<QVariantList> select(const QString &extra, const QVariantList &values, const QString &order, qint64 limit,
                               qint64 offset = 0) const;
    QList<QVariantList> following(const Anchor &anchor, bool inclusive, int limit) const;
    QList<QVariantList> preceding(const Anchor &anchor, int limit) const;
    const QVariantList *rowAt(int row) const;
    void readPage(int page) const;
    void keep(int page, QList<QVariantList> rows) const;

    QSqlDatabase m_db;
    ListDefinition m_definition;
    QString m_order;
    int m_count = 0;
    mutable QHash<int, QList<QVariantList>> m_pages;
};

} // namespace zel
