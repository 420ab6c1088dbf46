/*
 * Runs Atualiza_Banco on program folders in different states and checks the schema, the rows and
 * the files that result. A test first fills a TestProgramFolder with SQL and files, then calls
 * upgrade(), then reads the outcome back as text, one string per row with "|" between the columns
 * and "<null>" for NULL. The states include an old schema, a column rebuild stopped halfway,
 * abbreviations already given and answers stored before the history tables existed. Running the
 * upgrade twice must change nothing the second time.
 */
#include "database/Database.h"
#include "database/DatabaseUpgrade.h"
#include "database/SchemaUpgrade.h"
#include "support/Fixtures.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlRecord>
#include <QtTest>

using namespace zel;
using namespace zel::test;

namespace {

const QString kConnection = QStringLiteral("test-inspect");

QStringList columnsOf(const TestProgramFolder &folder, const QString &table)
{
    QStringList columns;
    // table_info returns position, name, type and more, so fields 1 and 2 give strings such as
    // "RM_Nm_Arq_Ret VARCHAR(12)".
    for (const QString &row : folder.rows("PRAGMA table_info(" + table + ")")) {
        const QStringList fields = row.split(u'|');
        columns << fields.at(1) + u' ' + fields.at(2);
    }
    return columns;
}

QStringList returnFileNames(const TestProgramFolder &folder)
{
    // The id is part of each string, so a name that moved to another row makes the comparison
    // fail, as a lost one does.
    return folder.rows("SELECT RM_Id, RM_Nm_Arq_Ret FROM ZEL_Remessas ORDER BY RM_Id");
}

QStringList filesUnder(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    // QDirIterator promises no order. The sort is case-sensitive, which puts "DAXYZ" before
    // "daae0002.TXT" in the expected lists.
    names.sort();
    return names;
}

void upgrade(const TestProgramFolder &folder)
{
    Atualiza_Banco(folder.database(), folder.path());
}

} // namespace

class UpgradeTest : public QObject {
    Q_OBJECT

private slots:
    void oldFileReachesCurrentSchema();
    void interruptedRebuildIsRestored_data();
    void interruptedRebuildIsRestored();
    void abbreviationsAlreadyGivenAreLeftAlone();
    void nameWithoutFreeLetterStaysWithoutAbbreviation();
    void answersAlreadyStoredBecomeTheReturnsHistory();
};

void UpgradeTest::oldFileReachesCurrentSchema()
{
    TestProgramFolder folder;
    folder.sql(fixture("old_schema.sql"));
    // Three of these are to be copied: files whose names start with DA in either case, with or
    // without an extension. OTHER.txt has another prefix and DAfolder is a directory, so neither
    // may appear in the company folders.
    for (const char *name : {"Remessas/DAAL0001.txt", "Remessas/daae0002.TXT", "Remessas/DAXYZ", "Remessas/OTHER.txt",
                             "Remessas/DAfolder/inside.txt"})
        folder.write(QLatin1String(name), name);
    const QStringList namesBefore = returnFileNames(folder);
    // Makes sure the fixture really starts with the narrow column; otherwise the check for
    // VARCHAR(30) below would prove nothing.
    QVERIFY(columnsOf(folder, "ZEL_Remessas").contains("RM_Nm_Arq_Ret VARCHAR(12)"));

    upgrade(folder);

    QVERIFY(columnsOf(folder, "ZEL_Clientes").contains("CL_Dta_Opcao DATETIME"));
    QVERIFY(columnsOf(folder, "ZEL_Clientes").contains("CL_Tp_Opcao SMALLINT"));
    QCOMPARE(columnsOf(folder, "ZEL_Linha"), QStringList{"Linha VARCHAR(255)"});
    const QStringList remittanceColumns = columnsOf(folder, "ZEL_Remessas");
    QVERIFY(remittanceColumns.contains("RM_Nm_Arq_Ret VARCHAR(30)"));
    // Searches the joined text, because contains() on the list matches whole entries and would
    // miss the spare column if its type differed.
    QVERIFY(!remittanceColumns.join(u',').contains("RM_Nm_Arq_Ret2"));
    QCOMPARE(returnFileNames(folder), namesBefore);
    // index_list gives the unique flag right after the name, so "|1" demands a unique index and
    // "|0" one that allows duplicates.
    QVERIFY(folder.rows("PRAGMA index_list(ZEL_Empresa)").join(u',').contains("ID_SIGLA|1"));
    QVERIFY(folder.rows("PRAGMA index_list(ZEL_Empresa)").join(u',').contains("IX_Empresa_Nome_Ordem|0"));
    const QString clientIndexes = folder.rows("PRAGMA index_list(ZEL_Clientes)").join(u',');
    QVERIFY(clientIndexes.contains("IX_Clientes_Nome_Ordem|0"));
    // The closing bar keeps this from matching IX_Clientes_Nome_Ordem, which must exist.
    QVERIFY(!clientIndexes.contains("IX_Clientes_Nome|"));
    QCOMPARE(folder.rows("SELECT EM_Sigla FROM ZEL_Empresa ORDER BY rowid"),
             (QStringList{"AL", "AE", "AB", "AC", "A "}));

    const QStringList copies{"DAAL0001.txt", "DAXYZ", "daae0002.TXT"};
    // Each company folder receives all three files, whatever abbreviation the file names contain.
    for (const char *company : {"CV000123", "CV000045", "CV000007", "CV000008", "CV000009"})
        QCOMPARE(filesUnder(folder.file("Remessas/") + QLatin1String(company)), copies);
    QVERIFY(QFileInfo::exists(folder.file("Remessas/DAAL0001.txt")));

    // A second start finds everything done and writes nothing.
    const QByteArray upgraded = folder.read("ZEL.mdb");
    const QStringList filesBefore = filesUnder(folder.path());
    upgrade(folder);
    // Compares the file byte for byte, so a rewrite shows even where the queries above would read
    // the same values.
    QCOMPARE(folder.read("ZEL.mdb"), upgraded);
    QCOMPARE(filesUnder(folder.path()), filesBefore);
}

