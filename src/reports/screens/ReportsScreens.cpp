#include "reports/screens/ReportsScreens.h"

#include "app/ScreenNames.h"
#include "app/screens/ScreenRegistry.h"
#include "database/ShowingFailure.h"
#include "reports/BorderoReport.h"
#include "reports/ChosenFile.h"
#include "reports/ClientTotalsReport.h"
#include "reports/ClientsReport.h"
#include "reports/CritiqueReport.h"
#include "reports/ReportPrintJob.h"
#include "reports/screens/EditarRemessaRetornoScreen.h"
#include "reports/screens/Form3Screen.h"
#include "reports/screens/FrmRetornoScreen.h"
#include "reports/screens/ReportWindow.h"

#include <functional>
#include <memory>

namespace zel {

namespace {

// The PDF a report window offers, named after its report (and the company
// and lot or return it shows).
using PdfName = std::function<QString(const AppContext &, const ScreenRequest &)>;

PdfName named(const QString &report)
{
    return [report](const AppContext &, const ScreenRequest &) { return report; };
}

PdfName namedWithChosenNumber(const QString &report)
{
    return [report](const AppContext &context, const ScreenRequest &request) {
        return ReportPrintJob::pdfName(report, context.company().abbreviation, request.argumentAs<ChosenFile>().number);
    };
}

// A report of the company in use on the file chosen in the picker, of the
// number its header holds.
template <typename Built>
auto ofChosenFile()
{
    return [](AppContext &context, const ScreenRequest &request) {
        const ChosenFile file = request.argumentAs<ChosenFile>();
        return std::make_unique<Built>(context, context.company().code, file.number, file.name);
    };
}

// A banded report in its report window. Building the report reads its rows;
// when they cannot be read the window does not open, after "number - description",
// nor when there is nothing to show, after saying so.
template <typename Built>
void addReportWindow(ScreenRegistry &registry, const QString &name, Built build, PdfName pdfName)
{
    registry.add(name, [=](AppContext &context, const ScreenRequest &request, QWidget *parent) -> QDialog * {
        return showingFailure(context.messages(), static_cast<QDialog *>(nullptr), [&]() -> QDialog * {
            auto report = build(context, request);
            if (const QString nothing = report->nothingToShow(); !nothing.isEmpty()) {
                context.messages().error(nothing);
                return nullptr;
            }
            const QString title = std::remove_reference_t<decltype(*report)>::kTitle;
            auto *window = new ReportWindow(context, std::move(report), title, pdfName(context, request), parent);
            window->setObjectName(name);
            return window;
        });
    });
}

} // namespace

void registerReportsScreens(ScreenRegistry &registry)
{
    registry.add(ScreenNames::Editar_Remessa_Retorno,
                 [](AppContext &context, const ScreenRequest &request, QWidget *parent) {
                     return new EditarRemessaRetornoScreen(context, request.modeAs<FilePickerMode>(), parent);
                 });
    // The file viewer reads its folder from the mode of the picker that opened it.
    registry.add(ScreenNames::Form3, [](AppContext &context, const ScreenRequest &request, QWidget *parent) {
        return new Form3Screen(context, request.modeAs<FilePickerMode>(), request.argumentAs<ChosenFile>().name,
                               parent);
    });
    registry.add(ScreenNames::frmRetorno, [](AppContext &context, const ScreenRequest &request, QWidget *parent) {
        return new FrmRetornoScreen(context, request.argumentAs<ChosenFile>(), parent);
    });
    // The borderô of the lot read from the chosen remittance's header, headed by the company in use.
    addReportWindow(
        registry, ScreenNames::DataReport4,
        [](AppContext &context, const ScreenRequest &request) {
            const ChosenFile file = request.argumentAs<ChosenFile>();
            return std::make_unique<BorderoReport>(context, context.company(), file.number, file.name);
        },
        namedWithChosenNumber(QStringLiteral("bordero")));
    // The printed critique of the chosen return.
    addReportWindow(registry, ScreenNames::DataReport3, ofChosenFile<CritiqueReport>(),
                    namedWithChosenNumber(QStringLiteral("critica")));
    addReportWindow(
        registry, ScreenNames::DataReport10,
        [](AppContext &context, const ScreenRequest &) { return std::make_unique<ClientsReport>(context); },
        named(QStringLiteral("clientes")));
    addReportWindow(
        registry, ScreenNames::DataReport11,
        [](AppContext &context, const ScreenRequest &) { return std::make_unique<ClientTotalsReport>(context); },
        named(QStringLiteral("totais-por-cliente")));
}

} // namespace zel
