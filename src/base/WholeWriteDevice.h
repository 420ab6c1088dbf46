#pragma once

#include <QFileDevice>

namespace zel {

// A write-only device in front of a file that hands every block on whole: a
// write that stops short is carried on (files::writeAll), so that the file
// meets the failure of a full disk and keeps it. A writer that gives up at a
// short count without a word (QDataStream, under QPdfWriter) would otherwise
// leave a file cut short that its QSaveFile still commits.
class WholeWriteDevice : public QIODevice {
public:
    explicit WholeWriteDevice(QFileDevice &target);

    // The reason of the first failed write, in words for the user: the
    // file's own, closed since, no longer says it.
    const QString &failure() const { return m_failure; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QFileDevice &m_target;
    QString m_failure;
};

} // namespace zel
