#pragma once

#include <QString>

namespace zel {

class AppContext;

// The folders of the program that receive the interchange files once handled:
// "Retornos" keeps a copy of every return, "Ret_Proc" receives the files.
// A failing copy leaves the file where it was.
class HandledFiles {
public:
    explicit HandledFiles(const AppContext &context);

    // Moves a report file to "Ret_Proc", replacing a file of that name; a file
    // chosen inside "Ret_Proc" stays where it is.
    void transferReport(const QString &folder, const QString &name) const;
    // Copies a return to "Retornos" (replacing) unless it was chosen there.
    void keepCopy(const QString &folder, const QString &name) const;
    // Moves a handled file to "Ret_Proc" unless a file of that name is there;
    // the message telling that the file could not leave its folder, or empty.
    QString moveToProcessed(const QString &folder, const QString &name) const;

private:
    // The folder of the program named `name`, made again when it has gone.
    QString workFolder(const QString &name) const;

    const AppContext &m_context;
};

} // namespace zel
