#pragma once

#include "app/ScreenRequest.h"

#include <QString>
#include <QtGlobal>

namespace zel {

// The file the file picker chose, as it hands it to the screen it opens
// (the file viewer, the borderô, frmRetorno and the printed critique): its
// name, the number its header holds (the remittance's lot or the return's
// number; 0 where it was not read) and whether it is printed again from the
// reprint folder.
struct ChosenFile {
    QString name;
    qint32 number = 0;
    bool reprinting = false;

    // A request for `screen` carrying this file.
    ScreenRequest request(const QString &screen, ScreenMode mode = {}) const;
    // The file a request carries; empty and zero when it carries none.
    static ChosenFile of(const ScreenRequest &request);
};

} // namespace zel
