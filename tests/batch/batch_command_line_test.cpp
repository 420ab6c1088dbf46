#include "support/BatchRun.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zel::test;

namespace {

const QString kUsageStart = QStringLiteral("uso: zel-batch [--pasta DIR] COMANDO [ARGUMENTOS]");

} // namespace

class BatchCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void helpGoesToStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--help") << QStringList{"--help"};
        QTest::newRow("-h") << QStringList{"-h"};
        QTest::newRow("after a command") << QStringList{"remessa", "--help"};
    }
    void helpGoesToStandardOutput()
    {
        QFETCH(QStringList, arguments);
        const BatchRun result = runBatch(arguments);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.errors, QStringList{});
        QCOMPARE(result.lines.value(0), kUsageStart);
        for (const char *command : {"verificar", "remessa --empresa CODIGO --lote N [--substituir]",
                                    "retorno --empresa CODIGO ARQUIVO", "importar ARQUIVO"})
            QVERIFY2(result.lines.contains(QStringLiteral("  ") + QLatin1String(command)), command);
    }

    void versionNamesTheProgram()
    {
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
        QTest::addColumn<QString>("reason");
        QTest::newRow("no command") << QStringList{} << "falta o COMANDO";
        QTest::newRow("unknown command") << QStringList{"nada"} << "comando desconhecido: nada";
        QTest::newRow("unknown option") << QStringList{"--x", "verificar"} << u"opção desconhecida: --x"_qs;
        QTest::newRow("folder without its value") << QStringList{"--pasta"} << "falta o valor de --pasta";
        QTest::newRow("unknown option of a command")
            << QStringList{"remessa", "--empresa", "1", "--lote", "7", "-x"} << u"opção desconhecida: -x"_qs;
        QTest::newRow("missing option") << QStringList{"remessa", "--empresa", "1"} << u"falta a opção --lote"_qs;
        QTest::newRow("option without its value")
            << QStringList{"remessa", "--empresa", "1", "--lote"} << "falta o valor de --lote";
        QTest::newRow("flag given a value")
            << QStringList{"remessa", "--empresa", "1", "--lote", "7", "--substituir=sim"}
            << u"a opção --substituir não leva valor"_qs;
        QTest::newRow("lot not a number")
            << QStringList{"remessa", "--empresa", "1", "--lote=7a"} << u"valor inválido para --lote: 7a"_qs;
        QTest::newRow("company not a code")
            << QStringList{"retorno", "--empresa", "AB", "RET.Dbt"} << u"valor inválido para --empresa: AB"_qs;
        QTest::newRow("missing argument") << QStringList{"retorno", "--empresa", "1"} << "falta o argumento ARQUIVO";
        QTest::newRow("extra argument") << QStringList{"importar", "A.Cad", "B.Cad"} << "argumento a mais: B.Cad";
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
        const QTemporaryDir dir;
        const BatchRun result = runBatch(QStringList{"--pasta", dir.filePath("absent")} + arguments);
        QCOMPARE(result.exitCode, 2);
        QCOMPARE(result.lines, QStringList{});
        QCOMPARE(result.errors.value(0), QStringLiteral("zel-batch: ") + reason);
        QCOMPARE(result.errors.value(1), kUsageStart);
    }
};

QTEST_GUILESS_MAIN(BatchCommandLineTest)
#include "batch_command_line_test.moc"
