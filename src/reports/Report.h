#pragma once

#include <QPoint>
#include <QString>

namespace zel {

class DrawingSurface;

// A report of known length whose pages are drawn one at a time, on demand.
// The report window shows page n by drawing it on a preview image; printing
// and PDF output draw every page in turn (see ReportOutput).
class Report {
public:
    virtual ~Report() = default;

    // Number of pages, known before any page is drawn; at least 1.
    virtual int pageCount() const = 0;
    // Draws page `page` (1 to pageCount()) on a blank page of `surface`.
    // Throws SqlError when the rows cannot be read.
    virtual void drawPage(int page, DrawingSurface &surface) = 0;
    // Where, in twips from the top-left corner of the printable area, the
    // report's own coordinates start: its margin.
    virtual QPoint origin() const { return {}; }
    // Why the report has nothing to show, when it has nothing: it is then
    // neither shown nor written, and this is said instead. Empty otherwise.
    virtual QString nothingToShow() const { return {}; }
};

} // namespace zel
