#pragma once

#include "reports/ChosenFile.h"
#include "reports/Report.h"

#include "app/ScreenNames.h"
#include "app/ScreenRequest.h"
#include "base/InterchangeFiles.h"

#include <QString>
#include <memory>

namespace zel {

class AppContext;

// What frmRetorno shows for the file the picker chose: the critique of a ".Dbt" from the database,
// or a ".Rel" or ".Rap" file. The screen asks for its title, captions and
// arrows here, opens the report once per show, and draws its pages.
class ReturnFileView {
public:
    static const QString kPrintFinished; // "Fim da Impressão..."

    ReturnFileView(AppContext &context, ChosenFile file);

    const ChosenFile &file() const { return m_file; }
    InterchangeFiles::FileKind kind() const { return m_kind; }
    // "Visualizar Retorno" or "Imprimir Retorno"; empty for another extension.
    QString windowTitle() const;
    // Caption of Cmd(2): "Visualizar" for ".Dbt", else "Imprimir".
    QString actionCaption() const;
    // Whether "<<" and ">>" page through the report (".Dbt" only).
    bool pagesWithArrows() const { return m_kind == InterchangeFiles::FileKind::Dbt; }

    // Opens the report for the chosen file. Null when there is nothing to
    // show: another extension; a critique without rows, after showing its
    // message and marking the critique empty (the window then closes); a file or
    // database that cannot be read, after showing "number - description".
    std::unique_ptr<Report> open();
    // Whether open() found the critique without debits.
    bool emptyCritique() const { return m_emptyCritique; }

    // "Visualizar" of a ".Dbt": the printed critique (CritiqueReport) in the
    // report window, which frmRetorno opens and closes after.
    ScreenRequest printedCritique() const { return ScreenRequest::carrying(ScreenNames::DataReport3, m_file); }

    // Shown only after a print job really ended.
    void printFinished();

private:
    AppContext &m_context;
    ChosenFile m_file;
    InterchangeFiles::FileKind m_kind;
    bool m_emptyCritique = false;
};

} // namespace zel
