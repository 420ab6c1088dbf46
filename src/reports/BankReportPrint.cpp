/*
 * Prints a bank's return file line by line under a drawn report header. The constructor reads the
 * whole file once and keeps just the byte offset where each page starts; drawPage() opens the file
 * again, seeks to its page's offset and draws from there, so pages can be drawn in any order. The
 * file must therefore stay unchanged between the two. Failures to open, seek or read are thrown as
 * FileAccessError.
 */
#include "reports/BankReportPrint.h"

#include "reports/DrawingSurface.h"

#include "app/AppContext.h"
#include "base/FileAccessError.h"
#include "base/Files.h"
#include "interchange/LineReader.h"

#include <QFile>
#include <QFileInfo>

namespace zel {

namespace {

const QString kCourier = QStringLiteral("Courier New");
constexpr int kLineStep = 200;

QFile &openOrThrow(QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileAccessError(QStringLiteral("Não foi possível ler o arquivo ") + file.fileName() + QStringLiteral(": ")
                              + file.errorString());
    return file;
}

} // namespace

BankReportPrint::BankReportPrint(const AppContext &context, const QString &path, int firstLine, int linesPerPage)
    : m_logo(context.programFolder())
    , m_header(m_logo, context.clock().today())
    , m_path(path)
    , m_name(QFileInfo(path).fileName())
    , m_firstLine(firstLine)
    , m_linesPerPage(linesPerPage)
{
    QFile file(m_path);
    LineReader reader(openOrThrow(file));
    QByteArrayView line;
    for (qint64 lines = 0;; ++lines) {
        if (lines % m_linesPerPage == 0)
            m_pageStarts.push_back(reader.nextLineOffset());
        if (!reader.next(line))
            break;
    }
    // next() also returns false on a read error, so this tells a broken read from the end of the
    // file.
    if (reader.failed())
        throw FileAccessError(reader.errorString());
}

QString BankReportPrint::filePath(const AppContext &context, const QString &glb_arquivo, int Sta)
{
    // Only 1 selects the reprints folder; any other value selects Ret_Proc.
    const QString folder = Sta == 1 ? files::resolve(context.parameters().reprints)
                                    : files::resolve(context.path(QStringLiteral("Ret_Proc")));
    return files::resolve(folder + u'/' + glb_arquivo);
}

void BankReportPrint::drawPage(int page, DrawingSurface &surface)
{
    m_header.draw(surface, page, QString(21, u' ') + QStringLiteral("CRÍTICA DE RETORNO"));
    DrawnReportHeader::drawPair(surface, 1500, QStringLiteral("Serviço.:"), QStringLiteral("DÉBITO AUTOMÁTICO"));
    DrawnReportHeader::drawPair(surface, 1800, QStringLiteral("Retorno.:"), m_name);
    surface.setFont(kCourier, 10, true);
    surface.drawLine(780, 2100, 11000, 2100);
    drawHeading(surface);
    surface.setFont(kCourier, 9, false);
    // A page out of range keeps the header and heading but gets no lines.
    if (page < 1 || page > pageCount())
        return;

    QFile file(m_path);
    if (!openOrThrow(file).seek(m_pageStarts.at(static_cast<std::size_t>(page - 1))))
        throw FileAccessError(QStringLiteral("Não foi possível ler o arquivo ") + m_path + QStringLiteral(": ")
                              + file.errorString());
    LineReader reader(file);
    QByteArrayView line;
    int y = m_firstLine + 300;
    for (int drawn = 0; drawn < m_linesPerPage && reader.next(line); ++drawn) {
        // The step is added before drawing too, so the first line lies 500 below m_firstLine and
        // the second 700.
        drawLine(surface, y + kLineStep, line);
        y += kLineStep;
    }
    if (reader.failed())
        throw FileAccessError(reader.errorString());
}

} // namespace zel
