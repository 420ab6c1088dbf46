#pragma once

namespace zel {

class BatchArguments;
class BatchSession;

// zel-batch lotes --empresa CODIGO: one line per lot of the company, the
// highest number first, fields separated by tabs: number, first creation day
// (dd/mm/aaaa), debits, total (1.234,56; empty when no debit has a value)
// and state (sem remessa, aguardando transmissão, transmitido, retornado em
// parte, retornado).
int runLotes(BatchSession &session, const BatchArguments &arguments);

} // namespace zel
