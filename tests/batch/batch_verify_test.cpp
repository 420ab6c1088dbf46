#include "app/InstanceLock.h"
#include "database/Database.h"
#include "support/BatchRun.h"
#include "support/Fixtures.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace zel;
using namespace zel::test;

class BatchVerifyTest : public QObject {
    Q_OBJECT

private slots:
    void upgradesAnOldFolder();
    void refusals_data();
    void refusals();
};

void BatchVerifyTest::upgradesAnOldFolder()
{
    TestProgramFolder folder;
    folder.sql(fixture("old_schema.sql"));
    folder.write("Remessas/DAAL0001.txt", "x");

    const BatchRun first = runBatch({"--pasta", folder.path(), "verificar"});
    QCOMPARE(first.exitCode, 0);
    QCOMPARE(first.lines, QStringList{});
    QCOMPARE(folder.rows("SELECT EM_Sigla FROM ZEL_Empresa ORDER BY rowid"),
             (QStringList{"AL", "AE", "AB", "AC", "A "}));
    QVERIFY(QFileInfo::exists(folder.file("Remessas/CV000123/DAAL0001.txt")));
    for (const char *name : {"Retornos", "Ret_Proc", "Reimpressao"})
        QVERIFY2(QFileInfo(folder.file(QLatin1String(name))).isDir(), name);
    QVERIFY(!QFileInfo::exists(folder.file(InstanceLock::kFileName)));
    QVERIFY(!QFileInfo::exists(folder.file("Init.log")));

    const QByteArray upgraded = folder.read("ZEL.mdb");
    QCOMPARE(runBatch({"--pasta", folder.path(), "verificar"}).exitCode, 0);
    QCOMPARE(folder.read("ZEL.mdb"), upgraded);
}

void BatchVerifyTest::refusals_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("another copy running")
        << "locked" << 1
        << QStringList{"Atenção! Já existe uma chamada para este programa ativa nesta máquina. ",
                       "Esta 2ª chamada  será abortada."};
    QTest::newRow("no database") << "missing" << 2
                                 << QStringList{"O Banco de Dados ( ZEL.Mdb ) não foi encontrado.",
                                                "O programa será finalizado..."};
    QTest::newRow("not a database") << "garbage" << 1 << QStringList{};
    QTest::newRow("no such folder") << "nofolder" << 2 << QStringList{};
    QTest::newRow("unknown command") << "usage" << 2 << QStringList{};
}

void BatchVerifyTest::refusals()
{
    QFETCH(QString, situation);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    TestProgramFolder folder;
    InstanceLock lock(folder.path());
    QString path = folder.path();
    QString command = "verificar";
    if (situation == "locked")
        QCOMPARE(lock.acquire(), InstanceLock::Result::Acquired);
    else if (situation == "missing")
        QVERIFY(QFile::remove(folder.database()));
    else if (situation == "garbage")
        folder.write("ZEL.mdb", QByteArray(4096, 'g'));
    else if (situation == "nofolder")
        path += "/absent";
    else if (situation == "usage")
        command = "nada";

    const BatchRun result = runBatch({"--pasta", path, command});
    QCOMPARE(result.exitCode, exitCode);
    if (situation == "garbage") {
        QCOMPARE(result.lines.size(), 6);
        QCOMPARE(result.lines.at(0), QStringLiteral("Banco de Dados avariado..."));
        QVERIFY(result.lines.at(1).startsWith("Número do erro: 26 ==> "));
        QCOMPARE(result.lines.at(2), QStringLiteral("Subtitua o Banco de Dados atual,"));
    } else if (situation == "nofolder") {
        QCOMPARE(result.lines.size(), 1);
    } else {
        QCOMPARE(result.lines, lines);
    }
}

QTEST_GUILESS_MAIN(BatchVerifyTest)
#include "batch_verify_test.moc"
