#include "support/Fixtures.h"
#include "support/ReportData.h"
#include "support/ReturnRecords.h"
#include "support/TestProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

using namespace zel::test;

namespace {

// One system call of a traced run, as strace printed it: the name and the
// rest of the line, with a call that another thread cut in two joined again.
struct Call {
    QString name;
    QString text;
};

QList<Call> callsOf(const QString &traceFile)
{
    QFile file(traceFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression line(QStringLiteral(R"(^(\d+)\s+(.*)$)"));
    static const QRegularExpression resumed(QStringLiteral(R"(^<\.\.\. \w+ resumed>(.*)$)"));
    static const QRegularExpression call(QStringLiteral(R"(^(\w+)\((.*)$)"));
    QHash<QString, QString> unfinished;
    QList<Call> calls;
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(file.readLine()).trimmed());
        if (!match.hasMatch())
            continue;
        const QString pid = match.captured(1);
        QString text = match.captured(2);
        if (text.endsWith(u"<unfinished ...>"_qs)) {
            unfinished.insert(pid, text.chopped(16));
            continue;
        }
        if (const QRegularExpressionMatch rest = resumed.match(text); rest.hasMatch())
            text = unfinished.take(pid) + rest.captured(1);
        if (const QRegularExpressionMatch parts = call.match(text); parts.hasMatch())
            calls.append({parts.captured(1), parts.captured(2)});
    }
    return calls;
}

bool succeeded(const Call &call)
{
    return call.text.contains(QRegularExpression(QStringLiteral(R"(\)\s+= 0$)")));
}

// The path of the first descriptor of a call printed with its path (strace -y).
QString descriptorPath(const Call &call)
{
    static const QRegularExpression fd(QStringLiteral(R"(^\d+<([^>]*)>)"));
    return fd.match(call.text).captured(1);
}

// The two names of a successful rename (rename, renameat, renameat2) or
// link (linkat, which gives an unnamed temporary file its name through
// /proc/self/fd), as written.
std::optional<std::pair<QString, QString>> renamed(const Call &call)
{
    static const QRegularExpression names(u"\"([^\"]*)\",.*\"([^\"]*)\""_qs);
    if ((call.name != u"linkat"_qs && !call.name.startsWith(u"rename"_qs)) || !succeeded(call))
        return std::nullopt;
    const QRegularExpressionMatch match = names.match(call.text);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair{match.captured(1), match.captured(2)};
}

const QString kOwnDescriptors = QStringLiteral("/proc/self/fd/");

// A folder as a descriptor's path names it.
QString canonicalFolderOf(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
}

QString canonical(const QString &path)
{
    return canonicalFolderOf(path) + u'/' + QFileInfo(path).fileName();
}

// The name a rename or link at `at` took its file from, as descriptors name
// it: for an unnamed temporary file, the path its descriptor was shown with
// in the calls before.
QString sourceName(const QList<Call> &calls, qsizetype at, const QString &written)
{
    if (!written.startsWith(kOwnDescriptors))
        return canonical(written);
    const QString descriptor = written.mid(kOwnDescriptors.size()) + u'<';
    for (qsizetype i = at - 1; i >= 0; --i) {
        if (calls[i].text.startsWith(descriptor))
            return descriptorPath(calls[i]);
    }
    return written;
}

// `name` and the names its file had before, as the renames before `at` gave them.
QStringList namesBefore(const QList<Call> &calls, qsizetype at, QString name)
{
    QStringList names{name};
    for (qsizetype i = at - 1; i >= 0; --i) {
        const auto moved = renamed(calls[i]);
        if (moved && canonical(moved->second) == name) {
            name = sourceName(calls, i, moved->first);
            names << name;
        }
    }
    return names;
}

// The first call from `from` on for which `matches` holds; -1 when none.
qsizetype find(const QList<Call> &calls, qsizetype from, const std::function<bool(const Call &)> &matches)
{
    for (qsizetype i = std::max<qsizetype>(from, 0); i < calls.size(); ++i) {
        if (matches(calls[i]))
            return i;
    }
    return -1;
}

bool isSyncOf(const Call &call, const QString &path)
{
    return (call.name == u"fsync"_qs || call.name == u"fdatasync"_qs) && succeeded(call)
        && descriptorPath(call) == path;
}

bool isWriteTo(const Call &call, const QString &path)
{
    return (call.name == u"write"_qs || call.name == u"pwrite64"_qs) && descriptorPath(call) == path;
}

} // namespace

