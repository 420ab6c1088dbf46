/*
 * Reads and writes one table row through SQL put together from the table, key and field names,
 * with the row values and the key bound as parameters. The validity of m_key selects the statement
 * in write(): INSERT while it is invalid, UPDATE on that key otherwise. After the commit, write()
 * goes back through load(), so m_key and m_values reflect what the database holds and not what was
 * typed.
 */
#include "frame/RecordEditor.h"

#include "database/Database.h"
#include "database/SqlError.h"
#include "database/Transaction.h"

#include <QSqlQuery>

namespace zel {

namespace {

// A column default as the schema writes it: a quoted text, a number or NULL.
QVariant defaultValue(const QVariant &literal)
{
    if (literal.isNull())
        return {};
    QString text = literal.toString().trimmed();
    // The default 'it''s' loses its outer quotes and has the doubled quote halved, giving it's.
    // The size check keeps a lone quote from counting as both ends.
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\''))
        return text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    if (text.compare(u"NULL", Qt::CaseInsensitive) == 0)
        return {};
    return text;
}

} // namespace

RecordEditor::RecordEditor(QSqlDatabase db, QString table, QString keyField, QStringList fields)
    : m_db(std::move(db))
    , m_table(std::move(table))
    , m_keyField(std::move(keyField))
    , m_fields(std::move(fields))
{
}

void RecordEditor::startNew()
{
    m_key = QVariant();
    m_values = columnDefaults();
}

void RecordEditor::load(const QVariant &key)
{
    if (!key.isValid()) {
        startNew();
        return;
    }
    QSqlQuery query = Database::exec(
        m_db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(m_fields.join(u", "), m_table, m_keyField), {key});
    if (!query.next()) {
        startNew();
        return;
    }
    // Nothing is replaced until the row has been read, so a query that throws leaves the previous
    // key and values in place.
    m_values.clear();
    for (int column = 0; column < m_fields.size(); ++column)
        m_values.insert(m_fields[column], query.value(column));
    m_key = key;
}

void RecordEditor::write(const QVariantMap &typed)
{
    // This one list sets both the column order in the SQL and the binding order below, which keeps
    // each placeholder matched to its value.
    const QStringList fields = typed.keys();
    QString sql;
    if (isNew()) {
        QStringList marks;
        for (qsizetype i = 0; i < fields.size(); ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(m_table, fields.join(u", "), marks.join(u", "));
    } else {
        QStringList sets;
        for (const QString &field : fields)
            sets << field + QStringLiteral(" = ?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(m_table, sets.join(u", "), m_keyField);
    }
    Transaction transaction(m_db);
    QSqlQuery query = Database::prepare(m_db, sql);
    int position = 0;
    for (const QString &field : fields)
        query.bindValue(position++, typed.value(field));
    // The key's placeholder comes last: with two fields bound at 0 and 1, it is bound at 2.
    if (!isNew())
        query.bindValue(position, m_key);
    Database::run(query);
    // A key among the typed values wins, so a changed key is followed. Otherwise an insert takes
    // the id the engine assigned and an update keeps m_key.
    const QVariant key =
        typed.contains(m_keyField) ? typed.value(m_keyField) : (isNew() ? query.lastInsertId() : m_key);
    query.finish();
    transaction.commit();
    load(key);
}

QVariantMap RecordEditor::columnDefaults() const
{
    QVariantMap defaults;
    QSqlQuery query =
        Database::exec(m_db, QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?)"), {m_table});
    while (query.next()) {
        const QString name = query.value(0).toString();
        if (m_fields.contains(name))
            defaults.insert(name, defaultValue(query.value(1)));
    }
    // Fields the table description did not list still get a null entry, so the result covers all
    // of m_fields.
    for (const QString &field : m_fields) {
        if (!defaults.contains(field))
            defaults.insert(field, QVariant());
    }
    return defaults;
}

} // namespace zel
