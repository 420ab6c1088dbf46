/*
 * Reads a whole fixture file, as raw bytes or decoded from them.
 */
#include "support/Fixtures.h"

#include <QFile>
#include <QtGlobal>

namespace zel::test {

QByteArray fixtureBytes(const QString &name)
{
    // ZEL_FIXTURES_DIR must be a string literal to join with "/" here.
    QFile file(QStringLiteral(ZEL_FIXTURES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

QString fixture(const QString &name)
{
    return QString::fromUtf8(fixtureBytes(name));
}

} // namespace zel::test
