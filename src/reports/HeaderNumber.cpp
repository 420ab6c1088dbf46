/*
 * Takes the sequence number out of a file's first line. A file that cannot be opened or read
 * throws, while an empty file, a short line or a field that is no number gives an empty optional,
 * so callers can tell the two cases apart.
 */
#include "reports/HeaderNumber.h"

#include "base/FileAccessError.h"
#include "interchange/LineReader.h"
#include "interchange/RecordFields.h"
#include "interchange/RecordLine.h"

#include <QFile>

namespace zel {

const QString HeaderNumber::kInvalid = QStringLiteral("Arquivo com numeração de remessa ou de retorno invalida");

std::optional<qint64> HeaderNumber::read(const QString &path, bool agreementDigits)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError(QStringLiteral("Não foi possível ler o arquivo ") + path + QStringLiteral(": ")
                              + file.errorString());
    LineReader reader(file);
    QByteArrayView first;
    if (!reader.next(first)) {
        // next() is also false for a file with no line, so failed() separates a read error from an
        // empty file.
        if (reader.failed())
            throw FileAccessError(reader.errorString());
        return std::nullopt;
    }
    const RecordLine header(first);
    if (header.field(records::header::sequenceNumber).size() < records::header::sequenceNumber.width)
        return std::nullopt;
    if (agreementDigits && !header.number(records::header::agreementPrefix))
        return std::nullopt;
    return header.number(records::header::sequenceNumber);
}

} // namespace zel
