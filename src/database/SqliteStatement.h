#pragma once

#include "base/Centavos.h"

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zel {

// One statement prepared once on the engine of an open connection, for the
// loops that run it for every row of a file or a lot: values are bound and
// read as the engine holds them, with no QVariant and no QString per value.
// It works inside the connection's transactions (Transaction). Every failure
// throws SqlError with the engine's code and text.
class SqliteStatement {
public:
    // How the engine holds a column's value in the current row.
    enum class Type { Integer, Real, Text, Blob, Null };

    SqliteStatement(const QSqlDatabase &db, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Binds `values` to the parameters 1, 2, ... in order. Text is UTF-8,
    // bound without a copy: its bytes must stay as they are until the
    // statement is reset. An empty optional binds null.
    template <typename... Values>
    SqliteStatement &bind(const Values &...values)
    {
        int position = 0;
        (bindAt(++position, values), ...);
        return *this;
    }
    // Binds the values that appendKey() wrote into `key`, in order, to the
    // parameters from `position` on, each as the engine held it. The key's
    // bytes must stay as they are until the statement is reset.
    SqliteStatement &bindKeys(int position, std::string_view key);
    // The next row: true when there is one to read, false once done.
    bool step();
    // Runs a statement that returns no rows, then resets it.
    void execute();
    // Makes the statement ready to run again; bound values stay bound.
    void reset();

    // Columns of the current row, counted from 0.
    Type type(int column) const;
    bool isNull(int column) const { return type(column) == Type::Null; }
    qint64 int64(int column) const;
    double real(int column) const;
    // The value as UTF-8 text (a number as the engine writes it), valid until
    // the next step or reset.
    QByteArrayView text(int column) const;
    // A stored amount in reais, whatever the engine holds it as, in
    // centavos; nothing for null and for what is not an amount.
    std::optional<Centavos> reais(int column) const;
    // Appends to `key` bytes that tell the column's value apart from every
    // value the engine does not hold as equal (another storage class, another
    // real), for keeping rows by their values; bindKeys() binds it again.
    void appendKey(std::string &key, int column) const;

    // Rows written by the last run of the statement.
    qint64 changes() const;
    // The row id of the last row the connection added.
    qint64 lastInsertId() const;

    // Runs every statement of `script` in order, up to the first that fails.
    static void runScript(const QSqlDatabase &db, const QByteArray &script);

    // The engine of an open QSQLITE connection. Throws SqlError for any
    // other connection.
    static sqlite3 *engineOf(const QSqlDatabase &db);

private:
    void bindAt(int position, qint64 value);
    void bindAt(int position, int value) { bindAt(position, qint64(value)); }
    void bindAt(int position, QByteArrayView text);
    template <typename Value>
    void bindAt(int position, const std::optional<Value> &value)
    {
        if (value)
            bindAt(position, *value);
        else
            bindNull(position);
    }
    void bindNull(int position);
    void check(int code) const;
    [[noreturn]] void fail(int code) const;

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace zel
