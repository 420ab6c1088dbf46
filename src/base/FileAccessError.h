#pragma once

#include <QString>
#include <stdexcept>

namespace zel {

// A file or folder that could not be read, written, created or removed.
class FileAccessError : public std::runtime_error {
public:
    explicit FileAccessError(const QString &description, bool noRoom = false)
        : std::runtime_error(description.toStdString())
        , m_description(description)
        , m_noRoom(noRoom)
    {
    }

    const QString &description() const { return m_description; }
    // True when the disk has no room for what was to be written; the
    // description then says so to the user.
    bool noRoom() const { return m_noRoom; }

private:
    QString m_description;
    bool m_noRoom = false;
};

} // namespace zel
