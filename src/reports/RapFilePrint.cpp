/*
 * Lays out a file's lines by their record code. drawLine() turns a "J" line into one fixed-width
 * string through formatJLine() and draws it at the row it is given, while the "A" line's company
 * name goes to a fixed place whatever its row. The columns line up under kHeading because both are
 * drawn from the same left edge in the same fixed-pitch family.
 */
#include "reports/RapFilePrint.h"

#include "reports/DrawingSurface.h"
#include "reports/ReportNumbers.h"

#include "interchange/RecordFields.h"
#include "interchange/RecordLine.h"

namespace zel {

namespace {

const QString kCourier = QStringLiteral("Courier New");

// A negative count gives no blanks, so a text wider than its column pushes the rest to the right.
QString blanks(qsizetype count)
{
    return QString(std::max<qsizetype>(0, count), u' ');
}

// A yyyymmdd field as dd/mm/yyyy; empty when the line ends before its end.
QString date(const RecordLine &record, records::Field field)
{
    if (record.field(field).size() < field.width)
        return {};
    // The parts are taken from the end of the field to its start: "20240315" becomes "15/03/2024".
    return record.text(field.start + 6, 2) + u'/' + record.text(field.start + 4, 2) + u'/'
        + record.text(field.start, 4);
}

} // namespace

const QString RapFilePrint::kHeading =
    QStringLiteral("SEQUENCIAL   DATA GERAÇÃO   TOTAL REGISTROS   DATA PROCESSAMENTO          VALOR TOTAL");

RapFilePrint::RapFilePrint(const AppContext &context, const QString &path)
    : BankReportPrint(context, path, 2100, kLinesPerPage)
{
}

QString RapFilePrint::formatJLine(QByteArrayView line)
{
    namespace report = records::report;
    const RecordLine record(line);
    const QByteArrayView sequence = record.field(report::sequenceNumber);
    const QString sequenceText =
        sequence.isEmpty() ? QString() : QString::number(record.number(report::sequenceNumber).value_or(0));
    const QString count = record.text(report::recordCount);
    const QByteArrayView total = record.field(report::total);
    const QString amount = total.isEmpty()
        ? QString()
        : ReportNumbers::amount(Centavos::fromDigits(QString::fromLatin1(total)).value_or(Centavos()));
    // Padding goes before the count and the amount, so they align on their right edge: a count of
    // 6 characters gets 14 blanks, filling 20 places.
    return blanks(13 - sequence.size()) + sequenceText + blanks(7) + date(record, report::generationDate)
        + blanks(20 - count.size()) + count + blanks(13) + date(record, report::processingDate)
        + blanks(23 - amount.size()) + amount;
}

void RapFilePrint::drawHeading(DrawingSurface &surface) const
{
    surface.setFont(kCourier, 10, true);
    surface.drawText(780, 2200, kHeading);
    surface.drawLine(780, 2500, 11000, 2500);
}

void RapFilePrint::drawLine(DrawingSurface &surface, int y, QByteArrayView line) const
{
    const RecordLine record(line);
    if (record.code() == 'J')
        surface.drawText(780, y, formatJLine(line));
    else if (record.code() == 'A')
        surface.drawText(8900, 1800, record.text(records::header::companyName));
}

} // namespace zel
