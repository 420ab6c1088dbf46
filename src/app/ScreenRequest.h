#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>
#include <utility>

namespace zel {

// What a screen asks for when it opens another: which screen, its mode value,
// title, button captions (by button object name) and any further arguments.
struct ScreenRequest {
    ScreenRequest() = default;
    ScreenRequest(QString screenName, QString modeValue = {}, QString titleText = {})
        : screen(std::move(screenName))
        , mode(std::move(modeValue))
        , title(std::move(titleText))
    {
    }

    QString screen;
    QString mode;
    QString title;
    QMap<QString, QString> captions;
    QVariantMap arguments;
};

} // namespace zel
