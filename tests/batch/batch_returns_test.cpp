/*
 * Runs the batch commands "retorno" and "importar" as a user or a timer would and checks what they
 * leave behind: the printed lines, the exit code, the debits in the database and the folder where
 * the file ends up. Each test builds its own program folder, fills it with addDebits and a file
 * made by the helpers, runs the command and reads the results back. A handled file is expected to
 * go from EDI to Ret_Proc, and a refused one normally stays where it was. The last test kills the
 * process at different moments to check that a return is applied completely or not at all.
 */
#include "database/DebitTotals.h"
#include "support/BatchRun.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QtTest>

#include <filesystem>
#include <fstream>

using namespace zel;
using namespace zel::test;

namespace {

// A return with a header and no results. With "9999" it belongs to an agreement that the test
// company does not have, which makes it a file that must be refused.
QByteArray header(const QByteArray &agreement = "1234")
{
    return lines({returnHeader("2", agreement)});
}

// A return with one result for each of the debits 1..count.
QByteArray returnOf(int count)
{
    QList<QByteArray> records{returnHeader()};
    for (int id = 1; id <= count; ++id)
        records << returnResult(QByteArray::number(id));
    return lines(records);
}

// A file the command handles: a return of debits 1..3, or one client line.
QByteArray handledBy(const QString &command)
{
    return command == u"retorno"_qs ? returnOf(3) : QByteArray("ana").leftJustified(55, ' ') + "1234566\r\n";
}

// Inserts debits 1 to count for company 1, in lot 7, all on the same account. A single recursive
// statement keeps this fast for the 20000 rows of the kill test. The count must be at least 1,
// because the first SELECT yields a row before the limit is looked at. The insert sets no amount.
void addDebits(const TestProgramFolder &folder, int count)
{
    folder.sql(kReturnCompany);
    folder.sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                              "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) SELECT i, 1, "
                              "7, '1.234.566' FROM n")
                   .arg(count));
}

// Counts the debits marked with code '00', the one that processesAReturn reports as collected.
// Zero means that nothing of a return of this kind reached the database.
qint64 applied(const TestProgramFolder &folder)
{
    return folder.value(QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Retorno = '00'")).toLongLong();
}

// A file of the folder under a name of raw bytes.
std::filesystem::path rawPath(const TestProgramFolder &folder, const QByteArray &relative)
{
    return std::filesystem::path(QFile::encodeName(folder.path()).toStdString()) / relative.toStdString();
}

// The stream is a temporary, so it is closed, and its bytes are written out, before the next
// statement runs the program on the file.
void writeRaw(const std::filesystem::path &path, const QByteArray &bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
}

} // namespace

// Keeps no state between tests: the folder is a local variable in each, and where a test loops,
// each pass gets a new one.
class BatchReturnsTest : public QObject {
    Q_OBJECT

private slots:
    // The plain successful case, with the complete output. The 4 records are the header (A) and
    // three results (F), and the debits have no amount, hence the 0,00. The eight lines counted
    // here are the base for the line counts expected in later tests.
    void processesAReturn()
    {
        TestProgramFolder folder;
        addDebits(folder, 3);
        folder.write(QStringLiteral("EDI/RET.Dbt"), returnOf(3));
        const BatchRun result =
            runBatch({"--pasta", folder.path(), "retorno", "--empresa", "1", folder.file("EDI/RET.Dbt")});
        QCOMPARE(result.lines,
                 (QStringList{u"Fim do processamento do arquivo: RET.Dbt"_qs, QString(),
                              u"Registros lidos: 4 (A: 1, F: 3)"_qs, u"Código 00: 3 débito(s), 0,00"_qs,
                              u"Valor arrecadado (código 00): 0,00"_qs, u"Opções (B) aplicadas: 0"_qs,
                              u"Ocorrências (C) aplicadas: 0"_qs, u"Registros ignorados: 0"_qs}));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(applied(folder), 3);
        // The file must be gone from EDI and present with the same bytes in both Ret_Proc and
        // Retornos, so the original is never lost by being processed.
        QVERIFY(!QFileInfo::exists(folder.file("EDI/RET.Dbt")));
        QCOMPARE(folder.read("Ret_Proc/RET.Dbt"), returnOf(3));
        QCOMPARE(folder.read("Retornos/RET.Dbt"), returnOf(3));
    }

