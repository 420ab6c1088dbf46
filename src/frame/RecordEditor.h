#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace zel {

// The edit source of an edit screen: one row of one table, either a new
// blank row that takes the table's column defaults (new mode) or the stored
// row with a given key (consult mode).
class RecordEditor {
public:
    RecordEditor(QSqlDatabase db, QString table, QString keyField, QStringList fields);

    // Starts a new blank row. Throws SqlError.
    void startNew();
    // Reads the row with `key`; a key that is not stored starts a new row. Throws SqlError.
    void load(const QVariant &key);

    bool isNew() const { return !m_key.isValid(); }
    const QVariant &key() const { return m_key; }
    // The row's fields as stored (or their defaults for a new row).
    const QVariantMap &values() const { return m_values; }

    // Writes `typed` (some of the fields) into the row in one statement; a new
    // row is inserted and becomes the stored row. On failure nothing is
    // written and SqlError is thrown.
    void write(const QVariantMap &typed);

private:
    QVariantMap columnDefaults() const;

    QSqlDatabase m_db;
    QString m_table;
    QString m_keyField;
    QStringList m_fields;
    QVariant m_key;
    QVariantMap m_values;
};

} // namespace zel
