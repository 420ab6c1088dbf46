#pragma once

#include "frame/screens/EditScreen.h"
#include "lots/LotRecord.h"

class QPlainTextEdit;

namespace zel {

// Consulta_Reg_Lote: one debit of a lot with its client and the bank's
// return, all read-only but the due date and the value. Leaving the due
// date lays eight digits out as a date, leaving the value shows it as an
// amount; F10 checks both and saves them.
class ConsultaRegLoteScreen final : public EditScreen {
    Q_OBJECT

public:
    ConsultaRegLoteScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);

    QPlainTextEdit *description() const { return m_description; }

protected:
    void save() override;
    void leftField(const QString &column) override;

private:
    LotRecord &record() { return static_cast<LotRecord &>(*m_editor); }
    void formatDueDate();

    QPlainTextEdit *m_description = nullptr;
};

} // namespace zel
