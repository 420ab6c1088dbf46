/*
 * Chooses the report, title and captions for a picked file by its kind, which is worked out once
 * in the constructor. open() builds the matching Report and gives it to the caller, who owns it; a
 * null pointer means that there is nothing to draw. emptyCritique() has a meaning only after
 * open() has run.
 */
#include "reports/ReturnFileView.h"

#include "reports/BankReportPrint.h"
#include "reports/CritiquePreview.h"
#include "reports/RapFilePrint.h"
#include "reports/RelFilePrint.h"

#include "app/AppContext.h"
#include "database/ShowingFailure.h"

namespace zel {

using InterchangeFiles::FileKind;

const QString ReturnFileView::kPrintFinished = QStringLiteral("Fim da Impressão...");

// The kind is read from m_file, not from the parameter, which has been moved from by then; this
// relies on m_file being declared before m_kind.
ReturnFileView::ReturnFileView(AppContext &context, ChosenFile file)
    : m_context(context)
    , m_file(std::move(file))
    , m_kind(InterchangeFiles::fileKind(m_file.name))
{
}

QString ReturnFileView::windowTitle() const
{
    switch (m_kind) {
    case FileKind::Dbt:
        return QStringLiteral("Visualizar Retorno");
    case FileKind::Rel:
    case FileKind::Rap:
        return QStringLiteral("Imprimir Retorno");
    default:
        return {};
    }
}

QString ReturnFileView::actionCaption() const
{
    return m_kind == FileKind::Dbt ? QStringLiteral("Visualizar") : QStringLiteral("Imprimir");
}

std::unique_ptr<Report> ReturnFileView::open()
{
    // The return type is spelled out because the branches return pointers to different report
    // classes.
    return showingFailure(m_context.messages(), std::unique_ptr<Report>(), [&]() -> std::unique_ptr<Report> {
        switch (m_kind) {
        case FileKind::Dbt: {
            auto critique
                = std::make_unique<CritiquePreview>(m_context, m_context.company().code, m_file.number, m_file.name);
            // The critique has to be built before it can tell whether it has rows.
            if (!critique->isEmpty())
                return critique;
            m_context.messages().error(CritiquePreview::kNoRecords);
            m_emptyCritique = true;
            return nullptr;
        }
        case FileKind::Rel:
            // The last argument is 1 for a reprint and 0 otherwise.
            return std::make_unique<RelFilePrint>(
                m_context, BankReportPrint::filePath(m_context, m_file.name, m_file.reprinting ? 1 : 0));
        case FileKind::Rap:
            return std::make_unique<RapFilePrint>(
                m_context, BankReportPrint::filePath(m_context, m_file.name, m_file.reprinting ? 1 : 0));
        default:
            return nullptr;
        }
    });
}

void ReturnFileView::printFinished()
{
    m_context.messages().show({kPrintFinished, kTitleMensagem, MessageIcon::Information});
}

} // namespace zel
