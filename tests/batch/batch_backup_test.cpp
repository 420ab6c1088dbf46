#include "support/BatchRun.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace zel::test;

namespace {

QStringList on(const TestProgramFolder &folder, const QStringList &arguments)
{
    return QStringList{"--pasta", folder.path()} + arguments;
}

QStringList companies(const TestProgramFolder &folder)
{
    return runBatch(on(folder, {"empresa", "listar"})).lines;
}

void include(const TestProgramFolder &folder, const QString &code)
{
    QCOMPARE(runBatch(on(folder,
                         {"empresa", "incluir", "--codigo", code, "--convenio", code, "--nome", "N" + code, "--sigla",
                          code}))
                 .exitCode,
             0);
}

// The files of the program folder named like a kept database.
QStringList keptFiles(const TestProgramFolder &folder)
{
    return QDir(folder.path()).entryList({"ZEL-*"}, QDir::Files);
}

} // namespace

class BatchBackupTest : public QObject {
    Q_OBJECT

private slots:
    // A copy taken, the database changed, the copy put back: the database
    // is the copy again, and the one it replaced is kept beside it whole.
    void backupAndRestore()
    {
        TestProgramFolder folder;
        include(folder, "11");
        const QString copy = folder.file("copia.mdb");
        const BatchRun backup = runBatch(on(folder, {"backup", copy}));
        QCOMPARE(backup.exitCode, 0);
        QCOMPARE(backup.lines, QStringList{"Cópia de segurança gravada em " + copy});
        QCOMPARE(backup.errors, QStringList{});
        include(folder, "22");
        const QStringList changed = companies(folder);
        QCOMPARE(changed.size(), 2);
        // An earlier copy is replaced by a new one.
        QCOMPARE(runBatch(on(folder, {"backup", folder.file("segunda.mdb")})).exitCode, 0);
        QCOMPARE(runBatch(on(folder, {"backup", folder.file("segunda.mdb")})).exitCode, 0);

        const BatchRun restore = runBatch(on(folder, {"restaurar", copy}));
        QCOMPARE(restore.exitCode, 0);
        QCOMPARE(restore.errors, QStringList{});
        const QStringList kept = keptFiles(folder);
        QCOMPARE(kept.size(), 1);
        QVERIFY(QRegularExpression("^ZEL-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.mdb$").match(kept.first()).hasMatch());
        QCOMPARE(restore.lines,
                 (QStringList{"Banco de dados restaurado de " + copy,
                              "O banco de dados anterior foi guardado em " + folder.file(kept.first())}));
        QCOMPARE(companies(folder), QStringList{"11\t11\t11\tN11"});

        // The kept database is a whole one too: it can be put back in turn.
        QCOMPARE(runBatch(on(folder, {"restaurar", folder.file(kept.first())})).exitCode, 0);
        QCOMPARE(companies(folder), changed);
        QCOMPARE(keptFiles(folder).size(), 2);
    }

    // A copy put in place takes the permissions of the file it replaces (a
    // folder shared by a group keeps its database readable by the group),
    // not those of the private file it was staged in.
    void keepsThePermissionsOfTheFileReplaced()
    {
        TestProgramFolder folder;
        include(folder, "11");
        const QFileDevice::Permissions shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
        const QString copy = folder.file("copia.mdb");
        QCOMPARE(runBatch(on(folder, {"backup", copy})).exitCode, 0);
        QVERIFY(QFile::setPermissions(copy, shared));
        QVERIFY(QFile::setPermissions(folder.file("ZEL.mdb"), shared));
        QCOMPARE(runBatch(on(folder, {"backup", copy})).exitCode, 0);
        QCOMPARE(QFile::permissions(copy), shared);
        QCOMPARE(runBatch(on(folder, {"restaurar", copy})).exitCode, 0);
        QCOMPARE(QFile::permissions(folder.file("ZEL.mdb")), shared);
    }

    // A file that is not a whole database of the program is never taken:
    // the database and the file stay as they were, and nothing is kept.
    void refusals_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("backup over another file") << "backup"
                                                  << "notes.txt"
                                                  << "já existe e não é uma cópia";
        QTest::newRow("backup over the database") << "backup"
                                                  << "ZEL.mdb"
                                                  << "é o próprio banco de dados";
        QTest::newRow("restore a text file") << "restaurar"
                                             << "notes.txt"
                                             << "não é um banco de dados do ZEL inteiro";
        QTest::newRow("restore a cut copy") << "restaurar"
                                            << "cut.mdb"
                                            << "não é um banco de dados do ZEL inteiro";
        QTest::newRow("restore a database of another program") << "restaurar"
                                                               << "other.mdb"
                                                               << "não é um banco de dados do ZEL inteiro";
        QTest::newRow("restore a missing file") << "restaurar"
                                                << "absent.mdb"
                                                << "Arquivo não encontrado";
        QTest::newRow("restore the database itself") << "restaurar"
                                                     << "ZEL.mdb"
                                                     << "é o próprio banco de dados";
    }
    void refusals()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QString, message);
        TestProgramFolder folder;
        include(folder, "11");
        folder.write("notes.txt", "not a database\n");
        QVERIFY(QFile::copy(folder.database(), folder.file("whole.mdb")));
        folder.write("cut.mdb", folder.read("whole.mdb").left(int(QFileInfo(folder.file("whole.mdb")).size() / 2)));
        {
            TestProgramFolder other;
            other.sql("DROP TABLE ZEL_Remessas");
            QVERIFY(QFile::copy(other.database(), folder.file("other.mdb")));
        }
        const QByteArray database = folder.read("ZEL.mdb");
        const QByteArray notes = folder.read("notes.txt");

        const BatchRun run = runBatch(on(folder, {command, folder.file(file)}));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.lines.value(0).contains(message), qPrintable(run.lines.join(u'\n')));
        QCOMPARE(folder.read("ZEL.mdb"), database);
        QCOMPARE(folder.read("notes.txt"), notes);
        QCOMPARE(keptFiles(folder), QStringList{});
        QCOMPARE(QDir(folder.path()).entryList({".*.mdb.*"}, QDir::Files | QDir::Hidden), QStringList{});
    }

    // A damaged database, which no other command opens, can still be replaced.
    void restoresOverADamagedDatabase()
    {
        TestProgramFolder folder;
        include(folder, "11");
        QCOMPARE(runBatch(on(folder, {"backup", folder.file("copia.mdb")})).exitCode, 0);
        folder.write("ZEL.mdb", QByteArray(8192, 'x'));
        QCOMPARE(runBatch(on(folder, {"verificar"})).exitCode, 1);

        QCOMPARE(runBatch(on(folder, {"restaurar", folder.file("copia.mdb")})).exitCode, 0);
        QCOMPARE(companies(folder), QStringList{"11\t11\t11\tN11"});
        QCOMPARE(folder.read(keptFiles(folder).value(0)), QByteArray(8192, 'x'));
    }
};

QTEST_GUILESS_MAIN(BatchBackupTest)
#include "batch_backup_test.moc"
