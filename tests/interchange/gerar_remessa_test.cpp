/*
 * Generates the remittance file of lot 7 in a temporary program folder and compares it, byte for
 * byte, with a stored fixture. Each success must leave two equal files, one in the company folder
 * under Remessas and one in the pickup folder. Tests queue the answers to the questions, call
 * generate() and then check the messages in order and the entries of both folders. An action
 * hooked to the messages changes files or limits while a question is open. The failure cases check
 * that no half-written or staging file stays behind and that earlier files survive.
 */
#include "app/AppContext.h"
#include "base/InterchangeFiles.h"
#include "database/Database.h"
#include "interchange/RemittanceGeneration.h"
#include "support/FileSizeLimit.h"
#include "support/Fixtures.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScriptedMessages.h"
#include "support/SyncFault.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <cstring>
#include <functional>
#include <memory>

using namespace zel;
using namespace zel::test;

namespace {

// The question before the lot is put in place. Some actions compare with it to know that the run
// has reached this point.
const QString kConfirm =
    QStringLiteral("Atenção: Após gerar a remessa, você não poderá mais editar o lote associado a ela, deseja "
                   "continuar?");
// Asked before kConfirm, and only when an earlier file of the lot exists.
const QString kReplace = QStringLiteral("Já existe um arquivo gerado para esta remessa...\r\rDeseja substitui-lo?");

// Scripted answers, plus an action run when a message is shown: it plays
// what the user or another program does meanwhile.
class ActingMessages final : public Messages {
public:
    // Keeps a reference, so the script has to outlive this object.
    explicit ActingMessages(test::ScriptedMessages &script)
        : m_script(script)
    {
    }
    // The action runs before the answer is given, so whatever it changes is in place when the
    // generation goes on.
    Answer show(const Message &message) override
    {
        // No action is set in most tests, and calling an empty std::function would throw.
        if (m_action)
            m_action(message);
        return m_script.show(message);
    }
    // Input questions go straight to the script, without the action.
    std::optional<QString> input(const QString &p, const QString &t, const QString &d) override
    {
        return m_script.input(p, t, d);
    }
    // The actions capture locals of a test by reference. They do not reach the next test, because
    // init makes a new ActingMessages.
    void setAction(std::function<void(const Message &)> action) { m_action = std::move(action); }

private:
    test::ScriptedMessages &m_script;
    std::function<void(const Message &)> m_action;
};

// Lot 7 of the company AB, agreement 123, written on 15/03/2024.
QByteArray expectedFile()
{
    return fixtureBytes(QStringLiteral("DAAB0007.txt"));
}

// Hidden entries are listed because the staging names start with a dot; without them a leftover
// would go unseen. Folders are listed too, for the tests that block a name with one.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class GerarRemessaTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesTheLotAndItsPickupCopy();
    void stopsBeforeWriting_data();
    void stopsBeforeWriting();
    void refusedConfirmationWritesNothing();
    void missingFolders_data();
    void missingFolders();
    void replacingAnEarlierFile_data();
    void replacingAnEarlierFile();
    void givingUpLeavesBothFoldersAsTheyWere_data();
    void givingUpLeavesBothFoldersAsTheyWere();
    void writeCutShortIsNeverPublished();
    void failedSyncIsNeverPublished_data();
    void failedSyncIsNeverPublished();
    void linkAtAStagingNameIsNeverFollowed_data();
    void linkAtAStagingNameIsNeverFollowed();
    void aKilledRunIsFinishedOrUndoneFirst_data();
    void aKilledRunIsFinishedOrUndoneFirst();
    void retriedStepSucceeds();
    void failedPickupCopyIsOfferedAgain();
    void vanishedCompanyFolderIsCreatedAgain();
    void databaseFailureIsOfferedAgain();

private:
    // A new object for each call, so a second run in a test knows only what the first left on disk
    // and in the context.
    RemittanceGeneration::Outcome generate() { return RemittanceGeneration(*m_context, 7).run(); }
    // The agreement 123 is filled with zeros to six digits in the folder name.
    QString companyFolder() const { return m_folder->file(QStringLiteral("Remessas/CV000123")); }
    QString localFile() const { return companyFolder() + QStringLiteral("/DAAB0007.txt"); }
    // The pickup copy ends in .Txt and the local file in .txt. Where file names are case
    // sensitive, a wrong spelling here would look for another file.
    QString pickupFile() const { return m_pickup + QStringLiteral("/DAAB0007.Txt"); }
    // A check that fails inside this helper leaves only the helper, though Qt Test still records
    // the failure.
    void expectNothingWritten();

