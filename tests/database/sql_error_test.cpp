/*
 * Runs refused SQL statements against a small SQLite database and compares the whole text of the
 * SqlError that comes back. The data function pairs a statement with its expected text; the test
 * function then runs once per row, on a table created anew with one row in it. The text begins
 * with the engine's number, names the failed action and ends with the engine's own reason.
 */
#include "database/Database.h"
#include "database/SqlError.h"
#include "support/EmptyDatabase.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zel;

namespace {

const QString kConnection = QStringLiteral("sql-error-test");

} // namespace

// A statement the engine refuses is said by what it did, in Portuguese, and
// the engine's reason; never by the driver's own words ("Unable to fetch row").
class SqlErrorTest : public QObject {
    Q_OBJECT

private slots:
    void statementFailuresSayWhatFailed_data();
    void statementFailuresSayWhatFailed();
};

void SqlErrorTest::statementFailuresSayWhatFailed_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("said");
    // Starts with a full stop because it is appended to a sentence that already names the action
    // and the table.
    const QString readOnly = QStringLiteral(". O banco de dados não pode ser gravado: o arquivo ou a pasta é somente "
                                            "para leitura (attempt to write a readonly database)");
    const QString twice = QStringLiteral("1555 - Não foi possível incluir registros em rows. Um valor repetido ou que "
                                         "falta, contra uma regra do banco de dados (UNIQUE constraint failed: "
                                         "rows.id)");
    QTest::newRow("update") << "UPDATE rows SET name = 'b'" << true
                            << "8 - Não foi possível alterar registros de rows" + readOnly;
    QTest::newRow("delete") << "DELETE FROM rows WHERE id = 1" << true
                            << "8 - Não foi possível excluir registros de rows" + readOnly;
    QTest::newRow("insert") << "INSERT INTO rows (id) VALUES (1)" << false << twice;
    // The statement opens with WITH, yet the expected text equals the plain insert's: the verb and
    // the table must be found past the common table and OR ABORT.
    QTest::newRow("insert from a common table")
        << "WITH one(i) AS (SELECT 1) INSERT OR ABORT INTO rows (id) SELECT i FROM one" << false << twice;
    QTest::newRow("read") << "SELECT name FROM missing" << false
                          << "1 - Não foi possível ler o banco de dados: no such table: missing";
    QTest::newRow("schema") << "CREATE TABLE rows (id)" << false
                            << "1 - Não foi possível alterar a estrutura do banco de dados: table rows already exists";
}

void SqlErrorTest::statementFailuresSayWhatFailed()
{
    QFETCH(QString, sql);
    QFETCH(bool, readOnly);
    QFETCH(QString, said);
    // Declared outside the block so that the folder outlives the connection, which is closed after
    // the block has dropped its QSqlDatabase copy.
    QTemporaryDir dir;
    {
        const QSqlDatabase db = test::openEmptyDatabase(dir, kConnection);
        Database::exec(db, QStringLiteral("CREATE TABLE rows (id INTEGER PRIMARY KEY, name TEXT)"));
        Database::exec(db, QStringLiteral("INSERT INTO rows VALUES (1, 'a')"));
        // Comes after the setup, since query_only would refuse the CREATE and INSERT too.
        if (readOnly)
            Database::exec(db, QStringLiteral("PRAGMA query_only = 1"));
        try {
            Database::exec(db, sql);
            QFAIL("the statement was accepted");
        } catch (const SqlError &error) {
            QCOMPARE(error.text(), said);
        }
    }
    Database::close(kConnection);
}

QTEST_GUILESS_MAIN(SqlErrorTest)
#include "sql_error_test.moc"
