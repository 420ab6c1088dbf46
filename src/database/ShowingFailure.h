#pragma once

#include "base/FileAccessError.h"
#include "base/Messages.h"
#include "database/SqlError.h"

namespace zel {

// Runs `work` and returns what it returns. A database or file failure it
// throws is told to the user as a plain message ("number - description" or
// the file's description), and `onFailure` is returned instead.
template <typename Result, typename Work>
Result showingFailure(Messages &messages, Result onFailure, Work &&work)
{
    try {
        return work();
    } catch (const SqlError &error) {
        messages.show(Message::plain(error.text()));
    } catch (const FileAccessError &error) {
        messages.show(Message::plain(error.description()));
    }
    return onFailure;
}

} // namespace zel
