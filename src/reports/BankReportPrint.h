#pragma once

#include "reports/DrawnReportHeader.h"
#include "reports/Report.h"
#include "reports/ReportLogo.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace zel {

class AppContext;

// The printing of a bank's report file (".Rel" or ".Rap") in pages of a
// fixed number of lines; the file is read once to find where each page
// starts, and a page's lines are read again from there when it is drawn.
// Base of RelFilePrint and RapFilePrint.
class BankReportPrint : public Report {
public:
    // A page is started after the line that fills one, also after the last.
    int pageCount() const override { return static_cast<int>(m_pageStarts.size()); }
    void drawPage(int page, DrawingSurface &surface) override;

    // Where the file lies: the reprint folder when `Sta` is 1, else Ret_Proc
    // of the program folder (names found in any letter case).
    static QString filePath(const AppContext &context, const QString &glb_arquivo, int Sta);

protected:
    // Reads the file at `path` through to find its pages; throws
    // FileAccessError when it cannot be read. `firstLine` is the line position a page starts with.
    BankReportPrint(const AppContext &context, const QString &path, int firstLine, int linesPerPage);

    // The heading below the "Retorno.:" row (".Rap" has its column titles).
    virtual void drawHeading(DrawingSurface &surface) const = 0;
    // One line of the file at y; nothing for a line that prints nothing.
    virtual void drawLine(DrawingSurface &surface, int y, QByteArrayView line) const = 0;

private:
    ReportLogo m_logo;
    DrawnReportHeader m_header;
    QString m_path;
    QString m_name;
    int m_firstLine;
    int m_linesPerPage;
    std::vector<qint64> m_pageStarts; // offset in the file of each page's first line
};

} // namespace zel