    // FILE, OTHER and NONE are placeholders because the folder's path is not known until the test
    // itself runs. Exit code 1 goes with a file or a company that was looked at and refused, 2
    // with a wrong command line, a missing file or a file of the wrong kind.
    void refusesWhatItCannotProcess_data()
    {
        QTest::addColumn<QStringList>("arguments"); // FILE stands for the return file
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("other agreement") << QStringList{"retorno", "--empresa", "1", "FILE"} << header("9999") << 1
                                         << QStringList{u"Este retorno não pertence a"_qs,
                                                        u"Empresa cadastrada neste aplicativo..."_qs};
        QTest::newRow("unknown company") << QStringList{"retorno", "--empresa", "9", "FILE"} << header() << 1
                                         << QStringList{u"Empresa não cadastrada: 9"_qs};
        QTest::newRow("missing file") << QStringList{"retorno", "--empresa", "1", "NONE"} << header() << 2
                                      << QStringList{};
        QTest::newRow("file of another kind") << QStringList{"retorno", "--empresa", "1", "OTHER"} << header() << 2
                                              << QStringList{u"O arquivo RET.txt não é .Cad, .Dbt, .Rap nem .Rel."_qs};
        QTest::newRow("company not a number")
            << QStringList{"retorno", "--empresa", "AB", "FILE"} << header() << 2 << QStringList{};
        QTest::newRow("no company") << QStringList{"retorno", "FILE"} << header() << 2 << QStringList{};
        QTest::newRow("import without file") << QStringList{"importar"} << header() << 2 << QStringList{};
        // The length is given explicitly; without it the array would end at the first zero byte
        // and the file would be empty instead of binary.
        QTest::newRow("import of a binary file")
            << QStringList{"importar", "FILE"} << QByteArray("\0\0", 2) << 1
            << QStringList{u"O arquivo RET.Dbt não é um arquivo texto: a linha 1 tem caracteres inválidos."_qs,
                           u"Nenhum cliente foi importado."_qs};
    }
    void refusesWhatItCannotProcess()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, data);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        TestProgramFolder folder;
        addDebits(folder, 1);
        folder.write(QStringLiteral("EDI/RET.Dbt"), data);
        folder.write(QStringLiteral("EDI/RET.txt"), data);
        // The anchors limit each replacement to an argument that is the placeholder and nothing
        // else, so a path put in by one call cannot be altered by the next. NONE.Dbt is never
        // created.
        arguments.replaceInStrings(QRegularExpression("^FILE$"), folder.file("EDI/RET.Dbt"));
        arguments.replaceInStrings(QRegularExpression("^OTHER$"), folder.file("EDI/RET.txt"));
        arguments.replaceInStrings(QRegularExpression("^NONE$"), folder.file("EDI/NONE.Dbt"));
        const BatchRun result = runBatch(QStringList{"--pasta", folder.path()} + arguments);
        QCOMPARE(result.exitCode, exitCode);
        // A row with exit code 2 and no lines leaves the output unchecked. With any other code an
        // empty list would mean that nothing may be printed.
        if (exitCode != 2 || !lines.isEmpty())
            QCOMPARE(result.lines, lines);
        // A refusal must leave no trace: no debit applied, and the file still in EDI with its
        // bytes unchanged.
        QCOMPARE(applied(folder), 0);
        QCOMPARE(folder.read("EDI/RET.Dbt"), data);
    }

    // Two clients whose accounts differ only in the last digit. 1234566 is accepted; 1234567 is
    // the one that brings up the four lines about Cliente.log, which do not appear when
    // handledBy's single client is imported. The run still ends with 0 and the file is moved, so
    // one bad account does not hold back the others.
    void importsClients()
    {
        TestProgramFolder folder;
        const QByteArray file = QByteArray("ana").leftJustified(55, ' ') + "1234566\r\n"
            + QByteArray("bia").leftJustified(55, ' ') + "1234567\r\n";
        folder.write(QStringLiteral("Entrada/CLI.Cad"), file);
        const BatchRun result = runBatch({"--pasta", folder.path(), "importar", folder.file("Entrada/CLI.Cad")});
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines,
                 (QStringList{u"Abra o Arquivo < Cliente.log > que se"_qs, u"encontrar na mesma pasta do programa."_qs,
                              u"Verifique as Contas Correntes não importadas"_qs, u"por inconsistência..."_qs,
                              u"Os clientes com Contas Correntes válidas foram importadas..."_qs}));
        // SQLite's LIKE ignores the case of ASCII letters, and the % allows for anything after the
        // name, so this counts the client however the name is stored.
        QCOMPARE(
            folder.value(QStringLiteral("SELECT COUNT(*) FROM ZEL_Clientes WHERE CL_Nome LIKE 'ANA%'")).toLongLong(),
            1);
        QCOMPARE(folder.read("Ret_Proc/CLI.Cad"), file);
    }

    // A relative name is the caller's file, whatever the program folder holds
    // under that name.
    void readsARelativeNameFromTheCallersFolder_data()
    {
        QTest::addColumn<QString>("callerFolder"); // under the program folder
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file"); // the caller's file, under the program folder
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("return") << "EDI" << QStringList{"retorno", "--empresa", "1", "RET.Dbt"} << "EDI/RET.Dbt"
                                << returnOf(3);
        QTest::newRow("return in a sibling folder")
            << "Outra" << QStringList{"retorno", "--empresa", "1", "../EDI/./RET.Dbt"} << "EDI/RET.Dbt" << returnOf(3);
        QTest::newRow("client file") << "EDI" << QStringList{"importar", "RET.Dbt"} << "EDI/RET.Dbt"
                                     << QByteArray("ana").leftJustified(55, ' ') + "1234566\r\n";
    }
    void readsARelativeNameFromTheCallersFolder()
    {
        QFETCH(QString, callerFolder);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QByteArray, data);
        // Without the decoy, a name looked up in the program folder is simply not found; with it,
        // the wrong file is there and belongs to another agreement. The second pass also checks
        // that this file is left untouched.
        for (const bool decoy : {false, true}) {
            TestProgramFolder folder;
            addDebits(folder, 3);
            folder.write(file, data);
            // The caller's folder must exist to be the working folder of the run; Outra is not
            // created by the write above. For EDI, already there, this changes nothing.
            QDir().mkpath(folder.file(callerFolder));
            if (decoy)
                folder.write(QStringLiteral("RET.Dbt"), header("9999"));

            const BatchRun result =
                runBatchFrom(folder.file(callerFolder), QStringList{"--pasta", folder.path()} + arguments);
            QVERIFY2(result.exitCode == 0, qPrintable(result.lines.join(u'\n')));
            QVERIFY(!QFileInfo::exists(folder.file(file)));
            QCOMPARE(folder.read(QStringLiteral("Ret_Proc/RET.Dbt")), data);
            if (decoy)
                QCOMPARE(folder.read(QStringLiteral("RET.Dbt")), header("9999"));
        }
    }

    // A name that is not UTF-8 (a Latin-1 "ç") is found; the file is handled
    // under its name in UTF-8, and keeps its own name when it stays.
    void findsANameThatIsNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("utf8Twin"); // a file of the same name in UTF-8 is there
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("processed") << returnOf(3) << false << 0
                                   << QStringList{u"Fim do processamento do arquivo: RETç.Dbt"_qs};
        QTest::newRow("refused") << header("9999") << false << 1
                                 << QStringList{u"Este retorno não pertence a"_qs,
                                                u"Empresa cadastrada neste aplicativo..."_qs};
        QTest::newRow("its name in UTF-8 taken")
            << returnOf(3) << true << 2
            << QStringList{u"O nome do arquivo EDIPATH/RETç.Dbt não está em UTF-8 e não pôde ser regravado em UTF-8: "
                           u"já existe um arquivo com esse nome."_qs};
    }
    void findsANameThatIsNotUtf8()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, utf8Twin);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        // Declared before the guard below, and so destroyed after it: the file with the raw name
        // is removed first, and the folder can then be deleted.
        TestProgramFolder folder;
        addDebits(folder, 3);
        QDir().mkpath(folder.file("EDI"));
        const auto latin1 = rawPath(folder, "EDI/RET\xe7.Dbt");
        writeRaw(latin1, data);
        // The temporary folder cannot see that name to remove it.
        const auto removeLatin1 = qScopeGuard([&] { std::filesystem::remove(latin1); });
        if (utf8Twin)
            folder.write(u"EDI/RETç.Dbt"_qs, "twin");

        // The byte is spelled as an octal escape, 0347 being 3*64 + 4*8 + 7 = 231, or 0xE7.
        // Written as "ç" in the argument, it would reach the program as the two bytes of UTF-8 and
        // name another file.
        const BatchRun result =
            runBatchFrom(folder.file("EDI"), {"--pasta", folder.path(), "retorno", "--empresa", "1", "RET\\0347.Dbt"});
        // Compares only the first lines, since a processed return goes on with its summary.
        // replaceInStrings changes the list in place but not its size, so the order in which the
        // two arguments are evaluated does not matter.
        QCOMPARE(result.lines.mid(0, lines.size()), lines.replaceInStrings("EDIPATH", folder.file("EDI")));
        QCOMPARE(result.exitCode, exitCode);
        QCOMPARE(applied(folder), exitCode == 0 ? 3 : 0);
        // The raw name must be gone after success and still there after either refusal.
        QCOMPARE(std::filesystem::exists(latin1), exitCode != 0);
        // Without a twin the read is expected to give nothing: neither a processed nor a refused
        // file may be left in EDI under the UTF-8 name.
        QCOMPARE(folder.read(u"EDI/RETç.Dbt"_qs), utf8Twin ? QByteArray("twin") : QByteArray());
        if (exitCode == 0)
            QCOMPARE(folder.read(u"Ret_Proc/RETç.Dbt"_qs), data);
    }

    // After the company's return 7: the same bytes again, a number already
    // sent (refused, then with --confirmar) and a number after a gap.
    void answersForTheBanksSequence_data()
    {
        QTest::addColumn<QByteArray>("nsa");
        QTest::addColumn<bool>("sameBytes");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<QString>("line");
        QTest::newRow("same bytes") << QByteArray("000007") << true << false << 1 << false
                                    << "Nenhum registro foi aplicado.";
        QTest::newRow("repeated") << QByteArray("000007") << false << false << 1 << true
                                  << "Nenhum registro foi aplicado.";
        QTest::newRow("repeated, confirmed")
            << QByteArray("000007") << false << true << 0 << false << "Registros ignorados: 0";
        QTest::newRow("after a gap") << QByteArray("000010") << false << false << 3 << false
                                     << "Retornos do banco não recebidos (NSA): 8 e 9";
    }
    void answersForTheBanksSequence()
    {
        QFETCH(QByteArray, nsa);
        QFETCH(bool, sameBytes);
        QFETCH(bool, confirm);
        QFETCH(int, exitCode);
        QFETCH(bool, waiting);
        QFETCH(QString, line);
        TestProgramFolder folder;
        addDebits(folder, 3);
        folder.write(QStringLiteral("EDI/RET7.Dbt"), returnOf(3));
        const QStringList run{"--pasta", folder.path(), "retorno", "--empresa", "1"};
        // The first return has to succeed, since the rows are judged against its number 7. The
        // copy of run keeps the file name out of the arguments used for the second call.
        QCOMPARE(runBatch(QStringList(run) << folder.file("EDI/RET7.Dbt")).exitCode, 0);
        // The second form carries a single result with code 01, so its bytes differ from the first
        // return even when the number is the same.
        const QByteArray data =
            sameBytes ? returnOf(3) : lines({returnHeader("2", "1234", nsa), returnResult("1", "01")});
        folder.write(QStringLiteral("EDI/NOVO.Dbt"), data);
        QStringList arguments = run;
        if (confirm)
            arguments << "--confirmar";
        const BatchRun result = runBatch(arguments << folder.file("EDI/NOVO.Dbt"));
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.lines.contains(line), qPrintable(result.lines.join(u'\n')));
        QCOMPARE(QFileInfo::exists(folder.file("EDI/NOVO.Dbt")), waiting);
        QCOMPARE(QFileInfo::exists(folder.file("Ret_Proc/NOVO.Dbt")), !waiting);
        // The first return accounts for one row. A second is added only when the new file was
        // applied, which includes the run that ends with 3 for a gap.
        QCOMPARE(folder.value("SELECT COUNT(*) FROM ZEL_Retornos").toInt(), exitCode == 1 ? 1 : 2);
    }

    // A handled file that cannot reach Ret_Proc (here a plain file holds
    // that name, as a full disk would refuse the copy) ends the run with 3
    // and is reported; the end of the job is said last.
    void reportsAHandledFileThatStays_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("lastSuccess");
        QTest::newRow("return") << "retorno" << u"Fim do processamento do arquivo: RET.Dbt"_qs;
        QTest::newRow("client import") << "importar"
                                       << u"Os clientes com Contas Correntes válidas foram importadas..."_qs;
    }
    void reportsAHandledFileThatStays()
    {
        QFETCH(QString, command);
        QFETCH(QString, lastSuccess);
        TestProgramFolder folder;
        addDebits(folder, 3);
        const QByteArray data = handledBy(command);
        folder.write(QStringLiteral("EDI/RET.Dbt"), data);
        // A plain file in place of the folder makes the move fail for any user, which taking away
        // permissions would not do for an administrator.
        QDir(folder.file("Ret_Proc")).removeRecursively();
        folder.write(QStringLiteral("Ret_Proc"), "not a folder");
        QStringList arguments{"--pasta", folder.path(), command};
        if (command == u"retorno"_qs)
            arguments << "--empresa"
                      << "1";
        const BatchRun result = runBatch(arguments << folder.file("EDI/RET.Dbt"));
        QCOMPARE(result.exitCode, 3);
        // Three lines about the move come first. The import adds its one closing line, 4 in all;
        // the return adds the eight lines seen in processesAReturn, 11 in all.
        QCOMPARE(result.lines.size(), 4 + (command == u"retorno"_qs ? 7 : 0));
        QCOMPARE(result.lines.at(3), lastSuccess);
        QCOMPARE(result.lines.at(0),
                 u"O arquivo RET.Dbt foi processado, mas não pôde ser movido para a pasta Ret_Proc:"_qs);
        // The second line gives the reason for the failure. Only its presence is checked, as its
        // wording is not fixed here.
        QVERIFY(!result.lines.at(1).isEmpty());
        QCOMPARE(result.lines.at(2),
                 u"Retire-o da pasta "_qs + folder.file("EDI") + u" para que não seja processado de novo."_qs);
        QCOMPARE(folder.read("EDI/RET.Dbt"), data);
    }

    // A handled file whose name Ret_Proc already holds leaves the return
    // folder beside its namesake, which stays, and the last line says the
    // name it was kept by: a run on a timer finds nothing left to do again.
    void keepsAHandledFileBesideItsNamesake_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::newRow("return") << "retorno" << "RET.Dbt" << 9;
        QTest::newRow("client import") << "importar" << "RET.Dbt" << 2;
        QTest::newRow("bank report") << "retorno" << "RET.Rel" << 2;
    }
    void keepsAHandledFileBesideItsNamesake()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(int, lines);
        TestProgramFolder folder;
        addDebits(folder, 3);
        const QByteArray data = handledBy(command);
        folder.write(u"EDI/"_qs + name, data);
        folder.write(u"Ret_Proc/"_qs + name, "earlier");
        // Puts "-2" before the extension, giving RET-2.Dbt. The position 3 is the length of "RET",
        // so a row with a longer or shorter base name would need another one.
        const QString kept = QString(name).insert(3, u"-2"_qs);
        const QStringList arguments{"--pasta", folder.path(), command, "--empresa", "1", folder.file(u"EDI/"_qs + name)};
        // The import takes no --empresa, so its arguments are the first three, up to the command,
        // and the file at the end.
        const BatchRun result = runBatch(command == u"importar"_qs ? arguments.mid(0, 3) << arguments.last() : arguments);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.lines.size(), lines);
        QCOMPARE(result.lines.constLast(), u"O arquivo foi guardado na pasta Ret_Proc como "_qs + kept + u'.');
        QVERIFY(QDir(folder.file("EDI")).isEmpty());
        QCOMPARE(folder.read(u"Ret_Proc/"_qs + name), QByteArray("earlier"));
        QCOMPARE(folder.read(u"Ret_Proc/"_qs + kept), data);
    }

    // Killed at any moment, a return is applied whole or not at all, with the
    // kept totals and their triggers as the debits leave them, and it leaves
    // the return folder only once applied; no folder ever holds a partial
    // copy under the file's name.
    void aKilledProcessingNeverHalfApplies()
    {
        // Enough debits to make a run last long enough for a kill to land inside it.
        constexpr int debits = 20000;
        const QByteArray data = returnOf(debits);
        // Taken from one complete run on the same amount of data, it gives killBatchMidway the
        // span within which to kill the later ones. The block destroys that folder before the
        // attempts begin.
        qint64 duration = 0;
        {
            TestProgramFolder folder;
            addDebits(folder, debits);
            folder.write(QStringLiteral("EDI/RET.Dbt"), data);
            QElapsedTimer timer;
            timer.start();
            QCOMPARE(
                runBatch({"--pasta", folder.path(), "retorno", "--empresa", "1", folder.file("EDI/RET.Dbt")}).exitCode,
                0);
            duration = timer.elapsed();
        }
        int killedBeforeCommit = 0;
        for (int attempt = 0; attempt < 8; ++attempt) {
            TestProgramFolder folder;
            addDebits(folder, debits);
            folder.write(QStringLiteral("EDI/RET.Dbt"), data);
            QVERIFY(killBatchMidway({"--pasta", folder.path(), "retorno", "--empresa", "1", folder.file("EDI/RET.Dbt")},
                                    duration));

            // Anything between none and all would mean that part of the return was committed
            // without the rest.
            const qint64 done = applied(folder);
            QVERIFY2(done == 0 || done == debits, qPrintable(QString::number(done)));
            // The triggers must be there on either side of the commit. The number belongs to the
            // database layout and has to follow it when a trigger is added or removed.
            QCOMPARE(folder.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger'")), 7);
            // Rows are compared by position, so both queries need the same order. Sorting by
            // column number works for lots and accounts alike, provided that each query returns at
            // least four columns.
            const QString ordered = QStringLiteral("SELECT * FROM (%1) ORDER BY 1, 2, 3, 4");
            // Each pair sets the stored totals against the same totals summed from the debits, so
            // a kill that left one updated without the other would show as a difference.
            for (const auto &[kept, summed] : {std::pair(DebitTotals::keptLots(), DebitTotals::summedLots()),
                                               std::pair(DebitTotals::keptAccounts(), DebitTotals::summedAccounts())})
                QCOMPARE(folder.rows(ordered.arg(kept)), folder.rows(ordered.arg(summed)));
            // SQLite's integrity_check returns the single row 'ok' for a sound database and one
            // row per problem otherwise, so the count of other rows must be zero.
            QCOMPARE(
                folder
                    .value(QStringLiteral("SELECT COUNT(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'"))
                    .toLongLong(),
                0);
            // With nothing applied the file must still be in EDI, or the return would be lost.
            // Once applied it may be in either state, because the kill can fall between the commit
            // and the move.
            const bool waiting = QFileInfo::exists(folder.file("EDI/RET.Dbt"));
            if (done == 0) {
                ++killedBeforeCommit;
                QVERIFY(waiting);
            }
            // A copy may be missing at any of the three places, but one that exists must be
            // complete: a partial one under the real name could be taken for the whole file.
            for (const char *copy : {"EDI/RET.Dbt", "Retornos/RET.Dbt", "Ret_Proc/RET.Dbt"}) {
                if (QFileInfo::exists(folder.file(QLatin1String(copy))))
                    QCOMPARE(folder.read(QLatin1String(copy)), data);
            }
            // The next run finishes the job; a return applied before the kill
            // is not applied again, and leaves the return folder with exit 1.
            // It waits for the empty lock a run killed while making it leaves.
            if (waiting) {
                const BatchRun next = runBatch({"--esperar", "30", "--pasta", folder.path(), "retorno", "--empresa", "1",
                                                folder.file("EDI/RET.Dbt")});
                QVERIFY2(next.exitCode == (done == 0 ? 0 : 1), qPrintable((next.lines + next.errors).join(u'\n')));
                QCOMPARE(applied(folder), debits);
                QVERIFY(!QFileInfo::exists(folder.file("EDI/RET.Dbt")));
            }
        }
        // Only reported, not checked: where the kills fall depends on the speed of the machine. If
        // nearly all fall on one side of the commit, the other side was hardly tested. The 8
        // repeats the loop's limit and has to change with it.
        qInfo("killed before the commit in %d of 8 runs (a run takes %lld ms)", killedBeforeCommit, duration);
    }
};

// Creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(BatchReturnsTest)
#include "batch_returns_test.moc"
