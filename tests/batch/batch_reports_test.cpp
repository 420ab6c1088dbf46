/*
 * Runs the batch program's "relatorio" command in a temporary program folder and checks the PDF,
 * the exit code and the lines printed. Qt Test calls init before each data row, so a row starts
 * from freshly seeded data and cannot disturb the next one. A function ending in _data fills the
 * table that its namesake reads with QFETCH, one call per row. The successful reports are checked
 * through pdftotext, which must be installed; the refusals are checked through the printed lines
 * and the files left on disk.
 */
#include "support/BatchRun.h"
#include "support/ReportData.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace zel::test;

namespace {

// The text of a PDF as pdftotext lays it out.
QString pdfText(const QString &path)
{
    // An empty string stands for any failure: pdftotext missing, still running after 30 seconds,
    // or ending with an error. A caller that only looks for absent text has to rule out the empty
    // string first, or it would pass without having read anything.
    QProcess process;
    // The last "-" sends the text to standard output instead of a file beside the PDF, and -layout
    // keeps the cells of a table row on one line.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Holds one record that must be printed and two that must not. The first J line reads as number
// 000042, date 20240305, lot 000012, amount 12345 in cents and date 20240306, which the "rap" row
// expects as "42 05/03/2024 000012 06/03/2024 123,45". The line starting with X and the one with a
// lowercase j are there to be skipped; the latter would show up as 0,01.
QByteArray rapFile()
{
    return lines({record('A', {{23, "EMPRESA UM"}}),
                  "J0000422024030500001200000000000012345"
                  "20240306",
                  "X outra linha",
                  "j0000012024030500001200000000000000001"
                  "20240306"});
}

} // namespace

// The tests share m_folder, which init replaces before each row, so they can change the database
// or add files without undoing it.
class BatchReportsTest : public QObject {
    Q_OBJECT

private slots:
    // Seeds what the rows name: two companies with debits under the same lot number, an already
    // existing return RET0003.Dbt, and one bank file of each kind. BANCO.Rel goes to Ret_Proc and
    // BANCO.Rap to Reimpressao, while the rows pass the bare name, so the command has to look in
    // both folders.
    void init()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_folder->setParametros(m_folder->file(QStringLiteral("EDI/Remessa")), m_folder->path(), QStringLiteral("/"),
                                m_folder->file(QStringLiteral("Reimpressao")));
        m_folder->sql(kTwoCompaniesSharingNumbers);
        m_folder->write(QStringLiteral("Ret_Proc/RET0003.Dbt"), lines({returnHeader("2", "1234", "000003")}));
        m_folder->write(QStringLiteral("Reimpressao/BANCO.Rap"), rapFile());
        QList<QByteArray> rel;
        for (int i = 1; i <= 66; ++i)
            rel << "LINHA " + QByteArray::number(i) + " DO RELATORIO";
        m_folder->write(QStringLiteral("Ret_Proc/BANCO.Rel"), lines(rel));
    }
    // Drops the folder as soon as a row ends, whether it passed or failed, instead of leaving it
    // until the next init.
    void cleanup() { m_folder.reset(); }

