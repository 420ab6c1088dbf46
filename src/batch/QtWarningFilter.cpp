/*
 * Puts a handler in front of Qt's current one, dropping a single warning known by its type and
 * opening text and forwarding the rest.
 */
#include "batch/QtWarningFilter.h"

#include <QString>
#include <QtGlobal>

namespace zel::QtWarningFilter {

namespace {

QtMessageHandler previous = nullptr;

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    previous(type, context, message);
}

} // namespace

void install()
{
    // Must run once: a second call would store filter itself as previous, and forwarding would
    // never end.
    previous = qInstallMessageHandler(filter);
}

} // namespace zel::QtWarningFilter
