/*
 * Checks what a Transaction leaves behind when the engine refuses work, once at the commit and
 * once at an insert. Both tests set the database up outside the transaction, let the exception
 * unwind the Transaction object without a successful commit, and then count rows on the same
 * connection. The count shows whether the work was undone, and the error's number shows that the
 * engine's code came through.
 */
#include "database/Database.h"
#include "database/SqlError.h"
#include "database/Transaction.h"
#include "support/EmptyDatabase.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zel;

namespace {

const QString kConnection = QStringLiteral("transaction-test");

qint64 rowsIn(const QSqlDatabase &db, const QString &table)
{
    // A table name cannot be a bound parameter in SQL, so it is joined into the text; callers pass
    // fixed names.
    return Database::scalar(db, QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong();
}

} // namespace

class TransactionTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Database::close(kConnection); }

    // A commit the engine refuses names the engine's number, and nothing of
    // the transaction stays.
    void refusedCommitCarriesTheEngineNumber()
    {
        QTemporaryDir dir;
        const QSqlDatabase db = test::openEmptyDatabase(dir, kConnection);
        Database::exec(db, QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
        Database::exec(db,
                       QStringLiteral("CREATE TABLE child (parent INTEGER REFERENCES parent(id) "
                                      "DEFERRABLE INITIALLY DEFERRED)"));
        Database::exec(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        try {
            Transaction transaction(db);
            // No parent 7 exists, but the deferred key lets the insert pass and is checked at the
            // commit. The code expected there is 787 = 3 * 256 + 19, the foreign key form of a
            // constraint failure.
            Database::exec(db, QStringLiteral("INSERT INTO child VALUES (7)"));
            transaction.commit();
            QFAIL("the commit was accepted");
        } catch (const SqlError &error) {
            QCOMPARE(error.number(), QStringLiteral("787"));
        }
        QCOMPARE(rowsIn(db, QStringLiteral("child")), 0);
    }

    // A database that can grow no further is reported as a full disk, and
    // the transaction is undone whole.
    void fullDatabaseIsNamedAndUndone()
    {
        QTemporaryDir dir;
        const QSqlDatabase db = test::openEmptyDatabase(dir, kConnection);
        Database::exec(db, QStringLiteral("CREATE TABLE rows (text TEXT)"));
        // Stored before the transaction begins, so the final count must be 1: the rollback removes
        // the new rows and not this one.
        Database::exec(db, QStringLiteral("INSERT INTO rows VALUES ('kept')"));
        Database::exec(db, QStringLiteral("PRAGMA max_page_count = 20"));
        try {
            Transaction transaction(db);
            QSqlQuery insert = Database::prepare(db, QStringLiteral("INSERT INTO rows VALUES (?)"));
            for (int i = 0; i < 1000; ++i)
                Database::run(insert, {QString(1000, u'x')});
            transaction.commit();
            QFAIL("the database grew past its limit");
        } catch (const SqlError &error) {
            QCOMPARE(error.number(), QStringLiteral("13"));
            QVERIFY2(error.text().startsWith(u"13 - Não foi possível incluir registros em rows. Disco cheio: não há "
                                             u"espaço para gravar o banco de dados ("_qs),
                     qPrintable(error.text()));
        }
        QCOMPARE(rowsIn(db, QStringLiteral("rows")), 1);
    }
};

QTEST_GUILESS_MAIN(TransactionTest)
#include "transaction_test.moc"
