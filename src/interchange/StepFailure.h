#pragma once

#include <QString>
#include <system_error>

class QFileDevice;

namespace zel {

// Why one step of an interchange job failed: the number and description shown
// to the user, and whether a folder was missing (which the job mends by
// creating it).
struct StepFailure {
    QString number;
    QString description;
    bool pathNotFound = false;

    // The failure of `device`, opened or written at `path`.
    static StepFailure of(const QString &path, const QFileDevice &device);
    // The failure of a rename or link at `path`.
    static StepFailure of(const QString &path, const std::error_code &error);

    // number + " ==> " + description.
    QString text() const;
};

} // namespace zel
