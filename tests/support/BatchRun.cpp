#include "support/BatchRun.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

namespace zel::test {

BatchRun runBatch(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZEL_BATCH_EXECUTABLE), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return {process.exitCode(), lines};
}

bool killBatchMidway(const QStringList &arguments, qint64 withinMs)
{
    QProcess child;
    child.start(QStringLiteral(ZEL_BATCH_EXECUTABLE), arguments);
    if (!child.waitForStarted())
        return false;
    QThread::msleep(QRandomGenerator::global()->bounded(withinMs + 1));
    child.kill();
    child.waitForFinished();
    return true;
}

} // namespace zel::test