    // Members are destroyed in reverse order, so the context goes before the clock, the screens,
    // the messages and the folder it was built with. Keep m_context below them.
    std::unique_ptr<test::TestProgramFolder> m_folder;
    std::unique_ptr<test::ScriptedMessages> m_script;
    std::unique_ptr<ActingMessages> m_messages;
    test::RecordingScreenOpener m_screens;
    // The day is the one on which the expected file was written; another day could change its
    // bytes.
    FixedClock m_clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
    std::unique_ptr<AppContext> m_context;
    QString m_pickup;
};

// Builds each test's state anew: the lot, both target folders, the script, the context and the
// company in use. A test that wants a folder missing removes it itself.
void GerarRemessaTest::init()
{
    m_folder = std::make_unique<test::TestProgramFolder>();
    m_folder->sql(fixture(QStringLiteral("lot7.sql")));
    QDir().mkpath(m_folder->file(QStringLiteral("Remessas/CV000123")));
    m_pickup = m_folder->file(QStringLiteral("EDI/Remessa"));
    QDir().mkpath(m_pickup);

    // The order follows the references: the messages hold the script, and the context holds the
    // messages.
    m_script = std::make_unique<test::ScriptedMessages>();
    m_messages = std::make_unique<ActingMessages>(*m_script);
    m_context = std::make_unique<AppContext>(*m_messages, m_screens, m_clock, m_folder->path());
    m_context->useParameters({.remittances = m_pickup});
    Database::open(m_folder->database(), Database::kMain);
    // The company is read once and kept in the context. A test that changes its row has to read it
    // again, as stopsBeforeWriting does.
    m_context->useCompany(CompanyInUse::read(m_context->database(), 1).value());
}

void GerarRemessaTest::cleanup()
{
    // The connection is closed while the folder that belongs to it is still there.
    Database::close(Database::kMain);
    m_context.reset();
    m_folder.reset();
}

void GerarRemessaTest::expectNothingWritten()
{
    QCOMPARE(entries(companyFolder()), QStringList());
    QCOMPARE(entries(m_pickup), QStringList());
}

void GerarRemessaTest::writesTheLotAndItsPickupCopy()
{
    QCOMPARE(generate(), RemittanceGeneration::Outcome::Generated);

    const QByteArray expected = expectedFile();
    // Without this check a fixture that could not be read would match two empty files.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), expected);
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), expected);
    // The listing shows that no staging file stays beside the published one.
    QCOMPARE(entries(companyFolder()), QStringList{QStringLiteral("DAAB0007.txt")});
    QCOMPARE(entries(m_pickup), QStringList{QStringLiteral("DAAB0007.Txt")});

    const QList<Message> &shown = m_script->shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, kConfirm);
    QCOMPARE(shown[0].title, QStringLiteral("Remessa"));
    QCOMPARE(shown[0].icon, MessageIcon::None);
    QCOMPARE(shown[0].buttons, MessageButtons::YesNo);
    // The name shown is that of the local file, ending in .txt, while the place shown is the
    // pickup folder.
    QCOMPARE(shown[1].text,
             QStringLiteral("O arquivo foi gerado com sucesso...\r\rNome do Arquivo: "
                            "DAAB0007.txt\r\rLocalização: ")
                 + m_pickup + u'/');
    QCOMPARE(shown[1].title, QStringLiteral("Mensagem"));
    QCOMPARE(shown[1].icon, MessageIcon::Information);
    QCOMPARE(shown[1].buttons, MessageButtons::Ok);
}

