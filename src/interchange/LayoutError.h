#pragma once

#include <QString>
#include <stdexcept>

namespace zel {

// A value that cannot be written into its field of an interchange record.
// The text names the record, the field and why, ready to be shown.
class LayoutError : public std::runtime_error {
public:
    explicit LayoutError(QString text)
        : std::runtime_error(text.toStdString())
        , m_text(std::move(text))
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace zel
