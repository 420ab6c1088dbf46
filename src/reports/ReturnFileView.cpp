#include "reports/FrmRetorno.h"

#include "reports/BankReportPrint.h"
#include "reports/Imprimir_Retorno_aux.h"
#include "reports/Imprimir_Retorno_rap.h"
#include "reports/Imprimir_Retorno_rel.h"

#include "app/AppContext.h"
#include "app/ScreenNames.h"
#include "database/ShowingFailure.h"

namespace zel {

using InterchangeFiles::FileKind;

const QString FrmRetorno::kPrintFinished = QStringLiteral("Fim da Impressão...");

FrmRetorno::FrmRetorno(AppContext &context)
    : m_context(context)
    , m_kind(InterchangeFiles::fileKind(context.state.Arquivo_Atual))
{
}

QString FrmRetorno::windowTitle() const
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

QString FrmRetorno::actionCaption() const
{
    return m_kind == FileKind::Dbt ? QStringLiteral("Visualizar") : QStringLiteral("Imprimir");
}

std::unique_ptr<Report> FrmRetorno::open()
{
    const AppState &state = m_context.state;
    return showingFailure(m_context.messages(), std::unique_ptr<Report>(), [&]() -> std::unique_ptr<Report> {
        switch (m_kind) {
        case FileKind::Dbt: {
            auto critique = std::make_unique<Imprimir_Retorno_aux>(m_context, m_context.company().code,
                                                                   state.Lote_Atual, state.Arquivo_Atual);
            if (!critique->isEmpty())
                return critique;
            m_context.messages().error(Imprimir_Retorno_aux::kNoRecords);
            m_emptyCritique = true;
            return nullptr;
        }
        case FileKind::Rel:
            return std::make_unique<Imprimir_Retorno_rel>(
                m_context, BankReportPrint::filePath(m_context, state.Arquivo_Atual, state.Modo_Reimpressao));
        case FileKind::Rap:
            return std::make_unique<Imprimir_Retorno_rap>(
                m_context, BankReportPrint::filePath(m_context, state.Arquivo_Atual, state.Modo_Reimpressao));
        default:
            return nullptr;
        }
    });
}

void FrmRetorno::openPrintedCritique()
{
    ScreenRequest request{ScreenNames::DataReport3};
    request.arguments.insert(QStringLiteral("RemRet"), m_context.state.Lote_Atual);
    m_context.screens().open(request);
}

void FrmRetorno::printFinished()
{
    m_context.messages().show({kPrintFinished, kTitleMensagem, MessageIcon::Information});
}

} // namespace zel
