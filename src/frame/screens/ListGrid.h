#pragma once

#include <QTableView>

namespace zel {

// The grid of a list screen: read-only, whole rows selected, no search by typing.
class ListGrid final : public QTableView {
public:
    explicit ListGrid(QWidget *parent = nullptr);

    void keyboardSearch(const QString &) override {}
};

} // namespace zel
