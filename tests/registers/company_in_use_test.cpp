/*
 * Edits and deletes companies through the register's own editor and list while one of them is in
 * use, then runs the menu, remittance generation, the bordero report and return processing on the
 * same context. That context is the shared state: what a save or a delete leaves in it and in the
 * tables decides what the later steps produce. The tests therefore change the company first and
 * only then ask the other parts for their result.
 */
#include "app/AppContext.h"
#include "app/MenuCommands.h"
#include "database/Database.h"
#include "interchange/RemittanceGeneration.h"
#include "interchange/ReturnFileAction.h"
#include "lots/LotLock.h"
#include "registers/CompanyEditor.h"
#include "registers/CompanyList.h"
#include "reports/BorderoReport.h"
#include "reports/RecordingSurface.h"
#include "support/Fixtures.h"
#include "support/ReturnRecords.h"
#include "support/SessionFixture.h"

#include <QDir>
#include <QtTest>

using namespace zel;

// What the companies register does to the company in use, and what its lots,
// files, returns and reports then see. Company 1 (SÃO JOSÉ LTDA, AB, agreement
// 123) has lot 7; company 2 is OUTRA.
class CompanyInUseTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    // The folder and its rows come first, then the session; only after openSession() are the
    // parameters and company 1 put on the context.
    void init()
    {
        newFolder();
        m_folder->sql(test::fixture(QStringLiteral("lot7.sql")));
        // mkpath() makes missing parents as well, so EDI needs no entry of its own. Remessas has
        // to exist because saving a company makes its agreement's folder inside it.
        for (const char *folder : {"Remessas", "EDI/Remessa", "EDI/Retorno", "Retornos", "Ret_Proc"})
            QDir().mkpath(m_folder->file(QLatin1String(folder)));
        openSession();
        m_context->useParameters(
            {.remittances = m_folder->file(QStringLiteral("EDI/Remessa")), .returns = returnFolder()});
        useStoredCompany(1);
    }
    void cleanup() { closeSession(); }

    void anEditOfTheCompanyInUseReachesItsLotsFilesAndReports()
    {
        save(1, QStringLiteral("BETA"), QStringLiteral("XY"), QStringLiteral("456"));
        const CompanyInUse &company = m_context->company();
        QCOMPARE(company.abbreviation, QStringLiteral("XY"));
        QCOMPARE(company.agreement, QStringLiteral("456"));
        // The status text is the code, " - " and the name, so the rename shows while code 1 stays.
        QCOMPARE(company.status(), QStringLiteral("1 - BETA"));

        // The remittance: the new folder, file name, agreement and name.
        m_messages.setNextAnswer(Answer::Yes);
        // The folder is CV and the agreement padded to six digits, 456 giving CV000456. The file
        // is DA, the abbreviation and 7 padded to four digits, giving DAXY0007.txt.
        QCOMPARE(RemittanceGeneration(*m_context, 7).run(), RemittanceGeneration::Outcome::Generated);
        const QByteArray header = m_folder->read(QStringLiteral("Remessas/CV000456/DAXY0007.txt")).left(42);
        // The first 42 bytes are a 22-byte part and a 20-byte name. "A1456" is filled with 17
        // spaces and "BETA" with 16, so a value left over from the old company or a shifted column
        // fails the comparison.
        QCOMPARE(header, QByteArray("A1456").leftJustified(22) + QByteArray("BETA").leftJustified(20));
        QVERIFY(LotLock::isLocked(*m_context, company, 7));

        RecordingSurface surface;
        BorderoReport(*m_context, company, 7, QStringLiteral("DAXY0007.txt")).drawPage(1, surface);
        QVERIFY(surface.texts().contains(QStringLiteral("BETA")));
        QVERIFY(surface.texts().contains(QStringLiteral("456")));

        // A return of the new agreement belongs to the company in use.
        m_folder->write(QStringLiteral("EDI/Retorno/RET.Dbt"),
                        test::lines({test::returnHeader("2", "456 "), test::returnResult("14", "00")}));
        m_messages.clear();
        QCOMPARE(ReturnFileAction(*m_context, ReturnFileAction::Mode::ProcessReturns)
                     .run(returnFolder(), QStringLiteral("RET.Dbt")),
                 ActionOutcome::Done);
        // The result record carries 14 and 00, so the row with RM_Id 14 must hold 00; this shows
        // that the file was applied and not just accepted.
        QCOMPARE(Database::scalar(m_context->database(),
                                  QStringLiteral("SELECT RM_Cod_Retorno FROM ZEL_Remessas WHERE RM_Id = 14")),
                 QVariant(QStringLiteral("00")));
    }

    void savingAnotherCompanyLeavesTheOneInUse()
    {
        save(2, QStringLiteral("OUTRA S/A"), QStringLiteral("CD"), QStringLiteral("789"));
        QCOMPARE(m_context->company().abbreviation, QStringLiteral("AB"));
        QCOMPARE(m_context->company().agreement, QStringLiteral("123"));
        QCOMPARE(m_context->company().status(), QStringLiteral("1 - SÃO JOSÉ LTDA"));
    }

    // Deleted, the company in use stays chosen and named in the status bar,
    // but a new lot is refused as for a company not stored, and so is its return.
    void theCompanyInUseDeletedStaysChosenButIsGone()
    {
        // The list refuses to delete a company that has rows in ZEL_Remessas, so those of company
        // 1 go first. Row 20 belongs to company 2 and does not stand in the way.
        m_folder->sql(QStringLiteral("DELETE FROM ZEL_Remessas WHERE RM_Cod_Emp = 1;"
                                     "INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem) VALUES (20, 2, 1)"));
        CompanyList list(*m_context);
        // activate() loads the rows; before it, remove(0) would find nothing to delete.
        QCOMPARE(list.activate(), 0);
        m_messages.setNextAnswer(Answer::Yes);
        QVERIFY(list.remove(0));
        QCOMPARE(m_context->company().status(), QStringLiteral("1 - SÃO JOSÉ LTDA"));
        QVERIFY(m_context->company().chosen());

        // The delete's confirmation question is among the recorded texts, so they are cleared to
        // leave only what the menu command says.
        m_messages.clear();
        QVERIFY(!MenuCommands(*m_context).run(5).open);
        QCOMPARE(m_messages.texts(), QStringList{MenuCommands::kCompanyNotFound});

        // The file has just a header, with the deleted company's agreement 123. The header alone
        // must be enough to refuse it.
        m_folder->write(QStringLiteral("EDI/Retorno/RET.Dbt"), test::lines({test::returnHeader("2", "123 ")}));
        m_messages.clear();
        QCOMPARE(ReturnFileAction(*m_context, ReturnFileAction::Mode::ProcessReturns)
                     .run(returnFolder(), QStringLiteral("RET.Dbt")),
                 ActionOutcome::Refused);
        QCOMPARE(m_messages.texts(),
                 QStringList{QStringLiteral("Este retorno não pertence a\rEmpresa cadastrada neste aplicativo...")});
    }

private:
    QString returnFolder() const { return m_folder->file(QStringLiteral("EDI/Retorno")); }

    // Saves company `code` with these fields on its edit screen's rules.
    void save(int16_t code, const QString &name, const QString &abbreviation, const QString &agreement)
    {
        // Going through the editor, not plain SQL, is what makes a save reach the context.
        CompanyEditor editor(*m_context);
        QVERIFY(editor.open(code));
        const QVariantMap typed{{QStringLiteral("EM_Nome"), name},
                                {QStringLiteral("EM_Sigla"), abbreviation},
                                {QStringLiteral("EM_Cod_Convenio"), agreement}};
        // Close is the result for a stored company whose agreement folder was not there before the
        // save. With CV000456 already in Remessas the result would be ShowSaved, so callers pass
        // an agreement that has no folder yet.
        QCOMPARE(editor.save(typed).next, SaveResult::Next::Close);
    }
};

QTEST_MAIN(CompanyInUseTest)
#include "company_in_use_test.moc"
