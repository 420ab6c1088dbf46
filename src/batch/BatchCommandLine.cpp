#include "batch/BatchCommandLine.h"

#include "app/ProgramFolder.h"
#include "batch/ArgumentText.h"
#include "batch/BatchArguments.h"
#include "batch/BatchCommands.h"
#include "batch/BatchSession.h"
#include "batch/QtWarningFilter.h"
#include "database/ShowingFailure.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace zel::BatchCommandLine {

namespace {

// The options before the command; --help is also an option of every command.
const std::vector<BatchOption> kGlobalOptions{
    {"pasta", "DIR", false, BatchOption::Value::Text,
     "a pasta do programa (por padrão, a do zel-batch ou a pasta de dados do usuário)"},
    {"esperar", "SEGUNDOS", false, BatchOption::Value::Number,
     "espera até SEGUNDOS segundos que outra instância largue a pasta do programa"},
    {"version", nullptr, false, BatchOption::Value::Text, "mostra a versão do programa"},
};
const QString kHelp = QStringLiteral("help");
// A day: a longer wait is a mistake in the script that asks for it.
constexpr qint64 kLongestWait = 24 * 60 * 60;

const QString kProgram = QStringLiteral("uso: zel-batch [--pasta DIR] [--esperar SEGUNDOS] ");

const QString kExitCodes =
    QStringLiteral("saída:\n"
                   "  0   feito\n"
                   "  1   recusado: nada do que foi recusado mudou\n"
                   "  2   erro de uso, pasta do programa inutilizável ou ARQUIVO que não pode ser usado\n"
                   "  3   feito, mas algo ficou para o usuário: um arquivo aplicado que não pôde sair da\n"
                   "      pasta de retorno, um salto na sequência dos arquivos do banco\n"
                   "  75  ocupado: outra instância (o programa aberto) usa a pasta do programa;\n"
                   "      --esperar SEGUNDOS espera por ela antes\n");

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// The option `name` as the line spells it ("-x" and "--x" name the same).
QString asTyped(const QString &name, const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const QString spelled = argument.section(u'=', 0, 0);
        if (spelled.startsWith(u'-')
            && QStringView(spelled).mid(spelled.startsWith(QLatin1String("--")) ? 2 : 1) == name)
            return spelled;
    }
    return dashed(name);
}

// The option in a column of 16, its description after it; after an option
// too long for the column, on a line of its own under the column's end.
QString optionLine(int indent, const QString &option, const char *description)
{
    constexpr int kColumn = 16;
    const QString margin(indent, u' ');
    const QString text = QString::fromUtf8(description) + u'\n';
    if (option.size() < kColumn)
        return margin + option.leftJustified(kColumn) + text;
    return margin + option + u'\n' + margin + QString(kColumn, u' ') + text;
}

QString optionsText(int indent, const std::vector<BatchOption> &options)
{
    QString text;
    for (const BatchOption &option : options) {
        if (!option.description)
            continue;
        text += optionLine(indent, option.synopsis(), option.description);
    }
    return text;
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int printed(const QString &text)
{
    print(stdout, text);
    return BatchSession::kSuccess;
}

void declare(QCommandLineParser &parser, const std::vector<BatchOption> &options)
{
    for (const BatchOption &option : options) {
        const QString name = QLatin1String(option.name);
        const QString description = QString::fromUtf8(option.description ? option.description : "");
        parser.addOption(option.valueName ? QCommandLineOption(name, description, QLatin1String(option.valueName))
                                          : QCommandLineOption(name, description));
    }
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}));
}

// Why the parser refused `arguments`. Besides an unknown option it refuses
// only an option that ends the line without its value, and a flag given one.
QString refusalOf(const QCommandLineParser &parser, const std::vector<BatchOption> &options,
                  const QStringList &arguments)
{
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return QStringLiteral("opção desconhecida: ") + asTyped(unknown.first(), arguments);
    for (const BatchOption &option : options) {
        const QString name = dashed(QLatin1String(option.name));
        if (option.valueName && arguments.last() == name)
            return QStringLiteral("falta o valor de ") + name;
    }
    QString given = arguments.last();
    for (const QString &argument : arguments) {
        if (argument.startsWith(u'-') && argument.contains(u'=')) {
            given = argument.section(u'=', 0, 0);
            break;
        }
    }
    return QStringLiteral("a opção ") + given + QStringLiteral(" não leva valor");
}

