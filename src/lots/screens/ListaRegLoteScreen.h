#pragma once

#include "frame/screens/ListScreen.h"
#include "lots/LotRegister.h"

namespace zel {

// Lista_Reg_Lote: the lots of the company in use, one row per lot, creation
// day and movement code. The mode (LotRegisterMode) sets the action button:
// consult, delete, repeat the lot as the new one handed over, or write its
// remittance; only Remittance shows the consult button (F11). Enter runs the
// action as F10 does.
class ListaRegLoteScreen final : public ListScreen {
    Q_OBJECT

public:
    ListaRegLoteScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    LotRegister &lots() { return static_cast<LotRegister &>(*m_list); }
    void act();

    QPushButton *m_action = nullptr;
};

} // namespace zel
