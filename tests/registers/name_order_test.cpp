/*
 * Fills a fresh database with the same eighteen names as clients, debits and companies, reads them
 * back through lists and reports, and compares them with one fixed sequence. Before each test init
 * writes the rows with plain SQL and then opens the session; cleanup closes it. The two namesOf
 * helpers turn a list's column or a report's drawn pages into the same kind of string list, so one
 * comparison serves both. Other tests check the stored sort key against the program's own folding,
 * trace statements to see that the index is used, and drive searches with scripted answers.
 */
#include "database/Database.h"
#include "database/DatabaseUpgrade.h"
#include "database/NameOrder.h"
#include "lots/ClientPicker.h"
#include "lots/ClientSelection.h"
#include "lots/LotList.h"
#include "registers/ClientList.h"
#include "registers/CompanyList.h"
#include "reports/BorderoReport.h"
#include "reports/ClientTotalsReport.h"
#include "reports/ClientsReport.h"
#include "reports/CritiquePreview.h"
#include "reports/CritiqueReport.h"
#include "reports/RecordingSurface.h"
#include "support/Accounts.h"
#include "support/ReportData.h"
#include "support/SessionFixture.h"

#include <QSqlDriver>
#include <QtTest>
#include <sqlite3.h>

using namespace zel;
using namespace zel::test;

namespace {

// The names as they were typed or imported, in an order unrelated to the
// one expected: accents, small letters, names that fold alike and one name
// twice, once with the blanks an import leaves after it.
const QStringList kTyped{"ZÓZIMO", "maria",    "JOSEFA", "ÚRSULA",    "JOSÉ",   "CÉLIA", "ÁLVARO", "MARIA",  "ÓSCAR",
                         "josé",   "MARIA   ", "ÍTALO",  "CONCEIÇÃO", "MÁRCIO", "ÉDSON", "JOÃO",   "ÂNDREA", "JOSE"};
// Order goes by the folded name, then by the spelling: JOSE, JOSÉ and josé all fold to JOSE and
// precede JOSEFA, while MÁRCIO folds to MARCIO and precedes MARIA. Tests below count on positions
// in this list, such as 7 for JOSE and 16 for ÚRSULA, so a new name moves those numbers.
const QStringList kSorted{"ÁLVARO", "ÂNDREA", "CÉLIA",  "CONCEIÇÃO", "ÉDSON", "ÍTALO", "JOÃO",  "JOSE",   "JOSÉ",
                          "josé",   "JOSEFA", "MÁRCIO", "MARIA   ",  "MARIA", "maria", "ÓSCAR", "ÚRSULA", "ZÓZIMO"};

// The n-th typed name's account: the later a name was typed, the smaller its
// account, so that the two MARIAs tie on the name alone and the blanks of
// the one typed later do not put it after the other.
QString accountOf(qsizetype n)
{
    // The names get the numbers 100 down to 83, so account order reverses typing order: CONCEIÇÃO
    // (n 12, number 88) stands before CÉLIA (n 5, number 95).
    return validAccount(100 - n);
}

QStringList namesOf(const RegisterList &list, int column)
{
    QStringList names;
    for (int row = 0; row < list.model().rowCount(); ++row)
        names << list.model().value(row, column).toString();
    return names;
}

// The texts of every page that are client names, in the order drawn.
QStringList namesOf(Report &report)
{
    RecordingSurface surface;
    for (int page = 1; page <= report.pageCount(); ++page)
        report.drawPage(page, surface);
    QStringList names;
    for (const QString &text : surface.texts()) {
        // Headings and the company name EMPRESA are not in kTyped and fall out here. The match is
        // exact, so a name drawn cut short would count as missing.
        if (kTyped.contains(text))
            names << text;
    }
    return names;
}

sqlite3 *handleOf(const QSqlDatabase &db)
{
    // The driver's handle is a QVariant that stores the sqlite3 pointer, and data() gives the
    // address of that stored pointer, hence the double indirection. Qt still owns the connection,
    // so callers must not close it.
    return *static_cast<sqlite3 *const *>(db.driver()->handle().data());
}

int keepStatement(unsigned, void *statements, void *statement, void *)
{
    // The expanded text has the bound values in place of the question marks, so it can run again
    // under EXPLAIN QUERY PLAN without binding. SQLite allocates it, and sqlite3_free must release
    // it.
    char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
    static_cast<QStringList *>(statements)->append(QString::fromUtf8(sql));
    sqlite3_free(sql);
    return 0;
}

} // namespace

