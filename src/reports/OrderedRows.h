#pragma once

#include "base/Centavos.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <vector>

namespace zel {

// The rows of a report in print order, kept as their keys only: a row's
// columns are read by key when its page is drawn, so any page of a long
// report is reached at once with little memory. When every key is read, the
// rows are gathered into runs of equal group value with their count and sum.
//
// Keys are read all at once, in order, or, for a long report whose page
// count is known beforehand, on demand: a head query whose rows come in
// print order without the engine sorting them all first gives the first
// pages at once, and a row past them (or the runs) makes the ordered query
// read every key in one go.
class OrderedRows {
public:
    // Rows that follow one another with the same group value: the report's
    // rows, and with them the rows only counted.
    struct Run {
        QVariant group;
        qint64 first = 0;
        qint64 count = 0;
        Centavos total;
        qint64 countAll = 0;
        Centavos totalAll;
    };

    // `keysSql` selects, in print order, the key (column 0), the group value
    // (column 1), the amount in reais (column 2) and, in a fourth column if
    // it has one, whether the row is a row of the report (true) or only
    // counted in its run's countAll and totalAll; `rowSql` selects a row's
    // columns with the key as its one parameter. Reads every key. Throws SqlError.
    OrderedRows(const QSqlDatabase &db, const QString &keysSql, const QVariantList &keysValues, const QString &rowSql);
    // The `size` rows that `keysSql` selects, read on demand; `headSql`
    // selects their keys in the same order, with the same parameters.
    OrderedRows(const QSqlDatabase &db, const QString &headSql, const QString &keysSql, const QVariantList &keysValues,
                const QString &rowSql, qint64 size);

    qint64 size() const { return m_size; }
    // Reads every key first. Throws SqlError.
    const std::vector<Run> &runs();
    // The columns of row `index` (0-based) in print order; none past the
    // rows there are. Throws SqlError.
    QVariantList row(qint64 index);

private:
    // The first pages' keys come from the head query; a row past them makes
    // the ordered query read every key.
    static constexpr qint64 kHeadRows = 2000;

    void readAll();
    bool reach(qint64 index);

    QSqlDatabase m_db;
    QString m_keysSql;
    QVariantList m_keysValues;
    std::vector<qint64> m_keys;
    std::vector<Run> m_runs;
    qint64 m_size = 0;
    bool m_complete = false;
    QSqlQuery m_head;
    QSqlQuery m_row;
};

} // namespace zel
