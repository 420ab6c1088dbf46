/*
 * Exercises the company register's rules without any screen: checking the fields, filling
 * defaults, writing the row, making the agreement's folder, and choosing or deleting from the
 * list. An editor is opened with an empty key for a new company or a code for a stored one, and
 * save() then answers with the step the screen should take next. The tests compare that step with
 * the recorded messages and with the rows read back from the table. Scripted answers must be set
 * before the call that asks the question.
 */
#include "app/AppContext.h"
#include "database/Database.h"
#include "registers/CompanyEditor.h"
#include "registers/CompanyList.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <memory>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

// Qt Test keeps column values by their meta type, which this declares for addColumn() and QFETCH.
// The macro specialises a Qt template and so stands at global scope.
Q_DECLARE_METATYPE(SaveResult::Next)

class CompanyRulesTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    // Qt Test calls a slot ending in _data to build the table, then runs the slot of the same name
    // once for each row, with init() and cleanup() around every run.
    void missingFieldAsksToCorrect_data();
    void missingFieldAsksToCorrect();
    void newCompanyTakesTheDefaultsAndGetsItsFolder();
    void folderStep_data();
    void folderStep();
    void duplicateAbbreviationLeavesTheFirstRow();
    void failedWriteLeavesTheRowAsItWas();
    void secondSaveAfterStayingOpenUpdatesTheSameRow();
    void abbreviationStaysWhileARemittanceWaits();
    void chooseSetsTheCompanyInUse();
    void deleteRefusedWhileTheCompanyHasDebits();

private:
    QVariantMap typed(const QString &name, const QString &sigla, const QString &agreement) const;
    QStringList rows() const;
    QString remessas(const QString &name) const { return m_folder->file(QStringLiteral("Remessas/") + name); }
};

void CompanyRulesTest::init()
{
    // Remessas is made for every test because a save puts the agreement's folder in it; one row of
    // folderStep() takes it away again.
    newFolder();
    QDir().mkpath(m_folder->file(QStringLiteral("Remessas")));
    openSession();
}

void CompanyRulesTest::cleanup()
{
    closeSession();
}

QVariantMap CompanyRulesTest::typed(const QString &name, const QString &sigla, const QString &agreement) const
{
    // The keys are the column names. The bank is left out on purpose, so its value in rows() shows
    // what the defaults supplied.
    return {{"EM_Nome", name}, {"EM_Sigla", sigla}, {"EM_Cod_Convenio", agreement}};
}

QStringList CompanyRulesTest::rows() const
{
    // Each company becomes one text with its fields joined by "|", in code order, so a single
    // comparison covers both the content and the number of rows. A NULL reads as an empty field.
    QStringList result;
    QSqlQuery query =
        Database::exec(m_context->database(),
                       QStringLiteral("SELECT EM_Codigo, EM_Nome, EM_Sigla, EM_Cod_Convenio, EM_Nme_Banco "
                                      "FROM ZEL_Empresa ORDER BY EM_Codigo"));
    while (query.next())
        result << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                              query.value(3).toString(), query.value(4).toString()}
                      .join(u'|');
    return result;
}

void CompanyRulesTest::missingFieldAsksToCorrect_data()
{
    QTest::addColumn<QString>("sigla");
    QTest::addColumn<QString>("agreement");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<SaveResult::Next>("next");
    QTest::addColumn<QString>("focus");
    // Both questions end in a space after the question mark, and the comparison is exact.
    const QString agreement = QStringLiteral("Nº de Convênio inválido...\r\nDeseja Corrigir ? ");
    const QString sigla = QStringLiteral("Sigla inválida...\r\nDeseja Corrigir ? ");
    // An agreement of blanks only counts as missing, the same as an empty one.
    QTest::newRow("agreement, yes") << "AB"
                                    << "   " << Answer::Yes << agreement << SaveResult::Next::Focus
                                    << "EM_Cod_Convenio";
    // Both fields are empty here, yet only the agreement is asked about: it is checked before the
    // abbreviation. Answering No closes and names no field to focus.
    QTest::newRow("agreement, no") << ""
                                   << "" << Answer::No << agreement << SaveResult::Next::Close << "";
    // The agreement is filled in, so the check gets as far as the abbreviation, where a single
    // space also counts as missing.
    QTest::newRow("abbreviation, yes") << " "
                                       << "12" << Answer::Yes << sigla << SaveResult::Next::Focus << "EM_Sigla";
    QTest::newRow("abbreviation, no") << ""
                                      << "12" << Answer::No << sigla << SaveResult::Next::Close << "";
}

