#pragma once

#include "interchange/Centavos.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <vector>

namespace zel {

// The rows of a report in print order, kept as their keys only: the keys are
// read once, in order, and a row's columns are read by key when its page is
// drawn, so any page of a long report is reached at once with little memory.
// While the keys are read, the rows are gathered into runs of equal group
// value with their count and sum.
class OrderedRows {
public:
    // Rows that follow one another with the same group value.
    struct Run {
        QVariant group;
        qint64 first = 0;
        qint64 count = 0;
        Centavos total;
    };

    // `keysSql` selects, in print order, the key (column 0), the group value
    // (column 1) and the amount in reais (column 2); `rowSql` selects a row's
    // columns with the key as its one parameter. Throws SqlError.
    OrderedRows(const QSqlDatabase &db, const QString &keysSql, const QVariantList &keysValues, const QString &rowSql);

    qint64 size() const { return static_cast<qint64>(m_keys.size()); }
    const std::vector<Run> &runs() const { return m_runs; }
    // The columns of row `index` (0-based) in print order. Throws SqlError.
    QVariantList row(qint64 index);

private:
    std::vector<qint64> m_keys;
    std::vector<Run> m_runs;
    QSqlQuery m_row;
};

} // namespace zel
