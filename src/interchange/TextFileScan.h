#pragma once

#include <QString>

class QIODevice;

namespace zel {

// A first pass over a text file: how many lines it has and whether every byte
// of every line is text of the Windows-1252 code page.
struct TextFileScan {
    qint64 lines = 0;
    qint64 firstNonTextLine = 0; // 1-based; 0 when every line is text
    // 1-based number of the first line with bytes beyond ASCII when that line
    // reads as UTF-8 (a file saved in UTF-8 by mistake); 0 otherwise. Accented
    // Windows-1252 text almost never forms valid UTF-8 sequences.
    qint64 utf8Line = 0;
    bool readFailed = false; // the device could not be read to its end

    // Reads `device` from where it stands to its end.
    static TextFileScan of(QIODevice &device);
};

} // namespace zel
