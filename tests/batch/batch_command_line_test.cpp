/*
 * Runs zel-batch on command lines that ask for help or the version, or that are misspelt, and
 * checks the exit code and which stream the text lands on. Help and version text goes to standard
 * output with code 0, while a usage error leaves that stream empty, ends with 2 and puts the
 * reason first on standard error, then a usage line. The expected texts are built from one shared
 * program prefix, and a single list of command words drives the checks of each command's own help.
 */
#include "support/BatchRun.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zel::test;

namespace {

// Ends in a space because a command word is appended straight after it, here and in the tests.
const QString kProgram = QStringLiteral("uso: zel-batch [--pasta DIR] [--esperar SEGUNDOS] ");
const QString kUsageStart = kProgram + QStringLiteral("COMANDO [ARGUMENTOS]");
// The first word of each command's line in the usage.
const QStringList kCommands{"verificar", "empresa",  "parametros", "lote",   "lotes",    "remessa",
                            "retorno",   "importar", "relatorio",  "backup", "restaurar"};

} // namespace

class BatchCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void helpGoesToStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
    }
    // The usage lists each command on a line of its own, indented by two spaces. Since contains()
    // on a string list matches whole elements, a changed option or bracket in one of the four
    // lines tried fails the test.
    void helpGoesToStandardOutput()
    {
        QFETCH(QStringList, arguments);
        const BatchRun result = runBatch(arguments);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.errors, QStringList{});
        QCOMPARE(result.lines.value(0), kUsageStart);
        for (const char *command :
             {"verificar [--completo]", "remessa --empresa CODIGO --lote N [--substituir]",
              "retorno [--empresa CODIGO] [--confirmar] [--pendentes] [ARQUIVO]", "importar ARQUIVO"})
            QVERIFY2(result.lines.contains(QStringLiteral("  ") + QLatin1String(command)), command);
        // The exit codes close the text.
        QCOMPARE(result.lines.mid(result.lines.size() - 8, 2), (QStringList{"saída:", "  0   feito"}));
        // The heading was looked for eight lines from the end, so a line added to or taken from
        // this closing part of the help moves it and the number 8 has to follow.
        QVERIFY(result.lines.last().contains("--esperar SEGUNDOS"));
    }

    // COMANDO --help shows that command's line, what it does and its
    // options, and no other command; with a usage error in its part of the
    // line, the same follows the reason on standard error.
    void commandHelpShowsThatCommandAlone()
    {
        for (const QString &command : kCommands) {
            const BatchRun help = runBatch({command, "--help"});
            QCOMPARE(help.exitCode, 0);
            QCOMPARE(help.errors, QStringList{});
            // Only the start of the first line is fixed, so a command's options can change without
            // touching this test.
            QVERIFY2(help.lines.value(0).startsWith(kProgram + command), qPrintable(help.lines.value(0)));
            for (const QString &other : kCommands) {
                // The first line is skipped because it is the command's own usage. After it no
                // line may look like an entry of the general list, not even the entry of the
                // command itself, which the inner loop also tries.
                for (const QString &line : help.lines.mid(1))
                    QVERIFY2(!line.startsWith(QStringLiteral("  ") + other),
                             qPrintable(command + QStringLiteral(": ") + line));
            }
            QVERIFY(!help.lines.contains("saída:"));
        }
        // Leaves out --lote on purpose. Only the first two lines of standard error are compared:
        // the reason, then the usage line of remessa instead of the general one.
        const BatchRun error = runBatch({"remessa", "--empresa", "1"});
        QCOMPARE(error.exitCode, 2);
        QCOMPARE(error.errors.mid(0, 2),
                 (QStringList{u"zel-batch: falta a opção --lote"_qs,
                              kProgram + "remessa --empresa CODIGO --lote N [--substituir]"}));
    }

    void versionNamesTheProgram()
    {
        // The expected numbers come from the version macros, so a new version needs no change
        // here.
        const BatchRun result = runBatch({"--version"});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines,
                 QStringList{QStringLiteral("zel-batch %1.%2.%3")
                                 .arg(ZEL_VERSION_MAJOR)
                                 .arg(ZEL_VERSION_MINOR)
                                 .arg(ZEL_VERSION_PATCH)});
        QCOMPARE(result.errors, QStringList{});
    }

    // A usage error says why and shows the usage on standard error, before
    // the program folder is even looked at (here it does not exist).
    void usageErrorsGoToStandardError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The text expected after "zel-batch: " on the first line of standard error.
        QTest::addColumn<QString>("reason");
        QTest::newRow("no command") << QStringList{} << "falta o COMANDO";
        QTest::newRow("unknown command") << QStringList{"nada"} << "comando desconhecido: nada";
        QTest::newRow("unknown option") << QStringList{"--x", "verificar"} << u"opção desconhecida: --x"_qs;
        // The test itself puts a complete --pasta in front, so the line run is --pasta, a folder,
        // --pasta, and it is the second one that lacks its value.
        QTest::newRow("folder without its value") << QStringList{"--pasta"} << "falta o valor de --pasta";
        QTest::newRow("wait not a number")
            << QStringList{"--esperar", "x", "verificar"} << u"valor inválido para --esperar: x"_qs;
        // A day has 86400 seconds, so 86401 is the first number over it.
        QTest::newRow("wait over a day") << QStringList{"--esperar", "86401", "verificar"}
                                         << u"valor inválido para --esperar: 86401"_qs;
        // The options remessa requires are given, which leaves the unknown one as the only thing
        // to complain about.
        QTest::newRow("unknown option of a command")
            << QStringList{"remessa", "--empresa", "1", "--lote", "7", "-x"} << u"opção desconhecida: -x"_qs;
        QTest::newRow("missing option") << QStringList{"remessa", "--empresa", "1"} << u"falta a opção --lote"_qs;
        QTest::newRow("option without its value")
            << QStringList{"remessa", "--empresa", "1", "--lote"} << "falta o valor de --lote";
        QTest::newRow("flag given a value")
            << QStringList{"remessa", "--empresa", "1", "--lote", "7", "--substituir=sim"}
            << u"a opção --substituir não leva valor"_qs;
        // The value is joined to its option with "=" here, and the reason still quotes the value
        // alone.
        QTest::newRow("lot not a number")
            << QStringList{"remessa", "--empresa", "1", "--lote=7a"} << u"valor inválido para --lote: 7a"_qs;
        QTest::newRow("company not a code")
            << QStringList{"retorno", "--empresa", "AB", "RET.Dbt"} << u"valor inválido para --empresa: AB"_qs;
        QTest::newRow("missing argument")
            << QStringList{"retorno", "--empresa", "1"} << "falta o argumento ARQUIVO (ou --pendentes)";
        QTest::newRow("extra argument") << QStringList{"importar", "A.Cad", "B.Cad"} << "argumento a mais: B.Cad";
        // With --pendentes the command takes no file, so the file name counts as an argument too
        // many.
        QTest::newRow("pending returns and a file")
            << QStringList{"retorno", "--pendentes", "RET.Dbt"} << "argumento a mais: RET.Dbt";
        QTest::newRow("a return without its company")
            << QStringList{"retorno", "RET.Dbt"} << u"falta a opção --empresa"_qs;
        QTest::newRow("next lot misspelt")
            << QStringList{"lote", "--empresa", "1", "--lote", "próximo"} << u"valor inválido para --lote: próximo"_qs;
        QTest::newRow("unknown report") << QStringList{"relatorio", "outro", "--pdf", "x.pdf"}
                                        << u"relatório desconhecido: outro"_qs;
        QTest::newRow("report of a file without it")
            << QStringList{"relatorio", "arquivo", "--pdf", "x.pdf"} << "falta o argumento ARQUIVO";
        QTest::newRow("borderô without its company")
            << QStringList{"relatorio", "bordero", "--lote", "7", "--pdf", "x.pdf"} << u"falta a opção --empresa"_qs;
    }
    void usageErrorsGoToStandardError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        // The folder named below is a child of this directory that is never created, so its path
        // cannot exist by chance.
        const QTemporaryDir dir;
        const BatchRun result = runBatch(QStringList{"--pasta", dir.filePath("absent")} + arguments);
        // An unusable folder ends with 2 as well, so the code alone does not show that the
        // arguments were at fault; the reason compared below does.
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.lines, QStringList{});
        QCOMPARE(result.errors.value(0), QStringLiteral("zel-batch: ") + reason);
        // value(1) gives an empty string when there is no second line, so a missing usage fails
        // the check instead of reading past the end.
        QVERIFY2(result.errors.value(1).startsWith(kProgram), qPrintable(result.errors.value(1)));
    }
};

QTEST_GUILESS_MAIN(BatchCommandLineTest)
#include "batch_command_line_test.moc"
