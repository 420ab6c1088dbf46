#include "ProgramScreens.h"
#include "app/MenuNodes.h"
#include "app/ScreenNames.h"
#include "app/screens/ResultScreen.h"
#include "app/screens/ScreenRegistry.h"
#include "lots/LotTarget.h"
#include "reports/ChosenFile.h"
#include "support/ReportData.h"
#include "support/SessionFixture.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace zel;

namespace {

// A screen that picks a value and closes as soon as it runs.
class PickingScreen final : public QDialog, public ResultScreen {
public:
    explicit PickingScreen(QWidget *parent)
        : QDialog(parent)
    {
        QTimer::singleShot(0, this, [this] {
            m_picked = QStringLiteral("12.345.674");
            accept();
        });
    }
    ScreenResult handedBack() const override { return ScreenResult::choice(m_picked); }

private:
    QString m_picked;
};

// The request a screen is asked with: its mode, and the lot or the file it
// works on (the borderô of lot 7, the critique of return 3).
ScreenRequest requestFor(const QString &name)
{
    using namespace ScreenNames;
    if (name == Selecionar_Caminho)
        return {name, FolderPickerMode::Remittances};
    if (name == Processar_Retorno)
        return {name, ReturnScreenMode::ProcessReturns};
    if (name == Editar_Remessa_Retorno)
        return {name, FilePickerMode::ConsultarRemessa};
    if (name == Lista_Reg_Lote)
        return ScreenRequest::carrying(name, LotTarget{}, LotRegisterMode::Consult);
    if (name == Seleciona_Clientes || name == Lista_Lote || name == Form2)
        return ScreenRequest::carrying(name, LotTarget{7, 1, 0});
    if (name == Form3)
        return ScreenRequest::carrying(name, ChosenFile{QStringLiteral("DAAB0007.txt")},
                                       FilePickerMode::ConsultarRemessa);
    if (name == frmRetorno || name == DataReport3 || name == DataReport4)
        return ScreenRequest::carrying(name, ChosenFile{QStringLiteral("RET0003.Dbt"), name == DataReport4 ? 7 : 3});
    return {name};
}

} // namespace

// Every screen is asked for by a name of ScreenNames (the test screen opener
// fails on any other), so the production registry must build each of them.
class ScreenRegistryTest : public QObject, private test::SessionFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyNameIsRegistered_data();
    void everyNameIsRegistered();
    void menuOpensNamedScreens();
    void aScreenHandsBackItsResult();
    void aRequestOfTheWrongTypeIsAnError_data();
    void aRequestOfTheWrongTypeIsAnError();

private:
    ScreenRegistry m_registry;
};

void ScreenRegistryTest::init()
{
    newFolder();
    // A borderô and a critique of nothing open no window: these have rows.
    m_folder->sql(test::kTwoCompaniesSharingNumbers);
    openSession();
    m_context->useCompany({.code = 1});
    m_registry = ScreenRegistry();
    registerAllScreens(m_registry);
    m_registry.setContext(m_context.get());
}

void ScreenRegistryTest::cleanup()
{
    closeSession();
}

void ScreenRegistryTest::everyNameIsRegistered_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : ScreenNames::all())
        QTest::newRow(qPrintable(name)) << name;
}

void ScreenRegistryTest::everyNameIsRegistered()
{
    QFETCH(QString, name);
    if (ScreenNames::notYetBuilt().contains(name)) {
        QVERIFY2(!m_registry.contains(name), "registered: take it out of ScreenNames::notYetBuilt()");
        return;
    }
    const std::unique_ptr<QDialog> screen(m_registry.create(requestFor(name), nullptr));
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), name);
}

// Each command of the menu asks for a screen by its name and in a mode of
// that screen's type, so the production registry builds it.
void ScreenRegistryTest::menuOpensNamedScreens()
{
    for (const MenuNode &node : menuNodes()) {
        const ScreenRequest &request = node.command.screen;
        if (request.screen.isEmpty())
            continue;
        QVERIFY2(ScreenNames::all().contains(request.screen), qPrintable(node.text));
        std::unique_ptr<QDialog> screen;
        try {
            screen.reset(m_registry.create(request, nullptr));
        } catch (const std::logic_error &error) {
            QFAIL(qPrintable(node.text + u": "_qs + QString::fromStdString(error.what())));
        }
    }
}

// What a screen hands back reaches its opener, although the closed screen is
// deleted on closing; a screen that hands nothing back is just opened.
void ScreenRegistryTest::aScreenHandsBackItsResult()
{
    m_registry.add(ScreenNames::Form2, [](AppContext &, const ScreenRequest &, QWidget *parent) -> QDialog * {
        return new PickingScreen(parent);
    });
    const ScreenResult picked = m_registry.open({ScreenNames::Form2});
    QVERIFY(picked.opened);
    QCOMPARE(picked.chosen, QStringLiteral("12.345.674"));

    m_registry.add(ScreenNames::Tela_Final, [](AppContext &, const ScreenRequest &, QWidget *parent) {
        auto *plain = new QDialog(parent);
        QTimer::singleShot(0, plain, &QDialog::accept);
        return plain;
    });
    const ScreenResult plain = m_registry.open({ScreenNames::Tela_Final});
    QVERIFY(plain.opened);
    QVERIFY(plain.chosen.isEmpty());
    QVERIFY(!m_registry.open({QStringLiteral("Nenhuma")}).opened);
}

// A mode or a value meant for another screen, or a missing mode, is the
// caller's mistake: no screen opens in a mode nobody asked for.
void ScreenRegistryTest::aRequestOfTheWrongTypeIsAnError_data()
{
    using namespace ScreenNames;
    QTest::addColumn<ScreenRequest>("request");
    QTest::newRow("the file picker in a lot register mode")
        << ScreenRequest{Editar_Remessa_Retorno, LotRegisterMode::Consult};
    QTest::newRow("the lot register with no mode") << ScreenRequest::carrying(Lista_Reg_Lote, LotTarget{});
    QTest::newRow("the return screen in a file picker mode")
        << ScreenRequest{Processar_Retorno, FilePickerMode::Critica};
    QTest::newRow("the companies list in a return screen mode")
        << ScreenRequest{Lista_Empresas, ReturnScreenMode::ImportClients};
    QTest::newRow("the folder picker with no mode") << ScreenRequest{Selecionar_Caminho};
    QTest::newRow("the lot list handed a file")
        << ScreenRequest::carrying(Lista_Lote, ChosenFile{QStringLiteral("DAAB0007.txt")});
    QTest::newRow("the borderô handed a lot") << ScreenRequest::carrying(DataReport4, LotTarget{7, 1, 0});
    QTest::newRow("an edit screen handed a lot") << ScreenRequest::carrying(Consulta_Reg_Lote, LotTarget{7, 1, 0});
}

void ScreenRegistryTest::aRequestOfTheWrongTypeIsAnError()
{
    QFETCH(ScreenRequest, request);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, m_registry.create(request, nullptr));
}

QTEST_MAIN(ScreenRegistryTest)
#include "screen_registry_test.moc"
