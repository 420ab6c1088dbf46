#pragma once

#include "frame/RegisterList.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QPushButton;
class QTableView;

namespace zel {

// A list screen: a bar of buttons, a grid over the list query sorted by a
// click on a column title, a hint line and an optional total box. Each
// button may have one key; the screen answers those keys only (Esc runs the
// exit button), and the key of a disabled or hidden button does nothing. The screen runs
// its activation when it is first shown and again each time a screen it
// opened closes.
class ListScreen : public QDialog {
    Q_OBJECT

public:
    void reject() override;

    QTableView *grid() const { return m_grid; }
    const RegisterList &list() const { return *m_list; }
    int currentRow() const;

protected:
    ListScreen(std::unique_ptr<RegisterList> list, QWidget *parent);

    // Adds a button to the bar. An empty `activated` keeps the design caption.
    QPushButton *addButton(const QString &name, const QString &design, const QString &activated, int key,
                           std::function<void()> action);
    // Adds the buttons every register list ends its bar with: search, delete,
    // consult, include and exit.
    void addRegisterButtons();
    // Where a screen's hint lines stand.
    enum class HintPlace { UnderGrid, TopBar };
    // The hint lines, instead of the sorting hint under the grid; before build().
    void setHints(const QStringList &lines, HintPlace place);
    // A list that a click on a column title does not sort; before build().
    void setUnsorted();
    // Lays the screen out once its buttons are added; an empty `totalLabel` means no total box.
    void build(const QString &title, const QString &totalLabel);
    // A read-only box under the grid, right of the ones before it, as wide
    // as `widest` shows; after build().
    QLineEdit *addTotalBox(const QString &name, const QString &label, const QString &widest);
    // Puts `widget` right under the grid; after build().
    void addUnderGrid(QWidget *widget);

    // The activation steps; a screen may add its own before calling them.
    virtual void activate();
    // Opens the screen the list's rules asked for (if they asked for one)
    // modally, hands the list what it handed back, then runs the activation again.
    void openAndReturn(const std::optional<ScreenRequest> &request);
    // Leaves the screen: no row chosen, default order next time.
    void closeList();

    void search();
    void remove();
    void include();
    void consult();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // AjustaColunas: widths, fixed sizes, the focus on the grid.
    void adjustColumns();
    // AjustaTotais; a screen may fill boxes of its own too.
    virtual void adjustTotals();
    void moveTo(int row);
    void scheduleActivation();

    std::unique_ptr<RegisterList> m_list;
    QPushButton *m_exit = nullptr;

private:
    void sortBy(int column);
    void showOrder();

    struct Button {
        QPushButton *button;
        QString activated;
        int key;
    };
    QList<Button> m_buttons;
    QHBoxLayout *m_bar = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QHBoxLayout *m_footer = nullptr;
    QTableView *m_grid = nullptr;
    QStringList m_hints;
    HintPlace m_hintPlace = HintPlace::UnderGrid;
    QLineEdit *m_total = nullptr;
    bool m_activationQueued = false;
};

} // namespace zel
