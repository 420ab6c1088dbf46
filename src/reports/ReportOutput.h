#pragma once

#include "base/Progress.h"

#include <QImage>
#include <QString>
#include <functional>

class QPagedPaintDevice;

namespace zel {

class Report;

// Where a report's pages go: a preview image of one page, a printer, a PDF.
class ReportOutput {
public:
    // A4 portrait, in twips.
    static constexpr int kPageWidth = 11906;
    static constexpr int kPageHeight = 16838;
    // Twips per inch.
    static constexpr double kTwipsPerInch = 1440.0;

    enum class Outcome { Done, Cancelled, Failed };
    // Asked between pages: true stops the output.
    using CancelCheck = std::function<bool()>;

    // Page `page` of `report` on a white A4 image of `pixelsPerTwip` (1/15
    // is 96 dots per inch). The report window calls this for the page on show.
    static QImage pageImage(Report &report, int page, double pixelsPerTwip);

    // Draws every page on `device` (a QPrinter set up by the caller, or a
    // QPdfWriter), reporting (pages done, page count) after each page. Done
    // only when the painter really ended the job; Failed when it could not
    // begin or end (a printer that vanished, a PDF printer without a file).
    static Outcome print(Report &report, QPagedPaintDevice &device, const Progress &progress = {},
                         const CancelCheck &cancelled = {});

    // Writes every page of `report` as an A4 PDF at `path`: the file appears
    // whole or not at all. `error` receives the reason of a failure.
    static Outcome writePdf(Report &report, const QString &path, QString *error = nullptr,
                            const Progress &progress = {}, const CancelCheck &cancelled = {});
};

} // namespace zel