void CompanyRulesTest::missingFieldAsksToCorrect()
{
    QFETCH(QString, sigla);
    QFETCH(QString, agreement);
    QFETCH(Answer, answer);
    QFETCH(QString, question);
    QFETCH(SaveResult::Next, next);
    QFETCH(QString, focus);
    CompanyEditor editor(*m_context);
    // An empty key opens the editor on a new company.
    editor.open({});
    m_messages.setNextAnswer(answer);
    const SaveResult result = editor.save(typed("ACME", sigla, agreement));
    QCOMPARE(result.next, next);
    QCOMPARE(result.field, focus);
    // One question is shown even when two fields are missing; the first one found ends the check.
    QCOMPARE(m_messages.shown().size(), 1);
    const Message &shown = m_messages.shown().first();
    QCOMPARE(shown.text, question);
    QCOMPARE(shown.title, QStringLiteral("Mensagem"));
    QCOMPARE(shown.icon, MessageIcon::Error);
    QCOMPARE(shown.buttons, MessageButtons::YesNo);
    // No is the default, so accepting the question without choosing gives up the save instead of
    // returning to the field.
    QCOMPARE(shown.defaultAnswer, Answer::No);
    // Neither answer writes a row: Yes only sends the user back to the field.
    QVERIFY(rows().isEmpty());
}

void CompanyRulesTest::newCompanyTakesTheDefaultsAndGetsItsFolder()
{
    CompanyEditor editor(*m_context);
    editor.open({});
    // The defaults are in the editor as soon as it opens, before anything is typed.
    QCOMPARE(editor.values().value("EM_Nme_Banco").toString(), QStringLiteral("VELANTIS"));
    QCOMPARE(editor.values().value("EM_Servico").toString(), QStringLiteral("DEBITO AUTOMATICO"));
    QCOMPARE(editor.values().value("EM_Nome").toString(), QString());
    QCOMPARE(editor.save(typed("ACME", "AC", "123")).next, SaveResult::Next::NextBlank);
    QVERIFY(QFileInfo(remessas("CV000123")).isDir());
    // After NextBlank the editor stands on a new row again, so another save would add a second
    // company and not change the first.
    QVERIFY(editor.isNew());
    QCOMPARE(editor.values().value("EM_Sigla").toString(), QString());
    QCOMPARE(rows(), QStringList{"1|ACME|AC|123|VELANTIS"});
    QVERIFY(m_messages.shown().isEmpty());
}

void CompanyRulesTest::folderStep_data()
{
    // "existing" names what is put in Remessas before the save: empty for nothing, "-" for
    // removing Remessas itself, otherwise a folder, or a file when existingIsFile is set.
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("existingIsFile");
    QTest::addColumn<bool>("consult");
    QTest::addColumn<QString>("agreement");
    QTest::addColumn<SaveResult::Next>("next");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList badFolder{"Pasta Inválida - Procure o Responsável pela TI..."};
    // Leading zeros do not change the folder: 000042 and 42 both lead to CV000042.
    QTest::newRow("new, no folder, leading zeros")
        << "" << false << false << "000042" << SaveResult::Next::NextBlank << none;
    // A folder that is already there is no error, but the editor stays on the saved row instead of
    // starting a blank one.
    QTest::newRow("new, folder there") << "CV000042" << false << false << "42" << SaveResult::Next::ShowSaved << none;
    // The folder is recognised whatever the case of its name.
    QTest::newRow("new, folder in other case")
        << "cv000042" << false << false << "42" << SaveResult::Next::ShowSaved << none;
    QTest::newRow("new, a file holds the name")
        << "CV000042" << true << false << "42" << SaveResult::Next::ShowSaved << badFolder;
    QTest::newRow("new, no Remessas to make it in")
        << "-" << false << false << "42" << SaveResult::Next::ShowSaved << badFolder;
    // For a stored company the missing folder is made too, and the screen then closes; only a new
    // company leads on to a blank row.
    QTest::newRow("consult, no folder") << "" << false << true << "42" << SaveResult::Next::Close << none;
    QTest::newRow("consult, folder there")
        << "CV000042" << false << true << "42" << SaveResult::Next::ShowSaved << none;
    QTest::newRow("consult, a file holds the name")
        << "cv000042" << true << true << "42" << SaveResult::Next::ShowSaved << badFolder;
}

