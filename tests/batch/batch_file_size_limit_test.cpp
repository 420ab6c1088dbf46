#include "app/FirstRunMarker.h"
#include "app/Suporte.h"
#include "support/BatchRun.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

constexpr qint64 kLimit = 2 << 20;

// Every file under the folder, with its size, but the databases themselves.
QStringList filesOf(const TestProgramFolder &folder)
{
    QStringList found;
    QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = QDir(folder.path()).relativeFilePath(it.filePath());
        if (name != u"ZEL.mdb" && name != u"Import.Mdb")
            found << name + u' ' + QString::number(it.fileInfo().size());
    }
    found.sort();
    return found;
}

} // namespace

// A file-size limit (ulimit -f) makes a write fail as a full disk does: each
// job ends with a message and 1, instead of being killed in the middle of a
// write or reporting a file cut short as written, and leaves no file
// half-written and no journal behind.
class BatchFileSizeLimitTest : public QObject {
    Q_OBJECT

private slots:
    void aJobPastTheLimitStopsCleanly_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("remittance") << "remessa";
        QTest::newRow("return") << "retorno";
        QTest::newRow("client import") << "importar";
        QTest::newRow("report") << "relatorio";
    }
    void aJobPastTheLimitStopsCleanly()
    {
        QFETCH(QString, job);
        TestProgramFolder folder;
        folder.setParametros(folder.file(QStringLiteral("EDI/Remessa")), folder.path(), QStringLiteral("/"),
                             folder.path());
        QDir().mkpath(folder.file(QStringLiteral("EDI/Remessa")));
        // A folder in use, whose first run left its mark long ago.
        folder.write(FirstRunMarker::kFileName, {});
        QDir().mkpath(folder.file(QStringLiteral("Remessas/CV000123")));
        QStringList arguments{"--pasta", folder.path(), job};
        if (job == u"remessa"_qs) {
            // A remittance of 20,000 debits is about 3 MB.
            folder.sql(QStringLiteral(
                "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123', 'E', 'AB');"
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
                "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento, "
                "RM_Vlr_Debito, RM_Dta_Vencimento) SELECT 1, 7, '1.234.566', 0, 1, '10/04/2024' FROM n"));
            arguments << "--empresa"
                      << "1"
                      << "--lote"
                      << "7";
        } else if (job == u"retorno"_qs) {
            folder.sql(kReturnCompany);
            folder.sql(QStringLiteral("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                                      "VALUES (1, 1, 7, '1.234.566')"));
            QList<QByteArray> records{returnHeader()};
            for (int i = 0; i < 20000; ++i)
                records << returnResult("1");
            folder.write(QStringLiteral("EDI/RET.Dbt"), lines(records));
            arguments << "--empresa"
                      << "1" << folder.file(QStringLiteral("EDI/RET.Dbt"));
        } else if (job == u"relatorio"_qs) {
            // The list of 60,000 clients is a PDF of about 3 MB.
            folder.sql(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000) "
                               "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) SELECT i, 'CLIENTE ' || i FROM n"));
            arguments << "clientes"
                      << "--pdf" << folder.file(QStringLiteral("saida.pdf"));
        } else {
            // 40,000 valid accounts stage about 3 MB in Import.Mdb.
            QByteArray clients;
            for (int number = 1000000, valid = 0; valid < 40000; ++number) {
                const QString account = Suporte::Formata_Conta(QString::number(number));
                if (!Suporte::Valida_Conta(account))
                    continue;
                clients += QByteArray("CLIENTE ").append(QByteArray::number(++valid)).leftJustified(55, ' ')
                    + account.toLatin1().leftJustified(14, ' ') + "\r\n";
            }
            folder.write(QStringLiteral("EDI/CLI.Cad"), clients);
            arguments << folder.file(QStringLiteral("EDI/CLI.Cad"));
        }
        const QStringList before = filesOf(folder);
        const QVariant clients = folder.value(QStringLiteral("SELECT COUNT(*) FROM ZEL_Clientes"));

        const BatchRun run = runBatchUnderFileSizeLimit(arguments, kLimit);

        QCOMPARE(run.exitCode, 1);
        QVERIFY(!run.lines.isEmpty());
        QCOMPARE(filesOf(folder), before);
        QCOMPARE(folder.value(QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Cod_Retorno IS NOT NULL"))
                     .toLongLong(),
                 0);
        QCOMPARE(folder.value(QStringLiteral("SELECT COUNT(*) FROM ZEL_Clientes")), clients);
    }
};

QTEST_GUILESS_MAIN(BatchFileSizeLimitTest)
#include "batch_file_size_limit_test.moc"
