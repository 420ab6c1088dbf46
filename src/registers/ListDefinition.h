#pragma once

#include <QList>
#include <QString>
#include <Qt>

namespace zel {

// One grid column of a list screen: its title, the data column behind it,
// its width in twips and the alignment of its cells.
struct ListColumn {
    QString title;
    QString field;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The list query of a list screen: the table whose rows it lists, which
// columns, the default sort column and the key that identifies a row.
struct ListDefinition {
    QString from;
    QList<ListColumn> columns;
    QString defaultOrder;
    QString keyField;
    // Keys are compared as numbers (company codes) or as text (accounts).
    bool numericKey = false;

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
