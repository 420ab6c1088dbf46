#include "reports/ReturnFileView.h"

#include "reports/BankReportPrint.h"
#include "reports/CritiquePreview.h"
#include "reports/RapFilePrint.h"
#include "reports/RelFilePrint.h"

#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "database/ShowingFailure.h"

namespace zel {

using InterchangeFiles::FileKind;

const QString ReturnFileView::kPrintFinished = QStringLiteral("Fim da Impressão...");

ReturnFileView::ReturnFileView(AppContext &context)
    : m_context(context)
    , m_kind(InterchangeFiles::fileKind(context.state.Arquivo_Atual))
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
    const AppState &state = m_context.state;
    return showingFailure(m_context.messages(), std::unique_ptr<Report>(), [&]() -> std::unique_ptr<Report> {
        switch (m_kind) {
        case FileKind::Dbt: {
            auto critique = std::make_unique<CritiquePreview>(m_context, m_context.company().code, state.Lote_Atual,
                                                              state.Arquivo_Atual);
            if (!critique->isEmpty())
                return critique;
            m_context.messages().error(CritiquePreview::kNoRecords);
            m_emptyCritique = true;
            return nullptr;
        }
        case FileKind::Rel:
            return std::make_unique<RelFilePrint>(
                m_context, BankReportPrint::filePath(m_context, state.Arquivo_Atual, state.Modo_Reimpressao));
        case FileKind::Rap:
            return std::make_unique<RapFilePrint>(
                m_context, BankReportPrint::filePath(m_context, state.Arquivo_Atual, state.Modo_Reimpressao));
        default:
            return nullptr;
        }
    });
}

void ReturnFileView::openPrintedCritique()
{
    ScreenRequest request{ScreenNames::DataReport3};
    request.arguments.insert(QStringLiteral("RemRet"), m_context.state.Lote_Atual);
    m_context.screens().open(request);
}

void ReturnFileView::printFinished()
{
    m_context.messages().show({kPrintFinished, kTitleMensagem, MessageIcon::Information});
}

} // namespace zel