void GerarRemessaTest::stopsBeforeWriting_data()
{
    QTest::addColumn<QString>("sql"); // run on the stored company before it is chosen
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("texts");

    // The texts name the lot but not the debit at fault.
    const QString noDueDate =
        QStringLiteral("Lote nº: 7\rHá um ou mais registros sem data de vencimento.\rPor favor, corrija o problema "
                       "e tente novamente.");
    const QString noValue =
        QStringLiteral("Lote nº: 7\rHá um ou mais registros sem valor.\rPor favor, corrija o problema e tente "
                       "novamente.");
    const QString badAgreement =
        QStringLiteral("Código de convênio inválido.\rPor favor, acerte o cadastro da empresa.");

    QTest::newRow("lot without debits") << "DELETE FROM ZEL_Remessas WHERE RM_Cod_Emp = 1"
                                        << false << QStringList{"Não há dados suficientes para gerar remessa..."};
    QTest::newRow("empty agreement") << "UPDATE ZEL_Empresa SET EM_Cod_Convenio = NULL WHERE EM_Codigo = 1"
                                     << false << QStringList{badAgreement};
    // The row stays in the table; the flag is set just on the company held by the context, and the
    // message is the same as for an empty agreement.
    QTest::newRow("company in use deleted") << "" << true << QStringList{badAgreement};
    // The text has the form of a date, but 31 February does not exist, so it counts as missing.
    QTest::newRow("impossible due date") << "UPDATE ZEL_Remessas SET RM_Dta_Vencimento = '31/02/2024' WHERE RM_Id = 14"
                                         << false << QStringList{noDueDate};
    // Debit 14 has both faults and only the due date is reported.
    QTest::newRow("due date checked before value")
        << "UPDATE ZEL_Remessas SET RM_Dta_Vencimento = '', RM_Vlr_Debito = 'abc' WHERE RM_Id = 14"
        << false << QStringList{noDueDate};
    QTest::newRow("value abc") << "UPDATE ZEL_Remessas SET RM_Vlr_Debito = 'abc' WHERE RM_Id = 13"
                               << false << QStringList{noValue};
    QTest::newRow("empty value") << "UPDATE ZEL_Remessas SET RM_Vlr_Debito = NULL WHERE RM_Id = 13"
                                 << false << QStringList{noValue};
    // The name has 21 characters and positions 23 to 42 hold 20. The confirmation is not among the
    // texts: the header is checked before the user is asked.
    QTest::newRow("header that does not fit, before the confirmation")
        << "UPDATE ZEL_Empresa SET EM_Nome = 'EMPRESA DE NOME LONGO' WHERE EM_Codigo = 1"
        << false
        << QStringList{"Registro A, campo Nome da empresa (posições 23 a 42): \"EMPRESA DE NOME "
                       "LONGO\" tem 21 caracteres; o campo comporta 20."};
    // The value is written in cents: 10000000000000 becomes 1000000000000000, which has 16 digits,
    // while positions 53 to 67 hold 15. Here the confirmation comes first, so the debit lines are
    // checked after it.
    QTest::newRow("value that does not fit, after the confirmation")
        << "UPDATE ZEL_Remessas SET RM_Vlr_Debito = 10000000000000 WHERE RM_Id = 13"
        << false
        << QStringList{kConfirm,
                       "Registro E, campo Valor do débito (posições 53 a 67): 1000000000000000 não "
                       "cabe em 15 dígitos.\rConta corrente: 12.345.674"};
}

void GerarRemessaTest::stopsBeforeWriting()
{
    QFETCH(QString, sql);
    QFETCH(bool, deleted);
    QFETCH(QStringList, texts);
    // Run before the company is read, so that changes to its row reach the context.
    if (!sql.isEmpty())
        m_folder->sql(sql);
    CompanyInUse company = CompanyInUse::read(m_context->database(), 1).value();
    company.deleted = deleted;
    m_context->useCompany(company);
    // The agreement may differ from the one init used. Its folder is made so that the question
    // about a missing folder does not come before the message under test.
    QDir().mkpath(InterchangeFiles::companyFolder(m_folder->path(), company.agreement));

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Stopped);

    QCOMPARE(m_script->texts(), texts);
    QCOMPARE(m_script->shown().last().title, QStringLiteral("Mensagem"));
    QCOMPARE(m_script->shown().last().icon, MessageIcon::Error);
    expectNothingWritten();
}

void GerarRemessaTest::refusedConfirmationWritesNothing()
{
    // The single answer goes to the confirmation, the first question when no earlier file exists.
    m_script->setNextAnswer(Answer::No);
    QCOMPARE(generate(), RemittanceGeneration::Outcome::Stopped);
    QCOMPARE(m_script->texts(), (QStringList{kConfirm, "Geração da remessa foi cancelada!"}));
    QCOMPARE(m_script->shown()[1].title, QStringLiteral("ZEL"));
    QCOMPARE(m_script->shown()[1].icon, MessageIcon::None);
    expectNothingWritten();
}

