#pragma once

#include "frame/RegisterList.h"

namespace zel {

// The client picker (Form2, "Clientes"): the clients with no row in one lot
// of the company in use (an outer join on the lot-and-account index), by
// name, searched by account or name as the clients list is; when few are missing they are gathered once when the picker
// opens. The screen calls activate() on activation, choose(row) when a row is picked (then closes), and closes without
// choosing on "&Fechar". The pick is kept in chosen() (empty when nothing was picked), which the screen hands back.
class ClientPicker final : public RegisterList {
public:
    enum Column { Nome, Conta };

    ClientPicker(AppContext &context, qint32 lot);

    // Keeps the row's account as the pick; false for an empty list.
    bool choose(int row);
    const QString &chosen() const { return m_chosen; }

    // The missing clients as gathered, or as the join finds them.
    static ListDefinition definition(int16_t company, qint32 lot, bool gathered);

protected:
    Search searchSpec() const override;
    std::optional<QString> searchValue(const QString &answer) override;
    std::optional<QString> dependency(const QVariant &key) override;

private:
    QString m_chosen;
};

} // namespace zel
