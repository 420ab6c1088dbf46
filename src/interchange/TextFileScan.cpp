#include "interchange/TextFileScan.h"

#include "interchange/Cp1252.h"
#include "interchange/LineReader.h"

#include <QFile>

namespace zel {

TextFileScan TextFileScan::of(const QString &path)
{
    TextFileScan scan;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        scan.readError = file.errorString();
        return scan;
    }
    LineReader reader(file);
    QByteArrayView line;
    while (reader.next(line)) {
        if (scan.firstNonTextLine == 0 && !Cp1252::isText(line))
            scan.firstNonTextLine = reader.lineNumber();
    }
    scan.lines = reader.lineNumber();
    if (reader.failed())
        scan.readError = reader.errorString();
    return scan;
}

} // namespace zel
