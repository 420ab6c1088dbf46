#pragma once

#include <QString>
#include <stdexcept>
#include <system_error>

class QFileDevice;

namespace zel {

// A file or folder that could not be read, written, created or removed. A
// numbered failure (a step of an interchange job) also says whether a folder
// was missing, which the job mends by creating it.
class FileAccessError : public std::runtime_error {
public:
    explicit FileAccessError(const QString &description, bool noRoom = false)
        : FileAccessError({}, description, noRoom ? Cause::NoRoom : Cause::Other)
    {
    }

    // The failure of `device`, opened or written at `path`: "76" a missing
    // folder, "61" a full disk, "70" no permission, "75" anything else.
    static FileAccessError of(const QString &path, const QFileDevice &device);
    // The failure of a rename, link or removal at `path`.
    static FileAccessError of(const QString &path, const std::error_code &error);

    const QString &description() const { return m_description; }
    // The number shown before the description; empty for an unnumbered failure.
    const QString &number() const { return m_number; }
    // True when the disk has no room for what was to be written; the
    // description then says so to the user.
    bool noRoom() const { return m_cause == Cause::NoRoom; }
    bool pathNotFound() const { return m_cause == Cause::PathNotFound; }
    // number + " ==> " + description.
    QString text() const { return m_number + QStringLiteral(" ==> ") + m_description; }

private:
    enum class Cause { Other, NoRoom, PathNotFound };

    FileAccessError(QString number, const QString &description, Cause cause)
        : std::runtime_error(description.toStdString())
        , m_number(std::move(number))
        , m_description(description)
        , m_cause(cause)
    {
    }
    static FileAccessError missingPath(const QString &path);
    static FileAccessError permissionDenied(const QString &path);
    static FileAccessError diskFull(const QString &path);
    static FileAccessError accessError(const QString &path, const QString &detail);

    QString m_number;
    QString m_description;
    Cause m_cause = Cause::Other;
};

} // namespace zel