const BatchCommand *commandNamed(const QString &name)
{
    for (const BatchCommand &command : batchCommands()) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// What the command lacks, has too many of, or has of the wrong kind, after
// its parser took the line.
std::optional<QString> problemOf(const BatchCommand &command, const QCommandLineParser &parser)
{
    for (const BatchOption &option : command.options) {
        if (option.required && !parser.isSet(QLatin1String(option.name)))
            return QStringLiteral("falta a opção --") + QLatin1String(option.name);
    }
    const QStringList given = parser.positionalArguments();
    const auto most = qsizetype(command.arguments.size());
    if (given.size() < most && command.arguments[size_t(given.size())][0] != '[')
        return QStringLiteral("falta o argumento ") + QLatin1String(command.arguments[size_t(given.size())]);
    if (given.size() > most)
        return QStringLiteral("argumento a mais: ") + given.at(most);
    for (const BatchOption &option : command.options) {
        const QString name = QLatin1String(option.name);
        if (parser.isSet(name) && !option.accepts(parser.value(name)))
            return QStringLiteral("valor inválido para --") + name + QStringLiteral(": ") + parser.value(name);
    }
    return std::nullopt;
}

// Parses the command's own options and arguments; when it stops there (a
// usage error, or its --help), the exit code.
std::optional<int> parseCommand(const BatchCommand &command, const QStringList &line, QCommandLineParser &parser)
{
    declare(parser, command.options);
    if (!parser.parse(line))
        return usageError(refusalOf(parser, command.options, line));
    if (parser.isSet(kHelp))
        return printed(commandUsage(command));
    if (const auto problem = problemOf(command, parser))
        return usageError(*problem, &command);
    return std::nullopt;
}

// The command, what it does and its options, indented under the line `first`.
QString commandText(const QString &first, const BatchCommand &command)
{
    QString text = first + command.synopsis() + u'\n';
    for (const QString &line : QString::fromUtf8(command.description).split(u'\n'))
        text += QStringLiteral("      ") + line + u'\n';
    return text + optionsText(6, command.options);
}

// The seconds of --esperar, when they are given and can be waited.
std::optional<int> waitOf(const QCommandLineParser &parser)
{
    const QString name = QStringLiteral("esperar");
    if (!parser.isSet(name))
        return 0;
    const qint64 seconds = parser.value(name).toLongLong();
    if (seconds > kLongestWait || !kGlobalOptions[1].accepts(parser.value(name)))
        return std::nullopt;
    return int(seconds);
}

// The arguments as the bytes they are: a file name need not be UTF-8.
QStringList argumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << ArgumentText::decode(argv[i]);
    return arguments;
}

// The caller's folder as the system names it, before the session makes the
// program folder current.
QString callerFolder()
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? QDir::currentPath() : ArgumentText::decode(folder.native());
}

std::unique_ptr<QCoreApplication> applicationFor(const BatchCommand &command, int &argc, char **argv)
{
    if (command.application == BatchCommand::Application::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Reports are drawn with fonts, which need a GUI application; zel-batch
    // shows no window, so it never needs a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int run(int &argc, char **argv)
{
    const QStringList arguments = argumentsOf(argc, argv);
    QCommandLineParser parser;
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    declare(parser, kGlobalOptions);
    if (!parser.parse(arguments))
        return usageError(refusalOf(parser, kGlobalOptions, arguments));
    if (parser.isSet(kHelp))
        return printed(usage());
    const std::optional<int> wait = waitOf(parser);
    if (!wait)
        return usageError(QStringLiteral("valor inválido para --esperar: ") + parser.value(QStringLiteral("esperar")));
    if (parser.isSet(QStringLiteral("version")))
        return printed(QStringLiteral("zel-batch %1.%2.%3\n")
                           .arg(ZEL_VERSION_MAJOR)
                           .arg(ZEL_VERSION_MINOR)
                           .arg(ZEL_VERSION_PATCH));
    QStringList line = parser.positionalArguments();
    if (line.isEmpty())
        return usageError(QStringLiteral("falta o COMANDO"));
    const BatchCommand *command = commandNamed(line.first());
    if (!command)
        return usageError(QStringLiteral("comando desconhecido: ") + line.first());
    // The command's parser takes the first word as the program's name.
    line.first() = arguments.first();
    QCommandLineParser commandParser;
    if (const auto stopped = parseCommand(*command, line, commandParser))
        return *stopped;
    const QString caller = callerFolder();
    const BatchArguments commandArguments(commandParser, caller);
    if (command->check) {
        if (const auto problem = command->check(commandArguments))
            return usageError(*problem, command);
    }

    QtWarningFilter::install();
    const std::unique_ptr<QCoreApplication> application = applicationFor(*command, argc, argv);
    const QString pasta = QStringLiteral("pasta");
    const ProgramFolder::Choice folder = parser.isSet(pasta)
        ? ProgramFolder::Choice{QDir::cleanPath(QDir(caller).absoluteFilePath(parser.value(pasta))), {}}
        : ProgramFolder::choose(QCoreApplication::applicationDirPath());
    BatchSession session(folder.folder, *wait);
    if (!folder.error.isEmpty()) {
        session.messages().show(Message::error(folder.error));
        return BatchSession::kUnusable;
    }
    // A database or file failure that a command leaves to its caller is said
    // like any other, and refuses the run.
    return showingFailure(session.messages(), BatchSession::kRefused,
                          [&] { return command->run(session, commandArguments); });
}

QString usage()
{
    QString text = kProgram
        + QStringLiteral("COMANDO [ARGUMENTOS]\n"
                         "     zel-batch [COMANDO] --help | --version\n"
                         "\n"
                         "comandos:\n");
    for (const BatchCommand &command : batchCommands())
        text += commandText(QStringLiteral("  "), command);
    return text + QStringLiteral("\nopções:\n") + optionsText(2, kGlobalOptions)
        + optionLine(2, QStringLiteral("-h, --help"), "mostra este texto; depois de um COMANDO, só o dele")
        + QStringLiteral("\nUm ARQUIVO relativo é o da pasta de onde o zel-batch é chamado.\n\n") + kExitCodes;
}

QString commandUsage(const BatchCommand &command)
{
    return commandText(kProgram, command);
}

int usageError(const QString &reason, const BatchCommand *command)
{
    print(stderr, QStringLiteral("zel-batch: ") + reason + u'\n' + (command ? commandUsage(*command) : usage()));
    return BatchSession::kUnusable;
}

} // namespace zel::BatchCommandLine
