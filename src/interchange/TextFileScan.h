#pragma once

#include <QString>

namespace zel {

// A first pass over a text file: how many lines it has and whether every line
// is text of the Windows-1252 code page.
struct TextFileScan {
    qint64 lines = 0;
    qint64 firstNonTextLine = 0; // 1-based; 0 when every line is text
    QString readError;           // empty when the file was read to its end

    static TextFileScan of(const QString &path);
};

} // namespace zel
