#include "base/FileSizeSignal.h"
#include "batch/BatchCommand.h"
#include "batch/BatchSession.h"
#include "batch/ImportarCommand.h"
#include "batch/RelatorioCommand.h"
#include "batch/RemessaCommand.h"
#include "batch/RetornoCommand.h"
#include "batch/VerifyCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace zel;

namespace {

// One line per command.
const BatchCommand kCommands[] = {
    {"verificar", "verificar", runVerificar},
    {"retorno", "retorno --empresa CODIGO ARQUIVO", runRetorno},
    {"importar", "importar ARQUIVO", runImportar},
    {"remessa", "remessa --empresa CODIGO --lote N [--substituir]", runRemessa},
    {"relatorio",
     "relatorio (bordero --empresa CODIGO --lote N | critica --empresa CODIGO --retorno ARQUIVO | clientes | totais"
     " | arquivo ARQUIVO) --pdf SAIDA",
     runRelatorio},
};

int usage()
{
    std::fputs("uso: zel-batch [--pasta DIR] COMANDO [ARGUMENTOS]\ncomandos:\n", stderr);
    for (const BatchCommand &command : kCommands)
        std::fprintf(stderr, "  %s\n", command.usage);
    return BatchSession::kUnusable;
}

const BatchCommand *findCommand(const QString &name)
{
    for (const BatchCommand &command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    ignoreFileSizeSignal();
    // Reports are drawn with fonts, which need a GUI application; zel-batch
    // shows no window, so it never needs a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString folder = QCoreApplication::applicationDirPath();
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("--pasta")) {
        if (arguments.size() < 2)
            return usage();
        folder = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty())
        return usage();
    const BatchCommand *command = findCommand(arguments.takeFirst());
    if (!command)
        return usage();
    BatchSession session(QDir(folder).absolutePath());
    return command->run(session, arguments);
}