void UpgradeTest::interruptedRebuildIsRestored_data()
{
    QTest::addColumn<QString>("stop");
    // The spare column exists but is still empty, so the names must be kept from the original
    // column and not overwritten from the spare.
    QTest::newRow("after the spare column was added")
        << "ALTER TABLE ZEL_Remessas ADD COLUMN RM_Nm_Arq_Ret2 VARCHAR(30)";
    // Only the spare column holds the names now; the original has to be created again and filled
    // from it.
    QTest::newRow("after the column was dropped") << "ALTER TABLE ZEL_Remessas ADD COLUMN RM_Nm_Arq_Ret2 VARCHAR(30);"
                                                     "UPDATE ZEL_Remessas SET RM_Nm_Arq_Ret2 = RM_Nm_Arq_Ret;"
                                                     "ALTER TABLE ZEL_Remessas DROP COLUMN RM_Nm_Arq_Ret";
    // Both columns exist, as in the first case, but here the names are only in the spare. The
    // presence of the columns alone therefore does not tell which one to keep.
    QTest::newRow("after the empty column was added again")
        << "ALTER TABLE ZEL_Remessas ADD COLUMN RM_Nm_Arq_Ret2 VARCHAR(30);"
           "UPDATE ZEL_Remessas SET RM_Nm_Arq_Ret2 = RM_Nm_Arq_Ret;"
           "ALTER TABLE ZEL_Remessas DROP COLUMN RM_Nm_Arq_Ret;"
           "ALTER TABLE ZEL_Remessas ADD COLUMN RM_Nm_Arq_Ret VARCHAR(30)";
}

void UpgradeTest::interruptedRebuildIsRestored()
{
    QFETCH(QString, stop);
    TestProgramFolder folder;
    // The row with NULL checks that a missing name is still NULL after the rebuild.
    folder.sql("INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_Nm_Arq_Ret) VALUES (1, 'A.Dbt');"
               "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_Nm_Arq_Ret) VALUES (1, NULL);"
               "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_Nm_Arq_Ret) VALUES (2, 'B.Dbt')");
    const QStringList names = returnFileNames(folder);
    folder.sql(stop);

    upgrade(folder);

    QCOMPARE(returnFileNames(folder), names);
    const QStringList columns = columnsOf(folder, "ZEL_Remessas");
    QVERIFY(columns.contains("RM_Nm_Arq_Ret VARCHAR(30)"));
    QVERIFY(!columns.join(u',').contains("RM_Nm_Arq_Ret2"));
}

void UpgradeTest::abbreviationsAlreadyGivenAreLeftAlone()
{
    TestProgramFolder folder;
    folder.sql("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('1', 'ALFA', 'XY');"
               "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome) VALUES ('2', 'BETA')");
    folder.write("Remessas/DAXY0001.txt", "x");
    upgrade(folder);
    // One abbreviation already given stops the step for the other company too: BETA keeps the
    // value its insert left. The file listing below shows that no company folder is made and no
    // file copied either.
    QCOMPARE(folder.rows("SELECT EM_Sigla FROM ZEL_Empresa ORDER BY rowid"), (QStringList{"XY", ""}));
    QCOMPARE(filesUnder(folder.file("Remessas")), QStringList{"DAXY0001.txt"});
}

