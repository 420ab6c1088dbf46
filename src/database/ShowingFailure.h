#pragma once

#include "base/FileAccessError.h"
#include "base/Messages.h"
#include "database/SqlError.h"

#include <type_traits>
#include <utility>

namespace zel {

// Runs `work` and returns what it returns. A database failure it throws is
// told to the user as a plain message ("number - description"), a file
// failure as `fileMessage` makes it, and `onFailure` is returned instead.
// Any other exception passes through.
template <typename Result, typename Work, typename FileMessage>
Result showingFailure(Messages &messages, Result onFailure, Work &&work, FileMessage &&fileMessage)
{
    try {
        return std::forward<Work>(work)();
    } catch (const SqlError &error) {
        messages.show(Message::plain(error.text()));
    } catch (const FileAccessError &error) {
        messages.show(std::forward<FileMessage>(fileMessage)(error));
    }
    return onFailure;
}

// The same with a file failure told plainly by its description.
template <typename Result, typename Work>
Result showingFailure(Messages &messages, Result onFailure, Work &&work)
{
    return showingFailure(messages, std::move(onFailure), std::forward<Work>(work),
                          [](const FileAccessError &error) { return Message::plain(error.description()); });
}

// The same for work that returns nothing: true when it ran to its end,
// false once its failure was told.
template <typename Work>
requires std::is_void_v<std::invoke_result_t<Work>>
bool showingFailure(Messages &messages, Work &&work)
{
    return showingFailure(messages, false, [&] {
        std::forward<Work>(work)();
        return true;
    });
}

} // namespace zel
