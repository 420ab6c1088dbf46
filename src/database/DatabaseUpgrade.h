#pragma once

#include <QString>

namespace zel {

// Brings the database file of a program folder to the current schema:
// the schema steps, then the company-abbreviation upgrade. Runs on a
// short-lived connection of its own. Throws SqlError when the file cannot
// be opened or the companies cannot be read. True when the totals kept
// beside the debits had to be summed again from them.
bool Atualiza_Banco(const QString &databaseFile, const QString &programFolder);

} // namespace zel