// Traced call by call, every name a job publishes is synced, renamed, and its
// folder synced (both folders of a move), before the job says it is done;
// every commit's journal removal is followed by a sync of its folder.
class BatchSyncOrderTest : public QObject {
    Q_OBJECT

private slots:
    void everyPublishedNameIsOnDiskBeforeDone_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QStringList>("published"); // inside the program folder
        QTest::addColumn<QString>("done");          // what says done; empty: the exit of the run
        QTest::newRow("remessa") << "remessa"
                                 << QStringList{"EDI/Remessa/DAAB0007.Txt", "Remessas/CV000123/DAAB0007.txt"}
                                 << "O arquivo foi gerado com sucesso";
        QTest::newRow("retorno") << "retorno" << QStringList{"Retornos/RET.Dbt", "Ret_Proc/RET.Dbt"}
                                 << "Fim do processamento do arquivo";
        QTest::newRow("relatorio") << "relatorio" << QStringList{"saida.pdf"} << "";
        QTest::newRow("importar, with a refused client")
            << "importar" << QStringList{"Cliente.log", "Ret_Proc/CLI.Cad"} << "Abra o Arquivo < Cliente.log >";
        QTest::newRow("bank report") << "retorno" << QStringList{"Ret_Proc/BANCO.Rel"}
                                     << "Retorno Processado, Arquivo Transferido.";
    }

    void everyPublishedNameIsOnDiskBeforeDone()
    {
        QFETCH(QString, job);
        QFETCH(QStringList, published);
        QFETCH(QString, done);
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed (tools/install-deps.sh installs it): the order of the syncs is not checked");

        TestProgramFolder folder;
        QStringList arguments{"--pasta", folder.path(), job};
        if (job == u"remessa"_qs) {
            folder.sql(QString::fromUtf8(fixtureBytes(QStringLiteral("lot7.sql"))));
            folder.setParametros(folder.file(QStringLiteral("EDI/Remessa")), folder.path(), QStringLiteral("/"),
                                 folder.path());
            arguments << "--empresa" << "1" << "--lote" << "7";
        } else if (job == u"importar"_qs) {
            folder.write(QStringLiteral("Entrada/CLI.Cad"), QByteArray("ana").leftJustified(55, ' ') + "1234566\r\n"
                                                                + QByteArray("bia").leftJustified(55, ' ') + "1234567\r\n");
            arguments << folder.file(QStringLiteral("Entrada/CLI.Cad"));
        } else if (published.first().endsWith(u".Rel"_qs)) {
            folder.sql(kReturnCompany);
            folder.write(QStringLiteral("EDI/Retorno/BANCO.Rel"), "LINHA 1 DO RELATORIO\r\n");
            arguments << "--empresa" << "1" << folder.file(QStringLiteral("EDI/Retorno/BANCO.Rel"));
        } else if (job == u"retorno"_qs) {
            folder.sql(kReturnCompany);
            folder.sql(u"INSERT INTO ZEL_Remessas (RM_Id, RM_Cod_Emp, RM_NSA_Rem, RM_Cta_Corrente) "
                       "VALUES (57, 1, 7, '1.234.566')"_qs);
            folder.write(QStringLiteral("EDI/Retorno/RET.Dbt"), lines({returnHeader(), returnResult("57")}));
            arguments << "--empresa" << "1" << folder.file(QStringLiteral("EDI/Retorno/RET.Dbt"));
        } else {
            folder.sql(kTwoCompaniesSharingNumbers);
            arguments << "clientes" << "--pdf" << folder.file(QStringLiteral("saida.pdf"));
        }

        const QString trace = folder.file(QStringLiteral("trace.txt"));
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The leak check stops the traced process with ptrace, which the tracer already holds.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        run.setProcessEnvironment(environment);
        run.start(strace, QStringList{"-f", "-qq", "-y", "-s", "256", "-o", trace, "-e",
                                      "trace=write,pwrite64,fsync,fdatasync,rename,renameat,renameat2,linkat,unlink,unlinkat,"
                                      "exit_group",
                                      "--", QStringLiteral(ZEL_BATCH_EXECUTABLE)}
                              + arguments);
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());

        const QList<Call> calls = callsOf(trace);
        const qsizetype doneAt = done.isEmpty()
            ? find(calls, 0, [](const Call &call) { return call.name == u"exit_group"_qs; })
            : find(calls, 0, [&](const Call &call) {
                  return call.name == u"write"_qs && call.text.startsWith(u"1<"_qs) && call.text.contains(done);
              });
        QVERIFY2(doneAt >= 0, "the run never said it was done");

        QStringList seen;
        for (qsizetype at = 0; at < doneAt; ++at) {
            const auto names = renamed(calls[at]);
            if (!names)
                continue;
            // An unnamed temporary file has no folder entry to sync before it is linked.
            const bool unnamed = names->first.startsWith(kOwnDescriptors);
            const QString from = sourceName(calls, at, names->first);
            const QString to = canonical(names->second);
            seen << to;
            const QString context = from + u" -> "_qs + to;
            const QStringList earlier = namesBefore(calls, at, from);
            qsizetype lastWrite = -1;
            for (qsizetype i = 0; i < at; ++i) {
                for (const QString &name : earlier) {
                    if (isWriteTo(calls[i], name))
                        lastWrite = i;
                }
            }
            const qsizetype dataSync = find(calls, lastWrite + 1, [&](const Call &call) {
                return std::any_of(earlier.begin(), earlier.end(), [&](const QString &name) { return isSyncOf(call, name); });
            });
            QVERIFY2(dataSync >= 0 && dataSync < at, qPrintable(u"data not synced before "_qs + context));
            QStringList folders{canonicalFolderOf(to)};
            if (!unnamed)
                folders << canonicalFolderOf(from);
            for (const QString &changed : folders) {
                const qsizetype folderSync = find(calls, at + 1, [&](const Call &call) { return isSyncOf(call, changed); });
                QVERIFY2(folderSync > at && folderSync < doneAt,
                         qPrintable(u"folder "_qs + changed + u" not synced before done, after "_qs + context));
            }
        }
        for (const QString &name : published)
            QVERIFY2(seen.contains(canonical(folder.file(name))), qPrintable(name + u" was not renamed into place"_qs));

        const QString programFolder = QFileInfo(folder.path()).canonicalFilePath();
        for (qsizetype at = 0; at < doneAt; ++at) {
            if (!calls[at].name.startsWith(u"unlink"_qs) || !calls[at].text.contains(u"-journal\""_qs)
                || !succeeded(calls[at]))
                continue;
            const qsizetype folderSync =
                find(calls, at + 1, [&](const Call &call) { return isSyncOf(call, programFolder); });
            QVERIFY2(folderSync > at && folderSync < doneAt, "a journal's removal was not synced before done");
        }
    }
};

QTEST_GUILESS_MAIN(BatchSyncOrderTest)
#include "batch_sync_order_test.moc"
