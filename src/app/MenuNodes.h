#pragma once

#include "app/ScreenRequest.h"

#include <QList>
#include <QString>

namespace zel {

// What a command makes sure of before it opens anything; a check that fails
// shows its message and stops the command.
enum class MenuCheck {
    FirstCompanyHasAgreement, // the first stored company has its agreement number
    CompanyInUseHasAgreement, // the company in use exists and has its agreement number
    ClientsExist,             // some client is registered
    LotsToSend,               // some debit exists (to generate a remittance)
    LotsToReturn,             // some debit exists (to process a return)
    TransferProgramExists,    // the bank's transfer program is where the parameters say
};

// The command of a node: its checks, in order, then what it does. A node
// whose command does nothing is a group.
struct MenuCommand {
    QList<MenuCheck> checks;
    ScreenRequest screen; // the screen it opens; no name: none
    bool startsTransferProgram = false;
    bool closesMainWindow = false; // once its screen has closed
};

// One node of the main window's command tree, at its position (1-based, in
// the order the nodes are added), with its command.
struct MenuNode {
    int position;
    QString key;
    QString parent; // empty for a root node
    QString text;
    MenuCommand command;
};

// Every node of the command tree, in the order in which it is added; each
// child comes after its parent and after its earlier siblings.
const QList<MenuNode> &menuNodes();

} // namespace zel
