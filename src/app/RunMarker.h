#pragma once

#include <QString>

namespace zel {

// The mark of a run that has the program folder's database open: a file
// beside the database, on disk before the run writes anything and removed
// when the run closes the database at its end. A mark found at the start is
// the trace of a run that was killed, crashed or lost its machine, and asks
// for the full check of the database.
class RunMarker {
public:
    static inline const QString kFileName = QStringLiteral("zel.aberto");

    explicit RunMarker(QString programFolder);
    // Removes the mark this object holds (the run ends normally).
    ~RunMarker();
    RunMarker(const RunMarker &) = delete;
    RunMarker &operator=(const RunMarker &) = delete;

    // True when no earlier run left its mark.
    bool previousRunEnded() const;
    // Puts the mark on disk (harmless when it is there). A folder that
    // refuses it loses only the check after a crash, so that is no error.
    void hold();
    // Removes the mark: the database was closed and left whole.
    void release();
    // Leaves the mark for the next start, which then checks the whole file
    // again (the file was found damaged).
    void keep() { m_held = false; }

private:
    QString path() const;

    QString m_programFolder;
    bool m_held = false;
};

} // namespace zel
