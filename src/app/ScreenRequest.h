#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

namespace zel {

// What a screen asks for when it opens another: which screen, its mode value,
// title, button captions (by button object name) and any further arguments.
struct ScreenRequest {
    QString screen;
    QString mode;
    QString title;
    QMap<QString, QString> captions;
    QVariantMap arguments;
};

} // namespace zel
