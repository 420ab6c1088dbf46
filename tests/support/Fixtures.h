#pragma once

#include <QByteArray>
#include <QString>

namespace zel::test {

// The bytes of a file in tests/fixtures; a missing fixture stops the test program.
QByteArray fixtureBytes(const QString &name);
// The same file read as UTF-8 text.
QString fixture(const QString &name);

} // namespace zel::test