// Names sort as a Brazilian reader expects in every list and report, rows
// written by any tool included, and a name is searched for as it is read.
class NameOrderTest : public QObject, private SessionFixture {
    Q_OBJECT

private slots:
    void init()
    {
        newFolder();
        // Only EMPRESA gets its code here; the companies of the loop leave theirs to the database,
        // which numbers them as they were typed.
        QString sql = QStringLiteral("BEGIN; INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                                     "VALUES (1, '123', 'EMPRESA', 'AB');");
        for (qsizetype n = 0; n < kTyped.size(); ++n) {
            // Each name becomes a client, a debit of company 1 in lot 7 that came back in return
            // 3, and a company. The two-string arg call fills %1 and %2 together and leaves %3 for
            // the agreement, 900 to 917.
            sql += QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('%1', '%2');"
                                  "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Movimento,"
                                  " RM_Vlr_Debito, RM_Dta_Vencimento, RM_Cod_Retorno, RM_NSA_Ret, RM_Nm_Arq_Ret) VALUES"
                                  " (1, 7, '%1', 0, 1, '05/01/2027', '00', 3, 'RET0003.Dbt');"
                                  "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome) VALUES ('%3', '%2');")
                       .arg(accountOf(n), kTyped[n])
                       .arg(900 + n);
        }
        m_folder->sql(sql + kRecordAnswers + QStringLiteral(";COMMIT"));
        openSession();
        m_context->useCompany({.code = 1, .abbreviation = QStringLiteral("AB"), .agreement = QStringLiteral("123")});
    }
    void cleanup() { closeSession(); }

    void namesSortWithTheirLetters_data()
    {
        QTest::addColumn<QString>("place");
        // The text both names the row and picks the branch in the test. A place added here without
        // a branch would fall into the last else and test the printed critique again.
        for (const char *place : {"clients list", "companies list", "client selection", "lot screen", "Form2",
                                  "client listing", "borderô", "return critique", "printed critique"})
            QTest::newRow(place) << QString::fromUtf8(place);
    }
    void namesSortWithTheirLetters()
    {
        QFETCH(QString, place);
        QStringList names;
        if (place == u"clients list") {
            ClientList list(*m_context);
            list.activate();
            QVERIFY(list.sortBy(1));
            names = namesOf(list, 1);
        } else if (place == u"companies list") {
            CompanyList list(*m_context);
            list.activate();
            QVERIFY(list.sortBy(2));
            names = namesOf(list, 2);
            QCOMPARE(names.takeAt(names.indexOf(QStringLiteral("EMPRESA"))), QStringLiteral("EMPRESA"));
        } else if (place == u"client selection") {
            ClientSelection list(*m_context, LotTarget{8, 1, 0});
            list.activate();
            QVERIFY(list.sortBy(1));
            names = namesOf(list, 1);
        } else if (place == u"lot screen") {
            LotList list(*m_context, 7);
            list.activate();
            QVERIFY(list.sortBy(LotList::Nome));
            names = namesOf(list, LotList::Nome);
        } else if (place == u"Form2") {
            // A lot without rows: every client is missing from it; the picker opens in name order.
            ClientPicker picker(*m_context, 8);
            picker.activate();
            names = namesOf(picker, ClientPicker::Nome);
        } else if (place == u"client listing") {
            ClientsReport report(*m_context);
            names = namesOf(report);
        } else if (place == u"borderô") {
            BorderoReport report(*m_context, m_context->company(), 7, QStringLiteral("DAAB0007.txt"));
            names = namesOf(report);
        } else if (place == u"return critique") {
            // Company 1, return 3 and the file name repeat what init wrote in RM_Cod_Emp,
            // RM_NSA_Ret and RM_Nm_Arq_Ret, which ties both critiques to its debits.
            CritiquePreview report(*m_context, 1, 3, QStringLiteral("RET0003.Dbt"));
            names = namesOf(report);
        } else {
            CritiqueReport report(*m_context, 1, 3, QStringLiteral("RET0003.Dbt"));
            names = namesOf(report);
        }
        // kSorted has the padded MARIA first because its account number is 90 against 93. Where a
        // code or id breaks the tie, the plain MARIA leads, typed eighth against eleventh, so
        // positions 12 and 13 change places.
        QStringList expected = kSorted;
        // The companies' codes and the debits' ids, which break ties there, follow the order of typing.
        if (place == u"companies list" || place == u"lot screen" || place.endsWith(u"critique"))
            expected.swapItemsAt(expected.indexOf(QStringLiteral("MARIA")),
                                 expected.indexOf(QStringLiteral("MARIA   ")));
        QCOMPARE(names, expected);
    }

