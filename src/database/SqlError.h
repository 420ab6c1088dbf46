#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace zel {

// A database failure, carrying the engine's own number and text. The
// description says in Portuguese what failed where the statement is known
// ("Não foi possível alterar registros de ZEL_Remessas"), then the engine's
// reason in words the user reads where it has some (a full disk, a database
// another program holds), with the engine's own English text.
class SqlError : public std::runtime_error {
public:
    // A failure the driver reports, without the statement: its text as it stands.
    explicit SqlError(const QSqlError &error);
    // A failure of the statement `sql`: what it did, and the engine's reason
    // instead of the driver's own words.
    SqlError(const QSqlError &error, const QString &sql);
    SqlError(QString number, QString description);

    // A failure reported by the engine itself: its result code and message,
    // and the statement when there is one.
    static SqlError ofEngine(int code, const QString &text, const QString &sql = {});

    const QString &number() const { return m_number; }
    const QString &description() const { return m_description; }
    // "number - description", the form every unexpected-error box shows.
    QString text() const { return m_number + QStringLiteral(" - ") + m_description; }

private:
    static QString describe(const QString &number, const QString &text, const QString &sql);

    QString m_number;
    QString m_description;
};

} // namespace zel
