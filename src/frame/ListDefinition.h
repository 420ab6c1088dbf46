#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <Qt>

namespace zel {

// One grid column of a list screen: its title, the data column behind it,
// its width in twips (0 hides it), the alignment of its cells, how a stored
// value is shown (as it is when there is no format) and what the list is
// sorted by when this column is chosen (the data column when empty: a
// name's sort key, for instance).
struct ListColumn {
    QString title;
    QString field;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString (*format)(const QVariant &stored) = nullptr;
    QString sortField = {};
};

// The list query of a list screen: which rows (a table or join and an
// optional condition with its bound values), which columns, the default
// sort column and the key that identifies a row.
struct ListDefinition {
    QString from;
    QString where;
    QVariantList whereValues;
    QList<ListColumn> columns;
    QString defaultOrder;
    QString keyField;
    // Keys are compared as numbers (company codes) or as text (accounts).
    bool numericKey = false;
    // False for a list in a fixed order, which is never sorted by a column.
    bool sortable = true;
    // The grid column a list in a fixed order is sorted by, -1 for none, and
    // its direction, which the column's title shows.
    int fixedOrderColumn = -1;
    Qt::SortOrder fixedOrderDirection = Qt::AscendingOrder;

    // The grid column showing `field`, or -1.
    int columnOf(const QString &field) const
    {
        for (int column = 0; column < columns.size(); ++column) {
            if (columns[column].field == field)
                return column;
        }
        return -1;
    }
};

} // namespace zel
