#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

namespace zel::test {

// A connection named `connection` to a new, empty database file in `dir`.
QSqlDatabase openEmptyDatabase(const QTemporaryDir &dir, const QString &connection);

} // namespace zel::test
