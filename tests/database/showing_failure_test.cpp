/*
 * Checks showingFailure(), which runs a piece of work and turns a database or file failure into a
 * message box and a fallback result. The scripted messages record what would have been shown, so
 * each test compares both the returned value and the boxes. The cases cover work with and without
 * a result, a caller's own wording for file failures, and an exception of another kind.
 */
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

// Lets a std::function be a column of the test table. It stands outside the unnamed namespace
// because the macro specializes a Qt template and has to be used at global scope.
Q_DECLARE_METATYPE(Thrower)

// The one edge between a workflow and the user: our database and file
// failures become one plain box and the failure's outcome; work that ends
// gives its own result; any other exception is not ours to tell.
class ShowingFailureTest : public QObject {
    Q_OBJECT

private slots:
    void failuresOfOursAreToldPlainly_data();
    void failuresOfOursAreToldPlainly();
    void fileFailureInTheCallersWords();
    void otherExceptionsPassThrough();
};

void ShowingFailureTest::failuresOfOursAreToldPlainly_data()
{
    QTest::addColumn<Thrower>("work");
    QTest::addColumn<bool>("valued");  // false: the form for work that returns nothing
    QTest::addColumn<QString>("told"); // empty: the work ends
    const Thrower ends = [] {};
    const Thrower database = [] { throw SqlError(QStringLiteral("1"), QStringLiteral("no such table")); };
    const Thrower file = [] { throw FileAccessError(QStringLiteral("disco cheio"), true); };
    // Crosses the three kinds of work with the two forms of the call, which gives six rows.
    for (const bool valued : {true, false}) {
        const char *form = valued ? "valued" : "void";
        QTest::addRow("%s, ends", form) << ends << valued << QString();
        // The box joins the error's code and its text with " - ".
        QTest::addRow("%s, database", form) << database << valued << "1 - no such table";
        QTest::addRow("%s, file", form) << file << valued << "disco cheio";
    }
}

void ShowingFailureTest::failuresOfOursAreToldPlainly()
{
    QFETCH(Thrower, work);
    QFETCH(bool, valued);
    QFETCH(QString, told);
    // The expected text also decides the outcome: an empty one means the work ends without
    // failing.
    const bool fails = !told.isEmpty();
    ScriptedMessages messages;
    if (valued) {
        // The fallback -1 differs from the work's own 7, so the result shows which path was taken.
        QCOMPARE(showingFailure(messages, -1,
                                [&] {
                                    work();
                                    return 7;
                                }),
                 fails ? -1 : 7);
    } else {
        // Work that returns nothing has no value to replace, so this form answers true when the
        // work ended and false when it failed.
        QCOMPARE(showingFailure(messages, work), !fails);
    }
    QCOMPARE(messages.texts(), fails ? QStringList{told} : QStringList{});
    for (const Message &shown : messages.shown()) {
        QCOMPARE(shown.title, kAppTitle);
        QCOMPARE(shown.icon, MessageIcon::None);
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }
    messages.verify();
}

void ShowingFailureTest::fileFailureInTheCallersWords()
{
    ScriptedMessages messages;
    // Takes only a FileAccessError, so this wording cannot apply to a database failure.
    const auto worded = [](const FileAccessError &error) {
        return Message::error(QStringLiteral("O arquivo não pôde ser lido:\r") + error.description());
    };
    const auto run = [&](const Thrower &work) {
        return showingFailure(
            messages, -1,
            [&] {
                work();
                return 7;
            },
            worded);
    };
    QCOMPARE(run([] {}), 7);
    QCOMPARE(run([] { throw FileAccessError(QStringLiteral("disco cheio")); }), -1);
    // A database failure keeps its plain text and has no icon, even when the caller words the file
    // failures.
    QCOMPARE(run([] { throw SqlError(QStringLiteral("1"), QStringLiteral("no such table")); }), -1);
    QCOMPARE(messages.texts(), (QStringList{"O arquivo não pôde ser lido:\rdisco cheio", "1 - no such table"}));
    // QCOMPARE leaves the function on a mismatch, so after the comparison of the texts both
    // messages are known to exist.
    QCOMPARE(messages.shown()[0].icon, MessageIcon::Error);
    QCOMPARE(messages.shown()[1].icon, MessageIcon::None);
    messages.verify();
}

void ShowingFailureTest::otherExceptionsPassThrough()
{
    ScriptedMessages messages;
    // std::logic_error derives from std::exception, so a handler in showingFailure() that caught
    // every std::exception would break this case.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             showingFailure(messages, [] { throw std::logic_error("a request of the wrong type"); }));
    QVERIFY(messages.shown().isEmpty());
}

QTEST_GUILESS_MAIN(ShowingFailureTest)
#include "showing_failure_test.moc"
