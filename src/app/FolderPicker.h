#pragma once

#include "app/AppContext.h"
#include "app/FolderPickerMode.h"
#include "app/ScreenRequest.h"

#include <QString>
#include <QStringList>

namespace zel {

// The folder picker's rules. Its mode names the parameter being picked. The picked path is kept in selected(), which
// the screen hands back.
class FolderPicker {
public:
    using Mode = FolderPickerMode;

    FolderPicker(AppContext &context, Mode mode);

    // The request that opens Selecionar_Caminho in `mode`.
    static ScreenRequest request(Mode mode);

    // Where the lists go when the picker becomes active; an empty drive or
    // folder leaves that list as it is.
    struct Start {
        QString drive;
        QString folder;
        bool fileListEnabled = false;
    };
    // Takes the parameter's current value as the path selected.
    Start activate();

    // The user chose another drive; false (after the message) when it cannot be read.
    bool driveReady(const QString &drive);

    // "Selecionar": hands the folder (or, for the transfer program, the chosen
    // file in it) back; false while there is nothing to hand back.
    bool select(const QString &folder, const QString &chosenFile);
    // The path to hand back; empty before activate().
    const QString &selected() const { return m_selected; }

    // The drive part of a path: the first two characters on systems with
    // drive letters, the mount point holding the path elsewhere.
    static QString driveOf(const QString &path);
    // The drives of the machine, or the mount points where there are no drive letters.
    static QStringList machineDrives();
    // The drive and folder offered for a parameter shorter than two characters.
    static QString defaultDrive();

    static const QString kNoFileChosen;

private:
    AppContext &m_context;
    Mode m_mode;
    QString m_selected;
};

} // namespace zel
