// The Windows-1252 codec on any bytes: one character per byte, and text of
// the code page decodes to characters that encode back to the same bytes. The
// input is also read as UTF-16 text: what encodes decodes back to that text.
#include "FuzzSupport.h"

#include "base/Cp1252.h"

#include <cstdint>

using namespace zel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = Cp1252::decode(bytes);
    fuzz::require(text.size() == bytes.size(), "one character per byte");
    const std::optional<QByteArray> back = Cp1252::encode(text);
    if (Cp1252::isText(bytes))
        fuzz::require(back && *back == bytes, "text encodes back to its bytes");

    const QString wide = QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2));
    const std::optional<QByteArray> encoded = Cp1252::encode(wide);
    fuzz::require(encoded.has_value() == (Cp1252::firstUnencodable(wide) < 0),
                  "encode fails where a character has no byte");
    if (encoded)
        fuzz::require(Cp1252::decode(*encoded) == wide, "encoded text decodes back");
    return 0;
}
