// Times the clients list over N clients (default 1,000,000) with Brazilian
// names, accented or not: opening it with its first rows drawn, in account
// order and in name order, a sort by the name column, pages far down the
// name order, the search of an account and of a name at a few depths, the
// client picker Form2 over every client with its search, and checks the
// total box and every row found. The grid reads rows page by
// page, so nothing here holds the table in memory; the peak memory is printed too.
// Usage: bench_clients_list [N]

#include "support/Accounts.h"
#include "support/Arguments.h"
#include "support/BenchMessages.h"
#include "support/Measure.h"
#include "support/NoScreens.h"
#include "support/TestProgramFolder.h"

#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "database/Database.h"
#include "database/NameOrder.h"
#include "lots/LotTarget.h"
#include "lots/screens/Form2Screen.h"
#include "registers/screens/ClientListScreen.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

#include <cstdio>

using namespace zel;
using namespace zel::test;

namespace {

const QStringList kFirstNames{"ÁLVARO", "ÂNDREA",   "CÉLIA",  "CONCEIÇÃO", "ÉDSON", "ÍTALO",  "JOÃO",
                              "JOSÉ",   "JOSEFA",   "MÁRCIO", "MARIA",     "ÓSCAR", "ÚRSULA", "ZÓZIMO",
                              "ANA",    "BRUNO",    "CARLOS", "DANIEL",    "FÁBIO", "GISELE", "HELENA",
                              "LUÍS",   "PATRÍCIA", "RAQUEL", "SÉRGIO",    "TÂNIA", "VÂNIA",  "WILSON"};

void fill(const TestProgramFolder &folder, int count)
{
    folder.fill([count](const QSqlDatabase &db) {
        QSqlQuery insert = Database::prepare(
            db, QStringLiteral("INSERT INTO ZEL_Clientes (CL_Cta_Corrente, CL_Nome, CL_Id_Emp) VALUES (?, ?, ?)"));
        for (int n = 0; n < count; ++n) {
            // Names in an order unrelated to the accounts.
            const quint32 scrambled = quint32(n) * 2654435761u;
            const QString name =
                QStringLiteral("%1 %2").arg(kFirstNames[scrambled % kFirstNames.size()]).arg(scrambled % 9999991);
            Database::run(insert, {validAccount(n), name, QString::number(scrambled % 100000)});
        }
    });
}

void drawRows(ListScreen &screen)
{
    screen.grid()->viewport()->repaint();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = int(rowCount(argc, argv));

    const TestProgramFolder folder;
    std::printf("filling %d clients: %.0f ms\n", count, millisecondsOf([&] { fill(folder, count); }));
    Database::open(folder.database(), Database::kMain);

    BenchMessages messages(BenchMessages::Echo::Print);
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder.path());
    int failures = 0;
    auto report = [&failures](const char *what, double ms, double limit) {
        const bool ok = ms < limit;
        failures += ok ? 0 : 1;
        std::printf("%-40s %9.1f ms  (limit %.0f ms) %s\n", what, ms, limit, ok ? "ok" : "SLOW");
    };

