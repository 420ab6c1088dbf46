/*
 * Runs one prepared SQLite statement directly on the engine handle that a Qt connection holds.
 * Values are bound, step() moves to a row, the column readers take its values, and reset() readies
 * the statement for another run. appendKey() and bindKeys() are two halves of one byte format, so
 * a change to either needs the same change in the other. Engine failures meet in fail(), which
 * throws SqlError, except in runScript(), which has no statement and throws its own.
 */
#include "database/SqliteStatement.h"

#include "database/SqlError.h"

#include <QSqlDriver>
#include <QVariant>
#include <charconv>
#include <cstring>
#include <sqlite3.h>

namespace zel {

SqliteStatement::SqliteStatement(const QSqlDatabase &db, const char *sql)
    : m_db(engineOf(db))
{
    // Only the first statement in `sql` is compiled, since the tail is not asked for. On failure
    // the engine leaves m_statement null, so the throw leaks nothing although the destructor will
    // not run.
    check(sqlite3_prepare_v2(m_db, sql, -1, &m_statement, nullptr));
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

sqlite3 *SqliteStatement::engineOf(const QSqlDatabase &db)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    // The type name is compared before the cast, because the handle's bytes mean a sqlite3 pointer
    // only under that name. A closed connection gives an invalid variant and ends here too.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0
        || !*static_cast<sqlite3 *const *>(handle.constData()))
        throw SqlError::ofEngine(SQLITE_MISUSE,
                                 QStringLiteral("a conexão ") + db.connectionName()
                                     + QStringLiteral(" não é uma conexão SQLite aberta"));
    return *static_cast<sqlite3 *const *>(handle.constData());
}

std::optional<Centavos> SqliteStatement::reais(int column) const
{
    switch (type(column)) {
    case Type::Integer:
        return Centavos::fromWholeReais(int64(column));
    case Type::Real:
        return Centavos::fromRealReais(real(column));
    case Type::Null:
        return std::nullopt;
    case Type::Text:
    case Type::Blob:
        break;
    }
    // Text and blobs are both parsed as written amounts.
    return Centavos::fromTextReais(QString::fromUtf8(text(column)));
}

void SqliteStatement::runScript(const QSqlDatabase &db, const QByteArray &script)
{
    sqlite3 *engine = engineOf(db);
    char *error = nullptr;
    const int code = sqlite3_exec(engine, script.constData(), nullptr, nullptr, &error);
    // The message is copied before it is freed; when the engine gave none, the code's general text
    // stands in.
    const QString text = QString::fromUtf8(error ? error : sqlite3_errstr(code));
    sqlite3_free(error);
    if (code != SQLITE_OK)
        throw SqlError::ofEngine(code, text);
}

void SqliteStatement::bindAt(int position, qint64 value)
{
    check(sqlite3_bind_int64(m_statement, position, value));
}

void SqliteStatement::bindAt(int position, QByteArrayView text)
{
    // A null view is still text: the empty text, never the null value.
    check(sqlite3_bind_text64(m_statement, position, text.isNull() ? "" : text.data(), sqlite3_uint64(text.size()),
                              SQLITE_STATIC, SQLITE_UTF8));
}

// Reads one record per parameter: a type byte, then nothing for null, eight raw bytes for a real,
// or a length and that many bytes. An integer 42 is its type byte, the length 2 and "42", and is
// bound as the number 42.
SqliteStatement &SqliteStatement::bindKeys(int position, std::string_view key)
{
    for (; !key.empty(); ++position) {
        const auto kind = Type(key.front());
        key.remove_prefix(1);
        if (kind == Type::Null) {
            bindNull(position);
            continue;
        }
        if (kind == Type::Real) {
            double number = 0;
            // The number may start at any byte of the key, so it is copied out, not read through a
            // cast pointer.
            std::memcpy(&number, key.data(), sizeof number);
            key.remove_prefix(sizeof number);
            check(sqlite3_bind_double(m_statement, position, number));
            continue;
        }
        qint32 size = 0;
        std::memcpy(&size, key.data(), sizeof size);
        const std::string_view bytes = key.substr(sizeof size, std::size_t(size));
        key.remove_prefix(sizeof size + bytes.size());
        if (kind == Type::Integer) {
            qint64 number = 0;
            std::from_chars(bytes.data(), bytes.data() + bytes.size(), number);
            bindAt(position, number);
        } else if (kind == Type::Blob) {
            check(sqlite3_bind_blob64(m_statement, position, bytes.data(), bytes.size(), SQLITE_STATIC));
        } else {
            bindAt(position, QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        }
    }
    return *this;
}

void SqliteStatement::bindNull(int position)
{
    check(sqlite3_bind_null(m_statement, position));
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code != SQLITE_DONE)
        fail(code);
    return false;
}

void SqliteStatement::execute()
{
    // Rows, if any come, are stepped over unread.
    while (step()) {
    }
    reset();
}

void SqliteStatement::reset()
{
    // A failure was thrown by the step that met it; the reset repeats it.
    sqlite3_reset(m_statement);
}

SqliteStatement::Type SqliteStatement::type(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Null;
    }
}

qint64 SqliteStatement::int64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QByteArrayView SqliteStatement::text(int column) const
{
    // The text is asked for before its size: that call may convert the value, and the size is then
    // that of the UTF-8 form.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(bytes, bytes ? sqlite3_column_bytes(m_statement, column) : 0);
}

void SqliteStatement::appendKey(std::string &key, int column) const
{
    // The type is read first, since text() may convert the column and leave its type undefined.
    const Type kind = type(column);
    key += char(kind);
    if (kind == Type::Null)
        return;
    if (kind == Type::Real) {
        const double number = real(column);
        // Raw bytes keep reals apart that could look the same once written as text.
        key.append(reinterpret_cast<const char *>(&number), sizeof number);
        return;
    }
    // A blob's bytes, or the text of a text or an integer, after its length.
    const QByteArrayView bytes = kind == Type::Blob
        ? QByteArrayView(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                         sqlite3_column_bytes(m_statement, column))
        : text(column);
    // The length marks where a value ends: "ab" then "c" differs from "a" then "bc".
    const qint32 size = qint32(bytes.size());
    key.append(reinterpret_cast<const char *>(&size), sizeof size);
    key.append(bytes.data(), std::size_t(bytes.size()));
}

qint64 SqliteStatement::changes() const
{
    // The engine counts per connection, so read this before another statement writes.
    return sqlite3_changes64(m_db);
}

qint64 SqliteStatement::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

void SqliteStatement::check(int code) const
{
    if (code != SQLITE_OK)
        fail(code);
}

void SqliteStatement::fail(int code) const
{
    // The error is built before the reset, while the engine's message is still that of the
    // failure.
    const SqlError error =
        SqlError::ofEngine(code, QString::fromUtf8(sqlite3_errmsg(m_db)), QString::fromUtf8(sqlite3_sql(m_statement)));
    sqlite3_reset(m_statement);
    throw error;
}

} // namespace zel
