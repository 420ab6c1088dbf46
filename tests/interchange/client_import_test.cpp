/*
 * Runs the client import from start to end in a temporary program folder. A test writes a
 * fixed-width file into Entrada, runs ReturnFileAction in its ImportClients mode and then checks
 * what the run left: the messages, the client table, the staging database Import.Mdb, the refusal
 * log Cliente.log and the folder that holds the file. The tests share the folder, session and
 * message recorder of SessionFixture, which init and cleanup renew around each test. Later cases
 * break one step at a time, by a bad byte, a full disk, a trigger or a failing commit, and check
 * what was kept.
 */
#include "app/AppContext.h"
#include "base/Cp1252.h"
#include "database/Database.h"
#include "interchange/ReturnFileAction.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace zel;

namespace {

// An import line: name 1-30, identification 31-55, account 56-69.
QByteArray client(const QByteArray &name, const QByteArray &id, const QByteArray &account)
{
    // The account is not padded, so a line ends where its account does: client("CURTA", "C-1", "")
    // gives 30 + 25 + 0 = 55 characters. leftJustified pads but does not cut, so a name over 30
    // bytes would push the later fields out of place. The widths count bytes, not letters.
    return name.leftJustified(30, ' ') + id.leftJustified(25, ' ') + account;
}

// Shown before kImported when at least one account was refused. The carriage returns are part of
// the text compared.
const QString kRefusals = QStringLiteral("Abra o Arquivo < Cliente.log > que se\rencontrar na mesma pasta do "
                                         "programa.\rVerifique as Contas Correntes não importadas\rpor "
                                         "inconsistência...");
// Shown alone when no account was refused. A longer text follows it when the file had to be stored
// under another name.
const QString kImported = QStringLiteral("Os clientes com Contas Correntes válidas foram importadas...");

} // namespace

// The fixture is inherited privately because QObject is the base Qt Test works with; m_folder,
// m_context and m_messages come from it.
class ClientImportTest : public QObject, private test::SessionFixture {
    Q_OBJECT

public:
    ClientImportTest()
        : SessionFixture(QDateTime(QDate(2024, 3, 6), QTime(10, 0)))
    {
    }

private:
    // Puts the file into Entrada first, then imports it by name, as importAgain does for a file
    // already there.
    ActionOutcome import(const QString &name, const QByteArray &bytes)
    {
        m_folder->write(QStringLiteral("Entrada/") + name, bytes);
        return importAgain(name);
    }
    // Imports a file that is already in Entrada. Tests call it directly when the file was left by
    // a failed run, when it must be written before a limit starts, or when they need the progress
    // callback to act in the middle of the import.
    ActionOutcome importAgain(const QString &name, const Progress &progress = {})
    {
        return ReturnFileAction(*m_context, ReturnFileAction::Mode::ImportClients)
            .run(m_folder->file(QStringLiteral("Entrada")), name, progress);
    }