    // Each row gives the arguments after "relatorio", the texts the PDF must contain and the texts
    // it must not. The absent ones are data that would appear if the report took in another
    // company's debits or a record it should skip.
    void reportsAsPdf_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");
        // Lot 7 exists for both companies, so DORA and 500,00 would betray a query that filters by
        // lot alone. The total 1.245,11 is ANA's 1.234,56 plus the 10,55 that the "critica" row
        // looks for.
        QTest::newRow("bordero") << QStringList{"bordero", "--empresa", "1", "--lote", "7"}
                                 << QStringList{"BORDERÔ DE REMESSA PARA DÉBITO NORMAL",
                                                "Empresa: EMPRESA UM",
                                                "Convênio: 123456",
                                                "DAAB0007.txt",
                                                "Valor do Débito",
                                                "ANA",
                                                "1.000.002",
                                                "1.234,56",
                                                "Total da Remessa:",
                                                "3 Título(s)",
                                                "1.245,11",
                                                "Página: 1 de 1"}
                                 << QStringList{"DORA", "500,00"};
        // The name is given in lowercase while the file is RET0003.Dbt: the lookup must ignore
        // case, and the report must print the name as it is on disk.
        QTest::newRow("critica") << QStringList{"critica", "--empresa", "1", "--retorno", "ret0003.dbt"}
                                 << QStringList{"CRÍTICA DE RETORNO DE DÉBITO NORMAL",
                                                "Retorno: RET0003.Dbt",
                                                "Débito efetuado",
                                                "Insuficiência de fundos",
                                                "BEATRIZ",
                                                "10,55",
                                                "Total da Remessa:",
                                                "1.245,11"}
                                 << QStringList{"DORA", "77,00"};
        QTest::newRow("clientes") << QStringList{"clientes"}
                                  << QStringList{"CLIENTES CADASTRADOS", "Nome", "Conta Corrente", "DORA", "12.345.678"}
                                  << QStringList{};
        QTest::newRow("totais") << QStringList{"totais"} << QStringList{"TOTAIS DE REMESSAS POR CLIENTE",
                                                                        "Quantidade",
                                                                        "Total",
                                                                        "ANA",
                                                                        "1.234,56",
                                                                        "BEATRIZ",
                                                                        "87,50"}
                                << QStringList{};
        // The command takes a bare file name here, and the heading is expected to repeat it. The
        // last two lines prove that the end of the file is not lost at the page break.
        QTest::newRow("rel") << QStringList{"arquivo", "BANCO.Rel"}
                             << QStringList{"CRÍTICA DE RETORNO",    "Serviço.: DÉBITO AUTOMÁTICO",
                                            "Retorno.: BANCO.Rel",   "LINHA 65 DO RELATORIO",
                                            "LINHA 66 DO RELATORIO", "Página : 0002"}
                             << QStringList{"Página : 0003"};
        QTest::newRow("rap") << QStringList{"arquivo", "BANCO.Rap"}
                             << QStringList{"SEQUENCIAL", "VALOR TOTAL", "EMPRESA UM",
                                            "42 05/03/2024 000012 06/03/2024 123,45"}
                             << QStringList{"outra linha", "0,01"};
    }
    void reportsAsPdf()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        const QString pdf = m_folder->file(QStringLiteral("saida.pdf"));
        const BatchRun run =
            runBatch(QStringList{"--pasta", m_folder->path(), "relatorio"} + arguments + QStringList{"--pdf", pdf});
        QCOMPARE(run.exitCode, 0);
        // simplified turns each run of spaces, line ends and page breaks into one space, so an
        // expected text can span several columns whatever the gaps between them.
        const QString text = pdfText(pdf).simplified();
        // Must come before the loops: with an empty text the checks for absent strings would all
        // hold.
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        for (const QString &expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
        for (const QString &unexpected : absent)
            QVERIFY2(!text.contains(unexpected), qPrintable(unexpected));
    }

    // A client's or a company's name wider than its box ends in "…" on
    // every report; a name that fits is whole.
    void aLongNameEndsInAnEllipsis_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("company");
        QTest::newRow("bordero") << QStringList{"bordero", "--empresa", "1", "--lote", "7"} << true;
        QTest::newRow("critica") << QStringList{"critica", "--empresa", "1", "--retorno", "RET0003.Dbt"} << true;
        QTest::newRow("clientes") << QStringList{"clientes"} << false;
        QTest::newRow("totais") << QStringList{"totais"} << false;
    }
    void aLongNameEndsInAnEllipsis()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, company);
        // W and M are among the widest letters of a proportional font, so 20 of them overflow a
        // box that an ordinary name of the same length might fit. The client's name keeps a
        // readable start, so that the cut can be found after "ANA MARIA".
        const QString client = QStringLiteral("ANA MARIA ") + QString(20, u'W');
        const QString companyName = QString(20, u'M');
        m_folder->sql(QStringLiteral("UPDATE ZEL_Clientes SET CL_Nome = '") + client
                      + QStringLiteral("' WHERE CL_Nome = 'ANA'; UPDATE ZEL_Empresa SET EM_Nome = '") + companyName
                      + QStringLiteral("' WHERE EM_Codigo = 1"));
        const QString pdf = m_folder->file(QStringLiteral("saida.pdf"));
        const BatchRun run =
            runBatch(QStringList{"--pasta", m_folder->path(), "relatorio"} + arguments + QStringList{"--pdf", pdf});
        QCOMPARE(run.exitCode, 0);
        // An empty text cannot pass here, since the search for the shortened name needs a match.
        // The pattern accepts any number of W before the "…", so the test does not depend on the
        // exact width of the box.
        const QString text = pdfText(pdf);
        QVERIFY2(!text.contains(client), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("ANA MARIA W+…"))), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("BEATRIZ")));
        // BEATRIZ fits, so this catches code that adds the "…" to names it did not have to cut.
        QVERIFY(text.contains(QStringLiteral("BEATRIZ…")) == false);
        if (company) {
            QVERIFY2(!text.contains(companyName), qPrintable(text));
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("M+…"))), qPrintable(text));
        }
    }

    // Exit code 1 goes with a request that is well formed but that the data or the file's content
    // refuses; 2 goes with a file that is missing or of the wrong kind, or with a wrong command
    // line. An empty line means that the printed text is not checked.
    void refusalsWriteNoPdf_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("line");
        QTest::newRow("lot without due date") << QStringList{"bordero", "--empresa", "2", "--lote", "7"} << 1
                                              << QStringLiteral("Há um ou mais registros sem data de vencimento.");
        QTest::newRow("header with letters")
            << QStringList{"critica", "--empresa", "1", "--retorno", "RUIM.Dbt"} << 1
            << QStringLiteral("Arquivo com numeração de remessa ou de retorno invalida");
        // Lot 8 is asked for company 2, which has no debits in it; an empty report would be the
        // wrong answer.
        QTest::newRow("lot of another company") << QStringList{"bordero", "--empresa", "2", "--lote", "8"} << 1
                                                << QStringLiteral("Não há débitos da empresa neste lote: não há "
                                                                  "borderô para imprimir.");
        QTest::newRow("return never processed")
            << QStringList{"critica", "--empresa", "1", "--retorno", "RET0009.Dbt"} << 1
            << QStringLiteral("aos parâmentros do arquivo informado... é possível que este arquivo não tenha sido "
                              "importado ou a remessa não existe.");
        QTest::newRow("return not found") << QStringList{"critica", "--empresa", "1", "--retorno", "NADA.Dbt"} << 2
                                          << QStringLiteral("Arquivo não encontrado: NADA.Dbt");
        QTest::newRow("bank report not found")
            << QStringList{"arquivo", "NADA.Rel"} << 2 << QStringLiteral("Arquivo não encontrado: NADA.Rel");
        QTest::newRow("bank report of another kind")
            << QStringList{"arquivo", "RET0009.Dbt"} << 2
            << QStringLiteral("O arquivo RET0009.Dbt não é um relatório do banco (.Rel ou .Rap).");
        QTest::newRow("no company") << QStringList{"clientes", "--empresa"} << 2 << QString();
        QTest::newRow("unknown report") << QStringList{"outro"} << 2 << QString();
    }
    void refusalsWriteNoPdf()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, line);
        // Gives company 2 due dates that are not dates, which the first row expects to be treated
        // as missing. RUIM.Dbt has a letter in its sequence number, and RET0009.Dbt has a valid
        // header but was never processed, so each refusal has its own cause.
        m_folder->sql(QStringLiteral("UPDATE ZEL_Remessas SET RM_Dta_Vencimento = 'x' WHERE RM_Cod_Emp = 2"));
        m_folder->write(QStringLiteral("Ret_Proc/RUIM.Dbt"), lines({returnHeader("2", "1234", "00A003")}));
        m_folder->write(QStringLiteral("Ret_Proc/RET0009.Dbt"), lines({returnHeader("2", "1234", "000009")}));
        const QString pdf = m_folder->file(QStringLiteral("saida.pdf"));
        const BatchRun run =
            runBatch(QStringList{"--pasta", m_folder->path(), "relatorio"} + arguments + QStringList{"--pdf", pdf});
        QCOMPARE(run.exitCode, exitCode);
        // contains compares whole entries of the list, so the expected text must be one complete
        // printed line; for a message of several lines, one of them is enough.
        if (!line.isEmpty())
            QVERIFY2(run.lines.contains(line), qPrintable(run.lines.join(u'|')));
        // The folder is new for each row, so a saida.pdf found here can only come from this run,
        // even if it is empty or partial.
        QVERIFY(!QFile::exists(pdf));
    }

    // A PDF that cannot be written says why in words the user reads; a PDF
    // never replaces a file that is not one, such as the database.
    void aPdfThatCannotBeWrittenSaysWhy_data()
    {
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "Falta/saida.pdf"
                                        << "pasta não encontrada.";
        QTest::newRow("a folder of that name") << "Reimpressao"
                                               << "é uma pasta, não um arquivo.";
        const QString notPdf = QStringLiteral("o arquivo já existe e não é um PDF.");
        QTest::newRow("the database") << "ZEL.mdb" << notPdf;
        QTest::newRow("a return") << "Ret_Proc/RET0003.Dbt" << notPdf;
    }
    void aPdfThatCannotBeWrittenSaysWhy()
    {
        QFETCH(QString, pdf);
        QFETCH(QString, reason);
        const QString path = m_folder->file(pdf);
        // Stays empty when the path is missing or is a folder, and the comparison at the end is
        // then skipped.
        const QByteArray before = QFileInfo(path).isFile() ? m_folder->read(pdf) : QByteArray();
        const BatchRun run = runBatch({"--pasta", m_folder->path(), "relatorio", "clientes", "--pdf", path});
        QCOMPARE(run.exitCode, 1);
        // Compares the whole output, so the reason must come alone, on one line, with the path
        // exactly as it was passed.
        QCOMPARE(
            run.lines,
            QStringList{QStringLiteral("Não foi possível gravar o arquivo ") + path + QStringLiteral(": ") + reason});
        if (!before.isEmpty())
            QCOMPARE(m_folder->read(pdf), before);
    }

    // The folder of the PDF is the user's: what stands beside it stays, even
    // under a name like the temporary file of a save cut short.
    void aReportLeavesTheFilesBesideItAlone()
    {
        // The .backup file begins like a real PDF, so a check of the content alone would take it
        // for one that may be replaced. Only its location beside the target tells that it is not
        // the report's.
        m_folder->write(QStringLiteral("saida.pdf.backup"), "%PDF-1.4 guardado");
        m_folder->write(QStringLiteral("saida.pdf.bak"), "guardado");
        const BatchRun run = runBatch({"--pasta", m_folder->path(), "relatorio", "clientes", "--pdf",
                                       m_folder->file(QStringLiteral("saida.pdf"))});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(m_folder->read(QStringLiteral("saida.pdf.backup")), QByteArray("%PDF-1.4 guardado"));
        QVERIFY(QFile::exists(m_folder->file(QStringLiteral("saida.pdf.bak"))));
    }

private:
    // Owns the folder of the current row; null before the first init and after each cleanup.
    std::unique_ptr<TestProgramFolder> m_folder;
};

// The .moc file included below is generated from this source, because a class with Q_OBJECT is
// defined here and not in a header; without it the meta-object that finds the slots would be
// missing.
QTEST_MAIN(BatchReportsTest)
#include "batch_reports_test.moc"
