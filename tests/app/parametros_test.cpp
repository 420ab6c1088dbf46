/*
 * Checks how the paths in the program's parameters are loaded, tested, saved, picked and put in
 * use, working on ParameterSettings without a window. The test keeps apart three things that can
 * change separately: the row in ZEL_Parametro, the paths in use held by the context, and the flag
 * that says the parameters are invalid. save() changes all three on success, exit() only tests the
 * paths in use and sets the flag, and a picked path goes into use without reaching the table.
 * Lists of paths keep one field order throughout: remittance, return, transfer program, reprint.
 */
#include "app/AppContext.h"
#include "app/ParameterSettings.h"
#include "database/Database.h"
#include "support/RecordingScreenOpener.h"
#include "support/ScreenModeName.h"
#include "support/ScriptedMessages.h"
#include "support/SessionFixture.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QtTest>
#include <memory>

using namespace zel;
using test::RecordingScreenOpener;
using test::ScriptedMessages;
using test::TestProgramFolder;

class ParametrosTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsTheStoredRow();
    void save_data();
    void save();
    void saveAddsTheRowToAnEmptyTable();
    void failedSaveKeepsTheScreenOpen();
    void exitTestsThePathsInUse();
    void pickedPathIsUsedButNotStored();

private:
    QString path(const QString &relative) const { return m_folder->file(relative); }
    QStringList validPaths() const;
    QStringList storedRows();
};

void ParametrosTest::init()
{
    newFolder();
    // "vazia" stays empty for the row that gives an empty folder as the transfer program.
    for (const char *folder : {"Remessas", "Retornos", "Reimpressao", "vazia"})
        QDir().mkpath(path(QLatin1String(folder)));
    m_folder->write(QStringLiteral("edi/Transfer.exe"), "program");
    // These stored values differ from any path the tests save, so an unchanged row is easy to tell
    // from a new one.
    m_folder->setParametros("old-remessa", "old-retorno", "old-edi", "old-reimpressao");
    openSession();
    // The flag starts set, so a test can see that success clears it and that a refusal leaves it
    // alone.
    m_context->setParametersInvalid(true);
}

void ParametrosTest::cleanup()
{
    closeSession();
}

QStringList ParametrosTest::validPaths() const
{
    return {path("Remessas"), path("Retornos"), path("edi/Transfer.exe"), path("Reimpressao")};
}

// Reads the table itself, not the paths in use. Each row becomes one joined string, so a save that
// added a second row would show as an extra entry.
QStringList ParametrosTest::storedRows()
{
    QStringList rows;
    QSqlQuery query = Database::exec(m_context->database(), QStringLiteral("SELECT * FROM ZEL_Parametro"));
    while (query.next()) {
        QStringList row;
        for (int column = 0; column < ParameterSettings::kFieldCount; ++column)
            row << query.value(column).toString();
        rows << row.join(u'|');
    }
    return rows;
}

void ParametrosTest::loadsTheStoredRow()
{
    QCOMPARE(ParameterSettings(*m_context).load(),
             QStringList({"old-remessa", "old-retorno", "old-edi", "old-reimpressao"}));
}

void ParametrosTest::save_data()
{
    QTest::addColumn<QStringList>("fields"); // relative to the program folder unless they start with a blank
    QTest::addColumn<QString>("refusal");    // "%1" stands for the refused path
    QTest::addColumn<QList<int>>("blankFields");
    QTest::addColumn<int>("refused"); // the field whose path the refusal names

    // Takes two values in a single arg() call, which fills both places at once. With "%1" as the
    // first value, the text keeps a "%1" that save() later fills with the refused path.
    const QString folderRefusal = QStringLiteral("Diretório %1 do parâmetro %2 não existe ou informação inválida. "
                                                 "Favor corrigir.");
    QTest::newRow("valid") << QStringList{"Remessas", "Retornos", "edi/Transfer.exe", "Reimpressao"} << ""
                           << QList<int>() << -1;
    // A folder is accepted for the transfer program when it holds a file: "edi/" has Transfer.exe
    // in it, while "vazia/" further down is refused.
    QTest::newRow("transfer program given as a folder holding a file")
        << QStringList{"Remessas", "Retornos", "edi/", "Reimpressao"} << "" << QList<int>() << -1;
    // Both kinds of blank count, spaces only (field 1) and no text (field 3), and they are
    // reported together in one message that names no path.
    QTest::newRow("blank fields") << QStringList{"Remessas", "   ", "edi/Transfer.exe", ""}
                                  << ParameterSettings::kBlankFields << QList<int>{1, 3} << -1;
    // Fields 0 and 1 are both wrong, but testing stops at the first, so only the remittance folder
    // is named.
    QTest::newRow("remittance folder missing, return folder too")
        << QStringList{"Nada", "Nada2", "edi/Transfer.exe", "Reimpressao"} << folderRefusal.arg("%1", "Remessa")
        << QList<int>() << 0;
    QTest::newRow("return folder missing") << QStringList{"Remessas", "Nada", "edi/Transfer.exe", "Reimpressao"}
                                           << folderRefusal.arg("%1", "Retorno") << QList<int>() << 1;
    QTest::newRow("transfer program is an empty folder")
        << QStringList{"Remessas", "Retornos", "vazia/", "Reimpressao"}
        << "Arquivo ou Caminho %1 do parâmetro EDI não existe ou informação inválida. Favor corrigir." << QList<int>()
        << 2;
    QTest::newRow("transfer program missing") << QStringList{"Remessas", "Retornos", "edi/Nada.exe", "Reimpressao"}
                                              << "Arquivo ou Caminho %1 do parâmetro EDI não existe ou informação "
                                                 "inválida. Favor corrigir."
                                              << QList<int>() << 2;
    QTest::newRow("reprint folder missing") << QStringList{"Remessas", "Retornos", "edi/Transfer.exe", "Nada"}
                                            << folderRefusal.arg("%1", "Reimpressão") << QList<int>() << 3;
    // Spaces are trimmed only to decide whether a field is blank. The path is tested with its
    // leading space and so does not exist.
    QTest::newRow("leading blanks are tested as typed")
        << QStringList{" Remessas", "Retornos", "edi/Transfer.exe", "Reimpressao"} << folderRefusal.arg("%1", "Remessa")
        << QList<int>() << 0;
}

