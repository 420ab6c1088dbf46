#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <system_error>

class QSaveFile;

// File-system helpers shared by every workflow. Names compare without regard
// to letter case, as the users' files come from systems that ignore it.
namespace zel::files {

// True when a folder or a file of that name exists.
bool folderExists(const QString &path);

// True when a plain file of that name exists; for a name that ends with a
// folder separator, true when that folder holds at least one plain file.
bool fileExists(const QString &path);

// The real path of `name` inside `folder`, matched without regard to case;
// empty when there is none.
QString findInFolder(const QString &folder, const QString &name);

// `path` itself when it exists, else the path whose folders and name are
// matched without regard to case, each where it exists; a name with no match
// is kept as written (so that a file to be made goes into the folder found).
QString resolve(const QString &path);

// True when both name the same folder, written in any letter case.
bool sameFolder(const QString &a, const QString &b);

// Copies `from` onto `to`, replacing it. The target appears whole or not at
// all: the bytes go to a hidden temporary name in the target's folder first.
bool copyReplacing(const QString &from, const QString &to, QString *error = nullptr);
// The same from the rest of an open device, read to its end.
bool copyReplacing(QIODevice &source, const QString &to, QString *error = nullptr);

// Gives the copy `to` the modification time of `from`, as a rename would
// keep it; a copy that cannot take it keeps its own.
void keepModificationTime(const QString &from, const QString &to);

enum class RenameResult { Moved, TargetExists, NotPossible, NotSynced };
// Moves `from` to `to` by one rename, so that a stop at any moment leaves the
// file under exactly one of its names, then syncs the folders of both names,
// so that the move outlasts a power cut. Without `replace`, an existing `to`
// stays and TargetExists says so. NotPossible when the system cannot rename
// between the two (another file system, a share without such renames): the
// caller copies instead. NotSynced when the file was moved but a folder could
// not be synced: the move is then not known to be on disk, and the caller
// reports a failure. `error`, when given, holds the reason of the last two.
RenameResult renameInOneStep(const QString &from, const QString &to, bool replace, std::error_code *error = nullptr);

// Removes the file `path`, then syncs its folder.
bool removeSynced(const QString &path, QString *error = nullptr);

// Writes `bytes` to `path` through a QSaveFile: the old file stays until the
// new one is complete and synced.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Syncs the open file `fd`, named `path`, to disk. A file system that offers
// no sync at all (some shares) counts as synced: nothing more can be done there.
std::error_code syncFile(int fd, const QString &path);
// Syncs `folder` itself, so that the names made, renamed or removed in it
// are on disk.
std::error_code syncFolder(const QString &folder);
// Syncs the folder that holds `path`.
std::error_code syncFolderOf(const QString &path);

// Commits a save: its bytes are synced first (a failed sync cancels it and
// the old file stays), then it takes its name, then its folder is synced.
// False on any failure; `syncFailure` then holds the failed sync's reason, or
// stays empty when the file's own error tells why.
bool commitSynced(QSaveFile &file, std::error_code *syncFailure = nullptr);

// The system's reason, in the words it gives.
QString describe(const std::error_code &error);

// The test seam of every sync above: while set, each sync first asks it with
// the path of the file or folder; an errno it returns is that sync's failure
// (0 lets the sync run).
void setSyncFault(std::function<int(const QString &path)> fault);

// The identity of a file on its file system, whatever its name.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};
// Of the open file `fd`.
std::optional<FileIdentity> identityOf(int fd);
// Of the name `path` itself: a link is not followed.
std::optional<FileIdentity> identityAt(const QString &path);

// True when the name `path` itself is a plain file: not a link, a folder, a
// device or a pipe.
bool isPlainFile(const QString &path);
// The words that refuse a file that is not plain.
QString notPlainFile(const QString &path);
// Opens the plain file `path` for reading without following a link: -1, with
// `error` saying why, for a link, any other kind of file, or a failed open.
int openPlainForReading(const QString &path, QString *error);

// The temporary files that saves of `path` cut short left beside it, on a
// file system without unnamed temporary files (a network share): the
// target's name, a dot and six letters or digits.
QStringList saveLeftovers(const QString &path);

// Why `file` could not be opened for reading or for writing, in the user's
// words for the common causes (a folder of its name, its folder or itself
// missing, no permission), where the system's own text is English.
QString openFailure(const QFileDevice &file, QIODevice::OpenMode mode);

// Opens `file` for writing that appears whole or never: no direct-write
// fallback, and no buffer, as the device drops the failure of its last
// buffered write and would commit a file cut short by a full disk. A link at
// its name is removed first, as the device would write where it points: the
// new file takes the link's place.
bool openForSaving(QSaveFile &file);

// Writes all of `bytes` to `device`. A write that stops short is carried on,
// so that a full disk is reported by the device's error instead of being a
// short count with no reason.
bool writeAll(QIODevice &device, QByteArrayView bytes);

// Creates a folder and its parents; an existing folder is no error.
bool makeFolder(const QString &path);

} // namespace zel::files
