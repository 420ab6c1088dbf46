#pragma once

#include <QSqlDatabase>

namespace zel {

// The ordered schema upgrades that bring an older database file to the
// current form. Every step is tried; a step that fails (usually because it
// was done before) is ignored.
class SchemaUpgrade {
public:
    static inline const QString kReturnFileName = QStringLiteral("RM_Nm_Arq_Ret");
    static inline const QString kSpareReturnFileName = QStringLiteral("RM_Nm_Arq_Ret2");

    // True when the totals kept beside the debits existed but had to be
    // summed again (their triggers were missing or changed).
    static bool run(const QSqlDatabase &db);
    // True when RM_Nm_Arq_Ret is a text column of 30 characters and no spare
    // column is left.
    static bool returnFileNameIsFinal(const QSqlDatabase &db);

private:
    static bool tryStatement(const QSqlDatabase &db, const QString &sql);
    static void rebuildReturnFileName(const QSqlDatabase &db);
    static void addReturnHistory(const QSqlDatabase &db);
    static void addNameOrder(const QSqlDatabase &db, const QString &table, const QString &nameColumn,
                             const QString &key);
};

} // namespace zel
