// Times the remittance of one lot against a bare baseline that reads the same
// rows with one prepared statement, formats them and writes one file; prints
// the ratio and the peak memory of the real zel-batch remessa. The database
// holds N debits (default 1,000,000): the lot takes as many as its trailer can
// count (999,997), the rest and a tenth more belong to another company.
// Usage: bench_remittance [N]

#include "app/AppContext.h"
#include "app/Messages.h"
#include "app/ScreenOpener.h"
#include "database/Database.h"
#include "database/Transaction.h"
#include "interchange/Gerar_Remessa.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zel;

namespace {

// Every question answered Yes, nothing printed.
class YesMessages final : public Messages {
public:
    // A box that offers only Ok gets Ok, since Yes is not among its buttons; any other set of
    // buttons gets Yes.
    Answer show(const Message &message) override
    {
        return message.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Yes;
    }
    // Hands back the third argument unchanged, as if the text already in the field had been
    // accepted.
    std::optional<QString> input(const QString &, const QString &, const QString &text) override
    {
        return text;
    }
};

class NoScreens final : public ScreenOpener {
public:
    bool open(const ScreenRequest &) override { return false; }
};

// Runs `work` once and reads the timer in nanoseconds, so the result keeps fractions of a
// millisecond.
double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Takes its own copy, so sorting leaves the caller's rounds in the order they ran. The list must
// not be empty; with the three rounds of main the result is element 1.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The most debits one remittance holds: its trailer counts them in six digits,
// with the header and itself.
constexpr int kLargestLot = 999997;

// Lot 7 of company 1 with `lot` rows, beside lot 7 of company 2 with `others`.
void fill(const QString &file, int lot, int others)
{
    {
        // The inner block destroys the query, the transaction and this handle before the
        // connection is closed below; Qt expects no handle to be in use when a connection goes
        // away.
        const QSqlDatabase db = Database::open(file, "fill");
        Transaction transaction(db);
        Database::exec(db, "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) "
                           "VALUES (1, '123', 'SÃO JOSÉ LTDA', 'AB'), (2, '456', 'OUTRA', 'CD')");
        QSqlQuery insert = Database::prepare(
            db, "INSERT INTO ZEL_Remessas (RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente, RM_Id_Emp, RM_CNPJ_CPF, "
                "RM_Cod_Movimento, RM_Vlr_Debito, RM_Dta_Vencimento, RM_Dta_Criacao, RM_Hra_Criacao) "
                "VALUES (?, 7, ?, ?, ?, ?, ?, '10/01/2027', '2026-12-20', '10:11:12')");
        // Row 1234 gets account 78.001.234 (1 + 1234 % 89, then 001 and 234), the 11-digit CPF
        // 00000001234 (1234 % 3 is 1), movement 0 and value 12.34. The rows below `lot` go to
        // company 1, the rest to company 2. Accounts repeat only after 89 million rows.
        for (int i = 0; i < lot + others; ++i) {
            const QVariant cpf = i % 3 == 0 ? QVariant() : QVariant(QString("%1").arg(i, i % 3 == 1 ? 11 : 14, 10, QChar('0')));
            Database::run(insert, {i < lot ? 1 : 2,
                                   QString("%1.%2.%3").arg(1 + i % 89).arg(i / 1000 % 1000, 3, 10, QChar('0')).arg(i % 1000, 3, 10, QChar('0')),
                                   QString("CLIENTE %1").arg(i), cpf, i % 50 == 0 ? 1 : 0, (i % 100000) / 100.0});
        }
        transaction.commit();
    }
    Database::close("fill");
}

// The same rows, read once with one prepared statement, formatted with
// snprintf and written with stdio: the floor any remittance writer stands on.
void baseline(const QSqlDatabase &db, const QString &target)
{
    std::FILE *out = std::fopen(QFile::encodeName(target).constData(), "wb");
    // The header fills 150 characters plus CR and LF, the same 152 bytes as each debit and the
    // trailer; main's size check relies on that.
    std::fprintf(out, "A1%-20s%-20s997%-20s%s%06d04DEBITO AUTOMATICO%52s\r\n", "123", "SAO JOSE LTDA",
                 "VELANTIS", "20270101", 7, "");
    QSqlQuery query = Database::exec(
        db, "SELECT RM_Id, RM_Id_Emp, RM_Cta_Corrente, RM_Dta_Vencimento, RM_Vlr_Debito, RM_CNPJ_CPF, "
            "RM_Cod_Movimento FROM ZEL_Remessas WHERE RM_Cod_Emp = ? AND RM_NSA_Rem = ? "
            "ORDER BY RM_Cta_Corrente, RM_Id",
        {1, 7});
    // `records` starts at 1 for the header, and the trailer adds one for itself: 999,997 debits
    // give 999999, the last count that fits six digits.
    long long records = 1, total = 0;
    char line[256];
    while (query.next()) {
        const QByteArray account = query.value(2).toString().toLatin1();
        long long accountNumber = 0;
        for (const char c : account) {
            // Drops the dots: 78.001.234 becomes 78001234 and is printed as 0078001234.
            if (c >= '0' && c <= '9')
                accountNumber = accountNumber * 10 + (c - '0');
        }
        const QByteArray due = query.value(3).toString().toLatin1();
        // Rounds to whole cents, because a value such as 12.34 has no exact binary form and
        // truncation could lose a cent.
        const long long amount = std::llround(query.value(4).toDouble() * 100.0);
        const QVariant cpf = query.value(5);
        const QByteArray cpfText = cpf.toString().toLatin1();
        // NULL gives 0, eleven characters give 2, any other length gives 1. A NULL also becomes an
        // empty text, which converts to zero and prints as fourteen zeros.
        const char type = cpf.isNull() ? '0' : cpfText.size() == 11 ? '2' : '1';
        // The due date is stored as dd/MM/yyyy and written year first by offsets 6, 3 and 0:
        // 10/01/2027 becomes 20270110.
        std::snprintf(line, sizeof line, "E%-25s    %010lld    %.4s%.2s%.2s%015lld03%-60lld%c0%014lld    %d\r\n",
                      query.value(1).toString().toLatin1().constData(), accountNumber, due.constData() + 6,
                      due.constData() + 3, due.constData(), amount, query.value(0).toLongLong(), type,
                      cpfText.toLongLong(), query.value(6).toInt());
        std::fputs(line, out);
        ++records;
        total += amount;
    }
    std::fprintf(out, "Z%06lld%017lld%126s\r\n", records + 1, total, "");
    std::fclose(out);
}

// Counts only children that have ended and been waited for, and gives the largest of them, not
// their sum. Call it after the process has finished. Linux reports the figure in KiB.
long peakKibOfChildren()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

// A high-water mark that never falls, so a reading taken after the rounds still includes the peak
// of the filling.
long peakKibOfSelf()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int debits = argc > 1 ? std::atoi(argv[1]) : 1000000;
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString file = folder + "/ZEL.mdb";
    QFile::copy(ZEL_DELIVERED_DIR "/ZEL.mdb", file);
    // QFile::copy carries the source's permissions over, so a read-only original would give a copy
    // that cannot be filled.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QDir().mkpath(folder + "/EDI");

