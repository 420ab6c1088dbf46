/*
 * Builds fixed-width return files for tests: the header and result helpers place their fields
 * through record, and lines joins the finished records.
 */
#include "support/ReturnRecords.h"

namespace zel::test {

const QString kReturnCompany = QStringLiteral(
    "INSERT INTO ZEL_Empresa (EM_Codigo, EM_Cod_Convenio, EM_Nome, EM_Sigla) VALUES (1, '123456', 'EMPRESA', 'AB')");

QByteArray record(char code, std::initializer_list<std::pair<int, QByteArray>> fields)
{
    QByteArray line(150, ' ');
    line[0] = code;
    // Positions count from 1 and indexes from 0, so a date of eight bytes at 45 fills indexes 44
    // to 51. A text running past position 150 would lengthen the record, and a later field
    // overwrites an earlier one.
    for (const auto &[start, text] : fields)
        line.replace(start - 1, text.size(), text);
    return line;
}

QByteArray returnHeader(const QByteArray &fileCode, const QByteArray &agreement, const QByteArray &nsa)
{
    return record('A', {{2, fileCode}, {3, agreement}, {74, nsa}, {82, "DEBITO AUTOMATICO"}});
}

QByteArray returnResult(const QByteArray &rowId, const QByteArray &code, const QByteArray &date)
{
    return record('F', {{45, date}, {68, code}, {70, rowId}});
}

QByteArray lines(const QList<QByteArray> &records, const QByteArray &ending)
{
    QByteArray data;
    for (const QByteArray &line : records)
        data += line + ending;
    return data;
}

} // namespace zel::test
