#pragma once

#include "frame/screens/ListScreen.h"
#include "lots/LotList.h"

class QLabel;
class QLineEdit;

namespace zel {

// Lista_Lote: the debits of one lot. While its remittance waits in the
// transfer program's folder the lot is locked: every button that changes it
// is disabled, and its key does nothing, and a line under the grid says
// why; search and exit stay. Beside the count of its debits stands the sum
// of their values.
class ListaLoteScreen final : public ListScreen {
    Q_OBJECT

public:
    ListaLoteScreen(AppContext &context, const ScreenRequest &request, QWidget *parent = nullptr);

protected:
    void activate() override;
    void adjustTotals() override;

private:
    LotList &lot() { return static_cast<LotList &>(*m_list); }
    // Runs a change of the lot; when it changed, the grid, total and columns are shown again.
    void change(const std::function<bool(int row)> &action);
    // Ins: Form2 picks the client to add to the lot.
    bool addClient(int row);

    QList<QPushButton *> m_changing;
    QLineEdit *m_valueTotal = nullptr;
    QLabel *m_lockNotice = nullptr;
};

} // namespace zel
