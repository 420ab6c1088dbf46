/*
 * Compares the totals that LotGroups::write puts into a temporary table with a GROUP BY query over
 * the same debits, and checks the error when a total overflows. Each case inserts its debits,
 * opens the session, creates the temporary table and then has it filled. In the comparison both
 * results pass through the same quoting and sorting query, so that they can be matched as lists of
 * text.
 */
#include "database/Database.h"
#include "database/SqlError.h"
#include "lots/LotGroups.h"
#include "support/SessionFixture.h"

#include <QSqlQuery>
#include <QtTest>

using namespace zel;

namespace {

const QString kInsert = QStringLiteral(
    "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Dta_Criacao, RM_Cod_Movimento, "
    "RM_Vlr_Debito) VALUES ");

// Each group once, every value with its storage class, in one order.
const QString kShown = QStringLiteral("SELECT quote(RM_NSA_Rem), quote(RM_Dta_Criacao), quote(RM_Cod_Movimento), "
                                      "quote(RG_Total) FROM (%1) ORDER BY 1, 2, 3");

} // namespace

// The register's totals, summed in one pass, are the groups and sums that
// SQL's GROUP BY gives on the same debits, whatever the debits hold.
class LotGroupsTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    // QtTest runs this before each data row and cleanup() after it, so rows share no folder or
    // session and can each create a table named Soma.
    void init() { newFolder(); }
    void cleanup() { closeSession(); }

    void groupsAsGroupByDoes_data()
    {
        QTest::addColumn<QString>("debits");
        // Groups recur after others have come between. Lot 7 on 2026-11-03 gives -125: 1.005 * 100
        // falls just below 100.5 and rounds to 100, then -225 is added.
        QTest::newRow("days and movements of one lot interleaved")
            << "(1, 7, '1', '2026-11-02', 0, 10.5), (1, 7, '2', '2026-11-03', 0, 1.005), "
               "(1, 7, '3', '2026-11-02', 1, 3), (1, 7, '4', '2026-11-02', 0, 0.1), "
               "(1, 7, '5', '2026-11-03', 0, -2.25), (1, 8, '1', '2026-11-02', 0, 7)";
        // GROUP BY puts NULL keys into one group. A sum of nothing but NULL stays NULL, NULL
        // beside 4.5 gives 450, and 'abc' counts as 0.
        QTest::newRow("values missing")
            << "(1, 7, '1', NULL, NULL, NULL), (1, 7, '2', NULL, NULL, NULL), (1, 8, '1', '2026-11-02', 0, NULL), "
               "(1, 8, '2', '2026-11-02', 0, 4.5), (1, 9, '1', '2026-11-02', 0, 'abc')";
        // SQLite holds 1 and 1.0 equal, but a blob never equals a text, so X'41' and 'A' stay
        // apart though their bytes match.
        QTest::newRow("storage classes kept apart")
            << "(1, 7, '1', '2026-11-02', '1', 1), (1, 7, '2', '2026-11-02', 1, 2), (1, 7, '3', '2026-11-02', 'x', 3), "
               "(1, 7.5, '1', X'323032', 0, 4), (1, 7.5, '2', '202', 0, 5), (1, 'sete', '1', '2026-11-02', 0, 6), "
               "(1, '7', '4', '2026-11-02', 1.0, 7), (1, 8, '1', X'41', 0, 1), (1, 8, '2', X'41', 1, 2), (1, 8, '3', "
               "'A', 1, 4)";
        QTest::newRow("other companies left out")
            << "(1, 7, '1', '2026-11-02', 0, 1), (2, 7, '1', '2026-11-02', 0, 2), (NULL, 7, '1', '2026-11-02', 0, 3)";
    }
    void groupsAsGroupByDoes()
    {
        QFETCH(QString, debits);
        m_folder->sql(kInsert + debits);
        openSession();
        const QSqlDatabase db = m_context->database();
        // The columns have no type, so SQLite stores each value in the class it arrives with and
        // quote() can show a difference.
        Database::exec(db,
                       QStringLiteral("CREATE TEMP TABLE Soma (RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento, "
                                      "RG_Total)"));
        LotGroups::write(db, 1, QStringLiteral("temp.Soma"));
        QCOMPARE(rows(kShown.arg(QStringLiteral("SELECT * FROM temp.Soma"))),
                 rows(kShown.arg(QStringLiteral(
                     "SELECT RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento, SUM(CAST(ROUND(RM_Vlr_Debito * 100) AS "
                     "INTEGER)) AS RG_Total FROM ZEL_Remessas WHERE RM_Cod_Emp = 1 GROUP BY RM_NSA_Rem, "
                     "RM_Dta_Criacao, RM_Cod_Movimento"))));
    }

    // A total past 64 bits fails as SUM fails, instead of wrapping round.
    void aTotalPast64BitsFails()
    {
        // Each debit is 9e18 centavos and fits in 64 bits, whose limit is about 9.22e18; the two
        // together do not.
        m_folder->sql(kInsert + u"(1, 7, '1', '2026-11-02', 0, 9e16), (1, 7, '2', '2026-11-02', 0, 9e16)"_qs);
        openSession();
        const QSqlDatabase db = m_context->database();
        Database::exec(db,
                       QStringLiteral("CREATE TEMP TABLE Soma (RM_NSA_Rem, RM_Dta_Criacao, RM_Cod_Movimento, "
                                      "RG_Total)"));
        try {
            LotGroups::write(db, 1, QStringLiteral("temp.Soma"));
            QFAIL("no failure");
        } catch (const SqlError &error) {
            QCOMPARE(error.text(), u"1 - integer overflow"_qs);
        }
    }

private:
    QStringList rows(const QString &query) const
    {
        QStringList found;
        QSqlQuery result = Database::exec(m_context->database(), query);
        while (result.next()) {
            QStringList columns;
            for (int column = 0; column < 4; ++column)
                columns << result.value(column).toString();
            found << columns.join(u'|');
        }
        return found;
    }
};

QTEST_GUILESS_MAIN(LotGroupsTest)
#include "lot_groups_test.moc"
