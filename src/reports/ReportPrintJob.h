#pragma once

#include "reports/ReportOutput.h"

#include <QString>

class QPagedPaintDevice;

namespace zel {

class AppContext;
class Report;

// One printing of a report, to a printer or to a PDF file, with what the
// user is told when it fails. Success and cancelling say nothing here: the
// window that printed decides whether to say that the printing ended.
class ReportPrintJob {
public:
    static const QString kPrinterFailed;
    static const QString kPdfFilter;
    // Titles of the save dialog: the "save as PDF" button, and printing with no printer installed.
    static const QString kPdfTitle;
    static const QString kNoPrinterPdfTitle;

    ReportPrintJob(AppContext &context, Report &report);

    // Every page on `printer`, set up by the caller for A4, portrait, monochrome.
    ReportOutput::Outcome toPrinter(QPagedPaintDevice &printer, const Progress &progress = {},
                                    const ReportOutput::CancelCheck &cancelled = {});
    // Every page as a PDF at `path`, written whole or not at all.
    ReportOutput::Outcome toPdf(const QString &path, const Progress &progress = {},
                                const ReportOutput::CancelCheck &cancelled = {});

    // The progress line of a long printing: "Imprimindo página 3 de 1.000...".
    static QString progressText(qint64 done, qint64 total);
    // The PDF file offered for a report: `name` with ".pdf" in the user's
    // documents folder, or in the home folder when there is none.
    static QString suggestedPdf(const QString &name);
    // The name of a report's PDF: the report, the company's abbreviation and
    // the lot or return number in four digits, "bordero-PJ-0007"; a character
    // a file name may not hold becomes "_".
    static QString pdfName(const QString &report, const QString &abbreviation, qint64 number);
    static QString pdfFailed(const QString &path, const QString &reason);

private:
    AppContext &m_context;
    Report &m_report;
};

} // namespace zel
