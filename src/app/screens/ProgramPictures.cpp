/*
 * Finds pictures in the program folder and decodes them, with an empty path or a failed read
 * ending as a null pixmap that callers can test.
 */
#include "app/screens/ProgramPictures.h"

#include "base/Files.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace zel {

namespace {

QString programFile(const AppContext &context, const QString &name)
{
    return files::findInFolder(context.programFolder(), name);
}

QPixmap picture(const QString &file)
{
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    return QPixmap::fromImage(reader.read());
}

// The hot spot of the first image of a cursor file (header type 2), or the top left corner.
QPoint hotSpot(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    // A six-byte header comes first, then the first image's entry, whose fifth byte starts the hot
    // spot: x at 6 + 4 = 10, y at 12, so 14 bytes are enough.
    const QByteArray header = in.read(14);
    if (header.size() < 14 || qFromLittleEndian<quint16>(header.constData() + 2) != 2)
        return {};
    return {qFromLittleEndian<quint16>(header.constData() + 10), qFromLittleEndian<quint16>(header.constData() + 12)};
}

} // namespace

QPixmap ProgramPictures::logo(const AppContext &context)
{
    return picture(programFile(context, QStringLiteral("Logovel.gif")));
}

QCursor ProgramPictures::handCursor(const AppContext &context)
{
    const QString file = programFile(context, QStringLiteral("Hand2.cur"));
    const QPixmap hand = picture(file);
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The decoded pixmap carries no hot spot, so it is read from the file separately.
    const QPoint spot = hotSpot(file);
    return QCursor(hand, spot.x(), spot.y());
}

} // namespace zel
