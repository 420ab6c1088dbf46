#include "reports/screens/ReportPrinting.h"

#include "app/screens/PortugueseFileList.h"
#include "reports/Report.h"
#include "reports/ReportPrintJob.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <optional>

namespace zel {

namespace {

constexpr qint64 kRepaintMs = 50;

// A progress box over the window, made when the first page is done and
// shown once the job has run for half a second; its "Cancelar" stops the job
// between two pages. It is gone when the last page is done, and does not
// exist before the first, so that a message saying why a job failed never
// has it over it.
class PrintProgress {
public:
    explicit PrintProgress(QWidget *window)
        : m_window(window)
    {
    }

    Progress progress()
    {
        return [this](qint64 done, qint64 total) {
            if (done >= total) {
                m_dialog.reset();
                return;
            }
            if (!m_dialog)
                open(int(total));
            if (m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < kRepaintMs)
                return;
            m_sinceRepaint.start();
            m_dialog->setLabelText(ReportPrintJob::progressText(done, total));
            m_dialog->setValue(int(done));
        };
    }
    ReportOutput::CancelCheck cancelled()
    {
        return [this] { return m_dialog && m_dialog->wasCanceled(); };
    }

private:
    void open(int pages)
    {
        m_dialog.emplace(ReportPrintJob::progressText(0, pages), QStringLiteral("Cancelar"), 0, pages, m_window);
        m_dialog->setObjectName(QStringLiteral("ProgressoImpressao"));
        m_dialog->setWindowTitle(QStringLiteral("Impressão"));
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(500);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setValue(0);
    }

    QWidget *m_window;
    std::optional<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceRepaint;
};

// The file list's type of a folder, which Qt's Portuguese texts lack.
class FolderTypes final : public QFileIconProvider {
public:
    QString type(const QFileInfo &info) const override
    {
        return info.isDir() ? QStringLiteral("Pasta") : QFileIconProvider::type(info);
    }
};

} // namespace

ReportPrinting::ReportPrinting(AppContext &context, QWidget *window)
    : m_context(context)
    , m_window(window)
{
}

ReportOutput::Outcome ReportPrinting::print(Report &report, const QString &name, const QString &pdfName)
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        return savePdf(report, pdfName, ReportPrintJob::kNoPrinterPdfTitle);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setColorMode(QPrinter::GrayScale);
    printer.setFromTo(1, report.pageCount());
    QPrintDialog dialog(&printer, m_window);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return ReportOutput::Outcome::Cancelled;
    PrintProgress progress(m_window);
    return ReportPrintJob(m_context, report).toPrinter(printer, progress.progress(), progress.cancelled());
}

ReportOutput::Outcome ReportPrinting::savePdf(Report &report, const QString &pdfName)
{
    return savePdf(report, pdfName, ReportPrintJob::kPdfTitle);
}

ReportOutput::Outcome ReportPrinting::savePdf(Report &report, const QString &pdfName, const QString &title)
{
    ReportPrintJob job(m_context, report);
    const QString path = choosePdf(ReportPrintJob::suggestedPdf(pdfName), title);
    if (path.isEmpty())
        return ReportOutput::Outcome::Cancelled;
    PrintProgress progress(m_window);
    return job.toPdf(path, progress.progress(), progress.cancelled());
}

// Qt's own dialog, so that it speaks the program's Portuguese everywhere.
QString ReportPrinting::choosePdf(const QString &suggested, const QString &title) const
{
    FolderTypes types;
    QFileDialog dialog(m_window, title);
    dialog.setObjectName(QStringLiteral("SalvarPdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&types);
    dialog.setProxyModel(new PortugueseFileList(&dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(ReportPrintJob::kPdfFilter);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace zel
