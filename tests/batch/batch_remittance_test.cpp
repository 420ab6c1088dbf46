/*
 * Runs the batch program's remittance command for lot 7 of company 1 and checks the two copies it
 * writes, a local one under Remessas and one in the pickup folder. Each test fills a program
 * folder of its own, sets the pickup folder, runs the command and compares bytes, output or exit
 * code with what is expected. The cases go from a first write, through replacing an earlier file
 * and refusing bad arguments, to runs killed partway. That last test takes its reference bytes and
 * its time span from a full run of its own.
 */
#include "support/BatchRun.h"
#include "support/Fixtures.h"
#include "support/TestProgramFolder.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

using namespace zel::test;

namespace {

// The pickup folder lives apart from the program's own folders.
void setPickupFolder(const TestProgramFolder &folder)
{
    folder.setParametros(folder.file(QStringLiteral("EDI/Remessa")), folder.path(), QStringLiteral("/"), folder.path());
}

// Lot 7 of company 1 as written today.
QByteArray expectedToday()
{
    QByteArray bytes = fixtureBytes(QStringLiteral("DAAB0007.txt"));
    // The date fills the eight bytes from offset 65. yyyyMMdd is eight characters too, so the
    // replacement shifts no later field.
    return bytes.replace(65, 8, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1());
}

// The options in `more` come after the subcommand. An option that goes before it, such as
// --esperar in the last test, has to be put in front by the caller.
QStringList remessa(const TestProgramFolder &folder, const QStringList &more = {})
{
    return QStringList{"--pasta", folder.path(), "remessa", "--empresa", "1", "--lote", "7"} + more;
}

} // namespace

class BatchRemittanceTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheLotCreatingMissingFolders();
    void replacesAnEarlierFileOnlyWhenAsked();
    // QtTest pairs this slot with refusesBadArguments by its _data suffix: it fills the table
    // first, and the test then runs once for each row.
    void refusesBadArguments_data();
    void refusesBadArguments();
    void aKilledRemittanceNeverLeavesAPartialFile();
};

void BatchRemittanceTest::writesTheLotCreatingMissingFolders()
{
    TestProgramFolder folder;
    folder.sql(QString::fromUtf8(fixtureBytes(QStringLiteral("lot7.sql"))));
    setPickupFolder(folder);

    const BatchRun result = runBatch(remessa(folder));

    QCOMPARE(result.exitCode, 0);
    // The two copies hold the same bytes, but their names differ in the case of the extension:
    // .txt here, .Txt in the pickup folder. On a case-sensitive file system each must be spelt
    // exactly so.
    QCOMPARE(folder.read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), expectedToday());
    QCOMPARE(folder.read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), expectedToday());
    QCOMPARE(result.lines.mid(result.lines.size() - 5),
             (QStringList{"O arquivo foi gerado com sucesso...", "", "Nome do Arquivo: DAAB0007.txt", "",
                          "Localização: " + folder.file("EDI/Remessa") + "/"}));
    // The question about the missing folder is printed but does not stop the run: the exit code 0
    // and the file found in that folder show that it went on as if answered yes.
    QVERIFY(result.lines.contains("Atenção, diretório remessa " + folder.file("Remessas/CV000123")
                                  + " foi removido ou renomeado. Quer que crie um novo ditório vazio?"));
}

void BatchRemittanceTest::replacesAnEarlierFileOnlyWhenAsked()
{
    TestProgramFolder folder;
    folder.sql(QString::fromUtf8(fixtureBytes(QStringLiteral("lot7.sql"))));
    setPickupFolder(folder);
    folder.write(QStringLiteral("Remessas/CV000123/DAAB0007.txt"), "earlier\r\n");

    // A run that answers No must change neither folder: the local file keeps its earlier bytes and
    // no pickup copy appears.
    const BatchRun kept = runBatch(remessa(folder));
    QCOMPARE(kept.exitCode, 1);
    QCOMPARE(kept.lines.mid(kept.lines.size() - 4),
             (QStringList{"Já existe um arquivo gerado para esta remessa...", "", "Deseja substitui-lo?",
                          "Respondido Não: use --substituir para responder Sim."}));
    QCOMPARE(folder.read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), "earlier\r\n");
    QVERIFY(!QFile::exists(folder.file(QStringLiteral("EDI/Remessa/DAAB0007.Txt"))));

    QCOMPARE(runBatch(remessa(folder, {"--substituir"})).exitCode, 0);
    QCOMPARE(folder.read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), expectedToday());
    QCOMPARE(folder.read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), expectedToday());
}

void BatchRemittanceTest::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    // Exit code 2 stands for arguments that are wrong in themselves, such as a missing, malformed
    // or zero lot. Exit code 1 stands for a well-formed request that is refused later, for its
    // company or its lot.
    QTest::newRow("no lot") << QStringList{"remessa", "--empresa", "1"} << 2;
    QTest::newRow("lot not a number") << QStringList{"remessa", "--empresa", "1", "--lote", "7a"} << 2;
    QTest::newRow("lot zero") << QStringList{"remessa", "--empresa", "1", "--lote", "0"} << 2;
    QTest::newRow("unknown flag") << QStringList{"remessa", "--empresa", "1", "--lote", "7", "--x"} << 2;
    QTest::newRow("company not registered") << QStringList{"remessa", "--empresa", "9", "--lote", "7"} << 1;
    QTest::newRow("lot without debits") << QStringList{"remessa", "--empresa", "1", "--lote", "9"} << 1;
    QTest::newRow("lot over six digits") << QStringList{"remessa", "--empresa", "1", "--lote", "1000000"} << 1;
}

