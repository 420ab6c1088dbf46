#pragma once

#include <QString>

namespace zel {

// The mark that the program folder has been used: Init.log, left by the
// first start of the windows or of zel-batch. While it is missing the first
// start of the windows shows the first-run notice, which offers to close
// the program so that a backup of the database can be put in its place
// before anything is written to it.
class FirstRunMarker {
public:
    static inline const QString kFileName = QStringLiteral("Init.log");

    explicit FirstRunMarker(const QString &programFolder);

    // Whether the folder was used before, whatever the letter case of the mark.
    bool isLeft() const;
    // Leaves the mark; false, with `error` saying why, when it cannot be written.
    bool leave(QString *error) const;

private:
    QString m_path;
};

} // namespace zel
