#pragma once

#include <QString>
#include <functional>

namespace zel {

class AppContext;
class FileSnapshot;

// The folders of the program that receive the interchange files once handled:
// "Retornos" keeps a copy of every return, "Ret_Proc" receives the files.
// Every step throws FileAccessError with the system's reason when it fails; a
// failing copy leaves the file where it was.
class HandledFiles {
public:
    explicit HandledFiles(const AppContext &context);

    // Moves a report file to "Ret_Proc" under a name that neither "Ret_Proc"
    // nor the reprint folder holds (see freeName), so that no earlier report
    // is replaced there or when printed; a file chosen inside "Ret_Proc"
    // stays where it is. Returns the name it is kept by.
    QString transferReport(const QString &folder, const QString &name) const;
    // Keeps the bytes of a return as its copy in "Retornos", unless it was
    // chosen there. The copy replaces a file whose name differs only in
    // letter case, and takes the return's own name.
    void keepCopy(FileSnapshot &file, const QString &folder, const QString &name) const;
    // Puts the bytes of a handled file in "Ret_Proc" as `kept` and removes the
    // file from its folder; a file chosen inside "Ret_Proc" counts as moved.
    // False when the file stays because a file named `kept` is already in
    // "Ret_Proc". A file changed on disk since it was read is not removed; one
    // that took its name since then stays, and the bytes read are filed.
    bool moveToProcessed(FileSnapshot &file, const QString &folder, const QString &kept) const;
    // The name a file `name` from `folder` is kept by in "Ret_Proc": its own
    // when it is chosen there, or when no file of "Ret_Proc" has it (in any
    // letter case) and `taken` does not refuse it; else the first of
    // name-2, name-3, ... (before the extension) that is free.
    QString freeName(const QString &folder, const QString &name,
                     const std::function<bool(const QString &)> &taken) const;
    // The sentence that tells where a handled file was kept, for the message
    // of a file kept under a name other than its own.
    static QString keptAs(const QString &kept);

private:
    bool putBack(FileSnapshot &file, const QString &target) const;

    // The folder of the program named `name`, made again when it has gone.
    QString workFolder(const QString &name) const;

    const AppContext &m_context;
};

} // namespace zel
