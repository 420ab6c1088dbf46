/*
 * Exercises SqliteStatement, which runs statements on the connection that a QSqlDatabase already
 * holds. Values are written through it and read back both through QtSql and through a second
 * SqliteStatement, so the two paths must agree. Other tests check the text and number of refusals,
 * the wording chosen for engine codes, and that a Transaction covers these writes. The tests share
 * one connection name, so it has to be closed between them.
 */
#include "database/Database.h"
#include "database/SqlError.h"
#include "database/SqliteStatement.h"
#include "database/Transaction.h"
#include "support/EmptyDatabase.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zel;

namespace {

const QString kConnection = QStringLiteral("statement-test");

// A new database in `dir` holding only the empty table "rows".
QSqlDatabase openWithRowsTable(const QTemporaryDir &dir)
{
    const QSqlDatabase db = test::openEmptyDatabase(dir, kConnection);
    Database::exec(db, QStringLiteral("CREATE TABLE rows (id INTEGER PRIMARY KEY, name VARCHAR(30), amount NUMERIC)"));
    return db;
}

// The error a piece of work throws, or an empty one.
SqlError failureOf(const std::function<void()> &work)
{
    // Only SqlError is caught; another exception goes on to QtTest. When nothing is thrown, the
    // error returned is built from two null strings, so a refusal that did not happen shows up in
    // the caller's comparison.
    try {
        work();
    } catch (const SqlError &error) {
        return error;
    }
    return SqlError(QString(), QString());
}

} // namespace

class SqliteStatementTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function, also after a failed one, so the next can open
    // the same connection name on its own folder.
    void cleanup() { Database::close(kConnection); }

    // Values go in and come out as the engine holds them, and what QtSql
    // reads on the same connection is the same; one statement serves many runs.
    void bindsAndReadsOnTheConnection()
    {
        QTemporaryDir dir;
        const QSqlDatabase db = openWithRowsTable(dir);
        {
            SqliteStatement insert(db, "INSERT INTO rows (id, name, amount) VALUES (?, ?, ?)");
            const QByteArray name = QStringLiteral("JOÃO").toUtf8();
            // The amount is bound as text, but the NUMERIC column turns "10.5" into a real. The
            // integer 7 stays an integer and "abc", which is no number, stays text; the type
            // checks below rely on this.
            insert.bind(1, QByteArrayView(name), QByteArrayView("10.5")).execute();
            QCOMPARE(insert.changes(), 1);
            // An empty optional is stored as NULL, while the null QByteArrayView bound for id 3 is
            // stored as text of length zero.
            insert.bind(2, std::optional<QByteArrayView>(), 7).execute();
            insert.bind(3, QByteArrayView(), QByteArrayView("abc")).execute();
        }
        QCOMPARE(Database::scalar(db, QStringLiteral("SELECT name FROM rows WHERE id = 1")).toString(), u"JOÃO"_qs);
        QVERIFY(Database::scalar(db, QStringLiteral("SELECT name FROM rows WHERE id = 2")).isNull());
        QCOMPARE(Database::scalar(db, QStringLiteral("SELECT typeof(name) FROM rows WHERE id = 3")).toString(),
                 u"text"_qs);

        SqliteStatement select(db, "SELECT name, amount FROM rows WHERE id = ?");
        const auto row = [&](qint64 id) {
            // SQLite refuses new values on a statement that was stepped and not reset. The reset
            // is needed here because row(2) leaves the statement standing on its row when row(3)
            // begins.
            select.reset();
            select.bind(id);
            QVERIFY(select.step());
        };
        row(1);
        QCOMPARE(select.text(0), QStringLiteral("JOÃO").toUtf8());
        QCOMPARE(select.type(1), SqliteStatement::Type::Real);
        QCOMPARE(select.real(1), 10.5);
        // The id is the primary key, so a second step finds no further row.
        QVERIFY(!select.step());
        row(2);
        QVERIFY(select.isNull(0));
        // NULL reads as empty text, just as the stored empty text of id 3 does; only isNull() or
        // type() tells them apart.
        QVERIFY(select.text(0).isEmpty());
        QCOMPARE(select.type(1), SqliteStatement::Type::Integer);
        QCOMPARE(select.int64(1), 7);
        row(3);
        QCOMPARE(select.type(0), SqliteStatement::Type::Text);
        QCOMPARE(select.text(0), QByteArrayView(""));
        QCOMPARE(select.text(1), QByteArrayView("abc"));
    }

    // A refusal carries the engine's number and text; the statement can run again.
    void failuresCarryTheEngineNumberAndText()
    {
        QTemporaryDir dir;
        const QSqlDatabase db = openWithRowsTable(dir);
        SqliteStatement insert(db, "INSERT INTO rows (id) VALUES (?)");
        insert.bind(1).execute();
        // The same statement object is refused here and used again below with id 2. The final
        // count of 2 shows that the refused run left no row and did not block the next one.
        const SqlError duplicate = failureOf([&] { insert.bind(1).execute(); });
        QCOMPARE(duplicate.text(),
                 u"1555 - Não foi possível incluir registros em rows. Um valor repetido ou que falta, contra uma "
                 u"regra do banco de dados (UNIQUE constraint failed: rows.id)"_qs);
        insert.bind(2).execute();
        QCOMPARE(Database::scalar(db, QStringLiteral("SELECT COUNT(*) FROM rows")).toInt(), 2);

        // The constructor itself throws, as SQLite finds the syntax error while preparing. No
        // action is named in the text, only the number and the engine's reason.
        QCOMPARE(failureOf([&] { SqliteStatement(db, "SELEC 1"); }).text(), u"1 - near \"SELEC\": syntax error"_qs);
        // A default-constructed QSqlDatabase has no open connection; 21 is SQLite's misuse code.
        QCOMPARE(failureOf([&] { SqliteStatement(QSqlDatabase(), "SELECT 1"); }).number(), u"21"_qs);
    }

    void engineFailuresAreSaidInWordsTheUserReads_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("full")
            << 13 << "database or disk is full"
            << "13 - Disco cheio: não há espaço para gravar o banco de dados (database or disk is full)";
        // SQLite's extended codes keep the primary code in the low byte: 778 = 3 * 256 + 10, so it
        // gets the same words as plain 10 while its own number is still shown. Likewise 1555 = 6 *
        // 256 + 19.
        QTest::newRow("write refused") << 778 << "disk I/O error"
                                       << "778 - Erro de leitura ou gravação no disco (disk I/O error)";
        QTest::newRow("plain I/O") << 10 << "disk I/O error"
                                   << "10 - Erro de leitura ou gravação no disco (disk I/O error)";
        QTest::newRow("constraint") << 1555 << "UNIQUE constraint failed: rows.id"
                                    << "1555 - Um valor repetido ou que falta, contra uma regra do banco de dados "
                                       "(UNIQUE constraint failed: rows.id)";
        QTest::newRow("held by another program") << 5 << "database is locked"
                                                 << "5 - O banco de dados está em uso por outro programa (database "
                                                    "is locked)";
        // Code 1 has no phrase of its own, so the engine's text follows the number directly.
        QTest::newRow("a fault of the statement") << 1 << "no such table: rows"
                                                  << "1 - no such table: rows";
    }
    void engineFailuresAreSaidInWordsTheUserReads()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(QString, said);
        QCOMPARE(SqlError::ofEngine(code, text).text(), said);
    }

    // Its writes belong to the connection's transaction, and a full database
    // is said as QtSql's failures say it.
    void writesBelongToTheTransaction()
    {
        QTemporaryDir dir;
        const QSqlDatabase db = openWithRowsTable(dir);
        // With pages of 4096 bytes the limit is 81,920 bytes, while the loop offers 1,000 names of
        // 1,000 bytes, so the inserts fail long before the commit.
        Database::exec(db, QStringLiteral("PRAGMA max_page_count = 20"));
        const QByteArray name(1000, 'x');
        const SqlError full = failureOf([&] {
            Transaction transaction(db);
            // Declared after the transaction, so it is destroyed first when the exception unwinds
            // the lambda, and the transaction ends with no statement left on it.
            SqliteStatement insert(db, "INSERT INTO rows (name) VALUES (?)");
            for (int i = 0; i < 1000; ++i)
                insert.bind(QByteArrayView(name)).execute();
            transaction.commit();
        });
        QVERIFY2(full.text().startsWith(u"13 - Não foi possível incluir registros em rows. Disco cheio: não há espaço "
                                        u"para gravar o banco de dados ("_qs),
                 qPrintable(full.text()));
        QCOMPARE(Database::scalar(db, QStringLiteral("SELECT COUNT(*) FROM rows")).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(SqliteStatementTest)
#include "sqlite_statement_test.moc"