void BatchRemittanceTest::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    TestProgramFolder folder;
    folder.sql(QString::fromUtf8(fixtureBytes(QStringLiteral("lot7.sql"))));
    // Gives debit 16 the lot number that the last data row asks for. With no debit there, that row
    // would only repeat the case of a lot without debits.
    folder.sql(QStringLiteral("UPDATE ZEL_Remessas SET RM_NSA_Rem = 1000000 WHERE RM_Id = 16"));
    setPickupFolder(folder);

    QCOMPARE(runBatch(QStringList{"--pasta", folder.path()} + arguments).exitCode, exitCode);
    QVERIFY(!QFile::exists(folder.file(QStringLiteral("EDI/Remessa/DAAB0007.Txt"))));
}

// Killed at any moment, a run that replaces an earlier remittance leaves
// under the final names the earlier files or the whole new ones, never a
// local file newer than its pickup copy; the next run leaves nothing else in
// either folder.
void BatchRemittanceTest::aKilledRemittanceNeverLeavesAPartialFile()
{
    constexpr int debits = 50000;
    // Each record takes 152 bytes with its line end, and a header and a trailer join the debits:
    // 50002 * 152 = 7600304 bytes.
    constexpr qint64 wholeSize = qint64(debits + 2) * 152;
    TestProgramFolder folder;
    // The recursive query counts from 1 up to `debits` and inserts one identical debit for each
    // number, all in lot 7 of company 1.
    folder.sql(
        QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123', "
                       "'EMPRESA', 'AB');"
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                       "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, "
                       "RM_Vlr_Debito, RM_Dta_Vencimento) SELECT 1, 7, '1.234.566', 0, 12.34, '10/04/2024' FROM n")
            .arg(debits));
    setPickupFolder(folder);
    const QString local = QStringLiteral("Remessas/CV000123/DAAB0007.txt");
    const QString pickup = QStringLiteral("EDI/Remessa/DAAB0007.Txt");
    const QByteArray earlier = "earlier\r\n";

    QElapsedTimer timer;
    timer.start();
    // This undisturbed run supplies both references for the loop: the complete bytes, and the
    // duration that killBatchMidway receives.
    QCOMPARE(runBatch(remessa(folder)).exitCode, 0);
    const qint64 duration = timer.elapsed();
    const QByteArray whole = folder.read(local);
    QCOMPARE(whole.size(), wholeSize);

    int leftNew = 0;
    constexpr int attempts = 8;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Both copies go back to the short earlier text before each kill, so what is found
        // afterwards can be told apart as old, whole or partial.
        folder.write(local, earlier);
        folder.write(pickup, earlier);
        QVERIFY(killBatchMidway(remessa(folder, {"--substituir"}), duration));

        const QByteArray localLeft = folder.read(local);
        const QByteArray pickupLeft = folder.read(pickup);
        QVERIFY(localLeft == earlier || localLeft == whole);
        QVERIFY(pickupLeft == earlier || pickupLeft == whole);
        // Three of the four pairs of old and new may remain. A new pickup copy beside an old local
        // file is accepted; only the reverse fails.
        QVERIFY(!(localLeft == whole && pickupLeft == earlier));
        // Counted just for the closing message. Where a kill lands varies with the machine, so the
        // test demands no particular share of old and new.
        leftNew += pickupLeft == whole ? 1 : 0;
        // A later run still works, replacing what was left, and leaves only the two copies. A run
        // killed between making its lock file and writing itself into it leaves an empty lock that
        // stands for a copy starting up for a while, so the later run waits for it.
        QCOMPARE(runBatch(QStringList{"--esperar", "30"} + remessa(folder, {"--substituir"})).exitCode, 0);
        QCOMPARE(folder.read(local), whole);
        QCOMPARE(folder.read(pickup), whole);
        // Hidden files are listed as well, so a leftover whose name starts with a dot would also
        // fail the comparison.
        const auto all = QDir::Files | QDir::Hidden;
        QCOMPARE(QDir(folder.file("Remessas/CV000123")).entryList(all), QStringList{"DAAB0007.txt"});
        QCOMPARE(QDir(folder.file("EDI/Remessa")).entryList(all), QStringList{"DAAB0007.Txt"});
    }
    qInfo("a run takes %lld ms; %d of %d killed runs had published the new copies", duration, leftNew, attempts);
}

// The test class is declared in this .cpp file, so the moc output has to be included here, after
// the class, for its slots to be found and linked.
QTEST_GUILESS_MAIN(BatchRemittanceTest)
#include "batch_remittance_test.moc"
