#pragma once

#include "app/screens/ResultScreen.h"
#include "frame/screens/ListScreen.h"
#include "lots/ClientPicker.h"

namespace zel {

// Form2: the clients not yet in a lot; a click (or Enter) on a row picks
// that client and closes the picker, "&Fechar" closes it with none picked.
// It hands back the account picked.
class Form2Screen final : public ListScreen, public ResultScreen {
    Q_OBJECT

public:
    Form2Screen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);

    ScreenResult handedBack() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    ClientPicker &picker() { return static_cast<ClientPicker &>(*m_list); }
    const ClientPicker &picker() const { return static_cast<const ClientPicker &>(*m_list); }
    void pick(int row);
};

} // namespace zel