// The row is saved in every case; a folder that cannot be there is reported.
void CompanyRulesTest::folderStep()
{
    QFETCH(QString, existing);
    QFETCH(bool, existingIsFile);
    QFETCH(bool, consult);
    QFETCH(QString, agreement);
    QFETCH(SaveResult::Next, next);
    QFETCH(QStringList, messages);
    // "-" is tested first because it is a marker and must not be made as a folder.
    if (existing == u"-")
        QDir(m_folder->file(QStringLiteral("Remessas"))).removeRecursively();
    else if (existingIsFile)
        m_folder->write(QStringLiteral("Remessas/") + existing, "x");
    else if (!existing.isEmpty())
        QDir().mkpath(remessas(existing));
    // The stored company gets code 1 from the database and has agreement 7, so saving it with 42
    // changes its folder as well as its row.
    if (consult)
        m_folder->sql(
            QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('7', 'OLD', 'OL')"));
    CompanyEditor editor(*m_context);
    editor.open(consult ? QVariant(1) : QVariant());
    QCOMPARE(editor.save(typed("ACME", "AC", agreement)).next, next);
    QCOMPARE(m_messages.texts(), messages);
    if (!messages.isEmpty())
        QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
    // The agreement is stored as typed: 000042 keeps its zeros although the folder name is padded
    // from the number. In the consult cases the one row also shows that the save updated OLD and
    // added nothing.
    QCOMPARE(rows(), QStringList{"1|ACME|AC|" + agreement + "|VELANTIS"});
    if (existing.isEmpty())
        QVERIFY(QFileInfo(remessas("CV000042")).isDir());
    // ShowSaved leaves the saved values in the editor, unlike NextBlank, which empties them.
    if (next == SaveResult::Next::ShowSaved)
        QCOMPARE(editor.values().value("EM_Nome").toString(), QStringLiteral("ACME"));
}

void CompanyRulesTest::duplicateAbbreviationLeavesTheFirstRow()
{
    CompanyEditor first(*m_context);
    first.open({});
    first.save(typed("PRIMEIRA", "AB", "1"));
    CompanyEditor second(*m_context);
    second.open({});
    // Name and agreement differ, so the shared abbreviation alone causes the refusal. KeepTyped
    // leaves the typed values for the user to change.
    QCOMPARE(second.save(typed("SEGUNDA", "AB", "2")).next, SaveResult::Next::KeepTyped);
    QCOMPARE(m_messages.texts(), QStringList{"Contrato já cadastrado..."});
    QCOMPARE(m_messages.shown().first().icon, MessageIcon::Error);
    QCOMPARE(rows(), QStringList{"1|PRIMEIRA|AB|1|VELANTIS"});
    // The folder step comes after the row is written, so a refused row leaves no CV000002 behind.
    QVERIFY(!QFileInfo::exists(remessas("CV000002")));
}

void CompanyRulesTest::failedWriteLeavesTheRowAsItWas()
{
    // The row is inserted before the trigger exists, and the trigger fires on UPDATE only.
    m_folder->sql(
        QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('7', 'OLD', 'OL')"));
    // The engine fails after the row has been changed, before the statement ends.
    Database::exec(m_context->database(),
                   QStringLiteral("CREATE TRIGGER fails AFTER UPDATE ON ZEL_Empresa "
                                  "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    CompanyEditor editor(*m_context);
    editor.open(1);
    // RAISE(ABORT) makes the engine undo what the statement changed. The editor reports this
    // failure with the same result and text as a duplicate abbreviation.
    QCOMPARE(editor.save(typed("NEW", "NW", "8")).next, SaveResult::Next::KeepTyped);
    QCOMPARE(m_messages.texts(), QStringList{"Contrato já cadastrado..."});
    QCOMPARE(rows(), QStringList{"1|OLD|OL|7|VELANTIS"});
}

void CompanyRulesTest::secondSaveAfterStayingOpenUpdatesTheSameRow()
{
    // With CV000005 already there the first save returns ShowSaved, not NextBlank, which is what
    // keeps the editor on the row it has just added.
    QDir().mkpath(remessas("CV000005"));
    CompanyEditor editor(*m_context);
    editor.open({});
    QCOMPARE(editor.save(typed("ACME", "AC", "5")).next, SaveResult::Next::ShowSaved);
    // The editor must now hold the new row's code; if it still counted as new, this would be an
    // insert with an abbreviation already taken.
    QCOMPARE(editor.save(typed("ACME S/A", "AC", "5")).next, SaveResult::Next::ShowSaved);
    QCOMPARE(rows(), QStringList{"1|ACME S/A|AC|5|VELANTIS"});
}

// The waiting remittance is named after the abbreviation and locks its lot by
// that name; the other fields change, and so does the abbreviation once the
// transfer program took the file.
void CompanyRulesTest::abbreviationStaysWhileARemittanceWaits()
{
    // The debit's number 12 ties it to the waiting file: da, the abbreviation ol and 0012 give
    // daol0012.txt.
    m_folder->sql(QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('7', 'OLD', 'OL');"
                                 "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                                 "VALUES (1, 12, '1.234.566')"));
    QDir().mkpath(m_folder->file("EDI"));
    m_context->useParameters({.remittances = m_folder->file("EDI")});
    const QString waiting = m_folder->file("EDI/daol0012.txt");
    // An empty file in lower case is enough to hold the abbreviation, so the file's presence
    // counts and neither its content nor the case of its name does.
    m_folder->write("EDI/daol0012.txt", "");
    CompanyEditor editor(*m_context);
    editor.open(1);
    QCOMPARE(editor.save(typed("OLD", "NW", "7")).next, SaveResult::Next::KeepTyped);
    QCOMPARE(m_messages.texts(),
             QStringList{"Não é possivel alterar a Sigla da Empresa.\r\n"
                         "Há remessa desta Empresa aguardando a transmissão no diretório do EDI."});
    QCOMPARE(rows(), QStringList{"1|OLD|OL|7|VELANTIS"});
    // The abbreviation is the stored one again, so the name may change. Close also shows that the
    // refused save made no folder: CV000007 is made only now, and had it existed the result would
    // be ShowSaved.
    QCOMPARE(editor.save(typed("NEW NAME", "OL", "7")).next, SaveResult::Next::Close);
    QVERIFY(QFile::remove(waiting));
    CompanyEditor later(*m_context);
    later.open(1);
    // Same agreement as before, but CV000007 now exists from the previous save, hence ShowSaved
    // and not Close.
    QCOMPARE(later.save(typed("NEW NAME", "NW", "7")).next, SaveResult::Next::ShowSaved);
    QCOMPARE(rows(), QStringList{"1|NEW NAME|NW|7|VELANTIS"});
}

void CompanyRulesTest::chooseSetsTheCompanyInUse()
{
    m_folder->sql(
        QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('7', 'ALFA', 'AL');"
                       "INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('000123', 'BETA', 'BE')"));
    CompanyList list(*m_context);
    // Until activate() the list has no rows, so choosing row 0 fails and the context keeps code 0,
    // which stands for no company.
    QVERIFY(!list.choose(0));
    // QCOMPARE wants the same type on both sides, hence the int16_t.
    QCOMPARE(m_context->company().code, int16_t(0));
    list.activate();
    // Rows count from 0 and codes from 1, so row 1 is company 2.
    QVERIFY(list.choose(1));
    QCOMPARE(m_context->company().code, int16_t(2));
    QCOMPARE(m_context->company().abbreviation, QStringLiteral("BE"));
    // The agreement in use keeps its leading zeros, as stored.
    QCOMPARE(m_context->company().agreement, QStringLiteral("000123"));
    QCOMPARE(m_context->company().status(), QStringLiteral("2 - BETA"));
}

void CompanyRulesTest::deleteRefusedWhileTheCompanyHasDebits()
{
    m_folder->sql(
        QStringLiteral("INSERT INTO ZEL_Empresa (EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES ('7', 'ALFA', 'AL');"
                       "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem) VALUES (1, 9)"));
    CompanyList list(*m_context);
    // Without loaded rows the delete ends in a message of its own, before any look at debits.
    QVERIFY(!list.remove(0));
    QCOMPARE(m_messages.texts(), QStringList{"Não há registro a ser excluído..."});
    m_messages.clear();
    list.activate();
    QVERIFY(!list.remove(0));
    // The debits are checked before the confirmation is asked, so the refusal is the only message
    // and no answer needs to be scripted.
    QCOMPARE(m_messages.texts(),
             QStringList{"Não é possivel a exclusão de Empresa.\r\nHá registro de movimentação para esta Empresa."});
    QCOMPARE(rows().size(), 1);
}

// Only a QCoreApplication is created here, so these tests must not create widgets.
QTEST_GUILESS_MAIN(CompanyRulesTest)
#include "company_rules_test.moc"
