/*
 * Runs the batch program on a prepared program folder and checks three results: the exit code, the
 * printed lines and the error lines. The company cases are table driven. Each one fills a new
 * folder with the same two companies, runs one command, then lists the register in a second run,
 * so it proves what was stored and not only what was printed. The damage test spoils one database
 * page before its run. The parameters test keeps one folder through all its commands, so its steps
 * depend on their order.
 */
#include "support/BatchRun.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace zel::test;

namespace {

// Company 1 has a debit, company 2 has none.
const QString kCompanies =
    QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                   "VALUES (1, '123', 'SÃO JOSÉ LTDA', 'AB'), (2, '456', 'OUTRA', 'CD');"
                   "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) VALUES (1, 7, '1.234.566')");
// A listed company is code, agreement, abbreviation and name, parted by tabs. The INSERT above
// gives the name before the abbreviation, so the two orders differ.
const QString kFirst = QStringLiteral("1\t123\tAB\tSÃO JOSÉ LTDA");
const QString kSecond = QStringLiteral("2\t456\tCD\tOUTRA");

// Reads the register through a run of its own. The exit code is dropped, so a listing that fails
// shows up only as lines that differ from the expected ones.
QStringList listed(const TestProgramFolder &folder)
{
    return runBatch({"--pasta", folder.path(), "empresa", "listar"}).lines;
}

} // namespace

