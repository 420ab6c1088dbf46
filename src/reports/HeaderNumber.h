#pragma once

#include <QString>
#include <optional>

namespace zel {

// The sequence number of a remittance or return (positions 74-79 of the
// header, the file's first line): a lot number or a return number.
class HeaderNumber {
public:
    static const QString kInvalid; // "Arquivo com numeração de remessa ou de retorno invalida"

    // Nothing when the line is too short or the field is not a number; with
    // `agreementDigits`, also when positions 3-6 are not a number. Throws
    // FileAccessError when the file cannot be read.
    static std::optional<qint64> read(const QString &path, bool agreementDigits);
};

} // namespace zel
