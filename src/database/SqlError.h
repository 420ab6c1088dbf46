#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

namespace zel {

// A database failure, carrying the engine's own number and text.
class SqlError : public std::runtime_error {
public:
    explicit SqlError(const QSqlError &error)
        : std::runtime_error(error.text().toStdString())
        , m_number(error.nativeErrorCode())
        , m_description(describe(m_number, error.text()))
    {
    }
    SqlError(QString number, QString description)
        : std::runtime_error(description.toStdString())
        , m_number(std::move(number))
        , m_description(std::move(description))
    {
    }

    // A failure reported by the engine itself: its result code and message.
    static SqlError ofEngine(int code, const QString &text)
    {
        const QString number = QString::number(code);
        return SqlError(number, describe(number, text));
    }

    const QString &number() const { return m_number; }
    const QString &description() const { return m_description; }
    // "number - description", the form every unexpected-error box shows.
    QString text() const { return m_number + QStringLiteral(" - ") + m_description; }

private:
    // The engine's text; a full disk or database, and a read or write the
    // system refused (a file-size limit, a failing disk), are also said in
    // words the user reads, as the engine's own text is in English.
    static QString describe(const QString &number, const QString &text)
    {
        constexpr int kIoError = 10; // the primary code of every I/O failure
        if (number == QLatin1String("13"))
            return QStringLiteral("Disco cheio: não há espaço para gravar o banco de dados (") + text + u')';
        if ((number.toInt() & 0xff) == kIoError)
            return QStringLiteral("Erro de leitura ou gravação no disco (") + text + u')';
        return text;
    }

    QString m_number;
    QString m_description;
};

} // namespace zel
