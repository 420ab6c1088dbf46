#pragma once

#include <QList>
#include <QString>

namespace zel {

// One node of the main window's command tree. The position (1-based, in the
// order the nodes are added) is what selects the command.
struct MenuNode {
    int position;
    QString key;
    QString parent; // empty for a root node
    QString text;
};

// Every node of the command tree, in the order in which it is added; each
// child comes after its parent and after its earlier siblings.
const QList<MenuNode> &menuNodes();

} // namespace zel
