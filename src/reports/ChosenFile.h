#pragma once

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
};

} // namespace zel
