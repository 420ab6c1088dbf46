#include "database/ShowingFailure.h"
#include "support/ScriptedMessages.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace zel;
using test::ScriptedMessages;

namespace {

using Thrower = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Thrower)

// The one edge between a workflow and the user: our database and file
// failures become one plain box and the failure's outcome; work that ends
// gives its own result; any other exception is not ours to tell.
class ShowingFailureTest : public QObject {
    Q_OBJECT

private slots:
    void failuresOfOursAreToldPlainly_data();
    void failuresOfOursAreToldPlainly();
    void otherExceptionsPassThrough();
};

void ShowingFailureTest::failuresOfOursAreToldPlainly_data()
{
    QTest::addColumn<Thrower>("work");
    QTest::addColumn<QString>("told"); // empty: the work ends
    QTest::newRow("ends") << Thrower([] {}) << QString();
    QTest::newRow("database") << Thrower([] { throw SqlError(QStringLiteral("1"), QStringLiteral("no such table")); })
                              << "1 - no such table";
    QTest::newRow("file") << Thrower([] { throw FileAccessError(QStringLiteral("disco cheio"), true); })
                          << "disco cheio";
}

void ShowingFailureTest::failuresOfOursAreToldPlainly()
{
    QFETCH(Thrower, work);
    QFETCH(QString, told);
    const bool fails = !told.isEmpty();
    const auto checkTold = [&](ScriptedMessages &messages) {
        QCOMPARE(messages.texts(), fails ? QStringList{told} : QStringList{});
        for (const Message &shown : messages.shown()) {
            QCOMPARE(shown.title, kAppTitle);
            QCOMPARE(shown.icon, MessageIcon::None);
            QCOMPARE(shown.buttons, MessageButtons::Ok);
        }
        messages.verify();
    };

    ScriptedMessages messages;
    QCOMPARE(showingFailure(messages, -1,
                            [&] {
                                work();
                                return 7;
                            }),
             fails ? -1 : 7);
    checkTold(messages);
    QCOMPARE(showingFailure(messages, work), !fails);
    checkTold(messages);
}

void ShowingFailureTest::otherExceptionsPassThrough()
{
    ScriptedMessages messages;
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             showingFailure(messages, [] { throw std::logic_error("a request of the wrong type"); }));
    QVERIFY(messages.shown().isEmpty());
}

QTEST_GUILESS_MAIN(ShowingFailureTest)
#include "showing_failure_test.moc"
