/*
 * Turns a line into a list of field names and texts. The record code selects a table of names and
 * positions, and parse() walks that table, leaving the cutting and decoding to RecordLine. The
 * values are not validated, and a field beyond the end of a short line comes out empty.
 */
#include "interchange/RecordFields.h"

#include "interchange/RecordLine.h"

#include <initializer_list>
#include <utility>

namespace zel::records {

namespace {

using Layout = std::initializer_list<std::pair<const char *, Field>>;

// The tables leave out filler blanks, and here also agreementPrefix, which is only the start of
// "convenio". Names are read as Latin-1.
const Layout kHeader = {
    {"codigo_arquivo", header::fileCode}, {"convenio", header::agreement},   {"empresa", header::companyName},
    {"codigo_banco", header::bankCode},   {"banco", header::bankName},       {"data_geracao", header::generationDate},
    {"nsa", header::sequenceNumber},      {"versao", header::layoutVersion}, {"servico", header::service},
};
// Serves both E and F, so "codigo" is the return code in an F record but the currency in an E
// record, both at positions 68 and 69.
const Layout kDebit = {
    {"id_cliente", debit::clientId}, {"conta", debit::account},     {"data", debit::date},
    {"valor", debit::amount},        {"codigo", debit::returnCode}, {"uso_empresa", debit::companyUse},
    {"tipo_id", debit::idType},      {"zero", debit::idZero},       {"cnpj_cpf", debit::cnpjCpf},
    {"movimento", debit::movement},
};
const Layout kOption = {
    {"id_cliente", option::clientId},
    {"conta", option::account},
    {"data_opcao", option::date},
    {"movimento", option::movement},
};
const Layout kOccurrence = {
    {"id_cliente", occurrence::clientId}, {"conta", occurrence::account},      {"ocorrencia1", occurrence::first},
    {"ocorrencia2", occurrence::second},  {"movimento", occurrence::movement},
};
const Layout kTrailer = {
    {"quantidade", trailer::recordCount},
    {"total", trailer::total},
};
const Layout kReport = {
    {"nsa", report::sequenceNumber},
    {"data_geracao", report::generationDate},
    {"quantidade", report::recordCount},
    {"total", report::total},
    {"data_processamento", report::processingDate},
};

// The pointer stays valid for the whole run, as the tables are namespace constants.
const Layout *layoutOf(char code)
{
    switch (code) {
    case 'A':
        return &kHeader;
    case 'E':
    case 'F':
        return &kDebit;
    case 'B':
        return &kOption;
    case 'C':
        return &kOccurrence;
    case 'Z':
        return &kTrailer;
    case 'J':
        return &kReport;
    default:
        return nullptr;
    }
}

} // namespace

ParsedRecord parse(QByteArrayView line)
{
    const RecordLine record(line);
    ParsedRecord parsed;
    parsed.code = record.code();
    const Layout *layout = layoutOf(parsed.code);
    // An empty line also ends here, with code 0, `known` false and no fields.
    if (!layout)
        return parsed;
    parsed.known = true;
    for (const auto &[name, field] : *layout)
        parsed.fields.append({QString::fromLatin1(name), record.text(field.start, field.width)});
    return parsed;
}

} // namespace zel::records
