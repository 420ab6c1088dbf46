#pragma once

#include <QtGlobal>

namespace zel {

class BatchSession;

// The company a zel-batch command works for, given by its EM_Codigo.
namespace BatchCompany {

// Makes the company of that code the company in use (code, abbreviation,
// agreement). False, after printing why, when no company has that code.
bool use(BatchSession &session, int16_t code);

} // namespace BatchCompany

} // namespace zel