void GerarRemessaTest::missingFolders_data()
{
    QTest::addColumn<QString>("missing"); // relative to the program folder
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("refusal");

    // The path is left as %1 because Qt Test calls the data function before init has made the
    // temporary folder; the test fills it in.
    const QString company = QStringLiteral("%1/Remessas/CV000123");
    QTest::newRow("remittances folder")
        << "Remessas"
        << "Atenção, diretório remessa foi removido ou renomeado. Quer que crie um novo ditório vazio?"
        << "Processo de geração de remessa não poderá ser feito sem o diretório Remessa. Retorne com "
           "o diretório. Processo de geração da remessa cancelado.";
    QTest::newRow("company folder") << "Remessas/CV000123"
                                    << "Atenção, diretório remessa " + company
            + " foi removido ou renomeado. Quer que crie um novo ditório vazio?"
                                    << "Processo de geração de remessa não poderá ser feito sem o diretório de remessa "
            + company + " . Retorne com o diretório. Processo de geração da remessa cancelado.";
    QTest::newRow("pickup folder")
        << "EDI/Remessa"
        << "Atenção. O diretório de recebimento de Remessa do EDI definido na tela de Parâmetros foi "
           "removido ou renomeado. Quer que crie um novo ditório vazio?"
        << "Processo de geração de remessa não poderá ser feito sem o diretório de Recebimento da "
           "Remessa pelo EDI. Retorne com o diretório. Processo de geração da remessa cancelado.";
}

// Runs twice on the same missing folder: refused first, which must leave it missing, then
// accepted, which must create it and finish the lot.
void GerarRemessaTest::missingFolders()
{
    QFETCH(QString, missing);
    QFETCH(QString, question);
    QFETCH(QString, refusal);
    question.replace(QStringLiteral("%1"), m_folder->path());
    refusal.replace(QStringLiteral("%1"), m_folder->path());
    const QString folder = m_folder->file(missing);

    // Removing Remessas takes the company folder inside it as well.
    QVERIFY(QDir(folder).removeRecursively());
    m_script->setNextAnswer(Answer::No);
    QCOMPARE(generate(), RemittanceGeneration::Outcome::Stopped);
    QCOMPARE(m_script->texts(), (QStringList{question, refusal}));
    const Message asked = m_script->shown()[0];
    QCOMPARE(asked.title, QStringLiteral("Diretório não encontrado"));
    QCOMPARE(asked.icon, MessageIcon::None);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(m_script->shown()[1].title, QStringLiteral("ZEL"));
    QCOMPARE(m_script->shown()[1].buttons, MessageButtons::Ok);
    QVERIFY(!QFileInfo::exists(folder));

    // With no answer queued, the script lets the run go on, as writesTheLotAndItsPickupCopy also
    // relies on.
    m_script->clear();
    QCOMPARE(generate(), RemittanceGeneration::Outcome::Generated);
    // Only the first text is compared, since the confirmation and the final message come after it.
    QCOMPARE(m_script->texts().first(), question);
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), expectedFile());
}

void GerarRemessaTest::replacingAnEarlierFile_data()
{
    QTest::addColumn<QString>("pickupName");
    QTest::addColumn<Answer>("answer");

    QTest::newRow("kept") << "DAAB0007.Txt" << Answer::No;
    QTest::newRow("replaced") << "DAAB0007.Txt" << Answer::Yes;
    // The waiting copy is spelled .txt and not .Txt. It has to be replaced under that name, or the
    // pickup folder would hold the same lot twice.
    QTest::newRow("replaced under its own spelling") << "DAAB0007.txt" << Answer::Yes;
}

void GerarRemessaTest::replacingAnEarlierFile()
{
    QFETCH(QString, pickupName);
    QFETCH(Answer, answer);
    m_folder->write(QStringLiteral("Remessas/CV000123/DAAB0007.txt"), "earlier\r\n");
    m_folder->write(QStringLiteral("EDI/Remessa/") + pickupName, "earlier, still waiting\r\n");
    // While the user is asked to confirm, the pickup folder holds the earlier copy alone.
    QStringList pickupWhileAsked;
    QByteArray pickupCopyWhileAsked;
    // Looks into the pickup folder while the confirmation is open. The captured lists are checked
    // after the run, and only if the file was replaced, because otherwise this question is not
    // reached.
    m_messages->setAction([&](const Message &message) {
        if (message.text == kConfirm) {
            pickupWhileAsked = entries(m_pickup);
            pickupCopyWhileAsked = m_folder->read(QStringLiteral("EDI/Remessa/") + pickupName);
        }
    });

    // Answers the question about replacing; the confirmation that may follow takes the default of
    // the script.
    m_script->setNextAnswer(answer);
    generate();

    const Message asked = m_script->shown()[0];
    QCOMPARE(asked.text, kReplace);
    QCOMPARE(asked.title, QStringLiteral("Mensagem"));
    QCOMPARE(asked.icon, MessageIcon::Information);
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    const bool replaced = answer == Answer::Yes;
    // Replacing shows the question, the confirmation and the success message; keeping the file
    // ends the run at the question.
    QCOMPARE(m_script->shown().size(), replaced ? 3 : 1);
    if (replaced) {
        QCOMPARE(pickupWhileAsked, QStringList{pickupName});
        QCOMPARE(pickupCopyWhileAsked, QByteArray("earlier, still waiting\r\n"));
    }
    QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")),
             replaced ? expectedFile() : QByteArray("earlier\r\n"));
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/") + pickupName),
             replaced ? expectedFile() : QByteArray("earlier, still waiting\r\n"));
    QCOMPARE(entries(companyFolder()), QStringList{QStringLiteral("DAAB0007.txt")});
    // One entry, under the spelling it had before.
    QCOMPARE(entries(m_pickup), QStringList{pickupName});
}

