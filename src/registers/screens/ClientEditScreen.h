#pragma once

#include "frame/screens/EditScreen.h"

namespace zel {

// Cadastra_Clientes: one client, with the account laid out with dots when
// the focus leaves it and before a save, and the bank's last opt-in report
// shown read-only.
class ClientEditScreen final : public EditScreen {
    Q_OBJECT

public:
    ClientEditScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);

protected:
    void save() override;
    void leftField(const QString &column) override;

private:
    void formatAccount();
};

} // namespace zel
