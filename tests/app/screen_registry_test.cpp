#include "ProgramScreens.h"
#include "app/MenuNodes.h"
#include "app/ScreenNames.h"
#include "app/screens/ScreenRegistry.h"
#include "support/ReportData.h"
#include "support/SessionFixture.h"

#include <QDialog>
#include <QtTest>
#include <memory>

using namespace zel;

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
    m_context->state.Arquivo_Atual = QStringLiteral("RET0003.Dbt");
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
    ScreenRequest request{name};
    request.arguments.insert(QStringLiteral("remessa"), 7);
    request.arguments.insert(QStringLiteral("RemRet"), 3);
    const std::unique_ptr<QDialog> screen(m_registry.create(request, nullptr));
    QVERIFY(screen);
    QCOMPARE(screen->objectName(), name);
}

void ScreenRegistryTest::menuOpensNamedScreens()
{
    for (const MenuNode &node : menuNodes()) {
        const QString &screen = node.command.screen.screen;
        QVERIFY2(screen.isEmpty() || ScreenNames::all().contains(screen), qPrintable(node.text));
    }
}

QTEST_MAIN(ScreenRegistryTest)
#include "screen_registry_test.moc"