    // The clients of one name add up into one row, blanks after it or not;
    // "JOSE", "JOSÉ" and "josé" are three.
    void totalsPerClientFollowTheNames()
    {
        ClientTotalsReport report(*m_context);
        QStringList expected = kSorted;
        expected.removeAt(expected.indexOf(QStringLiteral("MARIA   ")));
        QCOMPARE(namesOf(report), expected);
    }

    // Each accented letter, capital or small, folds to its letter in the
    // delivered database and in an older one brought up to date, as the
    // program folds a searched name.
    void theEngineFoldsAsTheProgram_data()
    {
        QTest::addColumn<bool>("upgraded");
        QTest::addColumn<QString>("before");
        QTest::newRow("delivered database") << false << QString();
        QTest::newRow("older database upgraded") << true << QString();
        // This old database already has both generated columns and the index, but built on
        // upper(), which in plain SQLite changes only ASCII letters and leaves É unfolded. Finding
        // columns with the right names is therefore not enough for the upgrade: it has to make the
        // key again.
        QTest::newRow("a key computed otherwise made again")
            << true
            << "ALTER TABLE ZEL_Clientes ADD COLUMN CL_Nome_Maiusculas TEXT GENERATED ALWAYS AS (upper(CL_Nome)) "
               "VIRTUAL;"
               "ALTER TABLE ZEL_Clientes ADD COLUMN CL_Nome_Ordem TEXT GENERATED ALWAYS AS (CL_Nome_Maiusculas) "
               "VIRTUAL;"
               "CREATE INDEX IX_Clientes_Nome_Ordem ON ZEL_Clientes (CL_Nome_Ordem, CL_Cta_Corrente)";
    }
    void theEngineFoldsAsTheProgram()
    {
        QFETCH(bool, upgraded);
        QFETCH(QString, before);
        // init left a session open on a filled database. Closing it and taking a new folder lets
        // the upgrade run while no session is open.
        closeSession();
        newFolder();
        if (upgraded) {
            QFile old(QStringLiteral(ZEL_FIXTURES_DIR "/old_schema.sql"));
            QVERIFY(old.open(QIODevice::ReadOnly));
            m_folder->sql(QStringLiteral("BEGIN;") + QString::fromUtf8(old.readAll()) + u';' + before
                          + QStringLiteral(";COMMIT"));
            // Makes sure the fixture really is an older database. The bar marks the end of the
            // index name, so IX_Clientes_Nome_Ordem, which the third data row creates, cannot pass
            // for IX_Clientes_Nome.
            QVERIFY(m_folder->rows("PRAGMA index_list(ZEL_Clientes)").join(u',').contains("IX_Clientes_Nome|"));
            Atualiza_Banco(m_folder->database(), m_folder->path());
        }
        openSession();
        const QString capitals = QStringLiteral("ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜ");
        const QStringList names{capitals, capitals.toLower(), QStringLiteral("  Ana Maria  "),
                                QStringLiteral("açaí\tÅSA øy"), QStringLiteral("JOSÉ")};
        for (qsizetype n = 0; n < names.size(); ++n)
            Database::exec(m_context->database(),
                           QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES (?, ?)"),
                           {validAccount(n), names[n]});
        // The program's folding is first held against a literal, because the loop below compares
        // engine with program and would also pass if both erred alike.
        QCOMPARE(NameOrder::folded(capitals), QStringLiteral("AAAAACEEEEIIIINOOOOOUUUU"));
        for (qsizetype n = 0; n < names.size(); ++n) {
            const QVariant key = Database::scalar(
                m_context->database(),
                QStringLiteral("SELECT CL_Nome_Ordem FROM ZEL_Clientes WHERE CL_Cta_Corrente = ?"), {validAccount(n)});
            // The key is the folded name, character 1 and the trimmed name: the third name gives
            // ANA MARIA, character 1, Ana Maria. Character 1 sorts below blanks and letters, so
            // the JOSE group stays ahead of JOSEFA, and the last part orders names that fold
            // alike.
            QCOMPARE(key.toString(), NameOrder::folded(names[n]) + QChar(1) + names[n].trimmed());
        }
        QCOMPARE(NameOrder::folded(names[2]), QStringLiteral("ANA MARIA"));
        // Å and ø are outside the folded letters: ø is not even made capital, while the y after it
        // is.
        QCOMPARE(NameOrder::folded(names[3]), QStringLiteral("ACAI\tÅSA øY"));
        QCOMPARE(Database::scalar(m_context->database(), QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
    }

    // A client that a plain sqlite3 client wrote, with none of the program's
    // functions, stands in its place among the others.
    void aClientWrittenByAnotherToolSortsInItsPlace()
    {
        sqlite3 *db = nullptr;
        // Without the create flag a wrong path fails here instead of making an empty database.
        QCOMPARE(sqlite3_open_v2(m_folder->database().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        char *error = nullptr;
        const int written =
            sqlite3_exec(db,
                         "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('9.999.999', 'átila');"
                         "UPDATE ZEL_Clientes SET CL_Nome = 'ZÉLIA' WHERE CL_Nome = 'ÉDSON'",
                         nullptr, nullptr, &error);
        // The text is compared before the code so that a failure shows its cause, such as a
        // function this connection lacks.
        QCOMPARE(QString::fromUtf8(error ? error : ""), QString());
        QCOMPARE(written, SQLITE_OK);
        sqlite3_close(db);

        ClientList list(*m_context);
        list.activate();
        list.sortBy(1);
        QStringList expected = kSorted;
        expected.removeOne(QStringLiteral("ÉDSON"));
        // átila folds to ATILA, after ANDREA and before CELIA, hence position 2. ZÉLIA, the
        // renamed ÉDSON, must leave the E names and stand just before ZÓZIMO.
        expected.insert(2, QStringLiteral("átila"));
        expected.insert(expected.indexOf(QStringLiteral("ZÓZIMO")), QStringLiteral("ZÉLIA"));
        QCOMPARE(namesOf(list, 1), expected);
        QCOMPARE(list.model().rowOfKey(QStringLiteral("9.999.999")), 2);
    }

    // The clients list in name order, its pages, its search by name and the
    // two list reports read the name's index and never sort the table.
    void clientsInNameOrderReadTheIndex()
    {
        QStringList statements;
        sqlite3_trace_v2(handleOf(m_context->database()), SQLITE_TRACE_STMT, keepStatement, &statements);
        {
            ClientList list(*m_context);
            list.activate();
            list.sortBy(1);
            namesOf(list, 1);
            m_messages.setNextInput(QStringLiteral("jos"));
            QCOMPARE(list.search(), std::optional<int>(7));
            ClientsReport listing(*m_context);
            namesOf(listing);
            ClientTotalsReport totals(*m_context);
            namesOf(totals);
        }
        // A mask of 0 with no callback ends the tracing. The callback appends to the local list,
        // so it must be off before that list is walked or goes out of scope.
        sqlite3_trace_v2(handleOf(m_context->database()), 0, nullptr, nullptr);
        int checked = 0;
        for (const QString &statement : std::as_const(statements)) {
            if (!statement.contains(QLatin1String("ZEL_Clientes")) || !statement.startsWith(QLatin1String("SELECT")))
                continue;
            const QString plan =
                m_folder->rows(QStringLiteral("EXPLAIN QUERY PLAN ") + statement).join(QLatin1String("\n"));
            // SQLite reports a TEMP B-TREE when it has to order or group rows itself, so its
            // absence shows that the index supplied the order.
            QVERIFY2(!plan.contains(QLatin1String("TEMP B-TREE")), qPrintable(statement + u'\n' + plan));
            for (const QString &line : plan.split(u'\n')) {
                // A scan walks the whole table and is accepted only through an index; a SEARCH
                // line goes straight to part of the rows and is not tested.
                if (line.contains(QLatin1String("SCAN C")) || line.contains(QLatin1String("SCAN ZEL_Clientes")))
                    QVERIFY2(line.contains(QLatin1String("INDEX")), qPrintable(statement + u'\n' + plan));
            }
            ++checked;
        }
        // The loop alone would also pass if the trace had caught no statement.
        QVERIFY(checked > 5);
    }

    void searchFindsTheFirstNameThatStarts_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("message");
        const QString notFound = QStringLiteral("Cliente não cadastrado...");
        QTest::newRow("accents and case ignored") << true << "alv"
                                                  << "ÁLVARO" << QString();
        QTest::newRow("the first of names that fold alike") << true << "JOSE"
                                                            << "JOSE" << QString();
        QTest::newRow("longer than a shorter name") << true << "josef"
                                                    << "JOSEFA" << QString();
        QTest::newRow("cedilla and tilde") << true << "Conceicao"
                                           << "CONCEIÇÃO" << QString();
        // Trimmed and folded the answer is MAR, and MÁRCIO comes before the MARIAs in name order.
        QTest::newRow("blanks around") << true << "  mar "
                                       << "MÁRCIO" << QString();
        QTest::newRow("in name order, the first there") << true << "c"
                                                        << "CÉLIA" << QString();
        // The search takes the first match in the order shown: by account CONCEIÇÃO, number 88,
        // comes before CÉLIA, number 95.
        QTest::newRow("in account order, the first there") << false << "c"
                                                           << "CONCEIÇÃO" << QString();
        // A name that is not found brings the message and still answers the first row, here
        // ÁLVARO.
        QTest::newRow("no name starts so") << true << "Xavier"
                                           << "ÁLVARO" << notFound;
        QTest::newRow("digits stay an account") << false << accountOf(3).remove(u'.') << "ÚRSULA" << QString();
        // Digits mean an account even in name order. An invalid one gives no row at all, unlike a
        // name not found.
        QTest::newRow("an invalid account") << true << "12" << QString() << "A conta informada é inválida...";
    }
    void searchFindsTheFirstNameThatStarts()
    {
        QFETCH(bool, byName);
        QFETCH(QString, answer);
        QFETCH(QString, found);
        QFETCH(QString, message);
        ClientList list(*m_context);
        list.activate();
        if (byName)
            list.sortBy(1);
        m_messages.setNextInput(answer);
        const std::optional<int> row = list.search();
        QCOMPARE(row ? list.model().value(*row, 1).toString() : QString(), found);
        QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    // The lot screen and Form2 search the same way: a letter looks for a
    // name, digits for an account, with the lot screen's silence on an invalid one.
    void lotScreenAndPickerSearchNamesToo()
    {
        LotList lot(*m_context, 7);
        lot.activate();
        m_messages.setNextInput(QStringLiteral("ós"));
        QCOMPARE(lot.model().value(*lot.search(), LotList::Nome).toString(), QStringLiteral("ÓSCAR"));
        m_messages.setNextInput(accountOf(0).remove(u'.'));
        QCOMPARE(lot.model().value(*lot.search(), LotList::Nome).toString(), QStringLiteral("ZÓZIMO"));
        m_messages.setNextInput(QStringLiteral("12"));
        QCOMPARE(lot.search(), std::nullopt);

        ClientPicker picker(*m_context, 8);
        picker.activate();
        m_messages.setNextInput(QStringLiteral("Ursula"));
        QCOMPARE(picker.search(), std::optional<int>(16));
        m_messages.setNextInput(accountOf(17).remove(u'.'));
        QCOMPARE(picker.model().value(*picker.search(), ClientPicker::Nome).toString(), QStringLiteral("JOSE"));
        m_messages.setNextInput(QStringLiteral("QUITÉRIA"));
        QCOMPARE(picker.search(), std::optional<int>(0));
        // The one text comes from QUITÉRIA, so the invalid "12" given to the lot screen above
        // brought no message.
        QCOMPARE(m_messages.texts(), QStringList{QStringLiteral("Cliente não cadastrado...")});
    }

    // Form2 shows a name without the blanks an import leaves after it.
    void pickerShowsNamesWithoutTrailingBlanks()
    {
        m_folder->sql(QStringLiteral("UPDATE ZEL_Clientes SET CL_Nome = 'ZÓZIMO DA SILVA PEREIRA       ' "
                                     "WHERE CL_Nome = 'ZÓZIMO'"));
        ClientPicker picker(*m_context, 8);
        picker.activate();
        const QModelIndex last = picker.model().index(picker.model().rowCount() - 1, ClientPicker::Nome);
        // data() gives the text shown, without the blanks, whereas value(), which namesOf reads,
        // keeps the stored ones, as the padded MARIA expected of Form2 shows. The longer name
        // still sorts last, so the last row is the changed one.
        QCOMPARE(last.data().toString(), QStringLiteral("ZÓZIMO DA SILVA PEREIRA"));
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(NameOrderTest)
#include "name_order_test.moc"
