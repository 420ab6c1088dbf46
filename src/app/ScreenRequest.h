#pragma once

#include "app/CompanyListMode.h"
#include "app/FilePickerMode.h"
#include "app/FolderPickerMode.h"
#include "app/LotRegisterMode.h"
#include "app/ReturnScreenMode.h"

#include <QMap>
#include <QString>
#include <any>
#include <utility>
#include <variant>

namespace zel {

// The mode a screen is opened in: one of the screens' mode enums, or none.
using ScreenMode =
    std::variant<std::monostate, CompanyListMode, FilePickerMode, FolderPickerMode, LotRegisterMode, ReturnScreenMode>;

// What a screen asks for when it opens another: which screen, its mode,
// title, button captions (by button object name) and the one value it hands
// the screen (a LotTarget, a ChosenFile, a RegisterKey), put and taken by
// that value's type.
struct ScreenRequest {
    ScreenRequest() = default;
    ScreenRequest(QString screenName, ScreenMode screenMode = {}, QString titleText = {})
        : screen(std::move(screenName))
        , mode(screenMode)
        , title(std::move(titleText))
    {
    }
    // A request for `screenName` handing it `value`.
    template <typename Value>
    static ScreenRequest carrying(QString screenName, Value value, ScreenMode screenMode = {})
    {
        ScreenRequest request(std::move(screenName), screenMode);
        request.argument = std::move(value);
        return request;
    }

    // The mode of a screen whose modes are `Mode`. A request with no mode, or
    // with a mode of another screen, is a programming error: it throws
    // std::logic_error rather than open the screen in a mode nobody asked for.
    template <typename Mode>
    Mode modeAs() const
    {
        if (const Mode *asked = std::get_if<Mode>(&mode))
            return *asked;
        wrongType("mode");
    }
    // As modeAs(), but `whenNone` for a request with no mode.
    template <typename Mode>
    Mode modeOr(Mode whenNone) const
    {
        return std::holds_alternative<std::monostate>(mode) ? whenNone : modeAs<Mode>();
    }

    // The value handed to the screen; a default `Value` when none was. A value
    // of another type is a programming error and throws std::logic_error.
    template <typename Value>
    Value argumentAs() const
    {
        if (!argument.has_value())
            return Value{};
        if (const Value *given = std::any_cast<Value>(&argument))
            return *given;
        wrongType("argument");
    }

    QString screen;
    ScreenMode mode;
    QString title;
    QMap<QString, QString> captions;
    std::any argument;

private:
    [[noreturn]] void wrongType(const char *what) const;
};

} // namespace zel