    {
        // The list shown again (back from its edit screen) in the name order a click left it in.
        ClientListScreen byName(context, ScreenRequest{QStringLiteral("Lista_Clientes")});
        byName.show();
        QApplication::processEvents();
        byName.grid()->horizontalHeader()->sectionClicked(1);
        byName.hide();
        report("open in name order, first rows drawn", millisecondsOf([&] {
                   byName.show();
                   QApplication::processEvents();
                   drawRows(byName);
               }),
               300);
        const QString first = byName.grid()->model()->index(0, 1).data().toString();
        const bool firstRight = first == QStringLiteral("ÁLVARO 0");
        failures += firstRight ? 0 : 1;
        std::printf("%-40s '%s' %s\n", "  first row", qPrintable(first), firstRight ? "ok" : "WRONG");
        // Pages far from any read before, then the page after one.
        for (const int percent : {50, 90, 30}) {
            const int row = int(qint64(count) * percent / 100);
            report(qPrintable(QStringLiteral("page at %1%, rows drawn").arg(percent)), millisecondsOf([&] {
                       byName.grid()->scrollTo(byName.grid()->model()->index(row, 1), QAbstractItemView::PositionAtTop);
                       drawRows(byName);
                   }),
                   50);
        }
        report("next page, rows drawn", millisecondsOf([&] {
                   QTest::keyClick(byName.grid(), Qt::Key_PageDown);
                   drawRows(byName);
               }),
               50);
        byName.hide();
    }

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
           300);

    // Searches in the default order, then in the name order, at a few depths.
    auto search = [&](const char *what, int target) {
        messages.typed = validAccount(target).remove(u'.');
        int row = -1;
        report(what, millisecondsOf([&] {
                   QMetaObject::invokeMethod(screen.findChild<QObject *>(QStringLiteral("Pesquisa")), "click");
                   drawRows(screen);
                   row = screen.grid()->currentIndex().row();
               }),
               50);
        const QString found = screen.grid()->model()->index(row, 0).data().toString();
        const bool right = found == validAccount(target);
        failures += right ? 0 : 1;
        std::printf("%-40s row %d, %s %s\n", "  found", row, qPrintable(found), right ? "ok" : "WRONG");
    };
    report("sort by account again, first rows drawn", millisecondsOf([&] {
               emit screen.grid()->horizontalHeader()->sectionClicked(0);
               drawRows(screen);
           }),
           300);
    search("search the first account, rows drawn", 0);
    search("search an account at 10%, rows drawn", count / 10);
    search("search an account at 50%, rows drawn", count / 2);
    search("search an account at 95%, rows drawn", count - count / 20);
    emit screen.grid()->horizontalHeader()->sectionClicked(1);
    search("by name: search at 95%, rows drawn", count - count / 20);
    search("by name: search at 50%, rows drawn", count / 2);
    // A name typed as a clerk would: the first row in list order whose name starts so.
    auto searchName = [&](ListScreen &list, int column, const char *what, const QString &answer, double limit = 50) {
        messages.typed = answer;
        int row = -1;
        report(what, millisecondsOf([&] {
                   QMetaObject::invokeMethod(list.findChild<QObject *>(QStringLiteral("Pesquisa")), "click");
                   drawRows(list);
                   row = list.grid()->currentIndex().row();
               }),
               limit);
        const QAbstractItemModel *rows = list.grid()->model();
        const QString prefix = NameOrder::folded(answer);
        const QString found = rows->index(row, column).data().toString();
        const bool right = NameOrder::folded(found).startsWith(prefix)
            && (row == 0 || !NameOrder::folded(rows->index(row - 1, column).data().toString()).startsWith(prefix));
        failures += right ? 0 : 1;
        std::printf("%-40s row %d, %s %s\n", "  found", row, qPrintable(found), right ? "ok" : "WRONG");
    };
    searchName(screen, 1, "by name: search 'joao 5', rows drawn", QStringLiteral("joao 5"));
    searchName(screen, 1, "by name: search 'zozimo 99', rows drawn", QStringLiteral("zozimo 99"));
    searchName(screen, 1, "by name: search 'Ursula', rows drawn", QStringLiteral("Ursula"));
    emit screen.grid()->horizontalHeader()->sectionClicked(0);
    searchName(screen, 1, "by account: 'conceição 12', rows drawn", QStringLiteral("conceição 12"));
    searchName(screen, 1, "by account: search 'Ana', rows drawn", QStringLiteral("Ana"));
    screen.hide();

    // Form2 on a lot that holds none of them lists every client, in name order;
    // a search counts the clients missing from the lot before the row found.
    context.useCompany({1, QStringLiteral("AB"), QStringLiteral("123"), {}});
    Form2Screen picker(context, ScreenRequest::carrying(ScreenNames::Form2, LotTarget{1, 1, 0}));
    report("Form2, every client: first rows drawn", millisecondsOf([&] {
               picker.show();
               QApplication::processEvents();
               drawRows(picker);
           }),
           300);
    searchName(picker, 0, "Form2: search 'joao 5', rows drawn", QStringLiteral("joao 5"), 300);
    searchName(picker, 0, "Form2: search 'Ursula', rows drawn", QStringLiteral("Ursula"), 300);
    picker.hide();

    std::printf("peak memory: %.1f MiB\n", peakMiB());
    return failures == 0 ? 0 : 1;
}
