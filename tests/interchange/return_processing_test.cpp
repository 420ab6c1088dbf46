/*
 * Follows files from the folder where the bank's returns arrive to the rows and folders they end
 * in. Before each test, init() seeds debits and clients and opens a session; a test then leaves a
 * file, runs ReturnFileAction on it and compares the outcome, the messages, the rows and the
 * places of the file. The fixture's folder, context and scripted messages are shared by the
 * helpers, and database() gives a text snapshot that can be compared before and after. Answers to
 * questions must be queued before the run that asks them.
 */
#include "app/AppContext.h"
#include "database/AnswerTotals.h"
#include "database/Database.h"
#include "database/SqliteStatement.h"
#include "interchange/ReturnFileAction.h"
#include "interchange/ReturnWriter.h"
#include "reports/CritiquePreview.h"
#include "reports/CritiqueReport.h"
#include "reports/RecordingSurface.h"
#include "support/RecordingScreenOpener.h"
#include "support/ReturnRecords.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

using namespace zel;
using namespace zel::test;
using Mode = ReturnFileAction::Mode;

namespace {

// A B record: account at 31, date at 45, type at 150. The account is written as the bank sends it,
// ten digits with leading zeros, while the tables hold it with dots.
QByteArray option(const QByteArray &account, const QByteArray &date, const QByteArray &type)
{
    return record('B', {{31, account}, {45, date}, {150, type}});
}

// A C record names only an account and no debit number, so the program has to choose which open
// debit it marks.
QByteArray occurrence(const QByteArray &account)
{
    return record('C', {{31, account}});
}

} // namespace

class ReturnProcessingTest : public QObject, private test::SessionFixture {
    Q_OBJECT

public:
    // Fixes the session's time. The message about a return already processed quotes it as
    // 06/03/2024 às 10:00:00, so changing it here breaks that expected text.
    ReturnProcessingTest()
        : SessionFixture(QDateTime(QDate(2024, 3, 6), QTime(10, 0)))
    {
    }

private:
    // Must stay the folder that init() gives to the parameters, since leave() writes there and
    // process() reads from it.
    QString returnFolder() const { return m_folder->file(QStringLiteral("EDI/Retorno")); }

    // Takes raw bytes, so tests can leave LF endings, NULs and bytes of other encodings.
    void leave(const QString &name, const QByteArray &bytes)
    {
        m_folder->write(QStringLiteral("EDI/Retorno/") + name, bytes);
    }

    // Builds a new action for each run, so only the database, the folders and the context carry
    // anything from one run to the next. Tests that choose a file elsewhere call ReturnFileAction
    // directly.
    ActionOutcome process(const QString &name, Mode mode = Mode::ProcessReturns, const Progress &progress = {})
    {
        return ReturnFileAction(*m_context, mode).run(returnFolder(), name, progress);
    }

    // Every column a return writes, row by row, as one text.
    QString database() const
    {
        // A NULL and an empty text look alike here: an unanswered debit 60 reads "60||||||", its
        // id and five empty columns, each closed by a bar. A test that must tell them apart needs
        // its own query.
        QString text;
        QSqlQuery rows = Database::exec(m_context->database(),
                                        QStringLiteral("SELECT RM_Id, RM_Cod_Retorno, RM_Dta_Debito, "
                                                       "RM_Dta_Processamento, RM_NSA_Ret, RM_Nm_Arq_Ret "
                                                       "FROM ZEL_Remessas ORDER BY RM_Id"));
        while (rows.next()) {
            for (int i = 0; i < 6; ++i)
                text += rows.value(i).toString() + u'|';
            text += u'\n';
        }
        // Clients follow the debits, so a test that wants only debits takes the first lines of the
        // text. Sorting is by account as text, which puts 1.234.566 before 12.345.674 because the
        // dot sorts before the 2.
        QSqlQuery clients = Database::exec(
            m_context->database(),
            QStringLiteral("SELECT CL_Cta_Corrente, CL_Dta_Opcao, CL_Tp_Opcao FROM ZEL_Clientes ORDER BY 1"));
        while (clients.next())
            text += clients.value(0).toString() + u'|' + clients.value(1).toString() + u'|'
                + clients.value(2).toString() + u'\n';
        return text;
    }

    bool inReturnFolder(const QString &name) const { return QFileInfo::exists(returnFolder() + u'/' + name); }
    bool inProcessed(const QString &name) const { return QFileInfo::exists(m_folder->file("Ret_Proc/" + name)); }
    bool inCopies(const QString &name) const { return QFileInfo::exists(m_folder->file("Retornos/" + name)); }

private slots:
    // Runs before each test and each data row, so every one starts from the same rows and empty
    // folders.
    void init()
    {
        newFolder();
        m_folder->sql(kReturnCompany);
        // Debit 57 is alone on its account, while 58, 59 and 60 share 12.345.674, which gives
        // occurrences several candidates to choose from. Debit 59 holds an empty return code where
        // the others hold NULL; both count as open. Company 2 has an agreement of three digits for
        // the header checks.
        m_folder->sql(QStringLiteral(
            "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (2, '123', 'CURTA', 'CU');"
            "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) VALUES (57, 1, 7, '1.234.566');"
            "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) VALUES (58, 1, 7, '12.345.674');"
            "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Cod_Retorno) VALUES (59, 1, "
            "7, '12.345.674', '');"
            "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) VALUES (60, 1, 7, '12.345.674');"
            "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('1.234.566', 'ANA');"
            "INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('12.345.674', 'BIA')"));
        for (const char *folder : {"EDI/Retorno", "Retornos", "Ret_Proc"})
            QDir().mkpath(m_folder->file(QLatin1String(folder)));
        openSession();
        useStoredCompany(1);
        // The action is told the same folder that leave() fills.
        m_context->useParameters({.returns = returnFolder()});
    }

    void cleanup() { closeSession(); }