void GerarRemessaTest::givingUpLeavesBothFoldersAsTheyWere_data()
{
    QTest::addColumn<QString>("blocked"); // a folder where a file must go
    QTest::addColumn<bool>("earlierFiles");

    // A staging name is the final name with a dot before it and .tmp after it. The first two rows
    // stop the pickup copy from being staged, the last two stop it from being put in place.
    QTest::newRow("staging blocked, first generation") << ".DAAB0007.Txt.tmp" << false;
    QTest::newRow("staging blocked, earlier local file") << ".DAAB0007.Txt.tmp" << true;
    QTest::newRow("pickup name blocked, first generation") << "DAAB0007.Txt" << false;
    QTest::newRow("pickup name blocked, earlier local file") << "DAAB0007.Txt" << true;
}

void GerarRemessaTest::givingUpLeavesBothFoldersAsTheyWere()
{
    QFETCH(QString, blocked);
    QFETCH(bool, earlierFiles);
    // A folder in the way fails every attempt, whoever runs the program.
    m_folder->write(QStringLiteral("EDI/Remessa/") + blocked + QStringLiteral("/x"), "x");
    // An earlier local file brings the question about replacing first, so its answer has to be
    // queued before the three others.
    if (earlierFiles) {
        m_folder->write(QStringLiteral("Remessas/CV000123/DAAB0007.txt"), "earlier\r\n");
        m_script->setNextAnswer(Answer::Yes);
    }
    // Taken after the blocking folder is made, so that folder is expected to be there at the end
    // too.
    const QStringList localBefore = entries(companyFolder());
    const QStringList pickupBefore = entries(m_pickup);
    m_script->setNextAnswer(Answer::Yes); // the confirmation
    m_script->setNextAnswer(Answer::Yes); // try again
    m_script->setNextAnswer(Answer::No);  // give up

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Stopped);

    const QList<Message> &shown = m_script->shown();
    // The confirmation and two offers to try again, plus the question about replacing if there was
    // an earlier file.
    QCOMPARE(shown.size(), earlierFiles ? 4 : 3);
    // The last two messages are the failure of the first attempt and that of the retry, and both
    // have to read alike.
    for (const Message &retry : shown.mid(shown.size() - 2)) {
        QVERIFY2(retry.text.startsWith(QStringLiteral("75 ==> Erro de acesso ao caminho/arquivo: ") + m_pickup + u'/'),
                 qPrintable(retry.text));
        QVERIFY(retry.text.endsWith(QStringLiteral("\r\rDeseja tentar novamente?")));
        QCOMPARE(retry.title, QStringLiteral("Mensagem"));
        QCOMPARE(retry.icon, MessageIcon::Error);
        QCOMPARE(retry.buttons, MessageButtons::YesNo);
    }
    QCOMPARE(entries(companyFolder()), localBefore);
    QCOMPARE(entries(m_pickup), pickupBefore);
    // The entries show only names; this shows that the earlier local file was kept or put back
    // with its contents.
    if (earlierFiles)
        QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), "earlier\r\n");
}

