#pragma once

#include <QString>

namespace zel {

// Where the program keeps its database, its work folders and its pictures,
// the same for `zel` and `zel-batch`.
//
// The folder of the executables stays the program folder when it holds
// ZEL.mdb and can be written: a portable folder, as the build lays it out.
// An installed program (its delivered files in ../share/zel beside the
// executables) keeps its data in the user's data folder instead, filled from
// the delivered copies on its first start and never overwritten afterwards.
// Anything else is left to the executables' folder, whose start-up then says
// what is wrong with it.
class ProgramFolder {
public:
    // The chosen folder, or why the user's data folder could not be made ready.
    struct Choice {
        QString folder;
        QString error;
    };

    static Choice choose(const QString &executableFolder, const QString &dataFolder = userDataFolder());

    // The folder of the delivered copies of an installed program.
    static QString deliveredFolder(const QString &executableFolder);
    // The user's data folder of an application named zel (~/.local/share/zel).
    static QString userDataFolder();

private:
    static bool isPortable(const QString &folder);
    static bool isUsed(const QString &dataFolder);
    static QString fill(const QString &dataFolder, const QString &deliveredFolder);
};

} // namespace zel
