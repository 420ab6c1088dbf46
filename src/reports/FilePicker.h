#pragma once

#include "app/FilePickerMode.h"
#include "app/ScreenRequest.h"
#include "app/ScreenResult.h"
#include "base/InterchangeFiles.h"

#include <QDateTime>
#include <QFileInfoList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

class AppContext;

// The rules of Editar_Remessa_Retorno, the picker of a file to view, print
// or reprint, in its five modes: the folder and its checks, the listing
// newest first, the choice of a line, the action and the move of a printed
// return to the reprint folder. The screen shows listing() and calls
// choose() when a line is chosen and act() on its action button; it opens
// what act() asks for and hands what that screen handed back to closed().
class FilePicker {
public:
    using Mode = FilePickerMode;
    enum class Opening {
        Ready,     // list the folder
        Close,     // the folder is missing and was not made: close the window
        EmptyList, // the reprint folder is missing and was not made: stay open, empty
    };

    static const QString kInvalidLine; // "Selecione um arquivo válido para editar, imprimir ou reimprimir!"
    // The form of a file's modification date and time in its line.
    static const QString kDateTimeFormat;

    FilePicker(AppContext &context, Mode mode);

    Mode mode() const { return m_mode; }
    // The folder listed in this mode, found in any letter case.
    QString folder() const;
    // "&Editar", "&Imprimir" or "&Reimprimir" (the screen adds the key).
    QString actionCaption() const;

    // Step one of every opening: the missing-folder question and its answer.
    // No file stays chosen.
    Opening checkFolder();
    // Reads the folder again: the list box lines, each the name, blanks to
    // one past the longest name, and the modification date and time; newest
    // day first, then names descending. The file chosen stays chosen while
    // it is still in the folder. The critique and its reprint list a .Dbt
    // only when it is a return that was applied.
    QStringList listing();
    // Chooses the file a line of the listing names, whatever the length of
    // its name: the longest listed name the line starts with, followed by a
    // blank or the line's end. False, after a warning and with no file
    // chosen, when the line names no file of the list.
    bool choose(const QString &line);
    const QString &selected() const { return m_selected; }
    // The line of the last listing that shows the file chosen; -1 for none.
    int selectedLine() const { return int(m_lineNames.indexOf(m_selected)); }

    // The action button (or F10): the viewer, the borderô or frmRetorno on
    // the chosen file, for the screen to open; nothing, after its message
    // where there is one, when none is to open. Every failure is shown as a
    // message.
    std::optional<ScreenRequest> act();
    // What the screen act() last asked for handed back when it closed: in
    // the critique mode the printed file moves to the reprint folder, unless
    // frmRetorno did not open or found the critique of a ".Dbt" empty.
    void closed(const ScreenResult &shown);

    // The line of a file modified at `modified`, its name padded to `width` + 1.
    static QString listingLine(const QString &name, int width, const QDateTime &modified);

private:
    bool folderReady(const QString &folder, const QString &question, const QString &refusal);
    void dropUnappliedReturns(QFileInfoList &entries) const;
    QString nameOfLine(const QString &line) const;
    ScreenRequest view() const;
    std::optional<ScreenRequest> printBordero();
    std::optional<ScreenRequest> printReturn();
    // The return's number its header holds; nothing, after the message, when it cannot be read.
    std::optional<qint32> readReturnHeader(const QString &path);
    void moveToReprint();
    QString selectedPath() const;

    AppContext &m_context;
    Mode m_mode;
    QStringList m_names;     // the files listed, as listing() last read them
    QStringList m_lineNames; // the file of each line of that listing, in its order
    QString m_selected;
    // The kind of the return act() asked frmRetorno to print, until closed().
    std::optional<InterchangeFiles::FileKind> m_printing;
};

} // namespace zel
