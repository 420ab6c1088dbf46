#pragma once

namespace zel {

// Which question a message asks, so that a caller without a person
// (zel-batch) answers it by what it is, never by its words.
enum class Question {
    None,
    RepeatLotValues,     // repeat the values of the earlier lot in the new one
    ConfirmDoubtful,     // keep a value or a due date the rules doubt
    ReplaceRemittance,   // replace a remittance already written for the lot
    RetryFailedStep,     // try a failing step of the remittance again
    ApplyRepeatedReturn, // apply a return whose sequence number was already processed
    ConfirmDelete,       // delete the chosen row of a register
};

} // namespace zel