    const int lot = std::min(debits, kLargestLot);
    // With the default 1,000,000 debits the lot takes 999,997 and the others are 3 + 100,000 =
    // 100,003.
    const int others = debits - lot + debits / 10;
    std::printf("filling a lot of %d debits and %d others: %.0f ms\n", lot, others,
                millisecondsOf([&] { fill(file, lot, others); }));
    std::printf("peak memory after filling: %.1f MiB\n", double(peakKibOfSelf()) / 1024);

    YesMessages messages;
    NoScreens screens;
    SystemClock clock;
    AppContext context(messages, screens, clock, folder);
    // Company, abbreviation and agreement repeat the first company row written by fill.
    context.state.Empresa_Atual = 1;
    context.state.Sigla_Atual = "AB";
    context.state.Convenio_Atual = "123";
    context.state.Caminho_Remessa = folder + "/EDI";
    QSqlDatabase db = Database::open(file, Database::kMain);

    std::vector<double> bare, generation;
    for (int round = 1; round <= 3; ++round) {
        bare.push_back(millisecondsOf([&] { baseline(db, folder + "/baseline.txt"); }));
        generation.push_back(millisecondsOf([&] {
            if (Gerar_Remessa(context, 7).run() != Gerar_Remessa::Outcome::Generated)
                qFatal("generation stopped");
        }));
        std::printf("round %d: baseline %.0f ms, Gerar_Remessa %.0f ms\n", round, bare.back(), generation.back());
    }
    const qint64 size = QFileInfo(folder + "/EDI/DAAB0007.Txt").size();
    // One header and one trailer join the debits: 999,997 debits make 999,999 records of 152
    // bytes, 151,999,848 in all. Only sizes are compared, not contents.
    if (size != qint64(lot + 2) * 152 || QFileInfo(folder + "/baseline.txt").size() != size)
        qFatal("unexpected file sizes");
    std::printf("median: baseline %.0f ms, Gerar_Remessa %.0f ms, ratio %.2f (target <= 1.5)\n", median(bare),
                median(generation), median(generation) / median(bare));
    std::printf("peak memory of this process: %.1f MiB\n", double(peakKibOfSelf()) / 1024);
    // Lets go of the last handle in main before its connection is closed, ahead of the separate
    // process that works on the same folder.
    db = QSqlDatabase();
    Database::close(Database::kMain);

    // Found relative to this program's own folder, so the current directory does not matter.
    const QString batch = QCoreApplication::applicationDirPath() + "/../ZEL/zel-batch";
    int exitCode = -1;
    const double elapsed = millisecondsOf([&] {
        QProcess process;
        process.start(batch, {"--pasta", folder, "remessa", "--empresa", "1", "--lote", "7", "--substituir"});
        // -1 removes the default limit of 30 seconds; the wait also makes the child's memory
        // available to peakKibOfChildren.
        process.waitForFinished(-1);
        exitCode = process.exitCode();
    });
    std::printf("zel-batch remessa: %.0f ms (exit %d), peak memory %.1f MiB (target < 100)\n", elapsed, exitCode,
                double(peakKibOfChildren()) / 1024);
    return 0;
}
