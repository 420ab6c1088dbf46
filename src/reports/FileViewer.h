#pragma once

#include "app/FilePickerMode.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>

namespace zel {

class AppContext;
class ScopedConnection;

// One box of a viewer tab: its caption, how many characters it shows at
// most, and the value shown.
struct ViewerField {
    QString caption;
    qsizetype width = 0;
    QString value;
};

// A line cut for the viewer: the tab of its record kind and its boxes.
struct ViewerRecord {
    int tab = -1; // index in FileViewer::kTabs; -1 for a line of no known kind
    QList<ViewerField> fields;
};

// The core of Form3 "Consulta Arquivo": the chosen file is loaded into
// ZEL_Linha of Import.Mdb (one prepared insert, one transaction, the file
// read as a stream) and read back one line at a time, its fields on the tab
// of its kind. The screen calls load() once per show, then record(i) as its
// navigator moves.
class FileViewer {
public:
    static const QStringList kTabs; // "Header", "Registro E", "Trailler", "Registro F", "Registro B", "Registro C"

    // `pickerMode` is the picker's mode: ConsultarRetorno views a processed
    // return, any other a remittance of the company in use; `file` is the
    // name of the file in that folder.
    FileViewer(AppContext &context, FilePickerMode pickerMode, QString file);
    ~FileViewer();
    FileViewer(const FileViewer &) = delete;
    FileViewer &operator=(const FileViewer &) = delete;

    // The folder of the file, with a separator at its end.
    QString folder() const;
    // The file label: name, " - ", folder and name.
    QString label() const;

    // Empties ZEL_Linha and fills it with the file's lines. False, after its
    // message, when Import.Mdb is missing or the file cannot be read; the
    // viewer then holds no line.
    bool load();
    qint64 count() const { return m_count; }
    // Line `index` (0-based, below count()) of the file. Throws SqlError.
    QString line(qint64 index);
    // The line `index` cut for its tab.
    ViewerRecord record(qint64 index) { return cut(line(index)); }

    // The boxes of a tab with empty values.
    static ViewerRecord blank(int tab);
    static ViewerRecord cut(const QString &line);

private:
    qint64 fill(const QString &path);

    AppContext &m_context;
    FilePickerMode m_mode;
    QString m_file;
    std::unique_ptr<ScopedConnection> m_lines;
    QSqlQuery m_read;
    qint64 m_count = 0;
    qint64 m_firstRowId = 0;
};

} // namespace zel