void ParametrosTest::save()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, refusal);
    QFETCH(QList<int>, blankFields);
    QFETCH(int, refused);
    QStringList typed;
    // Blank fields stay as typed, since path() would turn them into the program folder. A leading
    // blank is put back in front of the full path: " Remessas" becomes a space followed by the
    // folder's path and "/Remessas".
    for (const QString &field : fields)
        typed << (field.trimmed().isEmpty() ? field : field.startsWith(u' ') ? u' ' + path(field.mid(1)) : path(field));
    const QStringList before = storedRows();

    const ParameterSettings::SaveResult result = ParameterSettings(*m_context).save(typed);

    QCOMPARE(result.blankFields, blankFields);
    QCOMPARE(result.saved, refusal.isEmpty());
    if (refusal.isEmpty()) {
        QVERIFY(m_messages.shown().isEmpty());
        // One row only: a save replaces the stored row and does not add another.
        QCOMPARE(storedRows(), QStringList{typed.join(u'|')});
        QCOMPARE(ParameterSettings(*m_context).inUse(), typed);
        QVERIFY(!m_context->parametersInvalid());
        return;
    }
    // A negative index marks a message without a path, so arg() is skipped for it.
    QCOMPARE(m_messages.texts(), QStringList{refused < 0 ? refusal : refusal.arg(typed[refused])});
    const Message &shown = m_messages.shown().first();
    // Blank fields bring the error icon and the title "Mensagem"; a wrong path brings no icon and
    // the title "ZEL".
    QCOMPARE(shown.icon, blankFields.isEmpty() ? MessageIcon::None : MessageIcon::Error);
    QCOMPARE(shown.title, blankFields.isEmpty() ? QStringLiteral("ZEL") : QStringLiteral("Mensagem"));
    QCOMPARE(storedRows(), before);
    QVERIFY(m_context->parametersInvalid());
}

void ParametrosTest::saveAddsTheRowToAnEmptyTable()
{
    // With no row to change, save() has to insert one.
    Database::exec(m_context->database(), QStringLiteral("DELETE FROM ZEL_Parametro"));
    QVERIFY(ParameterSettings(*m_context).save(validPaths()).saved);
    QCOMPARE(storedRows(), QStringList{validPaths().join(u'|')});
}

void ParametrosTest::failedSaveKeepsTheScreenOpen()
{
    // The paths are valid, so the failure can only come from writing to the table.
    Database::exec(m_context->database(), QStringLiteral("DROP TABLE ZEL_Parametro"));
    QVERIFY(!ParameterSettings(*m_context).save(validPaths()).saved);
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().title, QStringLiteral("ZEL"));
    QVERIFY(m_context->parametersInvalid());
    // Nothing was in use before, and a save that fails must not put the typed paths in use.
    QVERIFY(m_context->parameters().remittances.isEmpty());
}

void ParametrosTest::exitTestsThePathsInUse()
{
    ParameterSettings parametros(*m_context);
    QStringList paths = validPaths();
    // Only the last path is wrong, so the first three pass and the message names the reprint
    // folder.
    paths[3] = path("Nada");
    m_context->useParameters({paths[0], paths[1], paths[2], paths[3]});

    QVERIFY(!parametros.exit());
    QCOMPARE(m_messages.texts(),
             QStringList{"Diretório " + paths[3]
                         + " do parâmetro Reimpressão não existe ou "
                           "informação inválida. Favor corrigir."});
    QVERIFY(m_context->parametersInvalid());

    m_context->useParameters({paths[0], paths[1], paths[2], validPaths()[3]});
    QVERIFY(parametros.exit());
    QVERIFY(!m_context->parametersInvalid());
    // Neither exit() wrote to the table: the row from init() is still there, although other paths
    // are in use.
    QCOMPARE(storedRows(), QStringList{"old-remessa|old-retorno|old-edi|old-reimpressao"});
}

void ParametrosTest::pickedPathIsUsedButNotStored()
{
    const QStringList valid = validPaths();
    // The transfer program is the one invalid path, so exit() below can succeed only if the picked
    // path has replaced it.
    m_context->useParameters({valid[0], valid[1], QStringLiteral("old-edi"), valid[3]});
    ParameterSettings parametros(*m_context);

    // Field 2 is the transfer program, and the picker must open in the mode for it.
    const ScreenRequest request = ParameterSettings::pickRequest(2);
    QCOMPARE(request.screen, QStringLiteral("Selecionar_Caminho"));
    QCOMPARE(request.mode, ScreenMode{FolderPickerMode::TransferProgram});
    QCOMPARE(parametros.usePicked(2, ScreenResult::choice(valid[2])), valid[2]);

    QCOMPARE(m_context->parameters().transferProgram, valid[2]);
    QVERIFY(parametros.exit());
    QCOMPARE(storedRows(), QStringList{"old-remessa|old-retorno|old-edi|old-reimpressao"});
}

QTEST_MAIN(ParametrosTest)
#include "parametros_test.moc"
