#pragma once

namespace zel {

// How a due-date or value rule ended.
enum class RuleVerdict {
    Accepted, // every check passed or was confirmed
    Retype,   // a "Deseja redigitar?" answered Yes: type again
    Abandon,  // answered No: nothing is written
};

} // namespace zel
