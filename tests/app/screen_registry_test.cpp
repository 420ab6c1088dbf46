#include "ProgramScreens.h"
#include "app/MenuNodes.h"
#include "app/ScreenNames.h"
#include "app/screens/ResultScreen.h"
#include "app/screens/ScreenRegistry.h"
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
    // The borderô of lot 7, the critique of return 3.
    const ScreenRequest request = ChosenFile{QStringLiteral("RET0003.Dbt"), name == ScreenNames::DataReport4 ? 7 : 3}
                                      .request(name);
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

QTEST_MAIN(ScreenRegistryTest)
#include "screen_registry_test.moc"
