// Times the clients list over N clients (default 1,000,000): opening it with
// its first rows drawn, a sort by the name column, the search of an account
// near the end, and checks the total box. The grid reads rows page by page,
// so nothing here holds the table in memory; the peak memory is printed too.
// Usage: bench_clients_list [N]

#include "app/AppContext.h"
#include "app/Messages.h"
#include "app/ScreenOpener.h"
#include "database/Database.h"
#include "database/Transaction.h"
#include "registers/screens/ClientListScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <optional>

using namespace zel;

namespace {

// Answers the search box from `answer`; shows nothing.
class BenchMessages final : public Messages {
public:
    Answer show(const Message &message) override
    {
        std::printf("unexpected message: %s\n", qPrintable(message.text));
        return Answer::Ok;
    }
    std::optional<QString> input(const QString &, const QString &, const QString &) override { return answer; }
    QString answer;
};

class NoScreens final : public ScreenOpener {
public:
    bool open(const ScreenRequest &) override { return false; }
};

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

int checkDigit(const QString &eight)
{
    static const int weights[] = {2, 1, 2, 1, 2, 1, 2};
    int sum = 0;
    for (int i = 0; i < 7; ++i) {
        const int product = eight[i].digitValue() * weights[i];
        sum += product > 9 ? product - 9 : product;
    }
    const int digit = 10 - sum % 10;
    return digit == 10 ? 0 : digit;
}

// The n-th account, dd.ddd.ddd with a right check digit.
QString account(int n)
{
    QString digits = QString::number(1000000 + n).rightJustified(7, u'0') + u'0';
    digits[7] = QChar(u'0' + checkDigit(digits));
    return digits.left(2) + u'.' + digits.mid(2, 3) + u'.' + digits.mid(5, 3);
}

void fill(const QSqlDatabase &db, int count)
{
    Transaction transaction(db);
    QSqlQuery insert = Database::prepare(
        db, QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES (?, ?, ?)"));
    for (int n = 0; n < count; ++n) {
        // Names in an order unrelated to the accounts.
        const quint32 scrambled = quint32(n) * 2654435761u;
        Database::run(insert, {account(n), QStringLiteral("CLIENTE %1").arg(scrambled % 9999991, 7, 10, u'0'),
                               QString::number(scrambled % 100000)});
    }
    insert.finish();
    transaction.commit();
}

void drawRows(ClientListScreen &screen)
{
    screen.grid()->viewport()->repaint();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000000;

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("ZEL.mdb"));
    QFile::copy(QStringLiteral(ZEL_DELIVERED_DIR "/ZEL.mdb"), file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QSqlDatabase db = Database::open(file, Database::kMain);
    std::printf("filling %d clients: %.0f ms\n", count, millisecondsOf([&] { fill(db, count); }));

    BenchMessages messages;
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder.path());
    int failures = 0;
    auto report = [&failures](const char *what, double ms, double limit) {
        const bool ok = ms < limit;
        failures += ok ? 0 : 1;
        std::printf("%-40s %9.1f ms  (limit %.0f ms) %s\n", what, ms, limit, ok ? "ok" : "SLOW");
    };

    ClientListScreen screen(context, ScreenRequest{QStringLiteral("Lista_Clientes")});
    report("open, first rows drawn", millisecondsOf([&] {
               screen.show();
               QApplication::processEvents();
               drawRows(screen);
           }),
           300);
    const QString total = screen.findChild<QLineEdit *>(QStringLiteral("Total"))->text();
    const bool totalRight = total == QString::number(count) + u' ';
    failures += totalRight ? 0 : 1;
    std::printf("%-40s '%s' %s\n", "total box", qPrintable(total), totalRight ? "ok" : "WRONG");

    report("sort by name, first rows drawn", millisecondsOf([&] {
               emit screen.grid()->horizontalHeader()->sectionClicked(1);
               drawRows(screen);
           }),
           1000);

    // Searches in the default order, then in the name order, at a few depths.
    auto search = [&](const char *what, int target) {
        messages.answer = account(target).remove(u'.');
        int row = -1;
        report(what, millisecondsOf([&] {
                   QMetaObject::invokeMethod(screen.findChild<QObject *>(QStringLiteral("Pesquisa")), "click");
                   drawRows(screen);
                   row = screen.grid()->currentIndex().row();
               }),
               50);
        const QString found = screen.grid()->model()->index(row, 0).data().toString();
        const bool right = found == account(target);
        failures += right ? 0 : 1;
        std::printf("%-40s row %d, %s %s\n", "  found", row, qPrintable(found), right ? "ok" : "WRONG");
    };
    report("sort by account again, first rows drawn", millisecondsOf([&] {
               emit screen.grid()->horizontalHeader()->sectionClicked(0);
               drawRows(screen);
           }),
           1000);
    search("search the first account, rows drawn", 0);
    search("search an account at 10%, rows drawn", count / 10);
    search("search an account at 50%, rows drawn", count / 2);
    search("search an account at 95%, rows drawn", count - count / 20);
    emit screen.grid()->horizontalHeader()->sectionClicked(1);
    search("by name: search at 95%, rows drawn", count - count / 20);
    search("by name: search at 50%, rows drawn", count / 2);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory: %ld MB\n", usage.ru_maxrss / 1024);
    screen.hide();
    return failures == 0 ? 0 : 1;
}
