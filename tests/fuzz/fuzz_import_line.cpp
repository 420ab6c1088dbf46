// Every line of a client file cut into its fields as the import reads them.
// The name keeps the length of its field, and the name of a line that is text
// of the code page can be written back into it: it goes into remittance files.
#include "FuzzSupport.h"

#include "app/Suporte.h"
#include "base/Cp1252.h"
#include "interchange/ImportLine.h"
#include "interchange/RecordLine.h"

#include <cstdint>

using namespace zel;

namespace {

void readLine(QByteArrayView bytes)
{
    const ImportLine line(bytes);
    const QString name = line.name();
    fuzz::require(name.size() == RecordLine(bytes).field(1, 30).size(), "the name keeps its length");
    if (Cp1252::isText(bytes))
        fuzz::require(Cp1252::encode(name).has_value(), "the name of a text line can be written");
    (void)line.clientId();
    (void)line.accountField();
    (void)Suporte::Valida_Conta(line.account());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::forEachLine(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), readLine);
    return 0;
}
