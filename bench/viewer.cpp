// Times the file viewer on a remittance of N lines (default 1,000,000): the
// load into Import.Mdb beside a bare baseline that reads the same lines and
// runs one prepared insert in one transaction, then moves to records spread
// over the file, through the core and through the screen's buttons. The load
// of a tenth of the file shows whether the peak memory grows with the file.
//
//   bench_viewer [N]

#include "support/Arguments.h"
#include "support/BenchMessages.h"
#include "support/Measure.h"
#include "support/NoScreens.h"
#include "support/TestProgramFolder.h"

#include "app/AppContext.h"
#include "database/Database.h"
#include "database/ImportDatabase.h"
#include "database/ScopedConnection.h"
#include "database/Transaction.h"
#include "reports/FileViewer.h"
#include "reports/screens/Form3Screen.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zel;
using namespace zel::test;

namespace {

// The folder ends in the agreement that main() puts in use, 123456, because the viewers and the
// screen are given a bare file name and the company in use leads to the folder.
const QString kFolder = QStringLiteral("Remessas/CV123456/");

// A, N - 2 debits, Z.
QString writeRemittance(const TestProgramFolder &folder, const QString &name, qint64 lines)
{
    const QString path = folder.file(kFolder + name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // A fixed-width line is 150 characters plus CR and LF, 152 bytes in the file. The padding
    // brings the short A text up to that width.
    file.write(QByteArray("A1123456              SAO JOSE LTDA       997VELANTIS            2024031500000704"
                          "DEBITO AUTOMATICO")
                   .leftJustified(150, ' ')
               + "\r\n");
    char line[160];
    // Counting from 1 to lines - 2 leaves room for the A and Z lines: for 10 lines, i runs from 1
    // to 8. Below 2 lines the loop does nothing, but A and Z are still written.
    for (qint64 i = 1; i < lines - 1; ++i) {
        // The field widths add up to 150, so line[160] has room for the 152 bytes and the
        // terminator. The values vary with i but repeat from run to run: i = 1263 gives 10001697 %
        // 9999999 = 1698, printed as 0000001698. Multiples of 3 get '1' and the others '2', and
        // one line in 50 ends in 1.
        std::snprintf(line, sizeof line, "E%-25lld    %010lld    20240410%015lld03%-60lld%c0%014lld    %d\r\n", i,
                      i * 7919 % 9999999, i % 100000, i, i % 3 == 0 ? '1' : '2', i * 31, int(i % 50 == 0));
        file.write(line, 152);
    }
    // The total counts the A and Z lines as well: 1000 lines give Z001000, then 17 zeros and the
    // padding.
    file.write(QByteArray("Z")
                   .append(QByteArray::number(lines).rightJustified(6, '0'))
                   .append(QByteArray(17, '0'))
                   .leftJustified(150, ' ')
               + "\r\n");
    return path;
}

// The floor: every line read and inserted with one prepared statement.
void baseline(const QString &importDatabase, const QString &path)
{
    const ScopedConnection connection(importDatabase, QStringLiteral("baseline"));
    Transaction transaction(connection.db());
    {
        // Each round starts from an empty table, and the deletion is part of the timed work. The
        // inner block destroys the prepared statement before the commit and before the connection
        // goes.
        Database::exec(connection.db(), QStringLiteral("DELETE FROM ZEL_Linha"));
        QSqlQuery insert = Database::prepare(connection.db(), QStringLiteral("INSERT INTO ZEL_Linha VALUES (?)"));
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        char buffer[4096];
        qint64 got = 0;
        while ((got = file.readLine(buffer, sizeof buffer)) > 0) {
            // readLine() keeps the line end, so got is 152 for a line of writeRemittance() and got
            // - 2 drops CR and LF. A line without both would lose real characters here.
            insert.bindValue(0, QString::fromLatin1(buffer, got - 2));
            if (!insert.exec())
                qFatal("baseline insert failed");
        }
    }
    transaction.commit();
}

// Resets the peak just before the job, so the second value belongs to this job and not to an
// earlier, larger one. The first value is in seconds.
std::pair<double, double> measured(const std::function<void()> &job)
{
    resetPeakMemory();
    const double seconds = millisecondsOf(job) / 1e3;
    return {seconds, peakMiB()};
}

// Takes its own copy, so sorting leaves the caller's order alone. The values must not be empty, as
// size() - 1 would wrap around. With 2000 values, 0.99 picks index 1980; 1.0 would give 2000 and
// is held to 1999, the largest.
double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

// Ends the program when the load fails or the count differs, so a partial load does not enter the
// figures.
void load(FileViewer &viewer, qint64 lines)
{
    if (!viewer.load() || viewer.count() != lines)
        qFatal("the viewer did not load %lld lines", lines);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    // With offscreen the bench needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 n = rowCount(argc, argv);

    const TestProgramFolder folder({kFolder});
    const QString big = QStringLiteral("DAAB0007.txt");
    const QString small = QStringLiteral("DAAB0008.txt");
    const QString bigPath = writeRemittance(folder, big, n);
    writeRemittance(folder, small, n / 10);
    std::printf("N = %lld lines, %.1f MiB of file\n", n, QFile(bigPath).size() / 1048576.0);

    BenchMessages messages(BenchMessages::Echo::Print);
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder.path());
    context.useCompany({.agreement = QStringLiteral("123456")});

    std::vector<double> bare, loads;
    double peak = 0;
    for (int round = 1; round <= 3; ++round) {
        // The baseline is timed without measured(), and the reset inside measured() comes after
        // it, so the peak reported for a round is that of the load. Building the viewer is left
        // out of the time.
        bare.push_back(millisecondsOf([&] { baseline(folder.file(ImportDatabase::kFileName), bigPath); }) / 1e3);
        FileViewer viewer(context, FilePickerMode::ConsultarRemessa, big);
        const auto [seconds, roundPeak] = measured([&] { load(viewer, n); });
        loads.push_back(seconds);
        peak = std::max(peak, roundPeak);
        std::printf("round %d: baseline %.2f s, load %.2f s, peak %.1f MiB\n", round, bare.back(), seconds, roundPeak);
    }

    FileViewer tenth(context, FilePickerMode::ConsultarRemessa, small);
    const auto [tenthSeconds, tenthPeak] = measured([&] { load(tenth, n / 10); });

    // The viewers of the rounds ended with their loop, so the large file is loaded once more,
    // untimed, for the moves.
    FileViewer viewer(context, FilePickerMode::ConsultarRemessa, big);
    load(viewer, n);
    std::vector<double> moves;
    // The fixed seed gives the same sequence of records in each run with the same N, which keeps
    // runs comparable.
    QRandomGenerator random(7);
    for (int move = 0; move < 2000; ++move) {
        // Odd moves walk back from the end while even ones land anywhere, so neighbouring moves
        // are usually far apart. With N = 1,000,000, move 1 reads 999,998 and move 3 reads
        // 999,996. The last one reads N - 2000, so N has to be at least 2000.
        const qint64 index = move % 2 ? n - 1 - move : qint64(random.bounded(quint64(n)));
        moves.push_back(millisecondsOf([&] {
            if (viewer.record(index).tab < 0)
                qFatal("record %lld has no tab", index);
        }));
    }

    Form3Screen screen(context, FilePickerMode::ConsultarRemessa, big);
    screen.show();
    // current() stays negative until a record is shown, and the event loop has to run for that to
    // happen. The clock starts after show() has returned.
    const double opened = millisecondsOf([&] {
        while (screen.current() < 0)
            QCoreApplication::processEvents();
    });
    std::vector<double> clicks;
    for (int click = 0; click < 200; ++click) {
        // Alternating the two buttons makes the clicks cross the file instead of asking again for
        // the end already shown.
        const QString button = QStringLiteral("Cmd%1").arg(click % 2 ? 0 : 3);
        clicks.push_back(millisecondsOf([&] {
            // The events are processed inside the timed job, so work the click leaves in the
            // queue, such as repainting, is counted too.
            screen.findChild<QPushButton *>(button)->click();
            QCoreApplication::processEvents();
        }));
    }

    std::printf("\n%-36s %10s\n", "measure", "value");
    std::printf("%-36s %10.2f\n", "load s (median of 3)", median(loads));
    std::printf("%-36s %10.2f\n", "baseline s (median of 3)", median(bare));
    // A ratio of the two medians: 6 s of load over 4 s of baseline prints 1.50.
    std::printf("%-36s %10.2f\n", "load / baseline", median(loads) / median(bare));
    std::printf("%-36s %10.1f\n", "load peak MiB", peak);
    std::printf("%-36s %10.1f\n", "load of N/10: peak MiB", tenthPeak);
    std::printf("%-36s %10.2f\n", "load of N/10: s", tenthSeconds);
    std::printf("%-36s %10.3f\n", "record(i) ms, median", median(moves));
    std::printf("%-36s %10.3f\n", "record(i) ms, 99th percentile", percentile(moves, 0.99));
    std::printf("%-36s %10.3f\n", "record(i) ms, worst", percentile(moves, 1.0));
    std::printf("%-36s %10.2f\n", "screen: show to first record s", opened / 1e3);
    std::printf("%-36s %10.3f\n", "screen: |< or >| click ms, median", median(clicks));
    std::printf("%-36s %10.3f\n", "screen: |< or >| click ms, worst", percentile(clicks, 1.0));
    // The last reset was for the load of the tenth, so this peak covers that load, the second load
    // of the large file, the moves and the screen.
    std::printf("%-36s %10.1f\n", "process peak MiB", peakMiB());
    return 0;
}