    // Turns each row into one string with its columns joined by a bar. A NULL reads as an empty
    // string, so it looks the same as an empty value: the client made by init, which has no
    // CL_Id_Emp, gives "12.345.674|JA CADASTRADA||SIM".
    QStringList rows(const QString &sql) const
    {
        QStringList result;
        QSqlQuery query = Database::exec(m_context->database(), sql);
        while (query.next()) {
            QStringList columns;
            for (int i = 0; i < query.record().count(); ++i)
                columns << query.value(i).toString();
            result << columns.join(u'|');
        }
        return result;
    }
    // Sorted by account, so the expected lists do not depend on the order in which the clients
    // were inserted.
    QStringList clients() const
    {
        return rows(QStringLiteral("SELECT CL_Cta_Corrente, CL_Nome, CL_Id_Emp, CL_Selecionado FROM ZEL_Clientes "
                                   "ORDER BY CL_Cta_Corrente"));
    }
    // Reads the staging database through a connection of its own, outside the session. Ordering by
    // rowid shows the accounts in the order they were staged, which the client table's sorted list
    // cannot show.
    QStringList staged() const
    {
        const QString connection = QStringLiteral("staging-check");
        QStringList result;
        {
            // The inner block ends the query and the database handle before the connection is
            // closed: Qt wants no handle in use when a connection is removed.
            QSqlDatabase db = Database::open(m_folder->file(QStringLiteral("Import.Mdb")), connection);
            QSqlQuery query = Database::exec(db,
                                             QStringLiteral("SELECT CL_Cta_Corrente, CL_Selecionado "
                                                            "FROM ZEL_Clientes ORDER BY rowid"));
            while (query.next())
                result << query.value(0).toString() + u'|' + query.value(1).toString();
        }
        Database::close(connection);
        return result;
    }

private slots:
    void init()
    {
        newFolder();
        // One client is registered before each test, so a count of clients is this one plus those
        // imported. Its SIM and missing identification tell it apart from an imported row, which
        // has NAO.
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Selecionado) "
                                     "VALUES ('12.345.674', 'JA CADASTRADA', 'SIM')"));
        // Imported files are moved here.
        QDir().mkpath(m_folder->file(QStringLiteral("Ret_Proc")));
        openSession();
    }

    void cleanup() { closeSession(); }

    void importsValidNewAccountsAndLogsTheRest()
    {
        // The old text must be gone afterwards: the log expected below holds the refusals of this
        // run alone.
        m_folder->write(QStringLiteral("Cliente.log"), "log of an older import\r\n");
        // Accounts come with leading zeros, with or without a dash or dots, and lines end in CRLF
        // or in LF alone. For example "0001234566" becomes 1.234.566 and "00001234567-4" becomes
        // 12.345.674. The byte E9 is é in Windows-1252 and is stored as É, since names are put in
        // capitals.
        const QByteArray file = client("maria jos\xe9", "M-1", "0001234566") + "\r\n"
            + client("DUPLICADA", "D-1", "00001234567-4") + "\r\n" // 12.345.674, registered
            + client("ERRADA", "E-1", "  12.345.678  ") + "\r\n"   // wrong check digit
            + client("CURTA", "C-1", "") + "\r\n"                  // line of 55 characters
            + client("SEGUNDA VEZ", "S-1", "1234566") + "\n"       // same account again
            + client("ZEROS", "Z-1", "00000000000000") + "\n";     // 0.000.000
        QCOMPARE(import(QStringLiteral("CLIENTES.Cad"), file), ActionOutcome::Done);

        QCOMPARE(m_messages.texts(), (QStringList{kRefusals, kImported}));
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::Information);
        QCOMPARE(m_messages.shown()[1].icon, MessageIcon::Information);
        // Names and identifications keep the padding of their fields, 30 and 25 characters. The
        // registered client keeps its name and its SIM although DUPLICADA has the same account,
        // and MARIA JOSÉ is not replaced by SEGUNDA VEZ: the first holder of an account stays.
        QCOMPARE(clients(),
                 (QStringList{
                     u"0.000.000|ZEROS                         |Z-1                      |NAO"_qs,
                     QString::fromUtf8("1.234.566|MARIA JOSÉ                    |M-1                      |NAO"),
                     u"12.345.674|JA CADASTRADA||SIM"_qs,
                 }));
        // A refused account is logged as it stands in the file, spaces included. "  12.345.678  "
        // between the fixed words gives three spaces on either side, and the missing account of
        // CURTA leaves two spaces together.
        QCOMPARE(m_folder->read(QStringLiteral("Cliente.log")),
                 *Cp1252::encode(QString::fromUtf8("A conta:   12.345.678   é inválida.\r\n"
                                                   "A conta:  é inválida.\r\n")));
        // Staging takes the valid accounts in file order, before registered and repeated ones are
        // dropped: four of the six lines are here, 1.234.566 twice, and only two of them became
        // new clients.
        QCOMPARE(staged(),
                 (QStringList{u"1.234.566|NAO"_qs, u"12.345.674|NAO"_qs, u"1.234.566|NAO"_qs, u"0.000.000|NAO"_qs}));
        QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("Entrada/CLIENTES.Cad"))));
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/CLIENTES.Cad")), file);

        // The same file again adds nothing, and without refusals no log is left.
        m_messages.clear();
        // The name has another extension and the account was imported by the first run, so the
        // line is valid but adds no client.
        const QByteArray valid = client("maria", "M-1", "0001234566") + "\r\n";
        QCOMPARE(import(QStringLiteral("CLIENTES.Dbt"), valid), ActionOutcome::Done);
        QCOMPARE(m_messages.texts(), QStringList{kImported});
        // Still the registered client and the two of the first run.
        QCOMPARE(clients().size(), 3);
        QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("Cliente.log"))));
        // Staging was emptied first: the four rows of the earlier run are gone.
        QCOMPARE(staged(), QStringList{u"1.234.566|NAO"_qs});
    }

    // A client file whose name Ret_Proc already holds leaves its folder all
    // the same, beside the earlier files, and the message says its new name:
    // left behind, a later run would import it again.
    void anImportedFileLeavesItsFolderBesideItsNamesakes()
    {
        m_folder->write(QStringLiteral("Ret_Proc/CLI.Cad"), "first");
        // The spelling differs from CLI-2.Cad in case only, yet it counts as taken: CLI.Cad and
        // number 2 are both in use, so the file becomes CLI-3.Cad.
        m_folder->write(QStringLiteral("Ret_Proc/cli-2.cad"), "second");
        const QByteArray file = client("ANA", "A-1", "1234566") + "\r\n";
        QCOMPARE(import(QStringLiteral("CLI.Cad"), file), ActionOutcome::Done);
        // The new name is told in the same message, after the usual text, and not in a second one.
        QCOMPARE(m_messages.texts(),
                 QStringList{kImported + u"\rO arquivo foi guardado na pasta Ret_Proc como CLI-3.Cad."_qs});
        QVERIFY(QDir(m_folder->file(QStringLiteral("Entrada"))).isEmpty());
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/CLI.Cad")), QByteArray("first"));
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/cli-2.cad")), QByteArray("second"));
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/CLI-3.Cad")), file);
        QCOMPARE(clients().size(), 2);
    }

    // Files refused before anything changes: the log of the last import and
    // the staged clients stay, the file stays where it is.
    void refusesWhatCannotBeImported_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("withStaging");
        QTest::addColumn<QString>("message");
        // A good line placed before the bad one in several rows: it must not be imported either,
        // and it makes the line number in the message 2.
        const QByteArray valid = client("ANA", "A-1", "1234566") + "\r\n";
        // The bytes are valid here, so the missing staging database is the sole reason for the
        // refusal.
        QTest::newRow("Import.Mdb missing")
            << valid << false
            << QStringLiteral("O Banco de Dados ( Import.Mdb ) não foi encontrado.\rNão será possível a importação...");
        // Windows-1252 leaves byte 81 undefined.
        QTest::newRow("undefined byte")
            << valid + client("B\x81", "B-1", "1234566") << true
            << QStringLiteral("O arquivo NOVOS.Cad não é um arquivo texto: a linha 2 tem caracteres inválidos.\r"
                              "Nenhum cliente foi importado.");
        const QString utf8 =
            QStringLiteral("O arquivo NOVOS.Cad está gravado em UTF-8, não em Windows-1252: a linha %1 "
                           "teria seus acentos trocados e seus campos deslocados.\rGrave o arquivo "
                           "em Windows-1252 e importe-o novamente.\rNenhum cliente foi importado.");
        // C3 89 is É in UTF-8, but two characters when read as Windows-1252. The bytes are defined
        // in both, so this needs a message of its own.
        QTest::newRow("UTF-8") << valid + client("JOS\xc3\x89", "J-1", "1234566") << true << utf8.arg(2);
        QTest::newRow("UTF-8 mark") << "\xef\xbb\xbf" + valid << true << utf8.arg(1);
        // The length 10 is given because the bytes include NULs, where a plain literal would be
        // cut. The literal is split after 7f because the E of ELF is a hexadecimal digit and would
        // be read as part of the escape.
        QTest::newRow("binary")
            << QByteArray("\x7f"
                          "ELF\x02\x01\x01\0\0\0",
                          10)
            << true
            << QStringLiteral("O arquivo NOVOS.Cad não é um arquivo texto: a linha 1 tem caracteres inválidos.\r"
                              "Nenhum cliente foi importado.");
        // The first line has the look of a debit return header, with DEBITO AUTOMATICO starting at
        // position 82. A valid client line follows and is not imported.
        QTest::newRow("return of automatic debit")
            << QByteArray("A2123456").leftJustified(81, ' ') + "DEBITO AUTOMATICO\r\n" + valid << true
            << QStringLiteral("O arquivo NOVOS.Cad é um arquivo de Débito Automático, não de clientes.\r"
                              "Os retornos são processados em < Processar Retorno >.\rNenhum cliente foi importado.");
        // The line has 62 characters, then 8000 spaces, then the NUL at position 8063: the whole
        // line is checked, however long it is.
        QTest::newRow("NUL past 4096 bytes of a line")
            << valid + client("LONGA", "L-1", "1234566") + QByteArray(8000, ' ') + QByteArray("\0", 1) << true
            << QStringLiteral("O arquivo NOVOS.Cad não é um arquivo texto: a linha 2 tem caracteres inválidos.\r"
                              "Nenhum cliente foi importado.");
    }
    void refusesWhatCannotBeImported()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, withStaging);
        QFETCH(QString, message);
        // A first import leaves a known state to compare with: account 0.000.000 is staged and
        // registered, and account 1 is refused, which fills the log.
        QCOMPARE(import(QStringLiteral("OLD.Cad"), client("VELHA", "V-1", "0.000.000") + "\r\n" + client("X", "", "1")),
                 ActionOutcome::Done);
        const QByteArray log = m_folder->read(QStringLiteral("Cliente.log"));
        QVERIFY(!log.isEmpty());
        // Removed only now, since the import above needed it.
        if (!withStaging)
            QVERIFY(QFile::remove(m_folder->file(QStringLiteral("Import.Mdb"))));
        m_messages.clear();
        // Taken after the first import, so it includes the client that import added.
        const QStringList before = clients();
        QCOMPARE(import(QStringLiteral("NOVOS.Cad"), bytes), ActionOutcome::Refused);
        QCOMPARE(m_messages.texts(), QStringList{message});
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::Error);
        QCOMPARE(clients(), before);
        QCOMPARE(m_folder->read(QStringLiteral("Cliente.log")), log);
        // Without Import.Mdb there is no staging to read.
        if (withStaging)
            QCOMPARE(staged(), QStringList{u"0.000.000|NAO"_qs});
        QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("Entrada/NOVOS.Cad"))));
    }

    // A database failure rolls both files back and keeps the import file.
    // A disk that fills up while the log of refused accounts is written (here
    // a file-size limit) ends the import with nothing imported and the
    // earlier log whole.
    void aLogTheDiskCannotHoldStopsTheImport()
    {
        m_folder->write(QStringLiteral("Cliente.log"), "previous\r\n");
        QByteArray data = client("ANA", "A-1", "1234566") + "\r\n";
        // A refusal takes 30 bytes in the log, so 40000 of them make about 1.2 MB, well over the
        // limit of 400 KB set below.
        for (int i = 0; i < 40000; ++i)
            data += client("ERRADA", "E-1", "1234567") + "\r\n";
        // The file itself is about 2.5 MB, so it has to be written before the limit starts; that
        // is why importAgain is used.
        m_folder->write(QStringLiteral("Entrada/MUITOS.Cad"), data);
        const QStringList before = clients();
        ActionOutcome outcome = ActionOutcome::Done;
        {
            // The limit covers the import alone; the checks after the block run without it.
            const test::FileSizeLimit limit(400 * 1024);
            outcome = importAgain(QStringLiteral("MUITOS.Cad"));
        }
        QCOMPARE(outcome, ActionOutcome::Failed);
        QCOMPARE(m_messages.shown().size(), 1);
        // Just the start is compared, because the rest depends on the system.
        QVERIFY2(m_messages.texts()[0].startsWith(u"Não foi possível gravar o arquivo "_qs
                                                  + m_folder->file(QStringLiteral("Cliente.log"))),
                 qPrintable(m_messages.texts()[0]));
        QCOMPARE(clients(), before);
        QCOMPARE(m_folder->read(QStringLiteral("Cliente.log")), QByteArray("previous\r\n"));
        QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("Entrada/MUITOS.Cad"))));
    }

    void rollsBackAnImportTheDatabaseRefuses()
    {
        m_folder->write(QStringLiteral("Cliente.log"), "previous\r\n");
        // The trigger lets ANA through and aborts the insert of FALHA, so the failure comes when
        // part of the work is already done.
        Database::exec(m_context->database(),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ZEL_Clientes "
                                      "WHEN NEW.CL_Nome LIKE 'FALHA%' BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        const QStringList before = clients();
        QCOMPARE(import(QStringLiteral("NOVOS.Cad"),
                        client("ANA", "A-1", "1234566") + "\r\n" + client("ERRADA", "E-1", "1234567") + "\r\n"
                            + client("FALHA", "F-1", "0.000.000") + "\r\n"),
                 ActionOutcome::Failed);
        QCOMPARE(m_messages.shown().size(), 1);
        QVERIFY(m_messages.texts()[0].contains(u"disco cheio"));
        QCOMPARE(m_messages.shown()[0].title, kAppTitle);
        QCOMPARE(clients(), before);
        // The staged rows are undone together with the clients, although ANA and FALHA have valid
        // accounts.
        QVERIFY(staged().isEmpty());
        QCOMPARE(m_folder->read(QStringLiteral("Cliente.log")), QByteArray("previous\r\n"));
        QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("Entrada/NOVOS.Cad"))));
        // The staging database is detached again: a later import works.
        Database::exec(m_context->database(), QStringLiteral("DROP TRIGGER refuse"));
        m_messages.clear();
        QCOMPARE(importAgain(QStringLiteral("NOVOS.Cad")), ActionOutcome::Done);
        // The registered client, ANA and FALHA; ERRADA has a wrong check digit and is refused
        // again.
        QCOMPARE(clients().size(), 3);
    }

    // A client file still being written, here appended to while it is
    // imported: no client is imported and the file stays whole.
    void refusesAFileThatGrowsWhileItIsImported()
    {
        const QByteArray data = client("ANA", "A-1", "1234566") + "\r\n" + client("ERRADA", "E-1", "1234567") + "\r\n";
        const QByteArray more = client("CAIO", "C-1", "0.000.000") + "\r\n";
        m_folder->write(QStringLiteral("Entrada/NOVOS.Cad"), data);
        m_folder->write(QStringLiteral("Cliente.log"), "previous\r\n");
        const QStringList before = clients();
        // Declared outside the callback, so the file stays open for appending until the import is
        // over.
        QFile file(m_folder->file(QStringLiteral("Entrada/NOVOS.Cad")));
        // Appends once, when the progress reaches 1. The flush matters: bytes left in the buffer
        // of QFile would not be seen by the import. A QVERIFY that fails in here is recorded but
        // leaves only the callback.
        const auto append = [&](qint64 done, qint64) {
            if (done == 1)
                QVERIFY(file.open(QIODevice::Append) && file.write(more) == more.size() && file.flush());
        };
        QCOMPARE(importAgain(QStringLiteral("NOVOS.Cad"), append), ActionOutcome::Refused);
        file.close();
        QCOMPARE(m_messages.texts(),
                 QStringList{u"O arquivo NOVOS.Cad foi alterado enquanto era lido.\rNenhum cliente foi importado.\r"
                             "Aguarde o fim da gravação do arquivo e importe-o novamente."_qs});
        QCOMPARE(clients(), before);
        QCOMPARE(m_folder->read(QStringLiteral("Cliente.log")), QByteArray("previous\r\n"));
        // Nothing is lost on either side: the file holds the first lines and the appended one,
        // still in Entrada.
        QCOMPARE(m_folder->read(QStringLiteral("Entrada/NOVOS.Cad")), data + more);
        QVERIFY(!QFileInfo::exists(m_folder->file(QStringLiteral("Ret_Proc/NOVOS.Cad"))));
    }

    // The log of refused accounts replaces the previous one only once the
    // clients are in: a commit that fails (here a deferred check the commit
    // finds broken) leaves the previous log, as a kill before it would.
    void aCommitThatFailsKeepsThePreviousLog()
    {
        m_folder->write(QStringLiteral("Cliente.log"), "previous\r\n");
        const QSqlDatabase db = m_context->database();
        // SQLite checks foreign keys only on a connection where this is switched on.
        Database::exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        Database::exec(db, QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
        // A deferred key is checked at the commit, so each insert succeeds and the error comes as
        // late as it can.
        Database::exec(db,
                       QStringLiteral("CREATE TABLE child (id INTEGER REFERENCES parent (id) "
                                      "DEFERRABLE INITIALLY DEFERRED)"));
        // Each client inserted also adds a child whose parent 1 does not exist, which is what the
        // commit finds broken.
        Database::exec(db,
                       QStringLiteral("CREATE TRIGGER late AFTER INSERT ON ZEL_Clientes "
                                      "BEGIN INSERT INTO child VALUES (1); END"));
        const QStringList before = clients();
        QCOMPARE(import(QStringLiteral("NOVOS.Cad"),
                        client("ANA", "A-1", "1234566") + "\r\n" + client("ERRADA", "E-1", "1234567") + "\r\n"),
                 ActionOutcome::Failed);
        QCOMPARE(m_messages.shown().size(), 1);
        QVERIFY2(m_messages.texts()[0].contains(u"FOREIGN KEY"), qPrintable(m_messages.texts()[0]));
        QCOMPARE(clients(), before);
        QCOMPARE(m_folder->read(QStringLiteral("Cliente.log")), QByteArray("previous\r\n"));
        QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("Entrada/NOVOS.Cad"))));
    }

    // The clients are in, but the log of the previous import could not be
    // removed (here a folder holds its name): said, and the file stays to be
    // imported again, which adds no client twice.
    void saysWhenThePreviousLogCannotBeRemoved()
    {
        // Writing a file inside makes Cliente.log a folder that is not empty, which cannot be
        // deleted as a file.
        m_folder->write(QStringLiteral("Cliente.log/inside"), "x");
        // The one account is valid, so there is no new log to write and the run has just the old
        // one to remove. Failed here does not mean that the clients were rolled back.
        QCOMPARE(import(QStringLiteral("NOVOS.Cad"), client("ANA", "A-1", "1234566") + "\r\n"), ActionOutcome::Failed);
        QCOMPARE(m_messages.shown().size(), 1);
        // The start and the end are compared; the text between them is left open.
        const QString shown = m_messages.texts()[0];
        QVERIFY2(shown.startsWith(u"Os clientes foram importados, mas não foi possível apagar o arquivo "_qs
                                  + m_folder->file(QStringLiteral("Cliente.log")) + u".\r"_qs),
                 qPrintable(shown));
        QVERIFY(shown.endsWith(u"\rImporte o arquivo novamente para refazer a lista das contas não importadas."));
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::Error);
        QCOMPARE(clients().size(), 2);
        QVERIFY(QFileInfo::exists(m_folder->file(QStringLiteral("Entrada/NOVOS.Cad"))));
    }
};

// Runs the tests on a QCoreApplication, without a display. The .moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(ClientImportTest)
#include "client_import_test.moc"
