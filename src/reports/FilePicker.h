#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

class AppContext;

// The rules of Editar_Remessa_Retorno, the picker of a file to view, print
// or reprint, in its five modes: the folder and its checks, the listing
// newest first, the choice of a line, the action and the move of a printed
// return to the reprint folder. The screen shows listing() and calls
// choose() on a click and act() on its action button.
class FilePicker {
public:
    enum class Mode { ConsultarRemessa = 1, ConsultarRetorno, Bordero, Critica, Reimpressao };
    enum class Opening {
        Ready,     // list the folder
        Close,     // the folder is missing and was not created: close the window
        EmptyList, // the reprint folder is missing and was not created: stay open, empty
    };

    static const QString kInvalidLine;
    static const QString kInvalidNumber;

    // `mode` is the window's mode tag, "1" to "5"; another tag acts as "1".
    FilePicker(AppContext &context, const QString &mode);

    Mode mode() const { return m_mode; }
    // The folder listed in this mode.
    QString folder() const;
    // "&Editar", "&Imprimir" or "&Reimprimir" (the screen adds "\r\n< F10 >").
    QString actionCaption() const;

    // Step one of every opening: the missing-folder question and its answer.
    Opening checkFolder();
    // The list box lines: name, blanks to one past the longest name, and the
    // modification date and time; newest day first, then names descending.
    QStringList listing() const;
    // Selects the file of a clicked line; false, after a warning, when the
    // line names no file of the folder.
    bool choose(const QString &line);
    const QString &selected() const { return m_selected; }

    // The action button (or F10): opens the viewer, the borderô or
    // frmRetorno through the screen opener, and in the critique mode moves
    // the printed file to the reprint folder afterwards. Every failure is
    // shown as a message.
    void act();

    // Lines of a file, its modification time, in the listing's form.
    static QString listingLine(const QString &name, int width, const QDateTime &modified);

private:
    void view();
    void printBordero();
    void printReturn();
    bool readReturnHeader(const QString &path);
    void moveToReprint();
    QString selectedPath() const;

    AppContext &m_context;
    Mode m_mode;
    QString m_selected;
};

} // namespace zel
