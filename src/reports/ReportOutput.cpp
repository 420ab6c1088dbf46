/*
 * Draws a report's pages through a PainterSurface, on an image for the screen or on a paged
 * device. writePdf() hands a QPdfWriter to print(), so paper and PDF share one page loop. The
 * PDF's bytes pass from the writer through a WholeWriteDevice to a QSaveFile, which takes the
 * target's name only when it is committed after a finished job. An exception from drawPage()
 * leaves that file uncommitted.
 */
#include "reports/ReportOutput.h"

#include "reports/PainterSurface.h"
#include "reports/Report.h"

#include "base/Files.h"
#include "base/WholeWriteDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace zel {

namespace {

// A PDF takes the place of an earlier PDF or of an empty file, never of
// another file: a name typed wrong must not replace the database or a return.
bool mayReplace(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return true;
    QFile existing(path);
    // A file that cannot be opened counts as no PDF, so it is kept.
    return existing.open(QIODevice::ReadOnly) && existing.read(5) == "%PDF-";
}

} // namespace

QImage ReportOutput::pageImage(Report &report, int page, double pixelsPerTwip)
{
    // At 1/15 pixel per twip the image is 794 by 1123 pixels: 11906 / 15 is 793.7 and 16838 / 15
    // is 1122.5, both rounded up.
    QImage image(qRound(kPageWidth * pixelsPerTwip), qRound(kPageHeight * pixelsPerTwip), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterSurface surface(painter, pixelsPerTwip, nullptr, report.origin());
    report.drawPage(page, surface);
    return image;
}

ReportOutput::Outcome ReportOutput::print(Report &report, QPagedPaintDevice &device, const Progress &progress,
                                          const CancelCheck &cancelled)
{
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::Failed;
    // At 1200 dots per inch the scale is 1200 / 1440, about 0.83 pixel per twip.
    PainterSurface surface(painter, device.logicalDpiX() / kTwipsPerInch, &device, report.origin());
    const int pages = report.pageCount();
    for (int page = 1; page <= pages; ++page) {
        if (cancelled && cancelled()) {
            painter.end();
            return Outcome::Cancelled;
        }
        // The device starts with a page already open; a new page before page 1 would put a blank
        // sheet in front.
        if (page > 1)
            surface.newPage();
        report.drawPage(page, surface);
        if (progress)
            progress(page, pages);
    }
    return painter.end() ? Outcome::Done : Outcome::Failed;
}

ReportOutput::Outcome ReportOutput::writePdf(Report &report, const QString &path, QString *error,
                                             const Progress &progress, const CancelCheck &cancelled)
{
    if (!mayReplace(path)) {
        if (error)
            *error = QStringLiteral("o arquivo já existe e não é um PDF.");
        return Outcome::Failed;
    }
    // The folder is the user's: no file beside the PDF is removed, not even
    // one named like the temporary file a save cut short leaves on a share.
    QSaveFile file(path);
    if (!files::openForSaving(file)) {
        if (error)
            *error = files::openFailure(file, QIODevice::WriteOnly);
        return Outcome::Failed;
    }
    Outcome outcome = Outcome::Failed;
    WholeWriteDevice whole(file);
    {
        // The block ends the writer's life before the file beneath it is committed or given up.
        QPdfWriter writer(&whole);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("ZEL"));
        outcome = print(report, writer, progress, cancelled);
    }
    // A lambda, because the text must be read after the step that failed; the device's own failure
    // goes before the file's.
    const auto reason = [&] { return whole.failure().isEmpty() ? file.errorString() : whole.failure(); };
    // Cancelling discards what was written and leaves `error` untouched.
    if (outcome != Outcome::Done) {
        file.cancelWriting();
        if (error && outcome == Outcome::Failed)
            *error = reason();
        return outcome;
    }
    if (std::error_code syncFailure; !files::commitSynced(file, &syncFailure)) {
        if (error)
            *error = syncFailure ? files::describe(syncFailure) : reason();
        return Outcome::Failed;
    }
    return Outcome::Done;
}

} // namespace zel
