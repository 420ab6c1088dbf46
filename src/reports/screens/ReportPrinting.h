#pragma once

#include "reports/ReportOutput.h"

#include <QString>

class QWidget;

namespace zel {

class AppContext;
class Report;

// The printing of a report from a window: the print dialog of the installed
// printers, or, with no printer installed, a PDF file chosen in a save
// dialog; a progress box that can cancel a long job. Done only when the
// painter really ended; a cancelled dialog prints nothing and says nothing.
class ReportPrinting {
public:
    ReportPrinting(AppContext &context, QWidget *window);

    // `name` names the job, `pdfName` the PDF file offered (see ReportPrintJob::suggestedPdf).
    ReportOutput::Outcome print(Report &report, const QString &name, const QString &pdfName);
    ReportOutput::Outcome savePdf(Report &report, const QString &pdfName);

private:
    ReportOutput::Outcome savePdf(Report &report, const QString &pdfName, const QString &title);
    QString choosePdf(const QString &suggested, const QString &title) const;

    AppContext &m_context;
    QWidget *m_window;
};

} // namespace zel
