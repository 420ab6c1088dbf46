#include "registers/CompanyEditor.h"

#include "base/CompanyFolder.h"
#include "base/InterchangeFiles.h"
#include "database/Database.h"
#include "database/ShowingFailure.h"

#include <QSqlQuery>
#include <optional>

namespace zel {

const QStringList CompanyEditor::kFields = {
    QStringLiteral("EM_Nome"),      QStringLiteral("EM_Sigla"),     QStringLiteral("EM_Cod_Convenio"),
    QStringLiteral("EM_Cod_Banco"), QStringLiteral("EM_Nme_Banco"), QStringLiteral("EM_Lay_Out"),
    QStringLiteral("EM_Servico"),   QStringLiteral("EM_Moeda"),
};
const QStringList CompanyEditor::kTyped = kFields.mid(0, 3);
const QString CompanyEditor::kBadAgreement = QStringLiteral("Nº de Convênio inválido...");
const QString CompanyEditor::kBadAbbreviation = QStringLiteral("Sigla inválida...");
const QString CompanyEditor::kNotWritten = QStringLiteral("Contrato já cadastrado...");
const QString CompanyEditor::kBadFolder = QStringLiteral("Pasta Inválida - Procure o Responsável pela TI...");
const QString CompanyEditor::kRemittanceWaits =
    QStringLiteral("Não é possivel alterar a Sigla da Empresa.\r\nHá remessa desta Empresa aguardando a transmissão "
                   "no diretório do EDI.");

CompanyEditor::CompanyEditor(AppContext &context)
    : RegisterEditor(context, QStringLiteral("ZEL_Empresa"), QStringLiteral("EM_Codigo"), kFields)
{
}

SaveResult CompanyEditor::save(const QVariantMap &typed)
{
    const QString agreement = typed.value(QStringLiteral("EM_Cod_Convenio")).toString();
    if (agreement.trimmed().isEmpty())
        return correctOrClose(kBadAgreement, QStringLiteral("EM_Cod_Convenio"));
    if (typed.value(QStringLiteral("EM_Sigla")).toString().trimmed().isEmpty())
        return correctOrClose(kBadAbbreviation, QStringLiteral("EM_Sigla"));

    if (!abbreviationMayChange(typed.value(QStringLiteral("EM_Sigla")).toString()))
        return {SaveResult::Next::KeepTyped, {}};

    const bool wasNew = isNew();
    // A new company takes the code it is given, else the next one the database assigns.
    const QStringList written = wasNew && typed.contains(QStringLiteral("EM_Codigo"))
        ? kTyped + QStringList{QStringLiteral("EM_Codigo")}
        : kTyped;
    if (!writeTyped(typed, written, kNotWritten))
        return {SaveResult::Next::KeepTyped, {}};
    refreshCompanyInUse();

    switch (CompanyFolder::ensure(m_context.programFolder(), agreement)) {
    case CompanyFolder::Result::Ready:
        return afterWrite(wasNew);
    case CompanyFolder::Result::AlreadyThere:
        break;
    case CompanyFolder::Result::Unusable:
        // The row is saved; only the folder is missing.
        m_context.messages().error(kBadFolder);
        break;
    }
    return {SaveResult::Next::ShowSaved, {}};
}

// A remittance waiting under the stored abbreviation locks its lot by that
// name: a new one would open the lot to changes and to a second remittance
// beside the one the bank is still to receive.
// False, after its message, when the stored abbreviation must stay.
bool CompanyEditor::abbreviationMayChange(const QString &typed) const
{
    const QString stored = values().value(QStringLiteral("EM_Sigla")).toString();
    if (isNew() || typed == stored)
        return true;
    const std::optional<bool> waits = showingFailure(m_context.messages(), std::optional<bool>(),
                                                     [&] { return std::optional<bool>(remittanceWaits(stored)); });
    if (waits == true)
        m_context.messages().error(kRemittanceWaits);
    return waits == false;
}

bool CompanyEditor::remittanceWaits(const QString &abbreviation) const
{
    QSqlQuery lots = Database::exec(
        m_context.database(),
        QStringLiteral("SELECT DISTINCT LT_NSA_Rem FROM ZEL_Lotes WHERE LT_Cod_Emp = ? AND LT_Debitos > 0"),
        {m_record.key()});
    while (lots.next()) {
        if (InterchangeFiles::remittanceWaits(m_context.parameters().remittances, abbreviation,
                                              lots.value(0).toLongLong()))
            return true;
    }
    return false;
}

// Lots, files, returns and reports of the company in use are made with what
// was just saved. A company saved under the code of a company in use that was
// deleted takes its place.
void CompanyEditor::refreshCompanyInUse()
{
    const CompanyInUse &inUse = m_context.company();
    if (!inUse.chosen() || m_record.key().toInt() != inUse.code)
        return;
    showingFailure(m_context.messages(), [&] {
        if (const std::optional<CompanyInUse> saved = CompanyInUse::read(m_context.database(), inUse.code))
            m_context.useCompany(*saved);
    });
}

} // namespace zel
