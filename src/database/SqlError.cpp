/*
 * Builds the number and description of a database failure from a result code, the engine's text
 * and, where known, the statement. The public ways in differ only in where they take these from;
 * describe() joins them, asking reasonOf() for the reason and actionOf() for what was attempted.
 * The number is kept as it was given, and only the lookup of the reason reduces it.
 */
#include "database/SqlError.h"

#include <QRegularExpression>

namespace zel {

namespace {

// The engine's primary result codes that a user can act on.
constexpr int kPermission = 3;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kNoMemory = 7;
constexpr int kReadOnly = 8;
constexpr int kInterrupted = 9;
constexpr int kIoError = 10;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kCannotOpen = 14;
constexpr int kConstraint = 19;
constexpr int kAuthorization = 23;
constexpr int kNotADatabase = 26;

// The engine's reason in Portuguese; empty where its own text says it best
// (a fault of the statement itself).
QString reasonOf(int code)
{
    // Extended result codes keep the primary code in their low byte: 2067 & 0xff is 19, so a
    // broken unique index gets the words of kConstraint.
    switch (code & 0xff) {
    case kFull:
        return QStringLiteral("Disco cheio: não há espaço para gravar o banco de dados");
    case kIoError:
        return QStringLiteral("Erro de leitura ou gravação no disco");
    case kBusy:
    case kLocked:
        return QStringLiteral("O banco de dados está em uso por outro programa");
    case kReadOnly:
        return QStringLiteral("O banco de dados não pode ser gravado: o arquivo ou a pasta é somente para leitura");
    case kPermission:
    case kAuthorization:
        return QStringLiteral("Sem permissão de acesso ao banco de dados");
    case kCorrupt:
    case kNotADatabase:
        return QStringLiteral("O arquivo do banco de dados está danificado");
    case kCannotOpen:
        return QStringLiteral("O arquivo do banco de dados não pode ser aberto");
    case kConstraint:
        return QStringLiteral("Um valor repetido ou que falta, contra uma regra do banco de dados");
    case kNoMemory:
        return QStringLiteral("Memória insuficiente");
    case kInterrupted:
        return QStringLiteral("A operação foi interrompida");
    default:
        return {};
    }
}

// What the statement `sql` did, as the user says it.
QString actionOf(const QString &sql)
{
    // Searched for anywhere in the statement, so that a write after a WITH clause is found too.
    // The name must be bare or dotted: a quoted table name does not match.
    static const QRegularExpression written(
        QStringLiteral("\\b(?:(?:INSERT|REPLACE)(?:\\s+OR\\s+\\w+)?\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|DELETE\\s+FROM)"
                       "\\s+([\\w.]+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString statement = sql.trimmed();
    const QString first = statement.section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toUpper();
    // A query that merely holds such words, in a string for instance, must not be told as a write.
    const bool reads = first == u"SELECT" || first == u"VALUES";
    if (const QRegularExpressionMatch match = written.match(statement); !reads && match.hasMatch()) {
        // Taken from the match, as the statement's first word may be WITH.
        const QString verb = match.captured(0).section(QRegularExpression(QStringLiteral("\\s")), 0, 0).toUpper();
        const QString table = match.captured(1);
        if (verb == u"UPDATE")
            return QStringLiteral("Não foi possível alterar registros de ") + table;
        if (verb == u"DELETE")
            return QStringLiteral("Não foi possível excluir registros de ") + table;
        return QStringLiteral("Não foi possível incluir registros em ") + table;
    }
    // A WITH that comes this far held no write the pattern knows, so it counts as a read.
    if (reads || first == u"WITH")
        return QStringLiteral("Não foi possível ler o banco de dados");
    if (first == u"CREATE" || first == u"DROP" || first == u"ALTER")
        return QStringLiteral("Não foi possível alterar a estrutura do banco de dados");
    return QStringLiteral("Não foi possível concluir a operação no banco de dados");
}

} // namespace

SqlError::SqlError(const QSqlError &error)
    : SqlError(error.nativeErrorCode(), describe(error.nativeErrorCode(), error.text(), {}))
{
}

// The driver's text stands in only when the engine gave none, so that the description does not end
// without a cause.
SqlError::SqlError(const QSqlError &error, const QString &sql)
    : SqlError(error.nativeErrorCode(),
               describe(error.nativeErrorCode(),
                        error.databaseText().isEmpty() ? error.driverText() : error.databaseText(), sql))
{
}

// The base is initialised before the members, so what() gets its UTF-8 copy before the description
// is moved away. It holds the description without the number.
SqlError::SqlError(QString number, QString description)
    : std::runtime_error(description.toStdString())
    , m_number(std::move(number))
    , m_description(std::move(description))
{
}

SqlError SqlError::ofEngine(int code, const QString &text, const QString &sql)
{
    const QString number = QString::number(code);
    return SqlError(number, describe(number, text, sql));
}

// "<what failed>. <reason> (<engine's text>)", or "<what failed>: <engine's
// text>" where there are no words for the reason; each part where it is known.
QString SqlError::describe(const QString &number, const QString &text, const QString &sql)
{
    // A number that is empty or not numeric converts to 0, which has no reason, so the text stands
    // alone.
    const QString reason = reasonOf(number.toInt());
    const QString said = reason.isEmpty() ? text : reason + QStringLiteral(" (") + text + u')';
    if (sql.trimmed().isEmpty())
        return said;
    // Code 13 on an UPDATE of ZEL_Remessas gives the action, a full stop, the full-disk reason and
    // the engine's text in brackets; code 1 gives the action, a colon and the text.
    return actionOf(sql) + (reason.isEmpty() ? QStringLiteral(": ") : QStringLiteral(". ")) + said;
}

} // namespace zel
