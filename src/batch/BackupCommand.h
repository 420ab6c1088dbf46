#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch backup ARQUIVO: a consistent copy of the database, made through
// the engine's online backup; an existing ARQUIVO is replaced only when it is
// an earlier copy (a whole database of the program).
int runBackup(BatchSession &session, const BatchArguments &arguments);
// zel-batch restaurar ARQUIVO: once ARQUIVO proved a whole database of the
// program, keeps the current database beside it under a dated name and puts
// a copy of ARQUIVO in its place; anything else is refused, nothing replaced.
// The current database is never opened, so that a damaged one can be replaced.
int runRestaurar(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
