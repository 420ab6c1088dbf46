#pragma once

#include <QString>
#include <utility>

namespace zel {

// What a screen hands back to whoever opened it, once it closes.
struct ScreenResult {
    // A screen that does not exist (yet) or refused to open gives false.
    ScreenResult(bool screenOpened = false)
        : opened(screenOpened)
    {
    }
    // An opened screen that handed back a choice.
    static ScreenResult choice(QString value)
    {
        ScreenResult result(true);
        result.chosen = std::move(value);
        return result;
    }

    bool opened;
    // The client's account or the path picked; empty when nothing was picked.
    QString chosen;
    // The critique window closed at once because the critique had no debit.
    bool emptyCritique = false;

    explicit operator bool() const { return opened; }
};

} // namespace zel
