#pragma once

#include "base/Progress.h"

#include <QByteArrayView>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace zel {

class AppContext;

// One box of a viewer tab: its caption and the value shown.
struct ViewerField {
    QString caption;
    QString value;
};

// A line cut for the viewer: the tab of its record kind and its boxes.
struct ViewerRecord {
    int tab = -1; // index in FileViewer::kTabs; -1 for a line of no known kind
    QList<ViewerField> fields;
};

// The core of Form3 "Consulta Arquivo": the chosen file is loaded into
// ZEL_Linha (one prepared insert, one transaction) and shown one record at
// a time, its fields on the tab of its kind. The screen calls load() once
// per show, then record(i) as its navigator moves.
class FileViewer {
public:
    static const QStringList kTabs; // "Header", "Registro E", "Trailler", "Registro F", "Registro B", "Registro C"
    static const QString kNoImportDatabase;

    // `pickerMode` is the picker's mode tag: "1" a remittance of the company
    // in use, "2" a processed return. The file is Arquivo_Atual.
    FileViewer(AppContext &context, const QString &pickerMode);

    // The folder of the file, with a separator at its end.
    QString folder() const;
    // The file label: name, " - ", folder and name.
    QString label() const;

    // Empties ZEL_Linha and fills it with the file's lines. False, after its
    // message, when Import.Mdb is missing or the file cannot be read; the
    // viewer then stays empty.
    bool load(const Progress &progress = {});
    qint64 count() const { return m_count; }
    // Line `index` (0-based) of the file. Throws SqlError.
    QString line(qint64 index);
    // The line `index` cut for its tab.
    ViewerRecord record(qint64 index) { return cut(line(index)); }

    static ViewerRecord cut(const QString &line);

private:
    AppContext &m_context;
    QString m_mode;
    qint64 m_count = 0;
    qint64 m_firstRowId = 0;
    QSqlQuery m_read;
};

} // namespace zel
