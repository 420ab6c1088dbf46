/*
 * Runs one output of a report and turns a failure into a message. toPrinter() and toPdf() both
 * wrap the call to ReportOutput in showingFailure(), since drawing a page may throw, and hand the
 * outcome back to the caller. The static helpers build the texts and file names around that run
 * and need no job object.
 */
#include "reports/ReportPrintJob.h"

#include "app/AppContext.h"
#include "database/ShowingFailure.h"
#include "reports/Report.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace zel {

const QString ReportPrintJob::kPrinterFailed =
    QStringLiteral("A impressão não pôde ser feita: a impressora não aceitou o documento.");
const QString ReportPrintJob::kPdfFilter = QStringLiteral("Arquivos PDF (*.pdf)");
const QString ReportPrintJob::kPdfTitle = QStringLiteral("Salvar o relatório como PDF");
const QString ReportPrintJob::kNoPrinterPdfTitle =
    QStringLiteral("Não há impressora instalada: salvar o relatório como PDF");

ReportPrintJob::ReportPrintJob(AppContext &context, Report &report)
    : m_context(context)
    , m_report(report)
{
}

QString ReportPrintJob::progressText(qint64 done, qint64 total)
{
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("Imprimindo página ") + brazil.toString(done) + QStringLiteral(" de ")
        + brazil.toString(total) + QStringLiteral("...");
}

QString ReportPrintJob::suggestedPdf(const QString &name)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may give no documents folder, or name one that does not exist; both cases fall
    // back to the home folder.
    const QString folder = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QString ReportPrintJob::pdfName(const QString &report, const QString &abbreviation, qint64 number)
{
    // With report "bordero" and number 7, " P/J " gives "bordero-P_J-0007", and an abbreviation of
    // blanks gives "bordero-0007" without a doubled hyphen. Accented letters stay, as they count
    // as letters.
    QString company = abbreviation.trimmed();
    for (QChar &c : company) {
        if (!c.isLetterOrNumber())
            c = u'_';
    }
    // Four digits are a minimum: 12345 is written in full.
    return report + u'-' + (company.isEmpty() ? QString() : company + u'-')
        + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}

QString ReportPrintJob::pdfFailed(const QString &path, const QString &reason)
{
    return QStringLiteral("O arquivo ") + QDir::toNativeSeparators(path) + QStringLiteral(" não pôde ser gravado.")
        + u'\r' + reason;
}

ReportOutput::Outcome ReportPrintJob::toPrinter(QPagedPaintDevice &printer, const Progress &progress,
                                                const ReportOutput::CancelCheck &cancelled)
{
    // A page that cannot be drawn yields Failed here, like a printer that refuses the job, so the
    // caller has one outcome to test.
    return showingFailure(m_context.messages(), ReportOutput::Outcome::Failed, [&] {
        const ReportOutput::Outcome outcome = ReportOutput::print(m_report, printer, progress, cancelled);
        if (outcome == ReportOutput::Outcome::Failed)
            m_context.messages().error(kPrinterFailed);
        return outcome;
    });
}

ReportOutput::Outcome ReportPrintJob::toPdf(const QString &path, const Progress &progress,
                                            const ReportOutput::CancelCheck &cancelled)
{
    return showingFailure(m_context.messages(), ReportOutput::Outcome::Failed, [&] {
        // Filled by writePdf() when it returns Failed, and read in that case alone.
        QString reason;
        const ReportOutput::Outcome outcome = ReportOutput::writePdf(m_report, path, &reason, progress, cancelled);
        if (outcome == ReportOutput::Outcome::Failed)
            m_context.messages().error(pdfFailed(path, reason));
        return outcome;
    });
}

} // namespace zel