// A disk that fills up while the lot is written (here a file-size limit)
// leaves no file under either final name and reports no success.
void GerarRemessaTest::writeCutShortIsNeverPublished()
{
    m_script->setNextAnswer(Answer::Yes); // the confirmation
    m_script->setNextAnswer(Answer::No);  // give up
    // Starts as Generated, so the comparison below cannot pass unless the run sets it.
    RemittanceGeneration::Outcome outcome = RemittanceGeneration::Outcome::Generated;
    {
        // The limit is 100 bytes short of the whole file, so most of it can be written before the
        // disk seems full. The block lifts the limit before the checks.
        const test::FileSizeLimit limit(expectedFile().size() - 100);
        outcome = generate();
    }
    QCOMPARE(outcome, RemittanceGeneration::Outcome::Stopped);
    QCOMPARE(m_script->shown().size(), 2);
    const QString retry = m_script->shown()[1].text;
    QVERIFY2(retry.startsWith(u"75 ==> Erro de acesso ao caminho/arquivo: "_qs), qPrintable(retry));
    // The reason given by the system has to be in the message, here the one for a file that is too
    // large.
    QVERIFY2(retry.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(retry));
    expectNothingWritten();
}

// A disk that reports a failure only when the file is synced fails the
// generation as a full one does: no success, no new file under either name,
// the earlier copies kept.
void GerarRemessaTest::failedSyncIsNeverPublished_data()
{
    QTest::addColumn<QString>("staged");
    // The two rows differ only in the case of the extension, which is what tells the local staging
    // file from that of the pickup folder.
    QTest::newRow("local file") << ".DAAB0007.txt.tmp";
    QTest::newRow("pickup copy") << ".DAAB0007.Txt.tmp";
}

void GerarRemessaTest::failedSyncIsNeverPublished()
{
    QFETCH(QString, staged);
    m_folder->write(QStringLiteral("Remessas/CV000123/DAAB0007.txt"), "earlier\r\n");
    m_folder->write(QStringLiteral("EDI/Remessa/DAAB0007.Txt"), "earlier, still waiting\r\n");
    m_script->setNextAnswer(Answer::Yes); // replace
    m_script->setNextAnswer(Answer::Yes); // the confirmation
    m_script->setNextAnswer(Answer::No);  // give up
    RemittanceGeneration::Outcome outcome = RemittanceGeneration::Outcome::Generated;
    {
        // The slash makes the whole file name match, and endsWith respects case, so a row hits one
        // of the two staging files and leaves the other alone.
        const test::SyncFault fault([&](const QString &path) { return path.endsWith(u'/' + staged); });
        outcome = generate();
    }
    QCOMPARE(outcome, RemittanceGeneration::Outcome::Stopped);
    const QString retry = m_script->shown().last().text;
    QVERIFY2(retry.startsWith(u"75 ==> Erro de acesso ao caminho/arquivo: "_qs), qPrintable(retry));
    // The system's text for an input/output error shows that the failed sync is what stopped the
    // run.
    QVERIFY2(retry.contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(retry));
    for (const Message &message : m_script->shown())
        QVERIFY(!message.text.contains(u"sucesso"_qs));
    // The staging files are gone as well, the one that failed and the one that did not.
    QCOMPARE(entries(companyFolder()), QStringList{QStringLiteral("DAAB0007.txt")});
    QCOMPARE(entries(m_pickup), QStringList{QStringLiteral("DAAB0007.Txt")});
    QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), "earlier\r\n");
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), "earlier, still waiting\r\n");
}

// A link planted at a staging name, dangling or not, is removed: the files
// published are plain files, and nothing is written where it points.
void GerarRemessaTest::linkAtAStagingNameIsNeverFollowed_data()
{
    QTest::addColumn<QString>("staged");
    QTest::addColumn<bool>("dangling");
    QTest::newRow("pickup, dangling") << "EDI/Remessa/.DAAB0007.Txt.tmp" << true;
    QTest::newRow("pickup, to a file") << "EDI/Remessa/.DAAB0007.Txt.tmp" << false;
    QTest::newRow("local, dangling") << "Remessas/CV000123/.DAAB0007.txt.tmp" << true;
}

void GerarRemessaTest::linkAtAStagingNameIsNeverFollowed()
{
    QFETCH(QString, staged);
    QFETCH(bool, dangling);
    const QString outside = m_folder->file(QStringLiteral("fora/alvo"));
    // The folder exists in every row. Without it, a write through the dangling link would fail
    // instead of leaving a file that the test can find.
    QDir().mkpath(m_folder->file(QStringLiteral("fora")));
    if (!dangling)
        m_folder->write(QStringLiteral("fora/alvo"), "outside");
    // The first argument is the target and the second the link, which takes the exact name the run
    // wants for staging.
    QVERIFY(QFile::link(outside, m_folder->file(staged)));

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Generated);

    for (const QString &published : {localFile(), pickupFile()}) {
        // Reading alone would not show the fault, since opening a link reads its target.
        QVERIFY(!QFileInfo(published).isSymLink());
        QFile file(published);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expectedFile());
    }
    QCOMPARE(entries(companyFolder()), QStringList{QStringLiteral("DAAB0007.txt")});
    QCOMPARE(entries(m_pickup), QStringList{QStringLiteral("DAAB0007.Txt")});
    // In the dangling rows a file here would mean that the link had been followed.
    QCOMPARE(QDir(m_folder->file(QStringLiteral("fora"))).entryList(QDir::Files),
             dangling ? QStringList{} : QStringList{u"alvo"_qs});
    if (!dangling)
        QCOMPARE(m_folder->read(QStringLiteral("fora/alvo")), "outside");
}

