#pragma once

namespace zel {

// How the action of the return screen ended, for callers that report it.
enum class ActionOutcome {
    NothingChosen,    // no file was selected
    Ignored,          // a file of no known kind
    Transferred,      // a report file moved to the processed files
    Refused,          // a check refused the file; nothing was changed
    Done,             // the return was applied or the clients imported, and the file moved
    DoneWithGap,      // the return was applied and moved, but the bank's numbers before it are missing
    AlreadyProcessed, // the same bytes were applied before: nothing applied, the file moved
    Stayed,           // done, but the file could not leave its folder: a later run would find it again
    Failed,           // a step failed; the work was rolled back, or what followed its commit failed
};

} // namespace zel