class BatchSetupTest : public QObject {
    Q_OBJECT

private slots:
    // Each action of the register with the screens' checks and messages;
    // a refused or wrong line leaves the companies as they were.
    void companies_data()
    {
        // These follow "--pasta <folder> empresa" on the command line, so the first one is the
        // action.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        // Because an empty list means the two starting companies, a row cannot use it to expect a
        // register with no companies left.
        QTest::addColumn<QStringList>("after"); // empty: as before
        const QStringList none;
        QTest::newRow("list") << QStringList{"listar"} << 0 << QStringList{kFirst, kSecond} << none;
        // The agreement keeps its leading zeros, so it is handled as text. The test body also
        // looks for this very value to decide whether to check the company's folder.
        QTest::newRow("include") << QStringList{"incluir", "--codigo", "30",      "--convenio", "000789",
                                                "--nome",  "NOVA",     "--sigla", "EF"}
                                 << 0 << none << QStringList{kFirst, kSecond, "30\t000789\tEF\tNOVA"};
        // One message serves both clashes. The next two rows separate them: code 2 is taken while
        // EF is free, then code 3 is free while AB is taken.
        const QStringList taken{"Contrato já cadastrado..."};
        QTest::newRow("include a code taken")
            << QStringList{"incluir", "--codigo", "2", "--convenio", "789", "--nome", "NOVA", "--sigla", "EF"} << 1
            << taken << none;
        QTest::newRow("include an abbreviation taken")
            << QStringList{"incluir", "--codigo", "3", "--convenio", "789", "--nome", "NOVA", "--sigla", "AB"} << 1
            << taken << none;
        // Both texts are stored in capitals, accented letters included, and the apostrophe is
        // dropped: "d'ávila ção" becomes "DÁVILA ÇÃO". The agreement 789 is not padded with zeros.
        QTest::newRow("include in small letters, as the screen's keys take it")
            << QStringList{"incluir", "--codigo", "30", "--convenio", "789", "--nome", "d'ávila ção", "--sigla", "ef"}
            << 0 << none << QStringList{kFirst, kSecond, u"30\t789\tEF\tDÁVILA ÇÃO"_qs};
        // Company 1 holds "AB", so "ab" clashes only if the check disregards the case as typed.
        QTest::newRow("change to an abbreviation taken, in small letters")
            << QStringList{"alterar", "--codigo", "2", "--sigla", "ab"} << 1 << taken << none;
        // An option given with an empty value reaches the field checks and ends with 1. Leaving
        // the option out altogether, as a later row does, is a usage error and ends with 2.
        QTest::newRow("include without an agreement")
            << QStringList{"incluir", "--codigo", "3", "--convenio", "", "--nome", "NOVA", "--sigla", "EF"} << 1
            << QStringList{"Nº de Convênio inválido...", "Deseja Corrigir ? "} << none;
        QTest::newRow("change the name") << QStringList{"alterar", "--codigo", "2", "--nome", "OUTRO NOME"} << 0 << none
                                         << QStringList{kFirst, "2\t456\tCD\tOUTRO NOME"};
        QTest::newRow("change to a blank abbreviation")
            << QStringList{"alterar", "--codigo", "2", "--sigla", " "} << 1
            << QStringList{"Sigla inválida...", "Deseja Corrigir ? "} << none;
        QTest::newRow("change a company not registered") << QStringList{"alterar", "--codigo", "9", "--nome", "X"} << 1
                                                         << QStringList{"Empresa não cadastrada: 9"} << none;
        // The question is printed although the arguments carry no answer, and the deletion goes
        // ahead.
        QTest::newRow("delete") << QStringList{"excluir", "--codigo", "2"} << 0
                                << QStringList{"Confirma a exclusão do registro marcado?"} << QStringList{kFirst};
        // Company 1 is the one with a row in ZEL_Remessas, which is what blocks its deletion.
        // Company 2 has none, so the row above can delete it.
        QTest::newRow("delete a company with debits")
            << QStringList{"excluir", "--codigo", "1"} << 1
            << QStringList{"Não é possivel a exclusão de Empresa.", "Há registro de movimentação para esta Empresa."}
            << none;
        // From here on the command line itself is wrong: the exit code is 2, nothing is printed as
        // normal output and the register stays the same.
        QTest::newRow("unknown action") << QStringList{"mudar"} << 2 << none << none;
        QTest::newRow("include without its abbreviation")
            << QStringList{"incluir", "--codigo", "3", "--convenio", "789", "--nome", "NOVA"} << 2 << none << none;
        QTest::newRow("agreement not digits")
            << QStringList{"alterar", "--codigo", "2", "--convenio", "12a"} << 2 << none << none;
        // Seven digits are a usage error, while the six of 000789 in the include case pass.
        QTest::newRow("agreement of 7 digits")
            << QStringList{"alterar", "--codigo", "2", "--convenio", "1234567"} << 2 << none << none;
        QTest::newRow("name of 21 characters")
            << QStringList{"alterar", "--codigo", "2", "--nome", QString(21, u'N')} << 2 << none << none;
        // The same command without --nome deletes company 2, so the unchanged register shows that
        // the extra option stops the run before it deletes.
        QTest::newRow("delete with a field")
            << QStringList{"excluir", "--codigo", "2", "--nome", "X"} << 2 << none << none;
    }
    void companies()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, after);
        TestProgramFolder folder;
        folder.sql(kCompanies);
        const BatchRun run = runBatch(QStringList{"--pasta", folder.path(), "empresa"} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.lines, lines);
        // Error lines appear exactly when the exit code is 2. A refusal with code 1 is told in the
        // normal output instead.
        QCOMPARE(run.errors.isEmpty(), exitCode != 2);
        // The extra parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(listed(folder), after.isEmpty() ? (QStringList{kFirst, kSecond}) : after);
        // Including a company also makes its folder under Remessas, named CV plus the agreement
        // with its zeros.
        if (arguments.contains("000789"))
            QVERIFY(QFileInfo(folder.file("Remessas/CV000789")).isDir());
    }

    // A part of the database that cannot be read once the run has opened it
    // refuses the command with the engine's reason, never an empty success.
    void damagedDatabaseRefusesTheCommand_data()
    {
        // A name from sqlite_master, which holds tables and indexes alike, so either kind can be
        // damaged.
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("the companies' list") << "ID_SIGLA" << QStringList{"empresa", "listar"};
        QTest::newRow("the lots of a company") << "ZEL_Lotes" << QStringList{"lotes", "--empresa", "1"};
    }
    void damagedDatabaseRefusesTheCommand()
    {
        QFETCH(QString, damaged);
        QFETCH(QStringList, arguments);
        TestProgramFolder folder;
        folder.sql(kCompanies);
        const qint64 pageSize = folder.value("PRAGMA page_size").toLongLong();
        // The root page is where SQLite starts reading a table or index, so a read that uses it
        // cannot avoid the damage.
        const qint64 page =
            folder.value("SELECT rootpage FROM sqlite_master WHERE name = '" + damaged + "'").toLongLong();
        // Page 1 holds the file header and the schema. Damaging it would stop the run at opening,
        // which is not the case under test. A result of 0, as from text that is no number, fails
        // here too.
        QVERIFY(page > 1);
        QFile database(folder.database());
        QVERIFY(database.open(QIODevice::ReadWrite));
        // SQLite counts pages from 1, so page 5 of 4096 bytes starts at 4 * 4096 = 16384.
        QVERIFY(database.seek((page - 1) * pageSize));
        // The first byte of the page gives its b-tree type, and 0xff is not a valid one, so SQLite
        // reports corruption when it reads the page.
        database.write(QByteArray(16, '\xff'));
        // Closing flushes the buffered bytes, so the program started next finds them in the file.
        database.close();
        const BatchRun run = runBatch(QStringList{"--pasta", folder.path()} + arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.lines.size(), 1);
        // 11 is SQLITE_CORRUPT and the text in parentheses is SQLite's message for it. Only the
        // two ends are compared, so the wording between them may vary.
        QVERIFY2(run.lines.first().startsWith("11 - ")
                     && run.lines.first().endsWith("(database disk image is malformed)"),
                 qPrintable(run.lines.first()));
        QCOMPARE(run.errors, QStringList{});
    }

    // The parameters as the screen stores them: shown one per line, set from
    // the caller's folder, and refused whole with the screen's message.
    void parameters()
    {
        TestProgramFolder folder({"EDI/Remessa", "EDI/Retorno"});
        folder.write("EDI/edi", "");
        const QStringList base{"--pasta", folder.path(), "parametros"};
        // Without options the command shows the parameters. Each call is a new run, so it gives
        // what is stored at that moment.
        const auto shown = [&] { return runBatchFrom(folder.path(), base).lines; };
        const QStringList defaults{"remessa\t" + folder.file("Remessas"), "retorno\t" + folder.file("Retornos"),
                                   "transmissao\t/", "reimpressao\t" + folder.file("Reimpressao")};
        QCOMPARE(runBatch(base).lines, defaults);

        // Relative and absolute paths are mixed on purpose: "EDI/Remessa" and "EDI/edi" are
        // resolved from the folder the run starts in, and all are stored as full paths.
        // --reimpressao is not given, so it must keep its default.
        const BatchRun set = runBatchFrom(folder.path(),
                                          base
                                              + QStringList{"--remessa", "EDI/Remessa", "--retorno",
                                                            folder.file("EDI/Retorno"), "--transmissao", "EDI/edi"});
        QCOMPARE(set.exitCode, 0);
        QCOMPARE(set.lines, QStringList{});
        const QStringList stored{"remessa\t" + folder.file("EDI/Remessa"), "retorno\t" + folder.file("EDI/Retorno"),
                                 "transmissao\t" + folder.file("EDI/edi"),
                                 "reimpressao\t" + folder.file("Reimpressao")};
        QCOMPARE(shown(), stored);

        const BatchRun missing = runBatch(base + QStringList{"--reimpressao", folder.file("nada")});
        QCOMPARE(missing.exitCode, 1);
        QCOMPARE(missing.lines,
                 QStringList{"Diretório " + folder.file("nada")
                             + u" do parâmetro Reimpressão não existe ou informação inválida. "
                               u"Favor corrigir."_qs});
        // A single space counts as not filled in, even though the option is present.
        const BatchRun blank = runBatch(base + QStringList{"--retorno", " "});
        QCOMPARE(blank.exitCode, 1);
        QCOMPARE(
            blank.lines,
            (QStringList{u"Todos os campos de parâmetro devem estar preenchidos com seus respectivos caminhos..."_qs,
                         "Favor Corrigir."}));
        // Neither refused command may have changed a value, so the listing still equals the one
        // after the successful change.
        QCOMPARE(shown(), stored);
    }
};

// A main without a GUI application is enough, as the tests only start processes and read files.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BatchSetupTest)
#include "batch_setup_test.moc"