void GerarRemessaTest::aKilledRunIsFinishedOrUndoneFirst_data()
{
    // The rows tell how far the killed run got by what it left. Staged files hold "new" and the
    // local file starts as "earlier".
    QTest::addColumn<QStringList>("left");       // files under the company folder (local/) and the pickup folder
    QTest::addColumn<QByteArray>("localAfter");  // the local file once the run is over
    QTest::addColumn<QByteArray>("pickupAfter"); // the pickup copy

    // The staged pickup file is gone and the pickup copy already has the new contents, so the run
    // is finished: the staged local file takes its place.
    QTest::newRow("killed after publishing")
        << QStringList{"local/.DAAB0007.txt.tmp"} << QByteArray("new\r\n") << QByteArray("new\r\n");
    // Both staged files are still there, so nothing was published: they are removed and the
    // earlier copies stay.
    QTest::newRow("killed before publishing") << QStringList{"local/.DAAB0007.txt.tmp", "pickup/.DAAB0007.Txt.tmp"}
                                              << QByteArray("earlier\r\n") << QByteArray("earlier\r\n");
    // The same leftover as in the first row, but the pickup copy is still the earlier one. The
    // contents of that copy decide between finishing and undoing.
    QTest::newRow("killed while asked") << QStringList{"local/.DAAB0007.txt.tmp"} << QByteArray("earlier\r\n")
                                        << QByteArray("earlier\r\n");
    // A name with an extra ending after .tmp is a file that was still being written; it is
    // removed, never published.
    QTest::newRow("killed while making the pickup copy")
        << QStringList{"local/.DAAB0007.txt.tmp", "pickup/.DAAB0007.Txt.tmp.xYz789"} << QByteArray("earlier\r\n")
        << QByteArray("earlier\r\n");
    // Leftovers of both kinds in both folders, the local one unfinished: all are removed.
    QTest::newRow("killed while saving") << QStringList{"local/.DAAB0007.txt.tmp.AbC123", "pickup/.DAAB0007.Txt.tmp",
                                                        "pickup/.DAAB0007.Txt.tmp.xYz789"}
                                         << QByteArray("earlier\r\n") << QByteArray("earlier\r\n");
}

// A run finds what a run killed while it put the two copies in place left,
// before it asks anything, and leaves the copies alike with nothing beside them.
void GerarRemessaTest::aKilledRunIsFinishedOrUndoneFirst()
{
    QFETCH(QStringList, left);
    QFETCH(QByteArray, localAfter);
    QFETCH(QByteArray, pickupAfter);
    m_folder->write(QStringLiteral("Remessas/CV000123/DAAB0007.txt"), "earlier\r\n");
    // A pickup copy already published by the killed run, or an earlier one.
    m_folder->write(QStringLiteral("EDI/Remessa/DAAB0007.Txt"), pickupAfter);
    // The name is taken by value because replace changes it in place to turn the short prefix into
    // the real folder.
    for (QString name : left)
        m_folder->write(name.replace(QStringLiteral("local/"), QStringLiteral("Remessas/CV000123/"))
                            .replace(QStringLiteral("pickup/"), QStringLiteral("EDI/Remessa/")),
                        "new\r\n");
    // Refusing ends the run at its first question, so every change found below was made before
    // anything was asked.
    m_script->setNextAnswer(Answer::No); // keep the file there is

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Stopped);

    // The clean-up shows no message of its own.
    QCOMPARE(m_script->shown().size(), 1);
    QCOMPARE(m_script->shown()[0].text, kReplace);
    QCOMPARE(entries(companyFolder()), QStringList{QStringLiteral("DAAB0007.txt")});
    QCOMPARE(entries(m_pickup), QStringList{QStringLiteral("DAAB0007.Txt")});
    QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), localAfter);
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), pickupAfter);
}

