#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <QStringList>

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

enum class RenameResult { Moved, TargetExists, NotPossible };
// Moves `from` to `to` by one rename, so that a stop at any moment leaves the
// file under exactly one of its names. Without `replace`, an existing `to`
// stays and TargetExists says so. NotPossible when the system cannot rename
// between the two (another file system, a share without such renames): the
// caller copies instead.
RenameResult renameInOneStep(const QString &from, const QString &to, bool replace);

// Writes `bytes` to `path` through a QSaveFile: the old file stays until the
// new one is complete and flushed.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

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
// buffered write and would commit a file cut short by a full disk.
bool openForSaving(QSaveFile &file);

// Writes all of `bytes` to `device`. A write that stops short is carried on,
// so that a full disk is reported by the device's error instead of being a
// short count with no reason.
bool writeAll(QIODevice &device, QByteArrayView bytes);

// Creates a folder and its parents; an existing folder is no error.
bool makeFolder(const QString &path);

} // namespace zel::files
