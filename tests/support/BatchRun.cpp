#include "support/BatchRun.h"

#include <QProcess>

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

} // namespace zel::test