    // One return with every kind of record, LF-only endings, lines of other
    // letters and results that reach no debit.
    void appliesEveryRecordOfAReturn()
    {
        // Three headers stand in one file. The first gives number 7; the second, 00A008, is no
        // number, so debit 60 still gets 7; the third gives 9, which debit 58 receives. The last
        // result is cut at 129 characters and has blanks around its id, yet it is applied. The D
        // record also carries id 58 but changes nothing, as its letter is unknown.
        const QByteArray data = lines(
            {
                returnHeader("2", "1234", "000007"),
                returnResult("57", "00", "20240305"),
                record('D', {{70, "58"}}),
                returnResult("  ABC", "01", "20240305"),
                returnResult("999", "01", "20240305"),
                option("0001234566", "20240110", "2"),
                option("0099999999", "20240110", "1"),
                occurrence("0012345674"),
                occurrence("0012345674"),
                returnHeader("2", "1234", "00A008"),
                returnResult("00000000000000000060", "13", "20240401"),
                returnHeader("2", "1234", "000009"),
                returnResult("   58   ", "05", "20240402").left(129),
            },
            "\n");
        leave(QStringLiteral("RET01.Dbt"), data);
        // Amounts stored as a real, an integer and a text, all of which the totals have to read:
        // 10 and '0.5' give the 10,50 of code 30.
        Database::exec(m_context->database(),
                       QStringLiteral("UPDATE ZEL_Remessas SET RM_Vlr_Debito = CASE RM_Id WHEN 57 THEN 1234.56 "
                                      "WHEN 58 THEN 10 WHEN 59 THEN '0.5' ELSE 2000 END"));
        qint64 lastDone = 0, lastTotal = 0;
        // The progress callback is kept to its last call, which must report all 13 records of 13.
        QCOMPARE(process(QStringLiteral("RET01.Dbt"), Mode::ProcessReturns,
                         [&](qint64 done, qint64 total) {
                             lastDone = done;
                             lastTotal = total;
                         }),
                 ActionOutcome::Done);

        // The counts add up: 3 + 5 + 2 + 2 + 1 records make 13, and 2 + 1 + 1 ignored make 4.
        // Debit 58 counts under code 30 and again under 05, because totals follow the answers
        // given, not the state each debit ends in.
        QCOMPARE(m_messages.texts(),
                 QStringList{u"Fim do processamento do arquivo: RET01.Dbt\r\r"
                             "Registros lidos: 13 (A: 3, F: 5, B: 2, C: 2, outros: 1)\r"
                             "Código 00: 1 débito(s), 1.234,56\r"
                             "Código 05: 1 débito(s), 10,00\r"
                             "Código 13: 1 débito(s), 2.000,00\r"
                             "Código 30: 2 débito(s), 10,50\r"
                             "Valor arrecadado (código 00): 1.234,56\r"
                             "Opções (B) aplicadas: 1\r"
                             "Ocorrências (C) aplicadas: 2\r"
                             "Registros ignorados: 4\r"
                             "  débito inexistente: 2 (linhas 4, 5)\r"
                             "  tipo de registro desconhecido: 1 (linha 3)\r"
                             "  opção de cliente não cadastrado: 1 (linha 7)"_qs});
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::Information);
        // Debit 58 was first marked 30 by an occurrence and then answered 05, so the later record
        // wins. Debit 59 keeps empty dates because a C record carries none. Debits store
        // day/month/year, clients year-month-day.
        QCOMPARE(database(),
                 QStringLiteral("57|00|05/03/2024|05/03/2024|7|RET01.Dbt|\n"
                                "58|05|02/04/2024|02/04/2024|9|RET01.Dbt|\n"
                                "59|30|||7|RET01.Dbt|\n"
                                "60|13|01/04/2024|01/04/2024|7|RET01.Dbt|\n"
                                "1.234.566|2024-01-10|2\n"
                                "12.345.674||\n"));
        QCOMPARE(lastDone, 13);
        QCOMPARE(lastTotal, 13);
        // A processed return leaves its folder for Ret_Proc, and a copy stays in Retornos; both
        // keep the LF endings byte for byte.
        QVERIFY(!inReturnFolder("RET01.Dbt"));
        QCOMPARE(m_folder->read("Ret_Proc/RET01.Dbt"), data);
        QCOMPARE(m_folder->read("Retornos/RET01.Dbt"), data);
    }

    // The header decides before anything is copied or written.
    // The clients screen keeps an account typed with a leading zero as
    // 07.654.320; the bank names it 0007654320, like 7.654.320.
    void reachesAnAccountStoredWithALeadingZero()
    {
        Database::exec(
            m_context->database(),
            QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome) VALUES ('07.654.320', 'CAIO')"));
        Database::exec(m_context->database(),
                       QStringLiteral("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                                      "VALUES (61, 1, 7, '07.654.320')"));
        // One file checks both searches: the option must find the client and the occurrence must
        // find debit 61, each stored with the leading zero.
        leave(QStringLiteral("RET02.Dbt"),
              lines({returnHeader(), option("0007654320", "20240110", "1"), occurrence("0007654320")}));
        QCOMPARE(process(QStringLiteral("RET02.Dbt")), ActionOutcome::Done);
        QCOMPARE(Database::scalar(m_context->database(),
                                  QStringLiteral("SELECT CL_Dta_Opcao || '|' || CL_Tp_Opcao FROM ZEL_Clientes "
                                                 "WHERE CL_Cta_Corrente = '07.654.320'"))
                     .toString(),
                 u"2024-01-10|1"_qs);
        QCOMPARE(Database::scalar(m_context->database(),
                                  QStringLiteral("SELECT RM_Cod_Retorno FROM ZEL_Remessas WHERE RM_Id = 61"))
                     .toString(),
                 u"30"_qs);
    }

    // An agreement typed with separators went into the remittance header as
    // its digits; the bank's return brings those digits back.
    void acceptsTheAgreementDigitsTheRemittanceCarried()
    {
        // The digits are 12345, and the header carries the first four of them, 1234; comparing the
        // stored text with its dot would refuse the file.
        Database::exec(m_context->database(),
                       QStringLiteral("UPDATE ZEL_Empresa SET EM_Cod_Convenio = '12.345' WHERE EM_Codigo = 1"));
        leave(QStringLiteral("RET03.Dbt"), lines({returnHeader("2", "1234"), returnResult("57", "00", "20240305")}));
        QCOMPARE(process(QStringLiteral("RET03.Dbt")), ActionOutcome::Done);
        QCOMPARE(Database::scalar(m_context->database(),
                                  QStringLiteral("SELECT RM_Cod_Retorno FROM ZEL_Remessas WHERE RM_Id = 57"))
                     .toString(),
                 u"00"_qs);
    }

    void refusesAFileThatIsNotAReturnOfTheCompany_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("company"); // negative: that company, deleted while in use
        QTest::addColumn<QString>("message");
        const QString notDebit =
            QStringLiteral("Este arquivo não é de Débito Automático...\rEdite o arquivo e verifique.");
        const QString notReturn = QStringLiteral("Este arquivo não é um retorno...\rEdite o arquivo e verifique.");
        const QString otherCompany =
            QStringLiteral("Este retorno não pertence a\rEmpresa cadastrada neste aplicativo...");
        // Most rows carry this valid result after their header, so a file applied by mistake would
        // show up in the database comparison.
        const QByteArray debit = "\r\n" + returnResult("57", "00", "20240305") + "\r\n";
        QTest::newRow("remittance") << returnHeader("1") + debit << 1 << notReturn;
        QTest::newRow("other agreement") << returnHeader("2", "1235") + debit << 1 << otherCompany;
        // Company 2 has agreement 123. A match on its three digits alone would accept 1230; the
        // fourth position has to be blank.
        QTest::newRow("agreement shorter than four, other digits")
            << returnHeader("2", "1230") + debit << 2 << otherCompany;
        QTest::newRow("no company in use") << returnHeader() + debit << 0 << otherCompany;
        QTest::newRow("company in use deleted") << returnHeader() + debit << -1 << otherCompany;
        QTest::newRow("other service") << record('A', {{2, "2"}, {3, "1234"}, {82, "DEBITO MANUAL"}}) + debit << 1
                                       << notDebit;
        // The service occupies positions 82 to 98, so a cut at 90 leaves only nine of its
        // characters.
        QTest::newRow("header shorter than its service") << returnHeader().left(90) + debit << 1 << notDebit;
        QTest::newRow("empty file") << QByteArray() << 1 << notDebit;
        // The size is given because the bytes contain NULs, which would end the text early. The
        // literal is split after \x7f because E is a hexadecimal digit and would be read as part
        // of the escape.
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0",
                                              18)
                + debit << 1 << notDebit;
        // One line of ten megabytes: the refusal must come without any line ending to stop at.
        QTest::newRow("ten megabytes without an ending") << QByteArray(10 * 1024 * 1024, 'F') << 1 << notDebit;
        // The header and the result before the bad line are valid, so this also shows that nothing
        // of them stays applied. The size 2 keeps the NUL in the array.
        QTest::newRow("NUL in a later line")
            << returnHeader() + debit + QByteArray("F\0", 2) + "\r\n"
            << 1
            << QStringLiteral("O arquivo RET.Dbt não é um arquivo texto: a linha 3 tem caracteres inválidos.\r"
                              "Edite o arquivo e verifique.");
        // The accented letter takes two bytes in UTF-8 and one in Windows-1252, so every field
        // after it in the line would be read one position off.
        QTest::newRow("UTF-8") << returnHeader() + debit + record('F', {{2, "JOS\xc3\x89"}, {70, "58"}}) + "\r\n"
                               << 1
                               << QStringLiteral("O arquivo RET.Dbt está gravado em UTF-8, não em Windows-1252: a "
                                                 "linha 3 teria seus acentos trocados e seus campos deslocados.\r"
                                                 "Grave o arquivo em Windows-1252 e processe-o novamente.\r"
                                                 "Nenhum registro foi aplicado.");
        // The byte \x81 has no character in Windows-1252. It stands after 5000 blanks, so a check
        // that looked only at the first 4096 bytes of a line would miss it.
        QTest::newRow("undefined byte past 4096 bytes of a line")
            << returnHeader() + debit + "F" + QByteArray(5000, ' ') + "\x81\r\n"
            << 1
            << QStringLiteral("O arquivo RET.Dbt não é um arquivo texto: a linha 3 tem caracteres inválidos.\r"
                              "Edite o arquivo e verifique.");
    }
    void refusesAFileThatIsNotAReturnOfTheCompany()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, company);
        QFETCH(QString, message);
        if (company != 0) {
            // A negative number reads the company and marks it deleted in the context only; its
            // row in the database stays. Zero takes the other branch and leaves no company in use.
            CompanyInUse inUse = CompanyInUse::read(m_context->database(), int16_t(std::abs(company))).value();
            inUse.deleted = company < 0;
            m_context->useCompany(inUse);
        } else {
            m_context->useCompany({});
        }
        leave(QStringLiteral("RET.Dbt"), data);
        // An earlier copy under the same name must survive: a refused file may not replace it.
        m_folder->write(QStringLiteral("Retornos/RET.Dbt"), "earlier return");
        // Taken after all the setup, so a difference at the end can only come from the run.
        const QString before = database();
        QCOMPARE(process(QStringLiteral("RET.Dbt")), ActionOutcome::Refused);
        QCOMPARE(m_messages.texts(), QStringList{message});
        QCOMPARE(m_messages.shown()[0].title, kTitleMensagem);
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::Error);
        QCOMPARE(database(), before);
        QVERIFY(inReturnFolder("RET.Dbt"));
        QVERIFY(!inProcessed("RET.Dbt"));
        QCOMPARE(m_folder->read("Retornos/RET.Dbt"), QByteArray("earlier return"));
    }

    // The remittance header of an agreement of three digits, "123", carried
    // "123 " in positions 3-6; the bank's return brings them back.
    void acceptsTheReturnOfAnAgreementOfThreeDigits()
    {
        // Debit 70 is added for company 2 because 57 to 60 belong to company 1, and a result
        // reaches only debits of the company in use.
        useStoredCompany(2);
        Database::exec(m_context->database(),
                       QStringLiteral("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                                      "VALUES (70, 2, 7, '1.234.566')"));
        leave(QStringLiteral("CURTA.Dbt"), lines({returnHeader("2", "123 "), returnResult("70", "00", "20240305")}));
        QCOMPARE(process(QStringLiteral("CURTA.Dbt")), ActionOutcome::Done);
        QCOMPARE(Database::scalar(m_context->database(),
                                  QStringLiteral("SELECT RM_Cod_Retorno FROM ZEL_Remessas WHERE RM_Id = 70"))
                     .toString(),
                 u"00"_qs);
    }

    // Applied a second time from Ret_Proc, with a line added and its number
    // confirmed, the same return changes no row: its occurrences pass over
    // the debits it marked the first time.
    void aReturnAppliedTwiceChangesNothingMore()
    {
        // The two occurrences stand under different headers, so the first marks debit 58 with
        // number 7 and the second debit 59 with number 8. Debit 60 stays open, ready to show an
        // occurrence marking too much.
        const QByteArray data =
            lines({returnHeader(), returnResult("57", "00", "20240305"), option("0001234566", "20240110", "2"),
                   occurrence("0012345674"), returnHeader("2", "1234", "000008"), occurrence("0012345674")});
        leave(QStringLiteral("RET.Dbt"), data);
        QCOMPARE(process(QStringLiteral("RET.Dbt")), ActionOutcome::Done);
        const QString once = database();
        QCOMPARE(once,
                 QStringLiteral("57|00|05/03/2024|05/03/2024|7|RET.Dbt|\n"
                                "58|30|||7|RET.Dbt|\n"
                                "59|30|||8|RET.Dbt|\n"
                                "60||||||\n"
                                "1.234.566|2024-01-10|2\n"
                                "12.345.674||\n"));
        // The extra E record changes the bytes; without it the file would be recognised as the
        // same return and not applied at all. The repeated sequence number then raises the
        // question answered by Yes.
        m_folder->write(QStringLiteral("Ret_Proc/RET.Dbt"), data + lines({record('E', {})}));
        m_messages.setNextAnswer(Answer::Yes);
        QCOMPARE(ReturnFileAction(*m_context, Mode::ProcessReturns)
                     .run(m_folder->file(QStringLiteral("Ret_Proc")), QStringLiteral("RET.Dbt")),
                 ActionOutcome::Done);
        // Had the second run looked only for open debits, the first occurrence would now have
        // marked debit 60.
        QCOMPARE(database(), once);
        // The occurrences still count as applied in the summary, although no row changed.
        QVERIFY(m_messages.texts().constLast().contains(u"\rOcorrências (C) aplicadas: 2\r"));
    }

    // An occurrence marks a debit of the company whose return it is, never an
    // older open debit of the same account in another company.
    void anOccurrenceMarksOnlyDebitsOfTheCompanyInUse()
    {
        // Ids 50 and 51 come before those of company 1, so a search by account and lowest id alone
        // would pick them first.
        Database::exec(m_context->database(),
                       QStringLiteral("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                                      "VALUES (50, 2, 7, '1.234.566'), (51, 2, 7, '12.345.674')"));
        leave(QStringLiteral("RET.Dbt"),
              lines({returnHeader(), occurrence("0001234566"), occurrence("0012345674"), occurrence("0012345674")}));
        QCOMPARE(process(QStringLiteral("RET.Dbt")), ActionOutcome::Done);
        // The first six lines are the six debits. Three occurrences mark 57, 58 and 59, each on
        // the lowest open id of its account in the company; 60 is left over.
        QCOMPARE(database().section(u'\n', 0, 5),
                 QStringLiteral("50||||||\n"
                                "51||||||\n"
                                "57|30|||7|RET.Dbt|\n"
                                "58|30|||7|RET.Dbt|\n"
                                "59|30|||7|RET.Dbt|\n"
                                "60||||||"));
    }

    // A result whose date field names no day is applied with both dates left
    // empty, instead of a date such as "40/13/2030".
    void aResultWithoutARealDateLeavesItsDatesEmpty()
    {
        // Debit 57 starts with a date, so the result has to clear it and not merely leave it
        // unset.
        Database::exec(m_context->database(),
                       QStringLiteral("UPDATE ZEL_Remessas SET RM_Dta_Debito = '01/01/2024' WHERE RM_Id = 57"));
        // The first date has month 13 and day 40, the second has blanks in place of zeros; neither
        // may be guessed into a day.
        leave(QStringLiteral("RET.Dbt"),
              lines({returnHeader(), returnResult("57", "01", "20301340"), returnResult("58", "02", "2024 3 5")}));
        QCOMPARE(process(QStringLiteral("RET.Dbt")), ActionOutcome::Done);
        QCOMPARE(database().section(u'\n', 0, 1),
                 QStringLiteral("57|01|||7|RET.Dbt|\n"
                                "58|02|||7|RET.Dbt|"));
        // The snapshot shows NULL and an empty text alike, so the NULLs are counted separately.
        QCOMPARE(Database::scalar(m_context->database(),
                                  QStringLiteral("SELECT COUNT(*) FROM ZEL_Remessas WHERE RM_Dta_Debito IS NULL "
                                                 "AND RM_Dta_Processamento IS NULL AND RM_Id IN (57, 58)"))
                     .toInt(),
                 2);
    }

    // A file the transfer program still writes, here appended to while its
    // records are applied: nothing of it is applied, and it stays whole
    // where it is to be processed once complete.
    void refusesAReturnThatGrowsWhileItIsApplied()
    {
        // The three records are complete and valid, so the change during the run is the only
        // reason for a refusal.
        const QByteArray data =
            lines({returnHeader(), returnResult("57", "00", "20240305"), returnResult("58", "00", "20240305")});
        const QByteArray more = lines({returnResult("60", "00", "20240305")});
        leave(QStringLiteral("RET.Dbt"), data);
        const QString before = database();
        QFile file(returnFolder() + u"/RET.Dbt"_qs);
        // Runs inside the action, when two of the three records are done. The flush hands the
        // bytes to the file before the action goes on; left in the buffer, they would not show as
        // a change.
        const auto append = [&](qint64 done, qint64) {
            if (done == 2)
                QVERIFY(file.open(QIODevice::Append) && file.write(more) == more.size() && file.flush());
        };
        QCOMPARE(process(QStringLiteral("RET.Dbt"), Mode::ProcessReturns, append), ActionOutcome::Refused);
        file.close();
        QCOMPARE(m_messages.texts(),
                 QStringList{u"O arquivo RET.Dbt foi alterado enquanto era lido.\rNenhum registro foi aplicado.\r"
                             "Aguarde o fim da gravação do arquivo e processe-o novamente."_qs});
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::Error);
        QCOMPARE(database(), before);
        // The file stays in the return folder with the added record, and can be processed once its
        // writer has finished.
        QCOMPARE(m_folder->read("EDI/Retorno/RET.Dbt"), data + more);
        QVERIFY(!inProcessed("RET.Dbt"));
    }

    // The copy kept in Retornos replaces one whose name differs only in
    // letter case: one copy is left, under the return's name.
    void theKeptCopyReplacesANameOfAnotherCase()
    {
        const QByteArray data = lines({returnHeader(), returnResult("57", "00", "20240305")});
        // Differs from the return's name in letter case only; where the file system tells cases
        // apart, a plain copy would leave both files.
        m_folder->write(QStringLiteral("Retornos/ja.dbt"), "earlier");
        leave(QStringLiteral("JA.Dbt"), data);
        QCOMPARE(process(QStringLiteral("JA.Dbt")), ActionOutcome::Done);
        // Comparing the whole list checks both that one file is left and that it has the new
        // spelling.
        QCOMPARE(QDir(m_folder->file(QStringLiteral("Retornos"))).entryList(QDir::Files), QStringList{u"JA.Dbt"_qs});
        QCOMPARE(m_folder->read(QStringLiteral("Retornos/JA.Dbt")), data);
    }

    // A return folder on another file system (a share, a memory disk) cannot
    // be left by a rename: the file is copied to Ret_Proc whole, with its
    // time, and only then removed.
    void aReturnOnAnotherFileSystemIsCopiedThenRemoved()
    {
        // A memory disk usually mounted on Linux serves as the second file system. Where it is
        // missing, or is the one that holds the test folder, a rename would work and the test
        // would prove nothing, so it is skipped.
        QTemporaryDir elsewhere(QStringLiteral("/dev/shm/zel-XXXXXX"));
        if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()) == QStorageInfo(m_folder->path()))
            QSKIP("no second file system here");
        const QByteArray data = lines({returnHeader(), returnResult("57", "00", "20240305")});
        const QString path = elsewhere.filePath(QStringLiteral("RET.Dbt"));
        QFile file(path);
        // Flushed before the time is set, since a write reaching the disk later would renew the
        // modification time.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush());
        // Two days back, so the original time cannot be confused with the time of the copy.
        const QDateTime written = QDateTime::currentDateTime().addDays(-2);
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        file.close();
        m_context->useParameters({.returns = elsewhere.path()});
        QCOMPARE(ReturnFileAction(*m_context, Mode::ProcessReturns).run(elsewhere.path(), u"RET.Dbt"_qs, {}),
                 ActionOutcome::Done);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/RET.Dbt")), data);
        // Compared in whole seconds because file systems keep fractions of a second with different
        // precision.
        QCOMPARE(QFileInfo(m_folder->file(QStringLiteral("Ret_Proc/RET.Dbt"))).lastModified().toSecsSinceEpoch(),
                 written.toSecsSinceEpoch());
    }

    // A database failure in the middle of a return rolls the whole file back
    // and keeps it in the return folder, instead of reporting it as processed.
    void rollsBackAReturnTheDatabaseRefuses()
    {
        // Lets the updates before debit 60 pass and stops at that one, so the failure comes when
        // the return is already partly applied.
        Database::exec(m_context->database(),
                       QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON ZEL_Remessas WHEN NEW.RM_Id = 60 "
                                      "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        // By the time debit 60 fails, a debit and a client have been changed; the rollback has to
        // undo both tables. The .Cad extension also shows that this kind is processed as a return.
        leave(QStringLiteral("RET.Cad"),
              lines({returnHeader(), returnResult("57", "00", "20240305"), option("0001234566", "20240110", "2"),
                     returnResult("60", "00", "20240305")}));
        const QString before = database();
        QCOMPARE(process(QStringLiteral("RET.Cad")), ActionOutcome::Failed);
        // One message only: the failure is said, with no report of an end of processing after it.
        QCOMPARE(m_messages.shown().size(), 1);
        QVERIFY2(m_messages.texts()[0].contains(u"disco cheio"), qPrintable(m_messages.texts()[0]));
        QCOMPARE(m_messages.shown()[0].title, kAppTitle);
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::None);
        QCOMPARE(database(), before);
        QVERIFY(inReturnFolder("RET.Cad"));
        QVERIFY(!inProcessed("RET.Cad"));
    }

    // A return against the returns before it: the first return RET1.Dbt of
    // the company (sequence number 7) is processed first, then the case's
    // file. Each case gives what the database holds after (the debits'
    // latest answers, every answer of every return, the returns recorded
    // with the counts of their summaries), where the files are, the outcome
    // and the first line of the last message.
    void aReturnAgainstTheReturnsBeforeIt_data()
    {
        // False only for the row that tests the very first return; the others have RET1.Dbt
        // processed beforehand.
        QTest::addColumn<bool>("afterFirst");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("waiting");   // left in the return folder
        QTest::addColumn<QStringList>("processed"); // in Ret_Proc
        QTest::addColumn<QStringList>("debits");    // id|code|NSA|file of the debits answered
        QTest::addColumn<QStringList>("history");   // return|debit|code
        QTest::addColumn<QStringList>("returns");   // id|name|kept|NSA|F|no debit|other company|missing
        QTest::addColumn<QString>("message");
        // The first answers debit 57 under number 7, the second debit 58 under number 8, so the
        // second follows without a gap.
        const QByteArray first = lines({returnHeader("2", "1234", "000007"), returnResult("57", "00")});
        const QByteArray second = lines({returnHeader("2", "1234", "000008"), returnResult("58", "01")});
        const QString firstDebit = QStringLiteral("57|00|7|RET1.Dbt");
        const QString firstHistory = QStringLiteral("1|57|00");
        const QString firstReturn = QStringLiteral("1|RET1.Dbt|RET1.Dbt|7|1|0|0|");
        const QString done = QStringLiteral("Fim do processamento do arquivo: ");
        const QString again = QStringLiteral("O arquivo %1 já foi processado: tem os mesmos dados do retorno "
                                             "RET1.Dbt, processado em 06/03/2024 às 10:00:00.");
        const QString nothing = QStringLiteral("Nenhum registro foi aplicado.");
        const QStringList none;
        QTest::newRow("first return") << false << "RET1.Dbt" << first << QList<Answer>{} << false
                                      << int(ActionOutcome::Done) << none << QStringList{"RET1.Dbt"}
                                      << QStringList{firstDebit} << QStringList{firstHistory}
                                      << QStringList{firstReturn} << done + "RET1.Dbt";
        // Equal bytes are recognised even under the same name: no row is written, yet the file
        // leaves the return folder. RET1.Dbt is taken in Ret_Proc, so it goes there as RET1-2.Dbt.
        QTest::newRow("same bytes, same name")
            << true << "RET1.Dbt" << first << QList<Answer>{} << false << int(ActionOutcome::AlreadyProcessed) << none
            << QStringList{"RET1-2.Dbt", "RET1.Dbt"} << QStringList{firstDebit} << QStringList{firstHistory}
            << QStringList{firstReturn} << again.arg("RET1.Dbt");
        // The name plays no part in recognising a return; the bytes do.
        QTest::newRow("same bytes, another name")
            << true << "COPIA.Dbt" << first << QList<Answer>{} << false << int(ActionOutcome::AlreadyProcessed) << none
            << QStringList{"COPIA.Dbt", "RET1.Dbt"} << QStringList{firstDebit} << QStringList{firstHistory}
            << QStringList{firstReturn} << again.arg("COPIA.Dbt");
        // Different bytes under a used name are a new return. The debit and the return's row
        // record the name kept in Ret_Proc, RET1-2.Dbt, so the answer can be traced to the right
        // file.
        QTest::newRow("namesake with other bytes")
            << true << "RET1.Dbt" << second << QList<Answer>{} << false << int(ActionOutcome::Done) << none
            << QStringList{"RET1-2.Dbt", "RET1.Dbt"} << QStringList{firstDebit, "58|01|8|RET1-2.Dbt"}
            << QStringList{firstHistory, "2|58|01"} << QStringList{firstReturn, "2|RET1.Dbt|RET1-2.Dbt|8|1|0|0|"}
            << done + "RET1.Dbt";
        // Number 7 again, but with other bytes: this is not a file already processed, so the user
        // decides. No leaves the file waiting with nothing recorded, Yes applies it.
        const QByteArray repeated = lines({returnHeader("2", "1234", "000007"), returnResult("58", "01")});
        QTest::newRow("sequence number repeated, refused")
            << true << "RET2.Dbt" << repeated << QList<Answer>{Answer::No} << false << int(ActionOutcome::Refused)
            << QStringList{"RET2.Dbt"} << QStringList{"RET1.Dbt"} << QStringList{firstDebit}
            << QStringList{firstHistory} << QStringList{firstReturn} << nothing;
        QTest::newRow("sequence number repeated, confirmed")
            << true << "RET2.Dbt" << repeated << QList<Answer>{Answer::Yes} << false << int(ActionOutcome::Done) << none
            << QStringList{"RET1.Dbt", "RET2.Dbt"} << QStringList{firstDebit, "58|01|7|RET2.Dbt"}
            << QStringList{firstHistory, "2|58|01"} << QStringList{firstReturn, "2|RET2.Dbt|RET2.Dbt|7|1|0|0|"}
            << done + "RET2.Dbt";
        // After number 7 comes 10, so 8 and 9 are recorded as missing. The return is still applied
        // in full, and only the outcome tells of the gap.
        QTest::newRow("sequence number after a gap")
            << true << "RET2.Dbt" << lines({returnHeader("2", "1234", "000010"), returnResult("58", "01")})
            << QList<Answer>{} << false << int(ActionOutcome::DoneWithGap) << none
            << QStringList{"RET1.Dbt", "RET2.Dbt"} << QStringList{firstDebit, "58|01|10|RET2.Dbt"}
            << QStringList{firstHistory, "2|58|01"} << QStringList{firstReturn, "2|RET2.Dbt|RET2.Dbt|10|1|0|0|8 e 9"}
            << done + "RET2.Dbt";
        // Debit 70 belongs to company 2: it is counted and skipped, with no row in the history,
        // while debit 58 in the same file is answered.
        QTest::newRow("a debit of another company")
            << true << "RET2.Dbt"
            << lines({returnHeader("2", "1234", "000008"), returnResult("70", "00"), returnResult("58", "01")})
            << QList<Answer>{} << false << int(ActionOutcome::Done) << none << QStringList{"RET1.Dbt", "RET2.Dbt"}
            << QStringList{firstDebit, "58|01|8|RET2.Dbt"} << QStringList{firstHistory, "2|58|01"}
            << QStringList{firstReturn, "2|RET2.Dbt|RET2.Dbt|8|2|0|1|"} << done + "RET2.Dbt";
        // A return that reaches no debit is still recorded, with one result read and one without a
        // debit.
        QTest::newRow("no such debit") << true << "RET2.Dbt"
                                       << lines({returnHeader("2", "1234", "000008"), returnResult("999", "00")})
                                       << QList<Answer>{} << false << int(ActionOutcome::Done) << none
                                       << QStringList{"RET1.Dbt", "RET2.Dbt"} << QStringList{firstDebit}
                                       << QStringList{firstHistory}
                                       << QStringList{firstReturn, "2|RET2.Dbt|RET2.Dbt|8|1|1|0|"} << done + "RET2.Dbt";
        // The same bytes as a return that would be applied, refused only because the file grows.
        // Neither its answers nor its own row may stay.
        QTest::newRow("changed while processed")
            << true << "RET2.Dbt" << second << QList<Answer>{} << true << int(ActionOutcome::Refused)
            << QStringList{"RET2.Dbt"} << QStringList{"RET1.Dbt"} << QStringList{firstDebit}
            << QStringList{firstHistory} << QStringList{firstReturn}
            << "O arquivo RET2.Dbt foi alterado enquanto era lido.";
    }
    void aReturnAgainstTheReturnsBeforeIt()
    {
        QFETCH(bool, afterFirst);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, grows);
        QFETCH(int, outcome);
        QFETCH(QStringList, waiting);
        QFETCH(QStringList, processed);
        QFETCH(QStringList, debits);
        QFETCH(QStringList, history);
        QFETCH(QStringList, returns);
        QFETCH(QString, message);
        // Gives the row about another company a debit that exists but is not company 1's.
        Database::exec(m_context->database(),
                       QStringLiteral("INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                                      "VALUES (70, 2, 7, '1.234.566')"));
        if (afterFirst) {
            leave(QStringLiteral("RET1.Dbt"), lines({returnHeader("2", "1234", "000007"), returnResult("57", "00")}));
            QCOMPARE(process(QStringLiteral("RET1.Dbt")), ActionOutcome::Done);
        }
        // Left only after the first return is processed, because some rows use the same name
        // again.
        leave(name, bytes);
        for (const Answer answer : answers)
            m_messages.setNextAnswer(answer);
        // Kept outside the callback, so the file is still open while the action finishes.
        QFile file(returnFolder() + u'/' + name);
        const auto append = [&](qint64 done, qint64) {
            // Adds a three-byte record after the first one is done, and only in the row that asks
            // for it.
            if (grows && done == 1)
                QVERIFY(file.open(QIODevice::Append) && file.write("F\r\n") == 3 && file.flush());
        };
        // The outcome goes through the data table as an int, so it is compared as one.
        QCOMPARE(int(process(name, Mode::ProcessReturns, append)), outcome);
        file.close();

        const QDir::Filters plainFiles = QDir::Files;
        QCOMPARE(QDir(returnFolder()).entryList(plainFiles), waiting);
        QCOMPARE(QDir(m_folder->file(QStringLiteral("Ret_Proc"))).entryList(plainFiles), processed);
        // Checks that the last file in Ret_Proc arrived with content and not as an empty file
        // holding the name.
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/") + processed.constLast()).isEmpty(), false);
        QCOMPARE(m_folder->rows(QStringLiteral("SELECT RM_Id, RM_Cod_Retorno, RM_NSA_Ret, RM_Nm_Arq_Ret FROM "
                                               "ZEL_Remessas WHERE RM_Cod_Retorno <> '' ORDER BY RM_Id")),
                 debits);
        // Holds one row per answer and is never overwritten, unlike the debit, which keeps only
        // its latest answer.
        QCOMPARE(m_folder->rows(QStringLiteral("SELECT RS_Retorno, RS_Id_Remessa, RS_Cod_Retorno FROM ZEL_Respostas "
                                               "ORDER BY RS_Id")),
                 history);
        QCOMPARE(m_folder->rows(QStringLiteral(
                     "SELECT RT_Id, RT_Nm_Arquivo, RT_Nm_Arq_Proc, RT_NSA, RT_Qtd_F, RT_Qtd_Sem_Debito, "
                     "RT_Qtd_Outra_Empresa, COALESCE(RT_NSA_Faltantes, '') FROM ZEL_Retornos ORDER BY RT_Id")),
                 returns);
        // Each recorded return needs its own hash. COUNT(DISTINCT) leaves out NULL, so a return
        // stored without one fails here too.
        QCOMPARE(m_folder->value(QStringLiteral("SELECT COUNT(DISTINCT RT_SHA256) FROM ZEL_Retornos")).toInt(),
                 returns.size());
        // The first line is enough: the rest of a summary is compared in other tests.
        QCOMPARE(m_messages.texts().constLast().section(u'\r', 0, 0), message);
    }

    // The summary names each kind of record skipped with its first lines,
    // and the bank's numbers missing before the return.
    void theSummaryNamesWhatWasSkippedAndWhatIsMissing()
    {
        // A return written straight into the table, with number 3, makes 4 to 8 missing when 9
        // arrives.
        m_folder->sql(QStringLiteral("INSERT INTO ZEL_Retornos (RT_Cod_Emp, RT_Nm_Arquivo, RT_NSA) VALUES "
                                     "(1, 'ANTES.Dbt', 3)"));
        // The lines are: 1 the header, 2 to 8 seven results for a debit that does not exist, 9 an
        // option with a bad date, 10 an occurrence for an unknown account, 11 an empty line and 12
        // a trailer.
        QList<QByteArray> records{returnHeader("2", "1234", "000009")};
        for (int i = 0; i < 7; ++i)
            records << returnResult("999");
        records << record('B', {{31, "0001234566"}, {45, "2024 1 0"}, {150, "2"}}) << record('C', {{31, "0099999999"}})
                << QByteArray() << record('Z', {});
        leave(QStringLiteral("RET.Dbt"), lines(records));
        QCOMPARE(process(QStringLiteral("RET.Dbt")), ActionOutcome::DoneWithGap);
        // Skips the heading and the empty line after it. Only the first five line numbers of a
        // kind are listed, then dots, so seven bad results do not flood the message. The empty
        // line counts as an unknown record.
        QCOMPARE(m_messages.texts().constLast().section(u'\r', 2),
                 u"Registros lidos: 12 (A: 1, F: 7, B: 1, C: 1, Z: 1, outros: 1)\r"
                 "Valor arrecadado (código 00): 0,00\r"
                 "Opções (B) aplicadas: 0\r"
                 "Ocorrências (C) aplicadas: 0\r"
                 "Registros ignorados: 10\r"
                 "  débito inexistente: 7 (linhas 2, 3, 4, 5, 6, ...)\r"
                 "  tipo de registro desconhecido: 1 (linha 11)\r"
                 "  opção sem data ou tipo válido: 1 (linha 9)\r"
                 "  ocorrência sem débito em aberto: 1 (linha 10)\r"
                 "Retornos do banco não recebidos (NSA): 4 a 8"_qs);
    }

    // The critique of a return shows what that return answered, also after
    // a later return answered the same debits: drawn and printed.
    void theCritiqueOfAReturnShowsItsOwnAnswers()
    {
        // The descriptions are set even where the codes are already in the table, so the drawn
        // texts do not depend on what a new database holds.
        Database::exec(
            m_context->database(),
            QStringLiteral("INSERT INTO ZEL_Cod_Retorno (CR_Codigo, CR_Descricao) VALUES ('00', 'PAGO'),"
                           " ('01', 'SEM FUNDOS') ON CONFLICT DO UPDATE SET CR_Descricao = excluded.CR_Descricao"));
        leave(QStringLiteral("RET1.Dbt"), lines({returnHeader("2", "1234", "000007"), returnResult("57", "00")}));
        QCOMPARE(process(QStringLiteral("RET1.Dbt")), ActionOutcome::Done);
        // The second return answers the same debit, so its row now holds 01 and the 00 survives
        // only in the history.
        leave(QStringLiteral("RET2.Dbt"), lines({returnHeader("2", "1234", "000008"), returnResult("57", "01")}));
        QCOMPARE(process(QStringLiteral("RET2.Dbt")), ActionOutcome::Done);

        // Draws page 1 on a surface that records texts, then keeps only codes, descriptions and
        // the client's name, in drawing order.
        const auto drawn = [](Report &report) {
            RecordingSurface surface;
            report.drawPage(1, surface);
            return surface.texts().filter(QRegularExpression(QStringLiteral("^(0[01]|ANA|PAGO|SEM FUNDOS)")));
        };
        // The name is given in lower case, so the return must be found whatever the case.
        CritiquePreview first(*m_context, 1, 7, QStringLiteral("ret1.dbt"));
        QCOMPARE(drawn(first), (QStringList{"00 - PAGO", "ANA"}));
        CritiquePreview second(*m_context, 1, 8, QStringLiteral("RET2.Dbt"));
        QCOMPARE(drawn(second), (QStringList{"01 - SEM FUNDOS", "ANA"}));
        CritiqueReport printed(*m_context, 1, 7, QStringLiteral("RET1.Dbt"));
        // The printed report draws the code and the description as two texts, where the preview
        // joins them in one.
        QCOMPARE(drawn(printed), (QStringList{"00", "PAGO", "ANA"}));
        // Confirms that the debit itself has moved on to 01, so the 00 drawn above cannot have
        // come from it.
        QCOMPARE(Database::scalar(m_context->database(),
                                  QStringLiteral("SELECT RM_Cod_Retorno FROM ZEL_Remessas WHERE RM_Id = 57"))
                     .toString(),
                 u"01"_qs);
    }

    // Each record looks its debit or client up by its key: the debit's number,
    // or the account within the company, never every debit of the company;
    // the totals are written group by group and account by account.
    void recordsFindTheirRowsByTheirKeys()
    {
        // One entry per statement, in the order of the two lookups() lists, the writer's first. A
        // new, moved or reworded query, or a changed index, has to be followed here. The wording
        // is SQLite's own, so another release of the library may phrase it differently.
        const QStringList expected{
            "SEARCH ZEL_Remessas USING INTEGER PRIMARY KEY (rowid=?)",
            "SEARCH ZEL_Remessas USING INTEGER PRIMARY KEY (rowid=?)",
            "SEARCH ZEL_Remessas USING INTEGER PRIMARY KEY (rowid=?)",
            "SEARCH ZEL_Clientes USING INDEX sqlite_autoindex_ZEL_Clientes_1 (CL_Cta_Corrente=?)",
            "SEARCH ZEL_Remessas USING INDEX IX_Remessas_Conta_Emp (RM_Cta_Corrente=? AND RM_Cod_Emp=?)|"
            "USE TEMP B-TREE FOR ORDER BY",
            "SEARCH ZEL_Remessas USING INTEGER PRIMARY KEY (rowid=?)",
            "SEARCH ZEL_Remessas USING INDEX IX_Remessas_Conta_Emp (RM_Cta_Corrente=? AND RM_Cod_Emp=?)",
            "SEARCH ZEL_Lotes USING INDEX IX_Lotes (LT_Cod_Emp=? AND LT_NSA_Rem=? AND LT_Dta_Criacao=? AND "
            "LT_Cod_Movimento=?)",
            "SEARCH ZEL_Totais_Conta USING INDEX IX_Totais_Conta (TC_Cta_Corrente=?)",
            "", // an insert, whose conflict the unique index finds
            "SEARCH ZEL_Totais_Conta USING INDEX IX_Totais_Conta (TC_Cta_Corrente=?)",
        };
        QStringList plans;
        for (const char *sql : ReturnWriter::lookups() + AnswerTotals::lookups()) {
            // EXPLAIN QUERY PLAN only describes the statement, so the parameters can stay unbound
            // and no row is touched.
            SqliteStatement plan(m_context->database(), QByteArray("EXPLAIN QUERY PLAN ").append(sql).constData());
            QStringList steps;
            // Column 3 holds the description of a step. Steps are joined with a bar, which is why
            // the sorting step follows its search in one entry.
            while (plan.step())
                steps << QString::fromUtf8(plan.text(3));
            plans << steps.join(u'|');
        }
        QCOMPARE(plans, expected);
    }

    // A return chosen inside Ret_Proc is where processed files go: done.
    void aReturnChosenInsideTheProcessedFolderIsDone()
    {
        // The file already stands where it would be moved; it must keep its name and bytes instead
        // of colliding with itself.
        const QByteArray data = lines({returnHeader(), returnResult("57", "00", "20240305")});
        m_folder->write(QStringLiteral("Ret_Proc/RET.Dbt"), data);
        QCOMPARE(ReturnFileAction(*m_context, Mode::ProcessReturns)
                     .run(m_folder->file(QStringLiteral("Ret_Proc")), QStringLiteral("RET.Dbt")),
                 ActionOutcome::Done);
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/RET.Dbt")), data);
    }

    // A folder of handled files that cannot receive them (here a plain file
    // holds its name): the step that failed is said, and the file stays.
    void saysWhenAHandledFileCannotReachItsFolder_data()
    {
        // The rows show the order of the work: the copy in Retornos comes before any record is
        // applied, the move to Ret_Proc after. A blocked copy therefore leaves the database alone,
        // while a blocked move leaves an applied return behind, with an outcome of its own.
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("applied");
        QTest::newRow("copy of a return")
            << "Retornos"
            << "RET.Dbt" << int(ActionOutcome::Failed)
            << "Não foi possível guardar a cópia do arquivo RET.Dbt na pasta Retornos:" << false;
        QTest::newRow("report") << "Ret_Proc"
                                << "BANCO.Rap" << int(ActionOutcome::Failed)
                                << "O arquivo BANCO.Rap não pôde ser transferido para a pasta Ret_Proc:" << false;
        QTest::newRow("processed return") << "Ret_Proc"
                                          << "RET.Dbt" << int(ActionOutcome::Stayed)
                                          << "O arquivo RET.Dbt foi processado, mas não pôde ser movido para a "
                                             "pasta Ret_Proc:"
                                          << true;
    }
    void saysWhenAHandledFileCannotReachItsFolder()
    {
        QFETCH(QString, blocked);
        QFETCH(QString, name);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(bool, applied);
        const QByteArray data = lines({returnHeader(), returnResult("57", "00", "20240305")});
        leave(name, data);
        // The folder has to go first, because its name cannot hold a folder and a file at once.
        QVERIFY(QDir(m_folder->file(blocked)).removeRecursively());
        m_folder->write(blocked, "not a folder");
        const QString before = database();
        QCOMPARE(int(process(name)), outcome);
        // A return applied ends with the end of its job, said after the failure.
        const qsizetype failure = m_messages.shown().size() - (applied ? 2 : 1);
        // An index out of range gives an empty text here, so a missing message fails the
        // comparison instead of stopping the program.
        const QString shown = m_messages.texts().value(failure);
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QCOMPARE(m_messages.shown().value(failure).icon, MessageIcon::Error);
        // The database must change exactly in the row where the failure came after the records
        // were applied.
        QCOMPARE(database() != before, applied);
        // In every row the file stays whole in the return folder, even when its records are
        // already in the database.
        QCOMPARE(m_folder->read("EDI/Retorno/" + name), data);
    }

    // Reports are moved without being read, in both modes. A namesake in
    // Ret_Proc, or in the reprint folder where a printed report goes, is
    // kept: the report takes the first free name, and the message says it.
    void movesReportsWithoutReadingThem_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QString>("kept");
        QTest::newRow("processing report, mode 1") << 1 << "BANCO.Rap" << QStringList{} << "BANCO.Rap";
        // BANCO.rel and banco.REL count as the same name although only their case differs. The
        // number goes before the extension, and the report keeps its own spelling.
        QTest::newRow("report, mode 2, namesake processed")
            << 2 << "banco.REL" << QStringList{"Ret_Proc/BANCO.rel"} << "banco-2.REL";
        // The plain name is taken in Ret_Proc and -2 in the reprint folder, so -3 is the first one
        // free in both.
        QTest::newRow("namesakes processed and printed")
            << 1 << "BANCO.Rel" << QStringList{"Ret_Proc/BANCO.Rel", "Reimpressao/BANCO-2.Rel"} << "BANCO-3.Rel";
    }
    void movesReportsWithoutReadingThem()
    {
        QFETCH(int, mode);
        QFETCH(QString, name);
        QFETCH(QStringList, earlier);
        QFETCH(QString, kept);
        m_context->useParameters({.returns = returnFolder(), .reprints = m_folder->file("Reimpressao")});
        // Bytes that would be refused as a return: a NUL and no header. The size keeps everything
        // after the NUL.
        leave(name, QByteArray("\0\xff garbage", 10));
        // Each earlier file holds its own path as content, so an overwritten or swapped one is
        // noticed below.
        for (const QString &file : earlier)
            m_folder->write(file, file.toUtf8());
        QCOMPARE(process(name, Mode(mode)), ActionOutcome::Transferred);
        QString text = u"Retorno Processado, Arquivo Transferido."_qs;
        // The second sentence appears only when the name had to change.
        if (kept != name)
            text += u"\rO arquivo foi guardado na pasta Ret_Proc como "_qs + kept + u'.';
        QCOMPARE(m_messages.texts(), QStringList{text});
        QCOMPARE(m_messages.shown()[0].title, kAppTitle);
        QVERIFY(!inReturnFolder(name));
        QCOMPARE(m_folder->read("Ret_Proc/" + kept), QByteArray("\0\xff garbage", 10));
        for (const QString &file : earlier)
            QCOMPARE(m_folder->read(file), file.toUtf8());
        // Only returns are copied to Retornos; a report is just moved.
        QVERIFY(!inCopies(name));
    }

    // The folders that receive handled files are made again when they have gone.
    void remakesMissingFoldersOfHandledFiles()
    {
        const QByteArray data = lines({returnHeader(), returnResult("57", "00", "20240305")});
        leave(QStringLiteral("RET.Dbt"), data);
        leave(QStringLiteral("BANCO.Rel"), "report");
        // Removed after the files are left and before the first run, so the report needs Ret_Proc
        // made again and the return needs Retornos.
        QVERIFY(QDir(m_folder->file("Retornos")).removeRecursively());
        QVERIFY(QDir(m_folder->file("Ret_Proc")).removeRecursively());
        QCOMPARE(process(QStringLiteral("BANCO.Rel")), ActionOutcome::Transferred);
        QCOMPARE(process(QStringLiteral("RET.Dbt")), ActionOutcome::Done);
        QCOMPARE(m_folder->read("Ret_Proc/BANCO.Rel"), QByteArray("report"));
        QCOMPARE(m_folder->read("Ret_Proc/RET.Dbt"), data);
        QCOMPARE(m_folder->read("Retornos/RET.Dbt"), data);
        QVERIFY(!inReturnFolder("RET.Dbt"));
        QVERIFY(!inReturnFolder("BANCO.Rel"));
    }

    // The counterpart for reports: already in Ret_Proc, the file is neither renamed nor lost, and
    // the outcome is the same as for one that was moved.
    void leavesAReportChosenInsideTheProcessedFolder()
    {
        m_folder->write(QStringLiteral("Ret_Proc/BANCO.Rap"), "A");
        QCOMPARE(ReturnFileAction(*m_context, Mode::ProcessReturns)
                     .run(m_folder->file(QStringLiteral("Ret_Proc")), QStringLiteral("BANCO.Rap")),
                 ActionOutcome::Transferred);
        QCOMPARE(m_folder->read(QStringLiteral("Ret_Proc/BANCO.Rap")), QByteArray("A"));
    }

    // An empty name stands for no selection: it gets an answer of its own instead of being treated
    // as a missing file.
    void asksForAFileWhenNoneIsChosen()
    {
        QCOMPARE(process(QString()), ActionOutcome::NothingChosen);
        QCOMPARE(m_messages.texts(), QStringList{u"Não há arquivo selecionado."_qs});
        QCOMPARE(m_messages.shown()[0].icon, MessageIcon::Information);
    }

    // An empty last column means that the folder gets made and no second message is expected.
    void offersToCreateAMissingReturnFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("afterwards"); // the message after the question
        QTest::newRow("yes") << "EDI/Sumiu" << true << QString();
        QTest::newRow("no") << "EDI/Sumiu" << false
                            << u"O Processo de retorno dos arquivos não poderá ser feito sem o diretório de Retorno "
                               "do EDI. Retorne com o diretório. Processo de retorno cancelado."_qs;
        // A plain file holds a name of the path: the folder cannot be made.
        QTest::newRow("cannot be made") << "Arquivo/Sumiu" << true
                                        << u"75 - Não foi possível criar o diretório FOLDER"_qs;
    }
    void offersToCreateAMissingReturnFolder()
    {
        QFETCH(QString, folder);
        QFETCH(bool, create);
        QFETCH(QString, afterwards);
        // Written for every row, but only the path that starts with this name is blocked by it.
        m_folder->write(QStringLiteral("Arquivo"), "A");
        m_context->useParameters({.returns = m_folder->file(folder)});
        // Queued before the call, which asks its question at once.
        m_messages.setNextAnswer(create ? Answer::Yes : Answer::No);
        const bool ready = afterwards.isEmpty();
        // True only when the folder exists afterwards; a refusal and a failed creation both give
        // false.
        QCOMPARE(ReturnFileAction(*m_context, Mode::ProcessReturns).ensureReturnFolder(), ready);
        QCOMPARE(m_messages.shown()[0].title, u"Diretório não encontrado"_qs);
        QVERIFY(m_messages.texts()[0].endsWith(u"Quer que crie um novo ditório vazio?"));
        QCOMPARE(QFileInfo(m_context->parameters().returns).isDir(), ready);
        if (!ready) {
            // Message 0 is the question, message 1 the reason why there is still no folder.
            QCOMPARE(m_messages.texts().value(1),
                     QString(afterwards).replace(u"FOLDER"_qs, m_context->parameters().returns));
            QCOMPARE(m_messages.shown()[1].title, kAppTitle);
        }
    }
};

// Runs with a core application only, so no display is needed; the reports are drawn on a recording
// surface.
QTEST_GUILESS_MAIN(ReturnProcessingTest)
#include "return_processing_test.moc"
