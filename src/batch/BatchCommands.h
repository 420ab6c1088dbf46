#pragma once

#include "batch/BatchCommand.h"

#include <vector>

namespace zel {

// The commands of zel-batch, in the order of the usage. A new command is a
// row here: its name, its options, its arguments, a line saying what it
// does, and the function that runs it.
const std::vector<BatchCommand> &batchCommands();

} // namespace zel
