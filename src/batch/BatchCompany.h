#pragma once

#include <QString>
#include <optional>

namespace zel {

class BatchSession;

// The company a zel-batch command works for, given by its EM_Codigo.
namespace BatchCompany {

// The code of "--empresa CODIGO" as a company code; nothing when it is not one.
std::optional<int16_t> parseCode(const QString &text);

// Makes the company of that code the company in use (code, abbreviation,
// agreement). False, after printing why, when no company has that code.
bool use(BatchSession &session, int16_t code);

} // namespace BatchCompany

} // namespace zel