void UpgradeTest::nameWithoutFreeLetterStaysWithoutAbbreviation()
{
    TestProgramFolder folder;
    folder.sql("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome) VALUES ('1', 'ZZ');"
               "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome) VALUES ('x', 'ZZ');"
               "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome) VALUES ('12-3', 'Q')");
    upgrade(folder);
    // The first ZZ takes the pair, the second finds no free letter and Q has no second letter, so
    // both end as NULL.
    QCOMPARE(folder.rows("SELECT EM_Sigla FROM ZEL_Empresa ORDER BY rowid"), (QStringList{"ZZ", "<null>", "<null>"}));
    // The folder name takes the digits of the agreement code, padded to six: "12-3" gives
    // CV000123, and "x", with no digits, gives CV000000. Companies left without an abbreviation
    // get a folder as well.
    QCOMPARE(filesUnder(folder.file("Remessas")), (QStringList{"CV000000", "CV000001", "CV000123"}));
}

// Each company, sequence number and file name of the answers stored is one
// return; each debit's answer is that return's answer to it. A debit without
// a return code, or without the return's number, answered nothing.
void UpgradeTest::answersAlreadyStoredBecomeTheReturnsHistory()
{
    TestProgramFolder folder;
    folder.sql(fixture("old_schema.sql"));
    // The fixture's own rows go first so that the ids are known. Rows 1 and 3 share company,
    // number and file name and form return 1; row 2 forms return 2. Row 4 has the same number and
    // name but another company, so it forms return 3. Rows 5, 6 and 7 lack a code, a return number
    // or both, and yield no answer.
    folder.sql("DELETE FROM ZEL_Remessas;"
               "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Ret, RM_Nm_Arq_Ret, RM_Cod_Retorno, "
               "RM_Dta_Debito, RM_Dta_Processamento) VALUES "
               "(1, 1, 7, 'RET7.Dbt', '00', '05/03/2024', '05/03/2024'),"
               "(2, 1, 8, 'RET8.Dbt', '01', '05/04/2024', '05/04/2024'),"
               "(3, 1, 7, 'RET7.Dbt', '30', NULL, NULL),"
               "(4, 2, 7, 'RET7.Dbt', '00', '06/03/2024', '06/03/2024'),"
               "(5, 1, NULL, NULL, NULL, NULL, NULL),"
               "(6, 1, 7, 'RET7.Dbt', '', NULL, NULL),"
               "(7, 1, NULL, NULL, '13', NULL, NULL)");

    upgrade(folder);

    QCOMPARE(folder.rows("SELECT RT_Id, RT_Cod_Emp, RT_Nm_Arquivo, RT_Nm_Arq_Proc, RT_NSA, RT_SHA256 "
                         "FROM ZEL_Retornos ORDER BY RT_Id"),
             (QStringList{"1|1|RET7.Dbt|RET7.Dbt|7|<null>", "2|1|RET8.Dbt|RET8.Dbt|8|<null>",
                          "3|2|RET7.Dbt|RET7.Dbt|7|<null>"}));
    QCOMPARE(folder.rows("SELECT RS_Retorno, RS_Id_Remessa, RS_NSA_Ret, RS_Cod_Retorno, RS_Dta_Debito, "
                         "RS_Dta_Processamento FROM ZEL_Respostas ORDER BY RS_Id"),
             (QStringList{"1|1|7|00|05/03/2024|05/03/2024", "2|2|8|01|05/04/2024|05/04/2024", "1|3|7|30|<null>|<null>",
                          "3|4|7|00|06/03/2024|06/03/2024"}));
    const QString indexes = folder.rows("PRAGMA index_list(ZEL_Remessas)").join(u',');
    QVERIFY(indexes.contains("IX_Remessas_Conta_Emp"));
    QVERIFY(!indexes.contains("IX_Remessas_Conta|"));
    const QString tables = QStringLiteral("SELECT sql FROM sqlite_master WHERE name IN ('ZEL_Retornos', "
                                          "'ZEL_Respostas', 'IX_Remessas_Conta_Emp') OR name LIKE 'IX_Ret%' "
                                          "OR name LIKE 'IX_Resp%' ORDER BY name");
    // sqlite_master keeps the text of each CREATE statement, so the upgraded tables and indexes
    // must match those of a new folder down to the wording.
    QCOMPARE(folder.rows(tables), TestProgramFolder().rows(tables));
}

QTEST_GUILESS_MAIN(UpgradeTest)
#include "upgrade_test.moc"
