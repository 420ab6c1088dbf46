/*
 * Runs the batch program on a return folder holding several files at once and checks what it
 * prints, what it stores and where it leaves each file. The one test sets up two companies with
 * three debits, fills the return folder, then gives the pending-returns command three times, the
 * last time with --empresa. Each run works on what the run before it left, so the order matters:
 * the ambiguous case needs the file that the first run left waiting.
 */
#include "support/BatchRun.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QtTest>

using namespace zel::test;

namespace {

// Company 1 (agreement 123456) has debits 1 and 2, company 2 (agreement
// 555555) debit 3.
const QString kCompanies =
    QStringLiteral("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                   "VALUES (1, '123456', 'UM', 'AB'), (2, '555555', 'DOIS', 'CD');"
                   "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                   "VALUES (1, 1, 7, '1.234.566'), (2, 1, 7, '1.234.566'), (3, 2, 7, '1.234.566')");

// The debits are RM_Id values: {"3"} makes a header and one result, which ends up in row 3 of
// ZEL_Remessas.
QByteArray returnFor(const QByteArray &agreement, const QByteArray &nsa, const QList<QByteArray> &debits)
{
    QList<QByteArray> records{returnHeader("2", agreement, nsa)};
    for (const QByteArray &debit : debits)
        records << returnResult(debit);
    return lines(records);
}

} // namespace

class BatchPendingReturnsTest : public QObject {
    Q_OBJECT

private slots:
    // Every file of the return folder in the screen's order (by name, in any
    // case), each for the company its header names, each with its own
    // messages; what no company or more than one company matches stays.
    void handlesEveryWaitingFile()
    {
        TestProgramFolder folder({"EDI"});
        folder.sql(kCompanies);
        folder.setParametros(folder.path(), folder.file("EDI"), QStringLiteral("/"), folder.path());
        // The headers carry only the first digits of an agreement: 5555 finds 555555 and 1234
        // finds 123456, while 9999 begins neither. The files are not written in name order, so the
        // order checked below cannot come from their creation.
        folder.write("EDI/c.Dbt", returnFor("5555", "000001", {"3"}));
        folder.write("EDI/B.dbt", returnFor("1234", "000001", {"1"}));
        folder.write("EDI/a.Rap", "relatorio do banco\r\n");
        folder.write("EDI/d.Dbt", returnFor("9999", "000001", {"1"}));
        folder.write("EDI/notas.txt", "not listed");
        const QStringList pendentes{"--pasta", folder.path(), "retorno", "--pendentes"};

        const BatchRun run = runBatch(pendentes);
        // The one file that stays behind makes the exit code 1, although the other three were
        // handled.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errors, QStringList{});
        QStringList files;
        for (const QString &line : run.lines) {
            // The capital A keeps out the "Fim do processamento do arquivo: " lines. The prefix is
            // 9 characters long, so mid(9) leaves the bare file name.
            if (line.startsWith("Arquivo: "))
                files << line.mid(9);
        }
        // A case-sensitive sort would put B.dbt before a.Rap.
        QCOMPARE(files, (QStringList{"a.Rap", "B.dbt", "c.Dbt", "d.Dbt"}));
        QVERIFY(run.lines.contains("Retorno Processado, Arquivo Transferido."));
        QVERIFY(run.lines.contains("Fim do processamento do arquivo: B.dbt"));
        QVERIFY(run.lines.contains("Fim do processamento do arquivo: c.Dbt"));
        QCOMPARE(run.lines.mid(run.lines.indexOf("Arquivo: d.Dbt") + 1),
                 (QStringList{"Este retorno não pertence a", "Empresa cadastrada neste aplicativo..."}));
        QCOMPARE(folder.rows("SELECT RM_Id, RM_Cod_Retorno, RM_Nm_Arq_Ret FROM ZEL_Remessas ORDER BY RM_Id"),
                 (QStringList{"1|00|B.dbt", "2|<null>|<null>", "3|00|c.Dbt"}));
        // Lot 7 of company 1 has two debits and only debit 1 was answered, so it counts as
        // returned in part. The single debit of company 2 completes that company's own lot 7.
        QCOMPARE(runBatch({"--pasta", folder.path(), "lotes", "--empresa", "1"}).lines,
                 QStringList{"7\t\t2\t\tretornado em parte"});
        QCOMPARE(runBatch({"--pasta", folder.path(), "lotes", "--empresa", "2"}).lines,
                 QStringList{"7\t\t1\t\tretornado"});
        QCOMPARE(QDir(folder.file("EDI")).entryList(QDir::Files), (QStringList{"d.Dbt", "notas.txt"}));
        QCOMPARE(QDir(folder.file("Ret_Proc")).entryList(QDir::Files), (QStringList{"a.Rap", "B.dbt", "c.Dbt"}));

        // A header two companies could own is left for --empresa to settle.
        folder.sql("INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                   "VALUES (3, '999900', 'TRES', 'EF'), (4, '9999', 'QUATRO', 'GH')");
        // Both 999900 and 9999 begin with the header's 9999, and the exact match gets no
        // preference. Only d.Dbt still waits, so the output holds the lines of that file alone.
        const BatchRun ambiguous = runBatch(pendentes);
        QCOMPARE(ambiguous.exitCode, 1);
        QCOMPARE(ambiguous.lines,
                 (QStringList{"Arquivo: d.Dbt",
                              u"O arquivo d.Dbt pode ser das empresas 3, 4, de convênios que "
                              u"começam igual: use --empresa."_qs,
                              "O arquivo ficou na pasta de retorno."}));
        QCOMPARE(QDir(folder.file("EDI")).entryList(QDir::Files), (QStringList{"d.Dbt", "notas.txt"}));
        QCOMPARE(runBatch(pendentes + QStringList{"--empresa", "4"}).exitCode, 0);
        QCOMPARE(QDir(folder.file("EDI")).entryList(QDir::Files), QStringList{"notas.txt"});
    }
};

QTEST_GUILESS_MAIN(BatchPendingReturnsTest)
#include "batch_pending_returns_test.moc"