void GerarRemessaTest::retriedStepSucceeds()
{
    const QString blocker = m_pickup + QStringLiteral("/DAAB0007.Txt");
    // A folder at the final pickup name makes the first attempt fail.
    m_folder->write(QStringLiteral("EDI/Remessa/DAAB0007.Txt/x"), "x");
    // Clears the way when the retry is offered, before the answer is given, so the second attempt
    // finds the name free.
    m_messages->setAction([&](const Message &message) {
        if (message.text.endsWith(QStringLiteral("Deseja tentar novamente?")))
            QDir(blocker).removeRecursively();
    });

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Generated);
    // The confirmation, one offer to try again and the success message.
    QCOMPARE(m_script->shown().size(), 3);
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), expectedFile());
    QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), expectedFile());
}

// The pickup copy is made once the user said Yes; a disk that fills up then
// (here a file-size limit) leaves nothing in the pickup folder, and the copy
// is offered again.
void GerarRemessaTest::failedPickupCopyIsOfferedAgain()
{
    // Held by pointer so that one message can start the limit and a later one can end it.
    std::unique_ptr<test::FileSizeLimit> limit;
    QStringList pickupWhenOffered;
    m_messages->setAction([&](const Message &message) {
        if (message.text == kConfirm) {
            // By now the local file is already staged, so the write that meets the limit is the
            // pickup copy. A limit set earlier would fail the local file instead.
            limit = std::make_unique<test::FileSizeLimit>(expectedFile().size() - 100);
        } else if (message.text.endsWith(QStringLiteral("Deseja tentar novamente?"))) {
            // Listed before the limit is lifted and the copy is tried again, so it shows what the
            // failed attempt left.
            pickupWhenOffered = entries(m_pickup);
            limit.reset();
        }
    });

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Generated);

    QCOMPARE(m_script->shown().size(), 3);
    const QString retry = m_script->shown()[1].text;
    // The path in the message proves that the pickup copy failed and not the local file.
    QVERIFY2(retry.startsWith(QStringLiteral("75 ==> Erro de acesso ao caminho/arquivo: ") + m_pickup + u'/'),
             qPrintable(retry));
    QVERIFY2(retry.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(retry));
    QCOMPARE(pickupWhenOffered, QStringList());
    QCOMPARE(m_folder->read(QStringLiteral("EDI/Remessa/DAAB0007.Txt")), expectedFile());
    QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), expectedFile());
    QCOMPARE(entries(m_pickup), QStringList{QStringLiteral("DAAB0007.Txt")});
}

void GerarRemessaTest::vanishedCompanyFolderIsCreatedAgain()
{
    m_messages->setAction([&](const Message &message) {
        // Takes the folder away while the question is open, along with anything staged in it.
        if (message.text == kConfirm)
            QDir(companyFolder()).removeRecursively();
    });

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Generated);
    // Just the confirmation and the success message: at this point the folder is made again
    // without a question, unlike one found missing at the start.
    QCOMPARE(m_script->shown().size(), 2);
    QCOMPARE(m_folder->read(QStringLiteral("Remessas/CV000123/DAAB0007.txt")), expectedFile());
}

void GerarRemessaTest::databaseFailureIsOfferedAgain()
{
    // With the table under another name, each attempt to read the lot fails.
    m_folder->sql(QStringLiteral("ALTER TABLE ZEL_Remessas RENAME TO ZEL_Remessas_Fora"));
    // Yes repeats the step, which fails again; No then ends the run.
    m_script->setNextAnswer(Answer::Yes);
    m_script->setNextAnswer(Answer::No);

    QCOMPARE(generate(), RemittanceGeneration::Outcome::Stopped);

    // Both messages are offers to try again: the lot is read before the confirmation, which is
    // never reached.
    QCOMPARE(m_script->shown().size(), 2);
    for (const Message &retry : m_script->shown()) {
        // The number before the arrow is not compared, only that there is one text naming the
        // table.
        QVERIFY2(retry.text.contains(QStringLiteral(" ==> ")) && retry.text.contains("ZEL_Remessas"),
                 qPrintable(retry.text));
        QVERIFY(retry.text.endsWith(QStringLiteral("\r\rDeseja tentar novamente?")));
        QCOMPARE(retry.icon, MessageIcon::Error);
    }
    expectNothingWritten();
}

QTEST_GUILESS_MAIN(GerarRemessaTest)
#include "gerar_remessa_test.moc"
