#pragma once

#include <QString>
#include <stdexcept>

namespace zel {

// A file or folder that could not be read, written, created or removed.
class FileAccessError : public std::runtime_error {
public:
    explicit FileAccessError(const QString &description)
        : std::runtime_error(description.toStdString()), m_description(description) {}

    const QString &description() const { return m_description; }

private:
    QString m_description;
};

} // namespace zel
