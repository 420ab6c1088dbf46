#pragma once

#include <QString>

// The auxiliary database of the program folder: the staging table of the
// client import and the lines of the file the viewer shows.
namespace zel::ImportDatabase {

inline const QString kFileName = QStringLiteral("Import.Mdb");

// Said by the client import and by the viewer when the file is not installed.
inline const QString kMissing =
    QStringLiteral("O Banco de Dados ( Import.Mdb ) não foi encontrado.\rNão será possível a importação...");

} // namespace zel::ImportDatabase
